/*
 * Leads a pointer through a first game and a first prize draw; guide and pointer share one object,
 * which Place builds and wires. A tap runs OnClick and NextActionFadeOut, then goes straight into
 * NextActionFadeIn or hides the guide until a resume reaches OnTutorialResume. NextActionFadeIn
 * takes the step after currentTarget, so code that wants a certain target sets currentTarget to
 * the one before it. Place must have filled the references before Awake runs, since Awake reads
 * them.
 */
#include "frame/TutorialController.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "frame/MainPanelController.h"
#include "frame/NotificationCenter.h"
#include "frame/TutorialMainPopup.h"
#include "frame/Utilities.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenDirectorWithTweener.h"
#include "frame/ui/TweenComponents.h"
#include "frame/ui/WelcomePopup.h"
#include "game/GameSetupController.h"
#include "game/ScoreController.h"
#include "profile/EatDessertController.h"
#include "profile/GachaController.h"
#include "profile/GachaDessertController.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {

using engine::SceneObject;
using PT = PopupTemplates;

// Over every screen, under the fader and the popups.
constexpr int kBlockerDepth = 390;
// Above the blocker's 390, so the pointer still takes taps while the blocker covers the screens.
constexpr int kPointerDepth = 400;
// Where the pointer waits before its first target: low in the middle of the screen.
constexpr engine::Vec3 kPointerStart{0.f, -360.f, 0.f};
constexpr float kPointerMoveSeconds = 0.5f;

// Called after a popup is added, so that the pass over the popups includes the new one.
void DecorateAllPopups() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

// The pointing hand, its fingertip on the object's place, with a glow on the target; a tap
// anywhere over the target reaches the guide.
SceneObject* BuildPointer(SceneObject* parent) {
    SceneObject* pointer = PT::AddChild(parent, "TutorialPointer", kPointerStart.x, kPointerStart.y);
    pointer->SetActive(false);
    auto* panel = pointer->AddComponent<engine::UIPanel>();
    panel->depth = kPointerDepth;
    panel->setAlpha(0.f);
    // Glow and fingertip share the pointer's origin. The hand is drawn at 1.2 times its picture
    // (144/120, 168/140), so the fingertip is (14.4, 12) from its top left corner. Centred on (58,
    // -72), that corner lies at (-14, 12), which puts the fingertip at about (0, 0). A new size
    // needs a new offset.
    PT::AddSprite(PT::AddChild(pointer, "Glow"), "circle", 120, 120, 1,
                  engine::Color{1.f, 0.89f, 0.48f, 0.35f});
    // The hand's fingertip lies at (12, 10) of its 120 by 140 picture.
    PT::AddSprite(PT::AddChild(pointer, "Hand", 58.f, -72.f), "tutorial_pointer", 144, 168, 2,
                  engine::Color::White());
    auto* tapArea = pointer->AddComponent<engine::UIWidget>();
    tapArea->SetDimensions(280, 160);
    pointer->AddComponent<engine::UIBoxCollider>();
    pointer->AddComponent<engine::UIButton>();

    auto* preset = pointer->AddComponent<TweenComponents>();
    preset->defaultPosition = kPointerStart;
    preset->moveTo = kPointerStart;
    preset->duration = kPointerMoveSeconds;
    preset->ease = engine::Ease::OutCubic;
    preset->alphaTarget = engine::AlphaTargetRef(panel);
    preset->alphaFrom = 0.f;
    preset->alphaDuration = kPointerMoveSeconds;
    return pointer;
}

template <typename T>
T* FindUnder(SceneObject* root) {
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
}

SceneObject* ObjectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

}  // namespace

void TutorialController::Place(SceneObject* root, ScreenDirector* director, SceneObject* menu) {
    // On the director's object, so the guide finds the director among its parents.
    SceneObject* holder = director ? director->gameObject() : root;
    SceneObject* blocker = PT::AddTouchBlocker(holder);
    blocker->SetActive(false);
    blocker->AddComponent<engine::UIPanel>()->depth = kBlockerDepth;
    SceneObject* pointer = BuildPointer(holder);
    auto* guide = pointer->AddComponent<TutorialController>();
    PT::WireClick(pointer, engine::Callback<>(guide, &TutorialController::OnClick));
    guide->touchBlocker = blocker;

    // Each lookup below may give null and is stored as it is; the code that uses these references
    // checks them.
    auto* setup = FindUnder<GameSetupController>(root);
    auto* result = FindUnder<ScoreController>(root);
    auto* gacha = FindUnder<GachaController>(root);
    GachaDessertController* reveal = gacha ? gacha->dessertReveal.get() : nullptr;
    guide->setupController = setup;
    guide->resultScreen = result;
    guide->gachaController = gacha;
    guide->gachaDessertController = reveal;
    guide->target1 = menu ? menu->Find(MainPanelController::Play) : nullptr;
    guide->target2 = setup ? setup->gameObject()->Find("StartButton") : nullptr;
    guide->target3 = result && result->m_closeButton ? ObjectOf(result->m_closeButton.get()) : nullptr;
    guide->target4 = menu ? menu->Find(MainPanelController::Draw) : nullptr;
    guide->target5 = gacha ? gacha->gameObject()->Find("CoinDrawButton") : nullptr;
    guide->target6 = reveal ? reveal->eatButton.get() : nullptr;
    if (auto* panel = menu ? menu->GetComponent<MainPanelController>() : nullptr)
        panel->tutorialController = guide;
}

