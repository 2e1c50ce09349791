#pragma once
// The scene "LoadingScene" every move between the main scene and the game scene passes through.
// Its loading component reads the target from the scene switcher when it is created, loads the
// target beside itself with activation held back, lets it activate at 89 % and then unloads
// "LoadingScene", retrying every 0.2 s while the engine refuses, so that only the target remains.
// JewelGameLoadingScene shows the mascot loading popup meanwhile and closes that same popup when
// the loading scene goes; LoadingSceneAnimation cycles the dots of its "Loading" label.
#include <cstdint>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"
#include "engine/ui/UILabel.h"
#include "frame/ui/MascotLoadingPopup.h"

namespace hexfeast {

class LoadingScene : public engine::Component {
  public:
    static constexpr const char* SceneName = "LoadingScene";
    // Retry interval while the engine refuses to unload the loading scene.
    static constexpr float UnloadRetrySeconds = 0.2f;

    // Registers the scene: a plain backdrop, the "PercentLabel" and the game's loading component.
    static void Register();

    std::string targetScene;
    int32_t progress = 0;
    engine::AsyncOperationPtr loadOperation;
    bool isLoadDone = false;

    void loadLevel();
    float getProgress() const { return static_cast<float>(progress); }

    void Awake() override;
    void Start() override;
    void Update() override;

  protected:
    virtual void OnLoadStart() {}
    virtual void OnLoadCompleted();

  private:
    engine::Task loadLevelUpdate();
    engine::Task forceUnLoad();
};

class JewelGameLoadingScene : public LoadingScene {
  public:
    void Awake() override;
    void OnDisable() override;

  protected:
    void OnLoadCompleted() override;

  private:
    engine::Task waitAnimation();
    // The popup this scene opened: the one it closes, whatever else is open by then.
    engine::Ref<MascotLoadingPopup> popup_;
};

class LoadingSceneAnimation : public engine::Component {
  public:
    static constexpr float CycleSeconds = 0.2f;
    static constexpr const char* PercentLabelName = "PercentLabel";

    engine::Ref<engine::UILabel> m_label;
    int countCycle = 1;

    void Awake() override;

  private:
    engine::Task labelAnimation();
};

}  // namespace hexfeast
