/*
 * Presents a drawn dessert and leads the player on to eating it or back. The dessert is set first
 * and the screen enabled afterwards; enabling starts the draw animation, and its completion brings
 * up the card and the buttons. Eating and going back each send a request and continue in a
 * notification handler, with busy holding off further clicks in the meantime. In tutorial mode the
 * steps are announced by notifications instead. The completion listener is taken off the animation
 * both when it ends and when the screen is disabled early.
 */
#include "profile/GachaDessertController.h"

#include <random>

#include "content/DLCManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonWidget.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Input.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "net/NetworkController.h"
#include "net/NetworkManager.h"
#include "net/actDessertEnjoyStart.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmPassToStoragePopup.h"
#include "profile/DrawPopups.h"
#include "profile/EatDessertController.h"
#include "profile/ProfileManager.h"
#include "profile/SkeletonDessertController.h"
#include "shop/AnalyticsRecorder.h"

namespace hexfeast {

void GachaDessertController::SwitchToDessertMusic() {
    SoundController* sound = SoundController::Instance();
    if (!sound || sound->getCurrentBgmName().find("dessert_scene") != std::string::npos) return;
    // Static, so the generator is seeded once and carries on from call to call. Both ends of the
    // distribution count: the tracks are 1, 2 and 3.
    static std::mt19937 random{std::random_device{}()};
    const int track = std::uniform_int_distribution<int>(1, 3)(random);
    sound->playBgm("Sound/bgm/dessert_scene_" + std::to_string(track), 0.f);
}

void GachaDessertController::Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.get()) o->SetActive(show);
}

void GachaDessertController::Observe(bool on) {
    using C = GachaDessertController;
    CollectionReplies::Observe<C>(
        this, on,
        {
            {ConfirmPassToStoragePopup::NOTIFICATION_CONFIRM_PASS_TO_STORAGE_POPUP,
             &C::OnConfirmPopupCallback},
            {actDessertEnjoyStartRequest::getNotificationName(), &C::DessertEnjoyStartCallback},
        });
}

void GachaDessertController::Awake() {
    Observe(true);
}

void GachaDessertController::OnDestroy() {
    Observe(false);
}

void GachaDessertController::SetDessert(const std::vector<ResourceEntity>& drawResource) {
    if (drawResource.empty() || !drawResource.front().resourceId) {
        engine::Log::Error("the draw gave no dessert");
        return;
    }
    ShowDessert(*drawResource.front().resourceId, false);
}

void GachaDessertController::SetTutorialDessert() {
    ShowDessert(tutorialDessertId, true);
}

// An ID missing from the catalogue leaves currentDessert empty, and OnClickEatCurrentDessert then
// sends nothing.
void GachaDessertController::ShowDessert(const std::string& dessertId, bool tutorial) {
    tutorialMode = tutorial;
    ProfileManager* profile = ProfileManager::instance();
    currentDessert = profile ? profile->getDessertData(dessertId) : std::nullopt;
    if (!currentDessert) {
        engine::Log::Error("reveal: dessert ", dessertId, " is not in the catalogue");
        return;
    }
    if (numberLabel) numberLabel->setText(DessertData::NumberText(currentDessert->number()));
    // The text key comes from the ID: "dessert_7" is looked up as "dessert_7_name".
    if (nameLabel) PopupTemplates::Localize(nameLabel.get(), dessertId + "_name");
    if (SkeletonDessertController* view = dessertView.get()) view->SetDessert(*currentDessert);
}

// The first enabling plays nothing: initialised is still false, so it only hides the card, sets
// the achievement flag and marks the screen as ready. From the second enabling on, each one starts
// a reveal.
void GachaDessertController::OnEnable() {
    if (initialised) {
        if (SoundController* sound = SoundController::Instance()) sound->playBgm(GachaMusic, 0.f);
        PlayDrawAnimation();
        // Back and eat stay hidden until the animation completes. The skip button is left out in
        // the tutorial, which therefore sees the whole animation.
        Show(backButton, false);
        Show(eatButton, false);
        Show(skipButton, !tutorialMode);
        // busy starts out true and stays true after a successful request, so this is where clicks
        // become possible again for a new reveal.
        busy = false;
    }
    Show(dessertCard, false);
    if (NetworkController* session = NetworkController::Instance())
        session->needAchievementRefreshDraw = true;
    initialised = true;
}

