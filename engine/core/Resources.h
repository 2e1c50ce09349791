#pragma once
// Resources by path: built-in templates registered by C++ builders at start-up, and files under the
// resource folder (assets/Resources/ by default). A missing resource is a logged absence (null)
// that callers check, never a crash.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

// A loaded resource. `kind` names its type ("Prefab", "TextAsset", "Texture", ...).
class Asset : public Object {
  public:
    explicit Asset(std::string kind) : kind_(std::move(kind)) {}
    const std::string& kind() const { return kind_; }
    const std::string& path() const { return path_; }
    void setPath(std::string p) { path_ = std::move(p); }

  private:
    std::string kind_;
    std::string path_;
};
using AssetPtr = std::shared_ptr<Asset>;

class TextAsset : public Asset {
  public:
    static constexpr const char* Kind = "TextAsset";
    explicit TextAsset(std::string text) : Asset(Kind), text_(std::move(text)) {}
    const std::string& text() const { return text_; }

  private:
    std::string text_;
};

// A template: builds a fresh detached object tree each time it is instantiated.
class Prefab : public Asset {
  public:
    static constexpr const char* Kind = "Prefab";
    using Builder = std::function<std::unique_ptr<SceneObject>()>;
    explicit Prefab(Builder builder) : Asset(Kind), builder_(std::move(builder)) {}
    std::unique_ptr<SceneObject> Build() const;

  private:
    Builder builder_;
};
using PrefabPtr = std::shared_ptr<Prefab>;

class ResourceRequest : public AsyncOperation {
  public:
    AssetPtr asset;
};

class Resources {
  public:
    // Turns a file into an asset; registered per file extension (".png", ".json", ...).
    using Loader = std::function<AssetPtr(const std::filesystem::path& file)>;

    static void RegisterPrefab(const std::string& path, Prefab::Builder builder);
    static void RegisterAsset(const std::string& path, AssetPtr asset);
    static void RegisterLoader(const std::string& extension, const std::string& kind, Loader loader);

    // kind empty: any kind. Null when nothing of that path (and kind) exists.
    static AssetPtr Load(const std::string& path, const std::string& kind = {});
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(Load(path, T::Kind));
    }
    // Completes at the next frame's end.
    static std::shared_ptr<ResourceRequest> LoadAsync(const std::string& path, const std::string& kind = {});
    // Forgets file assets nobody else holds.
    static void UnloadUnusedAssets();
    // Counts file loads (a cache in front of Resources must not cause repeats).
    static int64_t fileLoadCount();

    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& root();
};

// Builds a copy of a template, named "<root name>(Clone)", under the parent or as a root of the
// active scene. An active copy's Awake and OnEnable run before this returns. Null for a null template.
SceneObject* Instantiate(const Prefab* prefab, SceneObject* parent = nullptr);
inline SceneObject* Instantiate(const PrefabPtr& prefab, SceneObject* parent = nullptr) {
    return Instantiate(prefab.get(), parent);
}
// Copies an existing object tree (components that derive from Copyable are copied).
SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr);
// The detached copy, for builders that compose templates.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);

}  // namespace engine
