/*
 * Turns a source folder into one zip archive held in memory, and lists packs in a JSON index. The
 * asset list is parsed first; then each asset's file is read, checked according to its kind, and
 * stored with any companion files in a map keyed by path. That map feeds both the manifest's sizes
 * and hashes and the archive's entries, so the two agree. The finished bytes must pass the
 * engine's own verification before they are returned. A failure comes back as an empty or false
 * result, with the reason stored only if the caller gave a non-null error pointer.
 */
#include "tools/PackBuilder.h"

#include <zip.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/bundle/DataTemplate.h"
#include "engine/bundle/Parcel.h"
#include "engine/bundle/Sha256.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/RelativePath.h"
#include "engine/ui/UIAtlas.h"

namespace hexfeast::tools {

namespace fs = std::filesystem;
using engine::PackAssetKind;
using engine::PackLimits;
using engine::PackManifest;

namespace {

// A fixed time for every entry, so the same sources always give the same pack.
constexpr time_t EntryTime = 315532800;  // 1980-01-01

std::optional<std::string> ReadSourceFile(const fs::path& folder, const std::string& path, std::string& why) {
    // Must run before the join below: folder / path drops folder entirely when path is absolute.
    // The manifest's own name is refused because Build adds that entry itself.
    if (!engine::IsContainedRelativePath(path) || path.size() > PackLimits::MaxPathLength ||
        path == PackManifest::FileName) {
        why = "\"" + path + "\" is not a plain relative path";
        return std::nullopt;
    }
    const fs::path file = folder / path;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) {
        why = "\"" + path + "\" does not exist";
        return std::nullopt;
    }
    // If file_size fails it returns the largest uintmax_t, so a file of unknown size is refused
    // here too. Testing before the read keeps an oversized file out of memory.
    if (fs::file_size(file, ec) > PackLimits::MaxFileBytes) {
        why = "\"" + path + "\" is larger than " + std::to_string(PackLimits::MaxFileBytes) + " bytes";
        return std::nullopt;
    }
    auto bytes = engine::AtomicFile::Read(file);
    if (!bytes) why = "\"" + path + "\" cannot be read";
    return bytes;
}

// The files an asset needs besides its own, after checking that it reads as its kind.
bool CheckAsset(const PackManifest::Asset& asset, const std::string& bytes,
                const std::set<std::string>& names, const fs::path& folder, std::vector<std::string>& extra,
                std::string& why) {
    switch (asset.kind) {
        case PackAssetKind::Text:
        case PackAssetKind::Texture:
        case PackAssetKind::Audio:
            // These kinds are accepted without a look at their bytes and bring no extra files.
            return true;
        case PackAssetKind::Atlas: {
            // The files it names travel with it.
            std::vector<std::string> files;
            // The callback only tests the shape of each path. Whether the file exists is settled
            // later, when Build passes the collected names to ReadSourceFile.
            auto atlas = engine::UIAtlas::Parse(
                bytes,
                [&](const std::string& file, std::string& refused) -> std::string {
                    if (!engine::IsContainedRelativePath(file)) {
                        refused = "\"" + file + "\" must name a file beside the atlas";
                        return {};
                    }
                    files.push_back(file);
                    return file;
                },
                &why);
            if (!atlas) return false;
            extra.insert(extra.end(), files.begin(), files.end());
            return true;
        }
        case PackAssetKind::Skeleton: {
            auto data = engine::SkeletonData::Parse(bytes, &why);
            if (!data) return false;
            // Images beside the skeleton travel with it; other names are the renderer's own.
            std::error_code ec;
            // Unlike an atlas's files, an image that is not found in the folder is left out
            // without failing the build. The shared ec keeps is_regular_file from throwing.
            auto take = [&](const std::string& image) {
                if (!image.empty() && engine::IsContainedRelativePath(image) &&
                    fs::is_regular_file(folder / image, ec))
                    extra.push_back(image);
            };
            take(data->image);
            for (const auto& a : data->animations) take(a.image);
            return true;
        }
        case PackAssetKind::Template: {
            auto doc = engine::BoundedJson::Parse(bytes, &why);
            if (!doc) return false;
            std::set<std::string> refs;
            if (!engine::DataTemplate::Check(*doc, refs, &why)) return false;
            // The lookup covers the whole pack, so a template may refer to an asset listed after
            // it.
            for (const auto& r : refs) {
                if (!names.count(r)) {
                    why = "it names \"" + r + "\", which pack.json does not list";
                    return false;
                }
            }
            return true;
        }
    }
    return true;
}

// Discards an unfinished archive on every early return. Once zip_close succeeds the handle is
// already freed, so the pointer must be cleared or it would be released twice.
struct ZipWriter {
    zip_t* archive = nullptr;
    ~ZipWriter() {
        if (archive) zip_discard(archive);
    }
};

}  // namespace

