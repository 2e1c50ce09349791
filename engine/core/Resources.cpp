/*
 * Resolves resource paths to assets and makes live copies from templates or existing objects. One
 * shared registry holds the built-in assets, a weak cache of file assets and the loaders by
 * extension; Load asks the built-ins, then the cache, then the disk. Both forms of Instantiate
 * first finish a detached tree and rename its root, then attach it under the parent or as a root
 * of the creation scene, so hooks see a complete tree.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#ifndef HEXFEAST_ASSETS_DIR
#define HEXFEAST_ASSETS_DIR "assets"
#endif

namespace engine {
namespace {
struct LoaderEntry {
    std::string kind;
    Resources::Loader loader;
};
struct Registry {
    std::map<std::string, AssetPtr> builtIn;
    std::map<std::string, std::weak_ptr<Asset>> fileCache;
    std::map<std::string, LoaderEntry> loaders;  // by extension
    std::filesystem::path root;
    int64_t fileLoads = 0;
    // A set, non-empty environment variable is taken as the root as it stands; otherwise the root
    // is the "Resources" folder below the built-in assets directory.
    Registry() {
        const char* env = std::getenv("HEXFEAST_RESOURCES_DIR");
        root = env && *env ? std::filesystem::path(env)
                           : std::filesystem::path(HEXFEAST_ASSETS_DIR) / "Resources";
        auto text = [](const std::filesystem::path& file) -> AssetPtr {
            std::ifstream in(file, std::ios::binary);
            if (!in) return nullptr;
            std::ostringstream s;
            s << in.rdbuf();
            return std::make_shared<TextAsset>(s.str());
        };
        for (const char* ext : {".txt", ".json", ".csv", ".xml", ".bytes"})
            loaders[ext] = {TextAsset::Kind, text};
    }
};
// Built on the first call, so registrations made during static initialization work in whatever
// order they run.
Registry& R() {
    static Registry r;
    return r;
}

// An empty kind accepts any asset; a null asset matches nothing, so a null built-in entry does not
// hide a file of the same path.
bool KindMatches(const AssetPtr& a, const std::string& kind) {
    return a && (kind.empty() || a->kind() == kind);
}
}  // namespace

std::unique_ptr<SceneObject> Prefab::Build() const {
    return builder_ ? builder_() : nullptr;
}

void Resources::RegisterPrefab(const std::string& path, Prefab::Builder builder) {
    auto prefab = std::make_shared<Prefab>(std::move(builder));
    RegisterAsset(path, prefab);
}

// Names the asset after the last path segment: "units/orc" gives "orc". Registering a path again
// replaces the earlier entry.
void Resources::RegisterAsset(const std::string& path, AssetPtr asset) {
    if (asset) {
        asset->setPath(path);
        const size_t slash = path.rfind('/');
        asset->setName(slash == std::string::npos ? path : path.substr(slash + 1));
    }
    R().builtIn[path] = std::move(asset);
}

void Resources::RegisterLoader(const std::string& extension, const std::string& kind, Loader loader) {
    R().loaders[extension] = {kind, std::move(loader)};
}

AssetPtr Resources::Load(const std::string& path, const std::string& kind) {
    auto& r = R();
    // A built-in asset of another kind does not end the search; the lookup goes on to the files.
    if (auto it = r.builtIn.find(path); it != r.builtIn.end() && KindMatches(it->second, kind))
        return it->second;
    // The requested kind is part of the key: "a" loaded with no kind and with "TextAsset" uses the
    // separate entries "a|" and "a|TextAsset", and each reads the file for itself.
    const std::string cacheKey = path + "|" + kind;
    // An entry whose asset has been released fails to lock, and the file is read again below.
    if (auto it = r.fileCache.find(cacheKey); it != r.fileCache.end())
        if (auto a = it->second.lock()) return a;
    // A path names a file with any registered extension, or the exact file name.
    std::vector<std::filesystem::path> candidates;
    const std::filesystem::path base = r.root / path;
    std::error_code ec;
    if (std::filesystem::is_regular_file(base, ec)) candidates.push_back(base);
    // The map orders extensions alphabetically, so with data.json and data.txt both present,
    // "data" tries data.json first. An exact file name goes ahead of both.
    for (const auto& [ext, entry] : r.loaders) {
        if (!kind.empty() && entry.kind != kind) continue;
        std::filesystem::path f = base;
        f += ext;
        if (std::filesystem::is_regular_file(f, ec)) candidates.push_back(f);
    }
    for (const auto& file : candidates) {
        // The loader follows from the file's own extension, which also covers exact names such as
        // "data.json"; a candidate with no loader, or one of the wrong kind, is passed over.
        auto it = r.loaders.find(file.extension().string());
        if (it == r.loaders.end() || (!kind.empty() && it->second.kind != kind)) continue;
        // Counts attempts, so a file whose loader returns null is included.
        ++r.fileLoads;
        AssetPtr asset = it->second.loader(file);
        if (!asset) {
            Log::Warning("Resources: '", file.string(), "' could not be read");
            continue;
        }
        asset->setPath(path);
        asset->setName(file.stem().string());
        // Stored as a weak pointer: the cache shares an asset while somebody holds it but does not
        // keep it alive.
        r.fileCache[cacheKey] = asset;
        return asset;
    }
    Log::Debug("Resources: nothing at '", path, "'", kind.empty() ? "" : " of kind ", kind);
    return nullptr;
}

// The file is still read synchronously, only later, inside the hook. The id sits in a shared box
// because the hook needs it to remove itself, yet it is known only once AddStageHook has returned.
std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path, const std::string& kind) {
    auto request = std::make_shared<ResourceRequest>();
    auto& e = Engine::Get();
    // Completed by the next end-of-frame pass: one draw hook that removes itself.
    auto id = std::make_shared<int>(0);
    *id = e.AddStageHook(FrameStage::Draw, [request, path, kind, id] {
        // The asset is set before Finish, so code reacting to completion finds the result in
        // place.
        request->asset = Load(path, kind);
        request->Finish();
        Engine::Get().RemoveStageHook(*id);
    });
    return request;
}

void Resources::UnloadUnusedAssets() {
    auto& cache = R().fileCache;
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.expired() ? cache.erase(it) : std::next(it);
}

int64_t Resources::fileLoadCount() {
    return R().fileLoads;
}
// Cached entries are keyed by path relative to the old root, so they must go when the root
// changes. Built-in assets and loaders stay.
void Resources::SetRoot(const std::filesystem::path& root) {
    R().root = root;
    R().fileCache.clear();
}
const std::filesystem::path& Resources::root() {
    return R().root;
}

namespace {
// Ownership moves to the parent or scene; the returned pointer only refers to the object.
SceneObject* Attach(std::unique_ptr<SceneObject> tree, SceneObject* parent) {
    if (!tree) return nullptr;
    if (parent) return parent->AddChild(std::move(tree));
    return Engine::Get().scenes().creationScene()->AddRoot(std::move(tree));
}
}  // namespace

SceneObject* Instantiate(const Prefab* prefab, SceneObject* parent) {
    if (!prefab) {
        Log::Error("Instantiate: the template is missing");
        return nullptr;
    }
    auto tree = prefab->Build();
    if (!tree) {
        Log::Error("Instantiate: template '", prefab->path(), "' built nothing");
        return nullptr;
    }
    tree->setName(tree->name() + "(Clone)");
    return Attach(std::move(tree), parent);
}

// Copies name, tag, layer, active flag, local transform, components and children, leaving out
// whatever is being destroyed. The copy has no scene, so adding components or setting the active
// flag runs no hooks until it is attached.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original) {
    auto copy = SceneObject::Create(original.name());
    copy->setTag(original.tag());
    copy->setLayer(original.layer());
    copy->SetActive(original.activeSelf());
    copy->transform().CopyLocalFrom(original.transform());
    for (const auto& c : original.components()) {
        if (c->isBeingDestroyed()) continue;
        if (auto cc = c->Clone())
            copy->AddComponent(std::move(cc));
        else
            Log::Warning("Instantiate: a component of '", original.name(), "' cannot be copied");
    }
    for (SceneObject* child : original.children())
        if (!child->isBeingDestroyed()) copy->AddChild(CloneTree(*child));
    return copy;
}

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    // The whole copy exists before it is attached, so the parent may be the original itself or one
    // of its descendants without the copy including itself.
    auto tree = CloneTree(*original);
    tree->setName(original->name() + "(Clone)");
    return Attach(std::move(tree), parent);
}

}  // namespace engine
