/*
 * Builds the pause dialog as a prefab and turns its buttons, sliders and back key into answers or
 * profile changes. Start loads the stored volumes into the sliders, and from then on
 * OnSliderValueChanged writes the player's changes back. The ways of resuming and giving up go
 * through PostAnswer, which sends the popup itself as the notification's sender. Opening the
 * tutorial posts nothing, so the round stays paused.
 */
#include "game/MainGamePausePopup.h"

#include "engine/ui/Input.h"
#include "engine/ui/UIBoxCollider.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/TutorialGamePopup.h"
#include "profile/ProfileManager.h"

namespace hexfeast {

namespace {

using PT = PopupTemplates;

// One volume row: icon and caption on the left, the slider (track, fill from the left, thumb).
engine::UISlider* AddVolumeRow(engine::SceneObject* board, const char* name, float y, const char* caption,
                               const char* key, MainGamePausePopup* popup) {
    engine::SceneObject* row = PT::AddChild(board, name, 0.f, y);
    engine::UILabel* label = PT::AddLabel(row, "Caption", caption, 30, 160, 50, 4, PT::kInk);
    label->gameObject()->transform().setLocalPosition({-190.f, 0.f, 0.f});
    PT::Localize(label, key);
    engine::SceneObject* track = PT::AddChild(row, "Slider", 70.f, 0.f);
    auto* bar = PT::AddSprite(track, "slider_track", 300, 36, 3, engine::Color::White());
    track->AddComponent<engine::UIBoxCollider>();
    // The fill sits at -150, half of the track's width of 300, so with its left pivot it starts at
    // the track's left edge.
    engine::SceneObject* fillObject = PT::AddChild(track, "Fill", -150.f, 0.f);
    auto* fill = PT::AddSprite(fillObject, "slider_fill", 300, 36, 4, engine::Color::White());
    fill->setPivot(engine::UIPivot::Left);
    engine::SceneObject* thumb = PT::AddChild(track, "Thumb");
    PT::AddSprite(thumb, "slider_thumb", 56, 56, 5, engine::Color::White());
    auto* slider = track->AddComponent<engine::UISlider>();
    slider->foregroundWidget = fill;
    slider->backgroundWidget = bar;
    slider->thumb = thumb;
    // Both rows share one handler, which tells them apart by the slider that raised the change.
    slider->onChange.push_back(engine::Callback<>(popup, &MainGamePausePopup::OnSliderValueChanged));
    return slider;
}

std::unique_ptr<engine::SceneObject> PauseTemplate() {
    auto root = engine::SceneObject::Create(MainGamePausePopup::ClassName);
    auto* popup = root->AddComponent<MainGamePausePopup>();
    PT::AddBackground(root.get());
    engine::SceneObject* board = PT::AddBoard(root.get(), 600, 760);
    engine::SceneObject* content = board->Find("Content");
    content->transform().setLocalPosition({0.f, 300.f, 0.f});
    if (auto* title = content->GetComponent<engine::UILabel>()) {
        title->setText("Paused");
        title->setFontSize(44);
        title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        PT::Localize(title, "txt_pause");
    }
    popup->m_bgmSlider = AddVolumeRow(board, "Music", 180.f, "Music", "txt_bgm", popup);
    popup->m_sfxSlider = AddVolumeRow(board, "Sound", 80.f, "Sound", "txt_sfx", popup);

    // The object names follow the yes/no dialog and not the captions: CancelButton resumes,
    // YesButton opens the help and NoButton gives up.
    engine::SceneObject* resume = PT::AddButton(board, "CancelButton", 0.f, -50.f, "Resume");
    PT::WireClick(resume, engine::Callback<>(popup, &MainGamePausePopup::OnClickButtonCancel));
    PT::Localize(resume, "Label", "txt_resume");
    engine::SceneObject* help =
        PT::AddButton(board, "YesButton", 0.f, -160.f, "How to play", PT::ButtonStyle::Secondary);
    PT::WireClick(help, engine::Callback<>(popup, &MainGamePausePopup::OnClickButtonYes));
    PT::Localize(help, "Label", "txt_how_to_play");
    engine::SceneObject* giveUp =
        PT::AddButton(board, "NoButton", 0.f, -270.f, "Give up", PT::ButtonStyle::Warning);
    PT::WireClick(giveUp, engine::Callback<>(popup, &MainGamePausePopup::OnClickButtonNo));
    PT::Localize(giveUp, "Label", "txt_give_up");
    PT::AddTouchBlocker(root.get());
    PT::AddDialogPanelAndPreset(root.get(), board);
    return root;
}

void PostAnswer(MainGamePausePopup* popup, std::shared_ptr<engine::Table> data) {
    NotificationCenter::defaultCenter().PostNotification(
        popup, MainGamePausePopup::NOTIFICATION_MAIN_GAME_PAUSE_POPUP, std::move(data));
}

}  // namespace

void MainGamePausePopup::RegisterTemplates() {
    // The key is the popup template path followed by the class name, and the function registered
    // with it builds the object tree.
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName,
                                      PauseTemplate);
}

