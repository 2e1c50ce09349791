/*
 * Turns the bytes of a pack into a checked Parcel, then builds engine objects from its files on
 * demand. Open feeds FromBytes, and FromBytes and Verify share Read, which compares archive and
 * manifest in both directions before it hands out a Parcel. Load answers from objects_ or calls
 * Make, which picks a builder by kind; a template makes Make call Load again for the assets it
 * names, with loading_ stopping cycles. Load changes objects_ and loading_ without a lock, so
 * calls on one Parcel must not overlap between threads.
 */
#include "engine/bundle/Parcel.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/bundle/DataTemplate.h"
#include "engine/bundle/PackFileCache.h"
#include "engine/bundle/Sha256.h"
#include "engine/core/Log.h"
#include "engine/render/TextureAsset.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/BoundedJson.h"
#include "engine/ui/UIAtlas.h"

namespace engine {

namespace {

// An archive opened over bytes in memory, closed on every way out.
class Archive {
  public:
    // The 0 passed for the source's free flag means the bytes are borrowed, not owned, so they
    // must outlive the Archive. When opening fails, get() is null and why() holds the reason; Read
    // must not be called then.
    explicit Archive(std::string_view bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
            // A successful open takes over the source; after a failed one it still belongs to the
            // caller and has to be freed here.
            if (!archive_) zip_source_free(source);
        }
        if (!archive_) why_ = std::string("not a readable zip archive (") + zip_error_strerror(&error) + ")";
        zip_error_fini(&error);
    }
    ~Archive() {
        // Discarding releases the archive without trying to write anything back.
        if (archive_) zip_discard(archive_);
    }
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    zip_t* get() const { return archive_; }
    const std::string& why() const { return why_; }

    // Exactly size bytes of entry index, or absent when the entry holds more, less, or does not
    // decode (a bad checksum included).
    std::optional<std::string> Read(zip_uint64_t index, uint64_t size) const {
        // The output is allocated at the full size up front, so callers bound size before they
        // call.
        zip_file_t* f = zip_fopen_index(archive_, index, 0);
        if (!f) return std::nullopt;
        std::string out(size, '\0');
        uint64_t done = 0;
        bool ok = true;
        // zip_fread may deliver fewer bytes than asked, hence the loop. Zero or less before size
        // is reached means the entry is short or does not decode.
        while (done < size) {
            const zip_int64_t n = zip_fread(f, out.data() + done, size - done);
            if (n <= 0) {
                ok = false;
                break;
            }
            done += static_cast<uint64_t>(n);
        }
        // One more read must return exactly 0: 1 means the entry is longer than size, and -1 is an
        // error. Reaching the end is also what lets libzip compare the checksum.
        char extra;
        if (ok && zip_fread(f, &extra, 1) != 0) ok = false;
        if (zip_fclose(f) != 0) ok = false;
        if (!ok) return std::nullopt;
        return out;
    }

