#pragma once
// Named scenes, each a builder that creates its root objects. Loads and unloads complete at the
// end of the frame; asynchronous loads advance a little each frame and hold at 0.9 while
// activation is not allowed.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Callback.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    SceneManager();
    ~SceneManager();

    void RegisterScene(const std::string& name, Builder builder);
    bool HasScene(const std::string& name) const;
    // The registered names, in alphabetical order.
    std::vector<std::string> sceneNames() const;

    // Replaces the loaded scenes at the end of this frame; objects that survive loads stay.
    // False when no scene of that name is registered.
    bool LoadScene(const std::string& name);
    // Null when no scene of that name is registered.
    AsyncOperationPtr LoadSceneAsync(const std::string& name, bool additive = false);
    // Null (refused) when the scene is not loaded or is the last loaded scene.
    AsyncOperationPtr UnloadSceneAsync(const std::string& name);

    Scene* activeScene() const { return active_; }
    bool SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> loadedScenes() const;  // without the one for surviving objects
    size_t sceneCount() const { return loaded_.size(); }
    Scene* dontDestroyOnLoadScene() const { return persistent_.get(); }
    // The scene new root objects go to: the one being built, else the active one.
    Scene* creationScene() const { return building_ ? building_ : active_; }

    Event<const std::string&> sceneLoaded;
    Event<const std::string&> sceneUnloaded;

    // Frame loop: advances the asynchronous operations and completes the pending changes.
    void ProcessFrameEnd();
    void FreeRetired();
    // Unloads everything (hooks run) and starts again with one empty scene.
    void Clear();

  private:
    struct Pending {
        enum class Kind { Load, Unload } kind;
        std::string name;
        bool additive = false;
        bool async = false;
        AsyncOperationPtr op;
    };
    void Activate(const std::string& name, bool additive);
    void Unload(Scene* scene);

    std::map<std::string, Builder> builders_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> retired_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;
    Scene* building_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace engine
