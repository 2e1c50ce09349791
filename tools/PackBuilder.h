#pragma once
// Builds content packs (".parcel", see engine/bundle/Parcel.h) from their source folders, and the
// pack index that the local server announces. A source folder holds "pack.json":
//   {"language": "en",                       (optional: a language pack of that language)
//    "assets": [{"name": "dessertData", "kind": "text", "file": "dessertData.json"}, ...]}
// The pack is named after its folder. Files that assets refer to (an atlas's texture, a
// skeleton's images) are taken along. Everything is checked as the game will read it, so a
// content author's mistake fails the build with the pack, the asset and the reason.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/PackManifest.h"

namespace hexfeast::tools {

struct PackSource {
    std::string name;      // the folder's name
    std::string language;  // empty for a content pack
    std::vector<engine::PackManifest::Asset> assets;
};

class PackBuilder {
  public:
    // Reads and checks a source folder's pack.json (not yet the files).
    static std::optional<PackSource> ReadSource(const std::filesystem::path& folder, std::string* error);

    // The pack's bytes; absent, with the reason, when a source is missing or malformed.
    static std::optional<std::string> Build(const std::filesystem::path& folder, std::string* error);
    // Builds and writes the pack atomically.
    static bool BuildFile(const std::filesystem::path& folder, const std::filesystem::path& output,
                          std::string* error);

    // The index of the local server's pack folder (server/PackIndex.h) for these source folders:
    // content packs under "content", language packs under "lang"/<language>, with the builds of
    // builds.json ({"content": N, "lang": N}).
    static std::optional<std::string> Index(const std::filesystem::path& buildsFile,
                                            const std::vector<std::filesystem::path>& folders,
                                            std::string* error);
};

}  // namespace hexfeast::tools