// Without a profile no tutorial is needed, whereas Awake counts a missing profile as step 0.
bool TutorialController::isNeedToShowTutorial() const {
    const ProfileManager* profile = ProfileManager::instance();
    return profile && profile->getTutorialStep() < FinishedStep;
}

void TutorialController::ResetTutorial() {
    if (ProfileManager* profile = ProfileManager::instance()) profile->setTutorialStep(0, true);
}

ScreenDirectorWithTweener* TutorialController::Director() const {
    return gameObject()->GetComponentInParent<ScreenDirectorWithTweener>();
}

// Removes only what was registered, so OnDestroy can call it even when Awake left early for a
// finished tutorial.
void TutorialController::ObserveResume(bool on) {
    if (on == observing_) return;
    observing_ = on;
    auto& center = NotificationCenter::defaultCenter();
    const notificationDelegate callback(this, &TutorialController::OnTutorialResume);
    if (on)
        center.RegisterObserver(NOTIFICATION_TUTORIAL_RESUME, callback);
    else
        center.RemoveObserver(NOTIFICATION_TUTORIAL_RESUME, callback);
}

void TutorialController::Awake() {
    pointerTween = gameObject()->GetComponent<TweenComponents>();
    const ProfileManager* profile = ProfileManager::instance();
    const int64_t step = profile ? profile->getTutorialStep() : 0;
    // Steps 0 and 1 start over from the welcome popup and step 2 resumes after the game; beyond
    // that the guide removes itself before it has registered or blocked anything.
    if (step > 2) {
        engine::DestroyImmediate(gameObject());
        return;
    }
    // The back key does nothing while the pointer shows.
    if (ScreenDirectorWithTweener* director = Director())
        director->backBlockers.push_back(engine::Ref<SceneObject>(gameObject()));
    ObserveResume(true);
    if (touchBlocker) touchBlocker->SetActive(true);
    if (step < 2) {
        // The welcome popup posts the resume when it has closed.
        isBusy = true;
        PopupManager::Instance()->Add<WelcomePopup>();
        return;
    }
    // Step 2 with no tutorial result on show: the app was restarted, or the game after the
    // tutorial ended without a result.
    ScoreController* result = resultScreen.get();
    // With a tutorial result on show nothing starts here: currentTarget is still null, so taps do
    // nothing until a resume arrives.
    if (!result || !result->m_isTutorial) OnResumeTutorialWhenGiveUpGame();
}

void TutorialController::OnDestroy() {
    ObserveResume(false);
}

void TutorialController::OnResumeTutorialWhenGiveUpGame() {
    // NextTarget steps on from target3, so the pointer lands on target4.
    currentTarget = target3;
    isBusy = true;
    StartCoroutine(NextActionFadeIn(), "NextActionFadeIn");
}

// With no current target the answer is target1; after target2 comes target3; target6 has no
// successor and stays. The loop compares with the unchanged current, so a match moves on by one
// place only.
SceneObject* TutorialController::NextTarget() {
    SceneObject* current = currentTarget.get();
    const engine::Ref<SceneObject>* order[] = {&target1, &target2, &target3, &target4, &target5, &target6};
    SceneObject* next = target1.get();
    if (current) {
        next = current;
        for (size_t i = 0; i + 1 < std::size(order); ++i)
            if (order[i]->get() == current) next = order[i + 1]->get();
    }
    currentTarget = next;
    return next;
}

engine::Task TutorialController::NextActionFadeIn() {
    // Waits out the frame, so that objects shown or moved during it are in place when Play reads
    // the target's position.
    co_await engine::WaitForEndOfFrame();
    Play(NextTarget());
    if (TweenComponents* preset = pointerTween.get()) co_await preset->WaitForCompletion();
    // The only place that clears isBusy; whoever starts this coroutine has set it.
    isBusy = false;
}

void TutorialController::Play(SceneObject* target) {
    TweenComponents* preset = pointerTween.get();
    if (!preset) return;
    engine::Transform& self = transform();
    const engine::Vec3 from = self.localPosition();
    // The place the pointer leaves is also where Back returns it: from (0, -360) to target1, back
    // to (0, -360), then on to target2.
    preset->defaultPosition = from;
    // Setting the world position and reading back the local one converts the target's place into
    // the space of the pointer's parent. Without a target, start and end coincide.
    if (target) self.setPosition(target->transform().position());
    preset->moveTo = self.localPosition();
    preset->init();
    // The move reads its start when it first plays: back to where the pointer was, so it travels
    // from there onto the target rather than starting on it.
    self.setLocalPosition(from);
    preset->PlayForward();
}

