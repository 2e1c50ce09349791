/*
 * Reads and writes a pack's manifest, the JSON list of its files and of the named assets that use
 * them. Parse stops at the first fault and returns either a complete manifest or nothing, with a
 * reason. It goes through the files first, because each asset must name a file already listed.
 * ToJson writes the same members that Parse reads.
 */
#include "engine/bundle/PackManifest.h"

#include <array>
#include <set>

#include "engine/storage/BoundedJson.h"
#include "engine/storage/RelativePath.h"

namespace engine {

namespace {

// The position in this list is the numeric value of the kind, so the order must follow the
// PackAssetKind enumerators; both conversions below rely on it.
constexpr std::array<const char*, 6> KindNames = {"text",  "template", "texture",
                                                  "atlas", "skeleton", "audio"};

// Accepts lowercase digits only, so a digest has a single spelling.
bool IsSha256Hex(std::string_view s) {
    if (s.size() != 64) return false;
    for (const char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Reads one string member; false when absent or of another type.
bool Text(const nlohmann::json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

}  // namespace

const char* PackAssetKindName(PackAssetKind kind) {
    // The kind is used directly as an index, so it must be one that the list names.
    return KindNames[static_cast<size_t>(kind)];
}

std::optional<PackAssetKind> PackAssetKindFromName(std::string_view name) {
    for (size_t i = 0; i < KindNames.size(); ++i)
        if (name == KindNames[i]) return static_cast<PackAssetKind>(i);
    return std::nullopt;
}

bool IsPackName(std::string_view name) {
    // Dots are allowed inside a name, as in "a.b", but the two names that mean a folder are
    // refused; a slash fails the character test below.
    if (name.empty() || name.size() > PackLimits::MaxNameLength || name == "." || name == "..") return false;
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

// The pointer leads into the assets vector, so it lasts only until that vector changes or the
// manifest goes away. Null when no asset has the name.
const PackManifest::Asset* PackManifest::FindAsset(std::string_view assetName) const {
    for (const auto& a : assets)
        if (a.name == assetName) return &a;
    return nullptr;
}

const PackManifest::File* PackManifest::FindFile(std::string_view path) const {
    for (const auto& f : files)
        if (f.path == path) return &f;
    return nullptr;
}

std::string PackManifest::ToJson() const {
    // The ordered type keeps members as inserted, so equal manifests give equal text.
    nlohmann::ordered_json j;
    j["format"] = Format;
    j["name"] = name;
    j["assets"] = nlohmann::ordered_json::array();
    // Each inner pair of braces starts with a text and becomes a member, so an entry is written as
    // an object, not a list.
    for (const auto& a : assets)
        j["assets"].push_back({{"name", a.name}, {"kind", PackAssetKindName(a.kind)}, {"file", a.file}});
    j["files"] = nlohmann::ordered_json::array();
    for (const auto& f : files)
        j["files"].push_back({{"path", f.path}, {"size", f.size}, {"sha256", f.sha256}});
    return j.dump();
}

std::optional<PackManifest> PackManifest::Parse(std::string_view json, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<PackManifest> {
        if (error) *error = "manifest: " + why;
        return std::nullopt;
    };
    std::string why;
    JsonBounds bounds;
    // Size and nesting are bounded in the parser, ahead of the entry-count and field checks below.
    bounds.maxBytes = PackLimits::MaxManifestBytes;
    bounds.maxDepth = 4;
    const auto doc = BoundedJson::Parse(json, &why, bounds);
    if (!doc) return fail(why);
    if (!doc->is_object()) return fail("not a JSON object");
    const auto format = doc->find("format");
    if (format == doc->end() || !format->is_number_integer() || format->get<int64_t>() != Format)
        return fail("format is not " + std::to_string(Format));

    PackManifest m;
    if (!Text(*doc, "name", m.name) || !IsPackName(m.name)) return fail("bad pack name");
    const auto assets = doc->find("assets");
    const auto files = doc->find("files");
    if (assets == doc->end() || !assets->is_array()) return fail("no \"assets\" list");
    if (files == doc->end() || !files->is_array()) return fail("no \"files\" list");
    if (assets->size() > PackLimits::MaxEntries || files->size() > PackLimits::MaxEntries)
        return fail("more than " + std::to_string(PackLimits::MaxEntries) + " entries");

    std::set<std::string> paths;
    uint64_t total = 0;
    for (const auto& f : *files) {
        File file;
        if (!f.is_object() || !Text(f, "path", file.path)) return fail("a file without a path");
        if (file.path.size() > PackLimits::MaxPathLength || !IsContainedRelativePath(file.path) ||
            file.path == FileName)
            return fail("bad file path \"" + file.path + "\"");
        const auto size = f.find("size");
        // Only a non-negative integer passes: -1 and 12.5 are refused. The limit is tested before
        // the size is added to the total.
        if (size == f.end() || !size->is_number_unsigned() ||
            size->get<uint64_t>() > PackLimits::MaxFileBytes)
            return fail("bad size of \"" + file.path + "\"");
        file.size = size->get<uint64_t>();
        total += file.size;
        if (!Text(f, "sha256", file.sha256) || !IsSha256Hex(file.sha256))
            return fail("bad sha256 of \"" + file.path + "\"");
        // insert reports false for a path already present; the finished set then serves the asset
        // checks below.
        if (!paths.insert(file.path).second) return fail("file \"" + file.path + "\" listed twice");
        m.files.push_back(std::move(file));
    }
    if (total > PackLimits::MaxTotalFileBytes) return fail("the files are too large together");

    std::set<std::string> names;
    for (const auto& a : *assets) {
        Asset asset;
        std::string kind;
        if (!a.is_object() || !Text(a, "name", asset.name) || !IsPackName(asset.name))
            return fail("an asset without a good name");
        if (!Text(a, "kind", kind) || !PackAssetKindFromName(kind))
            return fail("asset \"" + asset.name + "\" has an unknown kind");
        asset.kind = *PackAssetKindFromName(kind);
        // Several assets may name one file; only the asset names must differ.
        if (!Text(a, "file", asset.file) || !paths.count(asset.file))
            return fail("the file of asset \"" + asset.name + "\" is not listed");
        if (!names.insert(asset.name).second) return fail("asset \"" + asset.name + "\" listed twice");
        m.assets.push_back(std::move(asset));
    }
    return m;
}

}  // namespace engine
