/*
 * Builds the speech popup's template and runs it: a board with a text and a marker that hops until
 * the popup is destroyed. The template stores the marker in m_bounceTarget, from which Awake
 * starts the loop. Finish queues a sequence whose callback destroys the popup and posts the close
 * notification. Both tweens are held in members so that OnDestroy can kill them.
 */
#include "frame/ui/TutorGameDialogPopup.h"

#include "engine/ui/UILabel.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/TutorialGamePopup.h"

namespace hexfeast {

namespace {

std::unique_ptr<engine::SceneObject> SpeechTemplate() {
    using PT = PopupTemplates;
    auto root = engine::SceneObject::Create(TutorGameDialogPopup::ClassName);
    auto* popup = root->AddComponent<TutorGameDialogPopup>();
    engine::SceneObject* board = PT::AddBoard(root.get(), 560, 250);
    board->transform().setLocalPosition({0.f, -380.f, 0.f});
    // A speech has no button: its text takes the board, and a long one shrinks to fit it whole.
    if (auto* text = board->Find("Content")->GetComponent<engine::UILabel>())
        text->setOverflow(engine::UILabel::Overflow::ShrinkContent);
    engine::SceneObject* marker = PT::AddChild(board, "Marker", 240.f, -85.f);
    PT::AddSprite(marker, "circle", 40, 40, 3, PT::kYes);
    popup->m_bounceTarget = marker;
    PT::AddDialogPanelAndPreset(root.get(), board);
    return root;
}

}  // namespace

TutorGameDialogPopup::TutorGameDialogPopup() {
    DeclareMessage("Finish", &TutorGameDialogPopup::Finish);
}

void TutorGameDialogPopup::RegisterTemplates() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName,
                                      SpeechTemplate);
}

void TutorGameDialogPopup::Awake() {
    if (engine::SceneObject* target = m_bounceTarget.get()) {
        // The jump is relative with a zero offset, so each half-second hop of 30 units lands where
        // it began and the endless loop shows no seam.
        auto jump = engine::Tween::LocalJump(target, engine::Vec3{}, 30.f, 1, 0.5f, false);
        jump->SetRelative(true).SetLoops(-1, engine::LoopType::Restart);
        bounce_ = jump;
    }
    BasePopup::Awake();
}

void TutorGameDialogPopup::OnDestroy() {
    if (bounce_) bounce_->Kill(false);
    if (finish_) finish_->Kill(false);
    bounce_.reset();
    finish_.reset();
    BasePopup::OnDestroy();
}

void TutorGameDialogPopup::Finish() {
    // finish_ stays set until OnDestroy, so it doubles as the flag that stops a later call from
    // queuing a second close.
    if (finish_) return;
    finish_ = engine::Sequence::Create();
    finish_->AppendInterval(2.f);
    finish_->AppendCallback(engine::Callback<>(this, &TutorGameDialogPopup::CloseAfterDelay));
}

void TutorGameDialogPopup::CloseAfterDelay() {
    Destroy();
    NotificationCenter::defaultCenter().PostNotification(
        this, TutorialGamePopup::NOTIFICATION_TUTORIAL_POPUP_CLOSE);
}

}  // namespace hexfeast
