#pragma once
// Decides what the main scene shows on entry: the title at launch, the menu or the result screen
// after a game. After a game it asks the session to reload the player's data and holds the screen
// black until the result screen or the menu says it is ready.
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "frame/Notification.h"

namespace hexfeast {

class ScreenDirectorWithTweener;
class ScreenFader;

class MainSceneController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN =
        "NOTIFICATION_ENGGAME_TO_MAIN_FADE_IN";

    engine::Ref<engine::SceneObject> launchObjectA;
    engine::Ref<engine::SceneObject> launchObjectB;
    engine::Ref<engine::SceneObject> returnObjectA;
    engine::Ref<engine::SceneObject> returnObjectB;
    engine::Ref<engine::SceneObject> mainPanel;
    engine::Ref<engine::SceneObject> resultPanel;
    engine::Ref<ScreenDirectorWithTweener> screenDirector;
    engine::Ref<ScreenFader> screenFader;

    // The scene switcher's previous scene is the game scene.
    static bool EnteredFromGame();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnEndGameToMainFadeIn(const Notification& n);
};

}  // namespace hexfeast
