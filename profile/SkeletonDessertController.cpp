/*
 * Builds a dessert with its mascots and plays its animations step by step. SetDessert has to run
 * first: it fills the animation groups, resets stepIndex and adds the completion listener. From
 * then on each tap advances stepIndex, and each completion shows the step's mascot until the last
 * finish animation reports to the eating screen. A skip asks through a popup, gets the answer
 * through NotificationCenter and jumps to that same last animation, so both ways end in
 * OnDessertAnimationComplete. The lists hold raw pointers into the skeleton's data and are cleared
 * when the component is disabled.
 */
#include "profile/SkeletonDessertController.h"

#include <algorithm>
#include <charconv>

#include "content/DLCManager.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonWidget.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIBoxCollider.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "profile/CollectionReplies.h"
#include "profile/ConfirmSkipEatDessertPopup.h"
#include "profile/EatDessertController.h"
#include "profile/GetMascotInDessert.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {

// The number right after the first underscore; 0 when there is none.
int StepNumber(const std::string& name) {
    // "S_10" gives 10 and "E_2_b" gives 2, as from_chars stops at the first character that is not
    // a digit. With no digits after the underscore n keeps its 0.
    const auto at = name.find('_');
    int n = 0;
    if (at != std::string::npos) std::from_chars(name.data() + at + 1, name.data() + name.size(), n);
    return n;
}

bool Contains(const std::string& name, const char* marker) {
    return name.find(marker) != std::string::npos;
}

}  // namespace

int SkeletonDessertController::CompareAnimation(const engine::SkeletonAnimationData* a,
                                                const engine::SkeletonAnimationData* b) {
    const int x = StepNumber(a->name), y = StepNumber(b->name);
    // Compared rather than subtracted, so extreme numbers cannot overflow.
    return x < y ? -1 : x > y ? 1 : 0;
}

engine::AnimationState* SkeletonDessertController::State() const {
    engine::SkeletonAnimation* s = dessertSkeleton.get();
    return s ? s->state() : nullptr;
}

GetMascotInDessert* SkeletonDessertController::SetDessert(const DessertData& dessertData) {
    // The previous dessert goes.
    Utilities::destroyAllChildByGameObject(gameObject());
    const std::string& id = dessertData.id();
    auto dessertTemplate = DLCManager::LoadObjectFromBundle<engine::Prefab>("dessert_" + id, id);
    engine::SceneObject* dessert =
        dessertTemplate ? engine::Instantiate(dessertTemplate, gameObject()) : nullptr;
    if (!dessert) {
        engine::Log::Error("dessert ", id, ": its template is missing");
        return nullptr;
    }
    SetEatPosition(id, dessert);

    // Each slot holds a copy of the mascot it is named after, with its catch effect.
    std::vector<engine::SkeletonAnimation*> mascotSkeletons;
    // Loaded once and instantiated for each mascot. If it is missing, the mascots are still shown,
    // without the effect.
    auto effect = engine::Resources::Load<engine::Prefab>(MascotCatchEffectPath);
    for (engine::SceneObject* slot : dessert->children()) {
        const std::string& slotName = slot->name();
        auto mascotTemplate =
            DLCManager::LoadObjectFromBundle<engine::Prefab>("dessert_" + slotName, slotName);
        engine::SceneObject* mascot = mascotTemplate ? engine::Instantiate(mascotTemplate, slot) : nullptr;
        auto* skeleton = mascot ? mascot->GetComponent<engine::SkeletonAnimation>() : nullptr;
        // A slot without a usable mascot is logged and passed over; the rest of the dessert is
        // still built.
        if (!skeleton) {
            engine::Log::Error("dessert ", id, ": the mascot of slot ", slotName, " is missing");
            continue;
        }
        if (effect) engine::Instantiate(effect, mascot);
        mascotSkeletons.push_back(skeleton);
    }

    dessertSkeleton = dessert->GetComponent<engine::SkeletonAnimation>();
    mascotInDessert = dessert->GetComponent<GetMascotInDessert>();
    engine::SkeletonAnimation* skeleton = dessertSkeleton.get();
    GetMascotInDessert* mascots = mascotInDessert.get();
    // Checked before anything below uses the state, the skeleton's data or the slots.
    if (!skeleton || !skeleton->state() || !mascots) {
        engine::Log::Error("dessert ", id, ": no skeleton or no mascot slots");
        return nullptr;
    }
    dessert->transform().setLocalScale({skeletonScale, skeletonScale, 0.f});
    skeleton->sortingOrder = dessertSortingOrder;
    engine::SkeletonWidget::Attach(skeleton);
    mascots->setupMascotObject(mascotSkeletons, gameObject()->GetComponent<engine::UIBoxCollider>());

    // The step groups, each in the order of its numbers.
    ClearAnimations();
    // Taken by reference because the address of each element is stored; with a copy the pointers
    // would dangle.
    for (const auto& a : skeleton->skeletonData()->animations) {
        allAnimations.push_back(&a);
        // The markers are tried in this order and may stand anywhere in the name, so a name with
        // both "S_" and "E_" counts as a start animation only. A name with none of them is kept in
        // allAnimations alone.
        if (Contains(a.name, "S_"))
            startAnimations.push_back(&a);
        else if (Contains(a.name, "E_"))
            eatAnimations.push_back(&a);
        else if (Contains(a.name, "F_"))
            finishAnimations.push_back(&a);
    }
    // The sort is stable, so animations with equal numbers keep the order of the skeleton's data.
    auto less = [](const auto* a, const auto* b) { return CompareAnimation(a, b) < 0; };
    for (auto* group : {&startAnimations, &eatAnimations, &finishAnimations})
        std::stable_sort(group->begin(), group->end(), less);

    skeleton->state()->complete += completeListener_;
    // PlayNextDessertAnimation increments before it plays, so -1 makes step 0 the first.
    stepIndex = -1;
    PlayNextDessertAnimation();
    // Skipping is opened only now that the dessert is complete; the failed returns above do not
    // reach this line.
    skipPending = false;
    return mascots;
}

