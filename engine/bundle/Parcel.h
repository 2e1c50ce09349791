#pragma once
// A content pack (".parcel"): a zip archive with "manifest.json" (see PackManifest) and the
// files it lists. Opening checks the pack whole: the archive reads, every entry is listed, every
// listed file is there with its size and SHA-256, and nothing exceeds PackLimits. A pack that
// fails any check is refused with the reason logged, never half-opened.
//
// Objects are loaded by asset name, each according to its kind: text (TextAsset), template
// (Prefab, from a DataTemplate), texture (TextureAsset), atlas (UIAtlas), skeleton
// (SkeletonDataAsset) and audio (AudioClip). Pictures and sounds are placed as files in the
// PackFileCache for the renderer and the audio back end. Objects stay valid after Unload.
//
// An atlas file is an atlas document (see UIAtlas::Parse) whose files are files of the pack; a
// skeleton's "image" entries that name files of the pack are drawn from those files.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/bundle/PackManifest.h"
#include "engine/core/Resources.h"
#include "engine/geometry/Rect.h"

namespace engine {

class Parcel {
  public:
    // Null when the file is missing, too large or refused; the reason goes to the log and error.
    static std::shared_ptr<Parcel> Open(const std::filesystem::path& file, std::string* error = nullptr);
    // The same for a pack in memory; label names it in messages.
    static std::shared_ptr<Parcel> FromBytes(std::string_view bytes, const std::string& label,
                                             std::string* error = nullptr);
    // The checks of opening, without logging and without keeping the files.
    static bool Verify(std::string_view bytes, std::string* error = nullptr);

    const PackManifest& manifest() const { return manifest_; }
    const std::string& name() const { return manifest_.name; }
    bool Contains(const std::string& assetName) const { return manifest_.FindAsset(assetName) != nullptr; }

    // The asset, loaded once per pack; null (logged) when the pack holds no such asset, the asset
    // does not read as its kind, or the pack was unloaded.
    AssetPtr Load(const std::string& assetName);
    template <typename T>
    std::shared_ptr<T> Load(const std::string& assetName) {
        return std::dynamic_pointer_cast<T>(Load(assetName));
    }
    // Drops the pack's files; objects loaded from it stay valid.
    void Unload();
    bool loaded() const { return loaded_; }

  private:
    Parcel() = default;
    static std::shared_ptr<Parcel> Read(std::string_view bytes, const std::string& label, bool keepFiles,
                                        std::string* error);
    AssetPtr Make(const PackManifest::Asset& asset, std::string& why);
    // A verified file of the pack, or null.
    const std::string* File(const std::string& path) const;
    std::string Place(const std::string& path, std::string& why) const;

    std::string label_;
    PackManifest manifest_;
    std::map<std::string, std::string> files_;
    std::map<std::string, AssetPtr> objects_;
    std::vector<std::string> loading_;  // asset names being loaded, against reference cycles
    bool loaded_ = true;
};
using ParcelPtr = std::shared_ptr<Parcel>;

}  // namespace engine