void TutorialController::Back() {
    if (TweenComponents* preset = pointerTween.get()) preset->PlayBackward();
}

void TutorialController::OnClick() {
    SceneObject* target = currentTarget.get();
    if (isBusy || !target) return;
    // The start button gets no click: the set-up is told to start the tutorial game, and no
    // fade-out follows. The guide stays busy until the result's resume has brought the pointer to
    // target3.
    if (target == target2.get()) {
        // The game start is on its way; a second tap must not send another.
        isBusy = true;
        if (ProfileManager* profile = ProfileManager::instance()) profile->setTutorialStep(1, true);
        if (GameSetupController* setup = setupController.get()) setup->startTutorialGame();
        return;
    }
    // Targets 5 and 6 get no click; NextActionFadeOut calls their controllers once the pointer has
    // gone back.
    if (target != target5.get() && target != target6.get()) Utilities::sendOnClickToTarget(target);
    StartCoroutine(NextActionFadeOut(), "NextActionFadeOut");
}

engine::Task TutorialController::NextActionFadeOut() {
    isBusy = true;
    Back();
    if (TweenComponents* preset = pointerTween.get()) co_await preset->WaitForRewind();
    SceneObject* target = currentTarget.get();
    // Closing page 0 posts the resume that shows the guide again and leads to target5.
    if (target == target4.get()) {
        gameObject()->SetActive(false);
        if (auto* popup = PopupManager::Instance()->Add<TutorialMainPopup>()) popup->ShowPage(0);
        DecorateAllPopups();
        co_return;
    }
    // TutorialRedirect stands in for the draw button's click; the guide then waits, hidden, for
    // the resume that leads to target6.
    if (target == target5.get()) {
        if (GachaController* gacha = gachaController.get()) gacha->TutorialRedirect();
        gameObject()->SetActive(false);
        co_return;
    }
    if (target == target6.get()) {
        if (GachaDessertController* reveal = gachaDessertController.get()) reveal->SetTutorialEnjoyDessert();
        co_await engine::WaitForSeconds(EatingPagesDelay);
        PopupManager* popups = PopupManager::Instance();
        if (auto* first = popups->Add<TutorialMainPopup>()) first->ShowPage(1);
        // Queued behind page 1, so the two pages are read in turn.
        if (auto* second = popups->Queue<TutorialMainPopup>()) second->ShowPage(2);
        DecorateAllPopups();
        gameObject()->SetActive(false);
        co_return;
    }
    // Like target1, this one goes straight on to the next target; the result merely loses its
    // tutorial mark first.
    if (target == target3.get())
        if (ScoreController* result = resultScreen.get()) result->m_isTutorial = false;
    StartCoroutine(NextActionFadeIn(), "NextActionFadeIn");
}

void TutorialController::MoveOn() {
    isBusy = true;
    gameObject()->SetActive(true);
    StartCoroutine(NextActionFadeIn(), "NextActionFadeIn");
}

void TutorialController::OnTutorialResume(const Notification& notification) {
    // Guide pages are told apart by index, other senders by type. Page 0, or a missing index,
    // takes the default branch and moves on.
    if (notification.data && notification.data->GetOr<bool>("isShowPage", false)) {
        switch (notification.data->GetOr<int32_t>("showPageIndex", -1)) {
            case 1:
                return;
            case 2:
                // Both eating pages have been read and the player now has to reach the dessert, so
                // the blocker goes while the guide stays hidden.
                if (touchBlocker) touchBlocker->SetActive(false);
                return;
            case 3: {
                // Saved before the end is announced, so listeners already find the tutorial
                // finished.
                if (ProfileManager* profile = ProfileManager::instance())
                    profile->setTutorialStep(FinishedStep, true);
                NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_TUTORIAL_END_EXIT);
                // The entry is taken out while the object still exists to compare with. The
                // destruction comes last, as nothing may use the guide after it.
                if (ScreenDirectorWithTweener* director = Director())
                    std::erase(director->backBlockers, engine::Ref<SceneObject>(gameObject()));
                engine::DestroyImmediate(gameObject());
                return;
            }
            default:
                MoveOn();
                return;
        }
    }
    // The eating screen's resume opens the last page, whose closing ends the tutorial in case 3
    // above.
    if (dynamic_cast<EatDessertController*>(notification.sender.get())) {
        if (auto* popup = PopupManager::Instance()->Add<TutorialMainPopup>()) popup->ShowPage(3);
        DecorateAllPopups();
        return;
    }
    // Whatever was current before, NextTarget now yields target3, the result's close button.
    if (dynamic_cast<ScoreController*>(notification.sender.get())) currentTarget = target2;
    MoveOn();
}

}  // namespace hexfeast