  private:
    zip_t* archive_ = nullptr;
    std::string why_;
};

// Returns the file's bytes, or absent with a short reason in why. The size is checked before the
// buffer is allocated, so an oversized file costs no memory.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) {
        why = "cannot be read";
        return std::nullopt;
    }
    if (size > PackLimits::MaxPackBytes) {
        why = "larger than " + std::to_string(PackLimits::MaxPackBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string bytes(size, '\0');
    // A file that does not open, or that shrank since its size was taken, fails here because the
    // read must fill the whole buffer.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        why = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

std::shared_ptr<Parcel> Parcel::Open(const std::filesystem::path& file, std::string* error) {
    std::string why;
    const auto bytes = ReadWholeFile(file, why);
    if (!bytes) {
        Log::Warning("pack '", file.string(), "' refused: ", why);
        if (error) *error = why;
        return nullptr;
    }
    return FromBytes(*bytes, file.string(), error);
}

// Reads into a local why, so the reason can be logged even when the caller passes no error string.
std::shared_ptr<Parcel> Parcel::FromBytes(std::string_view bytes, const std::string& label,
                                          std::string* error) {
    std::string why;
    auto parcel = Read(bytes, label, true, &why);
    if (!parcel) {
        Log::Warning("pack '", label, "' refused: ", why);
        if (error) *error = why;
    }
    return parcel;
}

bool Parcel::Verify(std::string_view bytes, std::string* error) {
    return Read(bytes, {}, false, error) != nullptr;
}

// Runs the checks from cheap to costly: pack size, directory, manifest, then the content of the
// files. The Parcel is returned only after the last check, so no caller sees a partly checked one.
std::shared_ptr<Parcel> Parcel::Read(std::string_view bytes, const std::string& label, bool keepFiles,
                                     std::string* error) {
    auto fail = [error](std::string why) -> std::shared_ptr<Parcel> {
        if (error) *error = std::move(why);
        return nullptr;
    };
    // Repeated here because packs given as bytes do not pass through ReadWholeFile.
    if (bytes.size() > PackLimits::MaxPackBytes) return fail("the pack is too large");
    Archive archive(bytes);
    if (!archive.get()) return fail(archive.why());

    // The directory: every entry once, within the count bound.
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    // The extra one is for manifest.json itself: 1024 files plus the manifest make 1025 entries
    // and pass, 1026 are refused.
    if (count < 0 || static_cast<uint64_t>(count) > PackLimits::MaxEntries + 1)
        return fail("more than " + std::to_string(PackLimits::MaxEntries) + " files");
    std::map<std::string, std::pair<zip_uint64_t, uint64_t>> entries;  // name -> index, size
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        // The raw flag returns names as stored, without conversion, so they are compared with the
        // manifest byte for byte. The fields of st mean something only when their bits in valid
        // are set.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW, &st) != 0 ||
            !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE))
            return fail("an unreadable archive entry");
        // The map keeps one index per name, so a second entry of the same name would otherwise go
        // unchecked.
        if (!entries.emplace(st.name, std::make_pair(static_cast<zip_uint64_t>(i), st.size)).second)
            return fail(std::string("entry \"") + st.name + "\" appears twice");
    }

    // The manifest.
    auto m = entries.find(PackManifest::FileName);
    if (m == entries.end()) return fail("no manifest.json");
    // Checked before the read, which allocates the size that the directory claims.
    if (m->second.second > PackLimits::MaxManifestBytes) return fail("manifest.json is too large");
    const auto manifestText = archive.Read(m->second.first, m->second.second);
    if (!manifestText) return fail("manifest.json does not read");
    std::string why;
    auto manifest = PackManifest::Parse(*manifestText, &why);
    if (!manifest) return fail(why);

    // Every entry listed, every listed file present, whole and unchanged.
    for (const auto& [name, entry] : entries)
        if (name != PackManifest::FileName && !manifest->FindFile(name))
            return fail("entry \"" + name + "\" is not in the manifest");
    // The constructor is private, so std::make_shared cannot reach it.
    std::shared_ptr<Parcel> parcel(new Parcel());
    for (const auto& file : manifest->files) {
        auto e = entries.find(file.path);
        if (e == entries.end()) return fail("\"" + file.path + "\" is missing");
        // Comparing sizes first means the allocation in Archive::Read uses a size that the
        // manifest parser has already held to the limits.
        if (e->second.second != file.size) return fail("\"" + file.path + "\" has the wrong size");
        auto content = archive.Read(e->second.first, file.size);
        if (!content) return fail("\"" + file.path + "\" does not read");
        if (Sha256Hex(*content) != file.sha256) return fail("\"" + file.path + "\" does not match its hash");
        // Without keepFiles the content is freed at the end of each pass, so Verify holds one
        // unpacked file at a time.
        if (keepFiles) parcel->files_.emplace(file.path, std::move(*content));
    }
    parcel->label_ = label;
    // Moved only now, because the loop above walks the manifest's own list.
    parcel->manifest_ = std::move(*manifest);
    return parcel;
}

// The manifest and the objects already made are kept. Load therefore still returns an asset that
// was loaded earlier, and refuses only those not yet made. Nothing sets loaded_ back to true.
void Parcel::Unload() {
    files_.clear();
    loaded_ = false;
}

// The pointer leads into files_ and is valid until Unload.
const std::string* Parcel::File(const std::string& path) const {
    auto it = files_.find(path);
    return it == files_.end() ? nullptr : &it->second;
}

// Returns where the cache put the file, or an empty string with the reason in why; callers test
// for empty. The hash from the manifest is passed along with the path and the bytes.
std::string Parcel::Place(const std::string& path, std::string& why) const {
    const auto* bytes = File(path);
    const auto* entry = manifest_.FindFile(path);
    if (!bytes || !entry) {
        why = "\"" + path + "\" is not a file of the pack";
        return {};
    }
    std::string placed = PackFileCache::Place(entry->sha256, path, *bytes);
    if (placed.empty()) why = "\"" + path + "\" could not be placed";
    return placed;
}