// A dessert that is not in the catalogue keeps the position of its template.
void SkeletonDessertController::SetEatPosition(const std::string& dessertId, engine::SceneObject* object) {
    ProfileManager* profile = ProfileManager::instance();
    if (auto dessert = profile ? profile->getDessertData(dessertId) : std::nullopt)
        object->transform().setLocalPosition(dessert->eatLocalPos());
}

// With two start, three eating and one finish animation, step 1 is startAnimations[1], step 4 is
// eatAnimations[2] and step 5 is finishAnimations[0]. Steps -1 and 6 fall back to
// startAnimations[0]. The result is null only when a step outside the groups meets an empty start
// group.
const engine::SkeletonAnimationData* SkeletonDessertController::StepAnimation(int32_t step) const {
    const auto s = static_cast<int32_t>(startAnimations.size());
    const auto e = static_cast<int32_t>(eatAnimations.size());
    const auto f = static_cast<int32_t>(finishAnimations.size());
    if (step >= 0 && step < s) return startAnimations[step];
    if (step >= s && step < s + e) return eatAnimations[step - s];
    if (step >= s + e && step < s + e + f) return finishAnimations[step - s - e];
    return startAnimations.empty() ? nullptr : startAnimations.front();
}

const engine::SkeletonAnimationData* SkeletonDessertController::LastFinishAnimation() const {
    return finishAnimations.empty() ? nullptr : finishAnimations.back();
}

void SkeletonDessertController::OnClick() {
    PlayNextDessertAnimation();
}

void SkeletonDessertController::PlayNextDessertAnimation() {
    engine::AnimationState* state = State();
    if (!state) return;
    if (waitForIdle && state->GetCurrent(0)) return;
    // With six animations the last step is 5, and a tap there changes nothing.
    if (stepIndex + 1 >= static_cast<int32_t>(allAnimations.size())) return;
    // Hides the mascot of the step being left, so it must come before the increment. On the first
    // call the index passed is -1.
    if (GetMascotInDessert* mascots = mascotInDessert.get()) mascots->DisableMascot(stepIndex);
    ++stepIndex;
    const engine::SkeletonAnimationData* next = StepAnimation(stepIndex);
    if (!next) return;
    // Only eating steps make the sound. Comparing pointers is enough, because next was taken from
    // these same lists.
    if (std::find(eatAnimations.begin(), eatAnimations.end(), next) != eatAnimations.end()) {
        // Independent of the step and the screen: it sounds even if they change meanwhile.
        engine::Sequence::Create()->AppendInterval(EatSoundDelay).AppendCallback([] {
            if (SoundController* sound = SoundController::Instance()) sound->playSfx(EatSound);
        });
    }
    // Not looped, so the step comes to an end and the dessert waits for the next tap.
    state->SetAnimation(0, next->name, false);
}

