#pragma once
// The table of contents of a content pack (".parcel"): the file "manifest.json" at the root of the
// zip archive. It names the pack, every asset (name, kind, file) and every other file of the
// archive with its size and SHA-256:
//   {"format": 1, "name": "dessert_1",
//    "assets": [{"name": "dessert_1", "kind": "skeleton", "file": "dessert_1.skel.json"}],
//    "files": [{"path": "dessert_1.skel.json", "size": 812, "sha256": "<64 hex digits>"}]}
// Asset files appear in "files" too; "files" may hold more (an atlas's picture, a skeleton's
// images). A pack whose archive differs from its manifest in any way is refused.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PackAssetKind { Text, Template, Texture, Atlas, Skeleton, Audio };

// "text", "template", "texture", "atlas", "skeleton", "audio".
const char* PackAssetKindName(PackAssetKind kind);
std::optional<PackAssetKind> PackAssetKindFromName(std::string_view name);

// Bounds on what a pack may hold; a pack beyond any of them is refused.
struct PackLimits {
    static constexpr uint64_t MaxPackBytes = 64u << 20;
    static constexpr uint64_t MaxFileBytes = 32u << 20;
    static constexpr uint64_t MaxTotalFileBytes = 128u << 20;
    static constexpr uint64_t MaxManifestBytes = 1u << 20;
    static constexpr size_t MaxEntries = 1024;
    static constexpr size_t MaxNameLength = 128;
    static constexpr size_t MaxPathLength = 255;
    static constexpr int MaxJsonDepth = 64;
};

// A pack or asset name: 1 to 128 of A-Z a-z 0-9 _ - . (so it is also a plain file name).
bool IsPackName(std::string_view name);

struct PackManifest {
    static constexpr int Format = 1;
    static constexpr const char* FileName = "manifest.json";

    struct Asset {
        std::string name;
        PackAssetKind kind = PackAssetKind::Text;
        std::string file;
    };
    struct File {
        std::string path;
        uint64_t size = 0;
        std::string sha256;
    };

    std::string name;
    std::vector<Asset> assets;
    std::vector<File> files;

    // Null when absent.
    const Asset* FindAsset(std::string_view assetName) const;
    const File* FindFile(std::string_view path) const;

    // Compact JSON in the key order above.
    std::string ToJson() const;
    // Absent, with the reason in error, when the text is not a well-formed manifest: a wrong
    // format number, a bad or repeated name or path, an asset whose file is not listed, a size
    // beyond the limits, a hash that is not 64 lower-case hex digits.
    static std::optional<PackManifest> Parse(std::string_view json, std::string* error = nullptr);
};

}  // namespace engine