// The order of the tests matters: finished objects come first, so they are found even after
// Unload. A failure is not remembered, so a later call tries again.
AssetPtr Parcel::Load(const std::string& assetName) {
    if (auto it = objects_.find(assetName); it != objects_.end()) return it->second;
    const auto* asset = manifest_.FindAsset(assetName);
    if (!asset) {
        Log::Warning("pack '", name(), "' holds no asset \"", assetName, "\"");
        return nullptr;
    }
    if (!loaded_) {
        Log::Warning("pack '", name(), "' was unloaded before \"", assetName, "\" was loaded");
        return nullptr;
    }
    // If template A names B and B names A, loading_ is [A, B] when A is asked for again. That
    // inner call returns null, so B fails and then A fails, instead of recursing without end.
    if (std::find(loading_.begin(), loading_.end(), assetName) != loading_.end()) {
        Log::Warning("pack '", name(), "': asset \"", assetName, "\" refers to itself");
        return nullptr;
    }
    loading_.push_back(assetName);
    std::string why;
    AssetPtr made = Make(*asset, why);
    // Nested loads push and pop in pairs, so the last element is this asset's name again.
    loading_.pop_back();
    if (!made) {
        Log::Warning("pack '", name(), "': asset \"", assetName, "\" (", PackAssetKindName(asset->kind),
                     ") does not load: ", why);
        return nullptr;
    }
    made->setName(assetName);
    // Pack name and asset name together, as in "dessert_1/dessert_1" for the manifest example.
    made->setPath(name() + "/" + assetName);
    objects_[assetName] = made;
    return made;
}

// Builds a new object from the asset's file, or returns null with the reason in why. Naming and
// caching are left to Load.
AssetPtr Parcel::Make(const PackManifest::Asset& asset, std::string& why) {
    const std::string* bytes = File(asset.file);
    if (!bytes) {
        why = "its file is missing";
        return nullptr;
    }
    JsonBounds bounds;
    bounds.maxBytes = PackLimits::MaxFileBytes;
    switch (asset.kind) {
        case PackAssetKind::Text:
            return std::make_shared<TextAsset>(*bytes);

        case PackAssetKind::Texture: {
            std::string file = Place(asset.file, why);
            return file.empty() ? nullptr : std::make_shared<TextureAsset>(std::move(file));
        }

        case PackAssetKind::Audio: {
            std::string file = Place(asset.file, why);
            return file.empty() ? nullptr : std::make_shared<AudioClip>(std::move(file));
        }

        case PackAssetKind::Atlas: {
            // The atlas parser calls back for the files it needs, and Place answers with their
            // placed paths. A file outside the pack gives an empty path and a reason.
            auto atlas = UIAtlas::Parse(
                *bytes,
                [this](const std::string& file, std::string& refused) { return Place(file, refused); }, &why);
            return atlas ? std::make_shared<UIAtlas>(std::move(*atlas)) : nullptr;
        }

        case PackAssetKind::Skeleton: {
            auto data = SkeletonData::Parse(*bytes, &why);
            if (!data) return nullptr;
            // Placeholder pictures that the pack carries are drawn from their placed files.
            auto placeImage = [this, &why](std::string& image) {
                // An empty image, or one that names no file of the pack, is left as it stands and
                // counts as success.
                if (image.empty() || !manifest_.FindFile(image)) return true;
                image = Place(image, why);
                return !image.empty();
            };
            // The paths are rewritten before data is handed to the asset, which takes it over.
            if (!placeImage(data->image)) return nullptr;
            for (auto& animation : data->animations)
                if (!placeImage(animation.image)) return nullptr;
            return std::make_shared<SkeletonDataAsset>(std::move(data));
        }

        case PackAssetKind::Template: {
            auto doc = BoundedJson::Parse(*bytes, &why, bounds);
            if (!doc) return nullptr;
            std::set<std::string> names;
            // Collects the asset names that the template refers to, which the loop below loads
            // before the template itself is built.
            if (!DataTemplate::Check(*doc, names, &why)) return nullptr;
            TemplateProperties::AssetTable table;
            for (const auto& n : names) {
                // Tested ahead of Load so that a missing asset and one that fails to load give
                // different reasons.
                if (!manifest_.FindAsset(n)) {
                    why = "it names \"" + n + "\", which the pack does not hold";
                    return nullptr;
                }
                auto referenced = Load(n);
                if (!referenced) {
                    why = "\"" + n + "\" does not load";
                    return nullptr;
                }
                table[n] = std::move(referenced);
            }
            return DataTemplate::Make(std::move(*doc), std::move(table), &why);
        }
    }
    // Each case above returns, so this is reached only by a kind value outside the enum.
    why = "unknown kind";
    return nullptr;
}

}  // namespace engine
