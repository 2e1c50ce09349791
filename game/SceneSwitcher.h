#pragma once
// The one way between the main scene and the game scene. It remembers the scene asked for and
// the one before it (the main scene tells a return from a game by the previous scene), and keeps
// the named values that must outlive the change: the round's set-up record on the way in, the
// game result on the way out. The two scenes are reached through the loading scene, which reads
// the target from currentScene.
#include <any>
#include <map>
#include <memory>
#include <string>

namespace hexfeast {

class SceneSwitcher {
  public:
    static constexpr const char* MainScene = "Main";
    static constexpr const char* GameScene = "Prototype2";
    static constexpr const char* LoadingScene = "LoadingScene";
    // Parameter keys.
    static constexpr const char* ParamJewelGameSetup = "jewelGameSetup";
    static constexpr const char* ParamGameResult = "gameResult";

    // The one switcher, made on first use and kept for the whole run.
    static SceneSwitcher& Instance();

    std::string currentScene;
    std::string previousScene;

    // Null when the key is absent.
    const std::any* GetParam(const std::string& key) const;
    // The value under the key when it is a shared pointer to T; null when absent or of another type.
    template <typename T>
    std::shared_ptr<T> GetParam(const std::string& key) const {
        const std::any* value = GetParam(key);
        if (!value) return nullptr;
        const auto* held = std::any_cast<std::shared_ptr<T>>(value);
        return held ? *held : nullptr;
    }
    // An empty value removes the key.
    void SetParam(const std::string& key, std::any value);
    void ClearParams();
    std::map<std::string, std::any>& sceneParams() { return sceneParams_; }

    // Goes to "Main" or "Prototype2" through the loading scene, every scene loaded so far unloaded.
    // Any other name is refused (logged, false) before the scene names move; false too when the
    // loading scene is not registered.
    bool LoadScene(const std::string& name);

  private:
    std::map<std::string, std::any> sceneParams_;
};

}  // namespace hexfeast
