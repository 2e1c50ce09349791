#pragma once
// The first-run guide of the main menu: a pointer that moves over six targets one after another
// and has the player start the scripted first game, leave its result, open the prize draw, draw
// the tutorial dessert and eat it, with the guide's paged popup explaining each part. How far a
// first run has come is the profile's tutorial step (0 to 3), so a restart or a game given up
// resumes at the right place.
//
// The guide advances on taps on the pointer and on "NOTIFICATION_TUTORIAL_RESUME", which the
// welcome popup, the result screen, the drawn dessert, the eating screen and the guide's own
// popups post. It hides between targets and comes back on the next resume. `isBusy` is set from
// the start of a move or a target's action until the pointer rests on its next target; taps in
// between are ignored, never queued.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"
#include "frame/Notification.h"

namespace hexfeast {

class GachaController;
class GachaDessertController;
class GameSetupController;
class ScoreController;
class ScreenDirector;
class ScreenDirectorWithTweener;
class TweenComponents;

class TutorialController : public engine::Component {
  public:
    static constexpr const char* NOTIFICATION_TUTORIAL_RESUME = "NOTIFICATION_TUTORIAL_RESUME";
    static constexpr const char* NOTIFICATION_TUTORIAL_END_EXIT = "NOTIFICATION_TUTORIAL_END_EXIT";
    static constexpr int64_t FinishedStep = 3;
    // From the tap on the eating target to the first page about eating.
    static constexpr float EatingPagesDelay = 1.5f;

    engine::Ref<TweenComponents> pointerTween;
    bool isBusy = false;
    engine::Ref<engine::SceneObject> currentTarget;
    engine::Ref<engine::SceneObject> touchBlocker;
    engine::Ref<engine::SceneObject> target1, target2, target3, target4, target5, target6;
    engine::Ref<GameSetupController> setupController;
    engine::Ref<ScoreController> resultScreen;
    engine::Ref<GachaController> gachaController;
    engine::Ref<GachaDessertController> gachaDessertController;

    // Builds the guide beside the main menu, on its targets there: the menu's play button, the
    // set-up's start button, the result's close button, the menu's prize-draw button, the draw
    // screen's coin draw and the drawn dessert's eat button, so it is built after the prize-draw
    // screens. It starts hidden; the menu shows it while a first run needs it.
    static void Place(engine::SceneObject* root, ScreenDirector* director, engine::SceneObject* menu);

    // True while the stored tutorial step is below 3.
    bool isNeedToShowTutorial() const;
    // Tutorial step 0, saved.
    void ResetTutorial();

    // The pointer's tap.
    void OnClick();
    // The pointer travels from where it rests onto the target (its preset plays forward).
    void Play(engine::SceneObject* target);
    // The pointer travels back (its preset plays backwards).
    void Back();
    engine::Task NextActionFadeIn();
    engine::Task NextActionFadeOut();
    // Continues from the result's target: the pointer goes to the prize-draw button.
    void OnResumeTutorialWhenGiveUpGame();
    void OnTutorialResume(const Notification& notification);

    void Awake() override;
    void OnDestroy() override;

  private:
    // The target after the current one, which becomes the current one.
    engine::SceneObject* NextTarget();
    void MoveOn();
    ScreenDirectorWithTweener* Director() const;
    void ObserveResume(bool on);

    bool observing_ = false;
};

}  // namespace hexfeast
