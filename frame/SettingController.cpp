/*
 * Ties the settings widgets to the profile store in both directions: Start copies the stored
 * volumes and push choice into the widgets, and the change handlers write the player's changes
 * back. The handlers learn which widget changed from the static `current` pointer, so they depend
 * on being run by a widget's change event. The edge buttons all feed AddEdgeTap, which compares
 * the taps so far with tapSequence and fires the object's click actions on a full match.
 */
#include "frame/SettingController.h"

#include "engine/ui/UIEventTrigger.h"
#include "frame/NotificationCenter.h"
#include "frame/TutorialMainPopup.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "profile/EventPopup.h"
#include "profile/ProfileManager.h"

namespace hexfeast {
namespace {

void DecorateAllPopups() {
    if (ButtonEffectSetter* setter = ButtonEffectSetter::Instance()) setter->AddButtonEffectToAllPopup();
}

}  // namespace

std::string SettingController::PushTag(bool on, int64_t playerId) {
    // For player 42 this gives "42,zh_Hant" when on.
    return on ? std::to_string(playerId) + ",zh_Hant" : "null";
}

void SettingController::Awake() {
    tapSequence = {"Top", "Bottom", "Left", "Right", "Top", "Bottom", "Left", "Right"};
    if (layoutObjectA) layoutObjectA->transform().setLocalPosition({0.f, 0.f, 0.f});
    if (layoutObjectC) layoutObjectC->transform().setLocalPosition({0.f, 0.f, 0.f});
    if (layoutObjectB) layoutObjectB->SetActive(true);
    if (layoutObjectD) {
        engine::Vec3 at = layoutObjectD->transform().localPosition();
        // A shift relative to the position the object already has, while the two moves above set
        // an absolute one.
        at.y -= 60.f;
        layoutObjectD->transform().setLocalPosition(at);
    }
}

void SettingController::Start() {
    for (auto* slider : {bgmSlider.get(), sfxSlider.get()})
        if (slider)
            engine::UIEventDelegate::Add(
                slider->onChange, engine::UIEventDelegate(this, &SettingController::OnSliderValueChanged));
    for (auto* toggle : {pushOnToggle.get(), pushOffToggle.get()})
        if (toggle)
            engine::UIEventDelegate::Add(
                toggle->onChange, engine::UIEventDelegate(this, &SettingController::OnCheckBoxChanged));
    const ProfileManager* profile = ProfileManager::instance();
    if (!profile) return;
    // The handlers are attached by now, so a value set here could reach them. Without the flag the
    // starting values would be written back to the profile and a push tag posted each time the
    // panel starts.
    initialising_ = true;
    if (profile->getNotification()) {
        if (pushOnToggle) pushOnToggle->setValue(true);
    } else if (pushOffToggle) {
        pushOffToggle->setValue(true);
    }
    if (bgmSlider) bgmSlider->setValue(profile->getBgmVolume());
    if (sfxSlider) sfxSlider->setValue(profile->getSfxVolume());
    initialising_ = false;
}

void SettingController::OnSliderValueChanged() {
    ProfileManager* profile = ProfileManager::instance();
    engine::UIProgressBar* slider = engine::UIProgressBar::current;
    if (initialising_ || !profile || !slider) return;
    if (slider == bgmSlider.get())
        profile->setBgmVolume(slider->value(), true);
    else if (slider == sfxSlider.get())
        profile->setSfxVolume(slider->value(), true);
}

void SettingController::OnCheckBoxChanged() {
    engine::UIToggle* toggle = engine::UIToggle::current;
    ProfileManager* profile = ProfileManager::instance();
    // Only the toggle that turns on speaks for the group.
    if (!toggle || !toggle->value() || initialising_ || !profile) return;
    // The toggle being switched off has already returned above, so one flip of the switch stores
    // and posts once, with false when the off toggle is the one lit.
    const bool on = toggle == pushOnToggle.get();
    profile->setNotification(on, true);
    auto data = engine::Table::Make({{"tags", PushTag(on, profile->getPlayerID())}});
    NotificationCenter::defaultCenter().PostNotification(this, JPUSH_SET_TAG_NOTIFICATION, data);
}

void SettingController::AddTutorialMainPopup() {
    PopupManager::Instance()->Queue<TutorialMainPopup>();
    DecorateAllPopups();
}

void SettingController::AddEventPopup() {
    PopupManager::Instance()->Queue<EventPopup>();
    DecorateAllPopups();
}

void SettingController::AddTop() {
    AddEdgeTap("Top");
}
void SettingController::AddBottom() {
    AddEdgeTap("Bottom");
}
void SettingController::AddLeft() {
    AddEdgeTap("Left");
}
void SettingController::AddRight() {
    AddEdgeTap("Right");
}

void SettingController::AddEdgeTap(const std::string& tap) {
    if (!enteredTaps) enteredTaps.emplace();
    enteredTaps->push_back(tap);
    for (size_t i = 0; i < enteredTaps->size(); ++i) {
        // A wrong tap empties the list and is itself dropped, so it does not count as a new first
        // step: after Top, Top the player must begin again with Top. The size test comes first to
        // keep the index in range; with an empty tapSequence every tap ends here.
        if (i >= tapSequence.size() || (*enteredTaps)[i] != tapSequence[i]) {
            enteredTaps->clear();
            return;
        }
        if (i + 1 == tapSequence.size()) {
            // Fired once per whole sequence: the next tap starts a new one.
            enteredTaps->clear();
            // The list is already empty at this point, so actions that disable the panel or send
            // further taps do not meet the finished sequence.
            FireHiddenTrigger();
            return;
        }
    }
}

void SettingController::FireHiddenTrigger() {
    // Without a trigger component on the panel's object a completed sequence has no effect.
    if (auto* trigger = gameObject()->GetComponent<engine::UIEventTrigger>())
        engine::UIEventDelegate::Execute(trigger->onClick);
}

void SettingController::OnDisable() {
    // A half-entered sequence does not survive closing the panel.
    if (enteredTaps) enteredTaps->clear();
}

void SettingController::OnDestroy() {
    enteredTaps.reset();
    tapSequence.clear();
}

}  // namespace hexfeast