std::optional<PackSource> PackBuilder::ReadSource(const fs::path& folder, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<PackSource> {
        if (error) *error = (folder / "pack.json").string() + ": " + why;
        return std::nullopt;
    };
    PackSource source;
    // The last path component becomes the name, so a folder path ending in a separator would give
    // an empty one.
    source.name = folder.filename().string();
    if (!engine::IsPackName(source.name))
        return fail("the folder's name is not a pack name (A-Z a-z 0-9 _ - .)");
    const auto text = engine::AtomicFile::Read(folder / "pack.json");
    if (!text) return fail("cannot be read");
    std::string why;
    const auto doc = engine::BoundedJson::Parse(*text, &why);
    if (!doc) return fail(why);
    // The order matters: doc is const, and operator[] on a const JSON object is undefined for a
    // missing key, so contains has to come first.
    if (!doc->is_object() || !doc->contains("assets") || !(*doc)["assets"].is_array())
        return fail("needs an \"assets\" list");
    if (doc->contains("language")) {
        // An empty string is refused because an empty language is how PackSource marks a content
        // pack.
        if (!(*doc)["language"].is_string() || (*doc)["language"].get<std::string>().empty())
            return fail("\"language\" is not a language name");
        source.language = (*doc)["language"];
    }
    std::set<std::string> names;
    for (const auto& a : (*doc)["assets"]) {
        PackManifest::Asset asset;
        if (!a.is_object() || !a.contains("name") || !a["name"].is_string() ||
            !engine::IsPackName(a["name"].get<std::string>()))
            return fail("an asset without a good name (A-Z a-z 0-9 _ - .)");
        asset.name = a["name"];
        // A missing kind, a kind that is not a string and an unknown kind all end as nullopt and
        // share one message.
        const auto kind = a.contains("kind") && a["kind"].is_string()
                              ? engine::PackAssetKindFromName(a["kind"].get<std::string>())
                              : std::nullopt;
        if (!kind)
            return fail("asset \"" + asset.name +
                        "\": kind is not text, template, texture, atlas, skeleton or audio");
        asset.kind = *kind;
        if (!a.contains("file") || !a["file"].is_string())
            return fail("asset \"" + asset.name + "\" names no file");
        asset.file = a["file"];
        // Asset names must be unique, but two assets may share a file.
        if (!names.insert(asset.name).second) return fail("asset \"" + asset.name + "\" is listed twice");
        source.assets.push_back(std::move(asset));
    }
    // Counts the listed assets only; companion files are not known yet.
    if (source.assets.size() > PackLimits::MaxEntries) return fail("too many assets");
    return source;
}

