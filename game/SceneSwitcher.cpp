#include "game/SceneSwitcher.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace hexfeast {

SceneSwitcher& SceneSwitcher::Instance() {
    static SceneSwitcher switcher;
    return switcher;
}

const std::any* SceneSwitcher::GetParam(const std::string& key) const {
    auto it = sceneParams_.find(key);
    return it == sceneParams_.end() ? nullptr : &it->second;
}

void SceneSwitcher::SetParam(const std::string& key, std::any value) {
    if (!value.has_value()) {
        sceneParams_.erase(key);
        return;
    }
    sceneParams_[key] = std::move(value);
}

void SceneSwitcher::ClearParams() {
    sceneParams_.clear();
}

bool SceneSwitcher::LoadScene(const std::string& name) {
    // A refused name leaves the names as they were, so a return from a game is still told apart.
    if (name != MainScene && name != GameScene) {
        engine::Log::Error("No such scene to load:", name);
        return false;
    }
    previousScene = currentScene;
    currentScene = name;
    // The loading scene reads the target from currentScene; false when it is not registered.
    return engine::Engine::Get().scenes().LoadScene(LoadingScene);
}

}  // namespace hexfeast