void MainGamePausePopup::Start() {
    YesNoPopup::Start();
    // The ready flags are still down here, so a change raised by setValue is not written back to
    // the profile. Without a profile the sliders keep the values they have.
    if (const ProfileManager* profile = ProfileManager::instance()) {
        if (auto* s = m_bgmSlider.get()) s->setValue(profile->getBgmVolume());
        if (auto* s = m_sfxSlider.get()) s->setValue(profile->getSfxVolume());
    }
    // The sliders raise a change only when the value moves, so the guard is set here rather than
    // by a count of events: from now on every change is the player's.
    m_bgmSliderReady = true;
    m_sfxSliderReady = true;
}

void MainGamePausePopup::Update() {
    // Calls ClassicPopup directly and so passes over YesNoPopup's own handling, which would treat
    // the back key as a no.
    ClassicPopup::Update();
    // Only the topmost popup reacts, so a back press meant for the tutorial pages does not also
    // resume the round beneath them.
    if (engine::Input::backKeyPressed() && !m_isClosing &&
        PopupManager::Instance()->GetToppestPopup() == this)
        OnClickButtonCancel();
}

void MainGamePausePopup::OnSliderValueChanged() {
    // The callback carries no argument; the slider being changed is read from this shared pointer,
    // which is compared with both members.
    auto* changed = engine::UIProgressBar::current;
    ProfileManager* profile = ProfileManager::instance();
    if (changed && changed == m_bgmSlider.get()) {
        // A change that arrives while the flag is down is not stored but raises the flag, so the
        // next one is.
        if (m_bgmSliderReady && profile) profile->setBgmVolume(changed->value(), true);
        m_bgmSliderReady = true;
    } else if (changed && changed == m_sfxSlider.get()) {
        if (m_sfxSliderReady && profile) profile->setSfxVolume(changed->value(), true);
        m_sfxSliderReady = true;
    }
}

void MainGamePausePopup::OnClickButtonCancel() {
    Destroy();
    PostAnswer(this, nullptr);
}

void MainGamePausePopup::OnClickButtonNo() {
    // The closing test comes before the base handler runs, so a further tap on a dialog that is
    // already closing posts no second answer.
    if (!m_isClosing) PostAnswer(this, engine::Table::Make({{"result", engine::Value(false)}}));
    YesNoPopup::OnClickButtonNo();
}

void MainGamePausePopup::OnClickBg() {
    ClassicPopup::OnClickBg();
    // A background click counts as resume only when the dialog is set to close on one; otherwise
    // no answer is sent.
    if (m_closeOnBgClick) PostAnswer(this, nullptr);
}

void MainGamePausePopup::OnClickButtonYes() {
    // The base handler is deliberately not called: this button neither closes the dialog nor
    // answers it.
    AddTutorialGamePopup();
}

void MainGamePausePopup::AddTutorialGamePopup() {
    PopupManager::Instance()->Add<TutorialGamePopup>();
    // Runs after the tutorial has been added, so that its buttons are among those given the
    // effect. The setter may be absent.
    if (ButtonEffectSetter* effects = ButtonEffectSetter::Instance()) effects->AddButtonEffectToAllPopup();
}

}  // namespace hexfeast