std::optional<std::string> PackBuilder::Build(const fs::path& folder, std::string* error) {
    auto source = ReadSource(folder, error);
    if (!source) return std::nullopt;
    auto fail = [&](const std::string& what, const std::string& why) -> std::optional<std::string> {
        if (error) *error = (folder / "pack.json").string() + ": " + what + ": " + why;
        return std::nullopt;
    };

    // Every file once, in path order: the assets' own and what they take along.
    std::set<std::string> names;
    // Filled before the loop so that CheckAsset sees the names of later assets too.
    for (const auto& a : source->assets) names.insert(a.name);
    std::map<std::string, std::string> files;
    for (const auto& asset : source->assets) {
        std::string why;
        auto bytes = ReadSourceFile(folder, asset.file, why);
        if (!bytes) return fail("asset \"" + asset.name + "\"", why);
        std::vector<std::string> extra;
        if (!CheckAsset(asset, *bytes, names, folder, extra, why))
            return fail("asset \"" + asset.name + "\"", why);
        for (const auto& path : extra) {
            // For example, an atlas ui.json that names ui.png stores both paths. A second atlas
            // using ui.png skips it here, and a texture asset for ui.png overwrites the same key,
            // so the pack still holds one copy.
            if (files.count(path)) continue;
            auto more = ReadSourceFile(folder, path, why);
            if (!more) return fail("asset \"" + asset.name + "\"", why);
            files[path] = std::move(*more);
        }
        files[asset.file] = std::move(*bytes);
    }

    PackManifest manifest;
    manifest.name = source->name;
    manifest.assets = source->assets;
    // Sizes and hashes describe the uncompressed bytes, and the map's sorted order makes the list
    // independent of the order in pack.json.
    for (const auto& [path, bytes] : files)
        manifest.files.push_back({path, static_cast<uint64_t>(bytes.size()), engine::Sha256Hex(bytes)});
    const std::string manifestText = manifest.ToJson();

    // The archive, written in memory.
    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &zerr);
    zip_error_fini(&zerr);
    if (!out) return fail("archive", "cannot be made");
    // Takes a second reference. The archive owns the first and drops it on closing, while the
    // result still has to be read from out afterwards.
    zip_source_keep(out);
    ZipWriter writer;
    writer.archive = zip_open_from_source(out, ZIP_TRUNCATE, nullptr);
    if (!writer.archive) {
        zip_source_free(out);
        return fail("archive", "cannot be made");
    }
    // The final 0 means libzip borrows the buffer instead of owning it, and it reads the data only
    // in zip_close. The strings passed in must therefore stay alive and unchanged until then; a
    // temporary would dangle.
    auto add = [&](const std::string& path, const std::string& bytes) {
        zip_source_t* s = zip_source_buffer(writer.archive, bytes.data(), bytes.size(), 0);
        if (!s) return false;
        const zip_int64_t index = zip_file_add(writer.archive, path.c_str(), s, ZIP_FL_ENC_UTF_8);
        // zip_file_add takes over the source only on success, so after a failure it is still ours
        // to free.
        if (index < 0) {
            zip_source_free(s);
            return false;
        }
        zip_set_file_compression(writer.archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9);
        zip_file_set_mtime(writer.archive, static_cast<zip_uint64_t>(index), EntryTime, 0);
        return true;
    };
    // The manifest is the first entry. It cannot clash with a source file, since ReadSourceFile
    // refuses that name.
    bool ok = add(PackManifest::FileName, manifestText);
    for (const auto& [path, bytes] : files) ok = ok && add(path, bytes);
    // Compression and writing into out happen here. On failure the archive stays open and is left
    // to ZipWriter.
    ok = ok && zip_close(writer.archive) == 0;
    if (ok) writer.archive = nullptr;
    std::string packed;
    if (ok && zip_source_open(out) == 0) {
        // Seeking to the end gives the size; the position must return to the start before reading.
        // A negative size or a short read counts as failure.
        zip_source_seek(out, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(out);
        zip_source_seek(out, 0, SEEK_SET);
        packed.resize(size > 0 ? static_cast<size_t>(size) : 0);
        ok = size >= 0 && zip_source_read(out, packed.data(), packed.size()) == size;
        zip_source_close(out);
    } else {
        ok = false;
    }
    // Releases the reference kept above, on success and failure alike.
    zip_source_free(out);
    if (!ok) return fail("archive", "cannot be written");

    // What the game will check.
    std::string why;
    if (!engine::Parcel::Verify(packed, &why)) return fail("the built pack", why);
    return packed;
}

bool PackBuilder::BuildFile(const fs::path& folder, const fs::path& output, std::string* error) {
    // Nothing is written until the pack is complete and verified, so a failed build leaves an
    // existing output as it was.
    auto bytes = Build(folder, error);
    if (!bytes) return false;
    if (!engine::AtomicFile::Write(output, *bytes)) {
        if (error) *error = output.string() + ": cannot be written";
        return false;
    }
    return true;
}

std::optional<std::string> PackBuilder::Index(const fs::path& buildsFile,
                                              const std::vector<fs::path>& folders, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<std::string> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    const auto text = engine::AtomicFile::Read(buildsFile);
    std::string why;
    const auto builds = text ? engine::BoundedJson::Parse(*text, &why) : std::nullopt;
    if (!builds || !builds->is_object()) return fail(buildsFile.string() + ": cannot be read " + why);
    // Both numbers are required even if no folder turns out to be a language pack.
    for (const char* key : {"content", "lang"})
        if (!builds->contains(key) || !(*builds)[key].is_number_integer() ||
            (*builds)[key].get<int64_t>() < 1)
            return fail(buildsFile.string() + ": \"" + key + "\" must be a build number from 1");

    nlohmann::ordered_json index;
    // With content build 3, lang build 2, a content folder base and an "en" folder words, content
    // becomes build 3 with base.parcel, and lang gets an "en" entry of build 2 with words.parcel.
    index["content"] = {{"build", (*builds)["content"]}, {"files", nlohmann::ordered_json::array()}};
    index["lang"] = nlohmann::ordered_json::object();
    for (const auto& folder : folders) {
        // Only pack.json is read here; neither the asset files nor a built pack are looked at. The
        // file name below is assumed, so the pack must be written under its folder's name.
        auto source = ReadSource(folder, error);
        if (!source) return std::nullopt;
        const std::string file = source->name + ".parcel";
        if (source->language.empty()) {
            index["content"]["files"].push_back(file);
        } else {
            auto& lang = index["lang"][source->language];
            // operator[] inserts null for a language not met before, so the entry is set up once
            // and later packs of that language append to it.
            if (lang.is_null())
                lang = {{"build", (*builds)["lang"]}, {"files", nlohmann::ordered_json::array()}};
            lang["files"].push_back(file);
        }
    }
    return index.dump(2) + "\n";
}

}  // namespace hexfeast::tools