void GachaDessertController::PlayDrawAnimation() {
    auto animation = DLCManager::LoadObjectFromBundle<engine::Prefab>("dessert_Gacha", "Gacha");
    engine::SceneObject* copy = animation ? engine::Instantiate(animation, gameObject()) : nullptr;
    auto* skeleton = copy ? copy->GetComponent<engine::SkeletonAnimation>() : nullptr;
    if (!skeleton || !skeleton->state()) {
        engine::Log::Error("the draw animation (pack \"dessert_Gacha\") is missing");
        return;
    }
    copy->transform().setLocalScale({100.f, 100.f, 1.f});
    engine::SkeletonWidget::Attach(skeleton);
    // Kept so that skipping, completion and disabling can reach this copy of the animation.
    gachaSkeleton = skeleton;
    // Attached before the animation is set, so the listener is in place for the whole run.
    skeleton->state()->complete += completeListener_;
    skeleton->state()->SetAnimation(0, "animation", false);
}

// Restarts the same animation and moves it to 4.5 seconds instead of ending it. Completion
// therefore still arrives through the listener, and the card and buttons appear by the same path
// as after a full run. The music is started again with its own offset of 4 seconds.
void GachaDessertController::OnClickSkipAnimation() {
    Show(skipButton, false);
    engine::SkeletonAnimation* skeleton = gachaSkeleton.get();
    if (skeleton && skeleton->state())
        if (auto entry = skeleton->state()->SetAnimation(0, "animation", false))
            entry->setTrackTime(SkipToSeconds);
    if (SoundController* sound = SoundController::Instance()) sound->playBgm(GachaMusic, SkipMusicToSeconds);
}

void GachaDessertController::OnGachaAnimationComplete(engine::TrackEntry*) {
    Show(backButton, true);
    Show(skipButton, false);
    Show(eatButton, true);
    if (engine::SkeletonAnimation* skeleton = gachaSkeleton.get()) {
        // Removed first, so that this animation state cannot report a second completion before its
        // object is destroyed.
        if (skeleton->state()) skeleton->state()->complete -= completeListener_;
        // Gone from the screen now; its object goes at the end of the frame, outside the
        // animation update that is calling here.
        skeleton->gameObject()->SetActive(false);
        engine::Destroy(skeleton->gameObject());
    }
    gachaSkeleton.reset();
    // The callback captures nothing, so it can run after 1.4 seconds even if this screen is gone
    // by then.
    engine::Sequence::Create()->AppendInterval(DessertMusicDelay).AppendCallback([] {
        SwitchToDessertMusic();
    });
    Show(dessertCard, true);
    // Posted last, when the card and buttons are already up for the tutorial to go on with.
    if (tutorialMode)
        NotificationCenter::defaultCenter().PostNotification(
            this, EatDessertController::NOTIFICATION_TUTORIAL_RESUME);
}

void GachaDessertController::OnClickEatCurrentDessert() {
    if (busy || !currentDessert) return;
    NetworkController* session = NetworkController::Instance();
    if (!session) return;
    // Blocks a second request until a server error clears it or the screen is next enabled.
    busy = true;
    CollectionReplies::OpenWaitingPopup();
    session->ActDessertEnjoyStart(currentDessert->id());
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance())
        recorder->afterGachaEatDessert(currentDessert->id());
}

void GachaDessertController::DessertEnjoyStartCallback(const Notification& notification) {
    // The storage starts desserts too; only the screen on show answers.
    if (!gameObject()->activeInHierarchy()) return;
    // Comes after the visibility check, so a hidden reveal does not close a waiting popup that
    // another screen opened.
    CollectionReplies::CloseWaitingPopup();
    auto reply = NetworkManager::ReplyAs<actDessertEnjoyStartResponse>(notification);
    if (!reply) return;
    if (reply->hasException()) {
        DrawPopups::ShowRetry(reply->getException()->errorCode);
        // After an error the player stays on this screen, so the buttons must work again; on
        // success busy remains set while the eating screen opens.
        busy = false;
        return;
    }
    // The reply is passed on before the trigger fires, so the eating side has its data when the
    // change of screen begins.
    NotificationCenter::defaultCenter().PostNotification(this, EatDessertController::NOTIFICATION_EAT_DESSERT,
                                                         notification.data);
    if (engine::UIEventTrigger* trigger = toEatingTrigger.get())
        engine::UIEventDelegate::Execute(trigger->onClick);
}