// Runs at the end of each step while stepIndex still names that step, so the mascot enabled is the
// one PlayNextDessertAnimation will disable. The rest applies only when the track's current
// animation is the last finish animation.
void SkeletonDessertController::OnDessertAnimationComplete(engine::TrackEntry* entry) {
    if (GetMascotInDessert* mascots = mascotInDessert.get())
        mascots->EnableMascot(stepIndex, mascotSortingOrder);
    const engine::SkeletonAnimationData* last = LastFinishAnimation();
    engine::AnimationState* state = State();
    auto current = state ? state->GetCurrent(entry ? entry->trackIndex() : 0) : nullptr;
    if (!last || !current || current->animationName() != last->name) return;
    // Taken off before the report, so one dessert is reported once; SetDessert adds the listener
    // again.
    state->complete -= completeListener_;
    if (EatDessertController* eating = eatDessertController.get())
        eating->OnAteDessert(mascotInDessert.get());
}

void SkeletonDessertController::OnClickSkipButton() {
    EatDessertController* eating = eatDessertController.get();
    ProfileManager* profile = ProfileManager::instance();
    // Without an eating screen, as on the reveal screen, there is no skip. Otherwise the profile
    // decides by the id of the current dessert.
    if (!eating || !profile || !profile->canSkipEatDessert(eating->GetCurrentDessertId())) return;
    engine::AnimationState* state = State();
    const engine::SkeletonAnimationData* last = LastFinishAnimation();
    // The last finish animation is already on the track, so there is nothing left to skip.
    if (state && last)
        if (auto current = state->GetCurrent(0); current && current->animationName() == last->name) return;
    if (PopupManager::Instance()->GetToppestPopup<ConfirmSkipEatDessertPopup>() || skipPending) return;
    // Set when the popup is requested, so further clicks are ignored until it is answered.
    skipPending = true;
    PopupManager::Instance()->Add<ConfirmSkipEatDessertPopup>();
    CollectionReplies::ApplyButtonEffects();
}

void SkeletonDessertController::OnConfirmSkipEatDessertPopupCallback(const Notification& notification) {
    // A notification without data, or without a result, counts as a no.
    const bool yes = notification.data && notification.data->GetOr<bool>("result", false);
    // After a yes skipPending stays true, so the running skip cannot be asked for again; the next
    // successful SetDessert clears it. After a no the skip is offered again.
    if (yes)
        SkipToLastAnimation();
    else
        skipPending = false;
}

void SkeletonDessertController::SkipToLastAnimation() {
    // The mascot of the interrupted step is hidden while stepIndex still points to it.
    if (GetMascotInDessert* mascots = mascotInDessert.get()) mascots->DisableMascot(stepIndex);
    // With six animations this is 5, which makes PlayNextDessertAnimation refuse further taps.
    stepIndex = static_cast<int32_t>(allAnimations.size()) - 1;
    engine::AnimationState* state = State();
    // Replaces whatever plays on track 0 without regard to waitForIdle. Its completion then
    // reports the dessert as eaten in the usual way.
    if (const engine::SkeletonAnimationData* last = LastFinishAnimation(); state && last)
        state->SetAnimation(0, last->name, false);
}

void SkeletonDessertController::ListenToSkip(bool on) {
    auto& center = NotificationCenter::defaultCenter();
    const notificationDelegate d(this, &SkeletonDessertController::OnConfirmSkipEatDessertPopupCallback);
    if (on)
        center.RegisterObserver(ConfirmSkipEatDessertPopup::NOTIFICATION_CONFIRM_SKIP_EAT_DESSERT_POPUP, d);
    else
        center.RemoveObserver(ConfirmSkipEatDessertPopup::NOTIFICATION_CONFIRM_SKIP_EAT_DESSERT_POPUP, d);
}

void SkeletonDessertController::OnEnable() {
    // The first enabling only sets the flag; the popup's answer is listened to from the second one
    // on.
    if (!initialised) {
        initialised = true;
        return;
    }
    ListenToSkip(true);
}

void SkeletonDessertController::OnDisable() {
    if (!initialised) return;
    // The pointers go together with the reference to the skeleton they point into. After this
    // State() is null and taps do nothing until SetDessert runs again.
    ClearAnimations();
    dessertSkeleton.reset();
    mascotInDessert.reset();
    ListenToSkip(false);
}

void SkeletonDessertController::OnDestroy() {
    eatDessertController.reset();
    ClearAnimations();
    ListenToSkip(false);
}

void SkeletonDessertController::ClearAnimations() {
    allAnimations.clear();
    startAnimations.clear();
    eatAnimations.clear();
    finishAnimations.clear();
}

}  // namespace hexfeast