// Leaving takes two steps: the player's data is reloaded first, and OnPlayerDatasetReloaded then
// decides between the notice and going straight back. A notice that is already open blocks a
// second start.
void GachaDessertController::OnClickBack() {
    if (busy || PopupManager::Instance()->GetToppestPopup<ConfirmPassToStoragePopup>()) return;
    NetworkController* session = NetworkController::Instance();
    if (!session) return;
    busy = true;
    CollectionReplies::OpenWaitingPopup();
    // Observed for one reply only, so reloads requested elsewhere later on do not send this screen
    // back.
    NotificationCenter::defaultCenter().RegisterObserverOnce(
        NetworkController::NOTIFICATION_RELOAD_PLAYER_DATASET,
        notificationDelegate(this, &GachaDessertController::OnPlayerDatasetReloaded));
    session->RetPlayerDataset();
}

void GachaDessertController::OnPlayerDatasetReloaded(const Notification& notification) {
    CollectionReplies::CloseWaitingPopup();
    ProfileManager* profile = ProfileManager::instance();
    // With the notice already shown, the confirm handler is called directly. Otherwise the popup
    // opens and its notification leads to the same handler, so both ways leave through one place.
    if (profile && profile->getBool(ProfileKey::StorageNoticeShown)) {
        OnConfirmPopupCallback(notification);
        return;
    }
    PopupManager::Instance()->Add<ConfirmPassToStoragePopup>();
    CollectionReplies::ApplyButtonEffects();
}

void GachaDessertController::OnConfirmPopupCallback(const Notification&) {
    if (engine::UIEventTrigger* trigger = backTrigger.get())
        engine::UIEventDelegate::Execute(trigger->onClick);
    if (AnalyticsRecorder* recorder = AnalyticsRecorder::Instance(); recorder && currentDessert)
        recorder->afterGachaStoreDessert(currentDessert->id());
}

void GachaDessertController::Update() {
    // The device's back key is ignored while the tutorial runs, while a request is pending and
    // before the first reveal.
    if (!engine::Input::backKeyPressed() || !initialised || tutorialMode || busy) return;
    if (DrawPopups::AnyPopupOpen()) return;
    // If this click already ran OnClickBack, busy is set and the direct call below returns at
    // once.
    Utilities::sendOnClickToTarget(backButton.get());
    OnClickBack();
}

void GachaDessertController::SetTutorialEnjoyDessert() {
    // Tells the eating side which dessert to use before the trigger opens it; no request goes to
    // the server.
    NotificationCenter::defaultCenter().PostNotification(
        this, EatDessertController::NOTIFICATION_TUTORIAL_EAT_DESSERT,
        engine::Table::Make({{"tutorialDessertId", tutorialDessertId}}));
    if (engine::UIEventTrigger* trigger = toEatingTrigger.get())
        engine::UIEventDelegate::Execute(trigger->onClick);
}

void GachaDessertController::OnDisable() {
    if (!initialised) return;
    // The reference is empty when the animation ran to its end, since completion has already
    // cleaned up. It is set only when the screen closes in the middle of the draw.
    if (engine::SkeletonAnimation* skeleton = gachaSkeleton.get()) {
        if (skeleton->state()) skeleton->state()->complete -= completeListener_;
        // A draw animation left unfinished must not show again with the next draw's.
        engine::Destroy(skeleton->gameObject());
    }
    gachaSkeleton.reset();
    if (SkeletonDessertController* view = dessertView.get())
        Utilities::destroyAllChildByGameObject(view->gameObject());
    Utilities::UnloadUnusedAssets();
}

}  // namespace hexfeast
