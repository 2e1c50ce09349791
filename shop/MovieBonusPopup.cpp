/*
 * Builds the video offer's template and runs its question as a small state machine around
 * m_isClosing. SetContent fills in the reward and starts the endless pulse, which is held in
 * pulse_ so that it can be stopped. Yes leaves the popup open but locked, and ResumeWhenAdsFail
 * lifts that lock; No and a closing background tap go through the base class's handling before
 * they answer. The three answers share one notification, told apart by its "result" value.
 */
#include "shop/MovieBonusPopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/UIFont.h"
#include "frame/NotificationCenter.h"
#include "frame/Utilities.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

void MovieBonusPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        std::unique_ptr<engine::SceneObject> root = PopupTemplates::YesNo<MovieBonusPopup>();
        // The builder links the popup's icon and label fields to the children it makes below.
        // SetContent skips a field that is not set, so a forgotten link shows no error, just an
        // icon, amount or pulse that never changes.
        auto* popup = root->GetComponent<MovieBonusPopup>();
        engine::SceneObject* board = root->Find("Board");
        board->GetComponent<engine::UISprite>()->SetDimensions(600, 520);
        for (const char* button : {"YesButton", "NoButton"}) {
            engine::SceneObject* b = board->Find(button);
            // Keeps each button's own x and moves both to the same height near the lower edge of
            // the enlarged board.
            b->transform().setLocalPosition({b->transform().localPosition().x, -170.f, 0.f});
        }
        engine::UILabel* content = board->Find("Content")->GetComponent<engine::UILabel>();
        content->setText("Watch a video to raise your coins!");
        content->SetDimensions(520, 90);
        content->gameObject()->transform().setLocalPosition({0.f, 170.f, 0.f});
        PopupTemplates::Localize(content, "txt_watch_video");
        struct Caption {
            const char* path;
            const char* key;
            const char* english;
        };
        for (const Caption& c : {Caption{"YesButton/Label", "txt_watch", "Watch"},
                                 Caption{"NoButton/Label", "txt_no_thanks", "No thanks"}}) {
            engine::UILabel* label = board->Find(c.path)->GetComponent<engine::UILabel>();
            // The English text is set first, then the label is tied to its text key.
            label->setText(c.english);
            PopupTemplates::Localize(label, c.key);
        }

        engine::SceneObject* icon = PopupTemplates::AddChild(board, "ResourceIcon", -150.f, 30.f);
        // The coin's sprite and size match the default currencyType and the Coin row in
        // SetContent; change them together.
        popup->resourceIcon =
            PopupTemplates::AddSprite(icon, "icon_coin_glow01", 98, 98, 3, engine::Color::White());
        popup->amountLabel =
            PopupTemplates::AddLabel(board, "AmountLabel", "0", 52, 260, 80, 4, PopupTemplates::kInk);
        popup->amountLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        popup->amountLabel->gameObject()->transform().setLocalPosition({10.f, 30.f, 0.f});
        popup->multiplierLabel =
            PopupTemplates::AddLabel(board, "MultiplierLabel", "x2", 64, 160, 90, 5, engine::Color::White());
        popup->multiplierLabel->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        popup->multiplierLabel->setEffect(engine::UILabel::Effect::Outline,
                                          engine::Color::FromBytes(150, 60, 0), 4);
        popup->multiplierLabel->gameObject()->transform().setLocalPosition({190.f, 30.f, 0.f});
        return root;
    });
}

// Can be called again on an open popup: the fields, texts and icon are overwritten and the pulse
// is started afresh.
void MovieBonusPopup::SetContent(CurrencyType currency, int32_t amountValue, int32_t multiplierValue) {
    currencyType = currency;
    amount = amountValue;
    multiplier = multiplierValue;
    if (engine::UISprite* icon = resourceIcon.get()) {
        struct Look {
            CurrencyType type;
            const char* sprite;
            int width, height;
        };
        // The sprites differ in shape, so each carries its own size. A currency without a row
        // here, such as EventTicket, keeps the icon and size shown before.
        static const Look kLooks[] = {{CurrencyType::Gem, "icon_gem01", 82, 82},
                                      {CurrencyType::Coin, "icon_coin_glow01", 98, 98},
                                      {CurrencyType::Heart, "icon_heart", 90, 82}};
        for (const Look& look : kLooks)
            if (look.type == currency) {
                icon->spriteName = look.sprite;
                icon->SetDimensions(look.width, look.height);
            }
    }
    if (engine::UILabel* label = amountLabel.get()) label->setText(Utilities::AddCommaToInt(amount));
    if (engine::UILabel* label = multiplierLabel.get()) {
        label->setText("x" + std::to_string(multiplier));
        // The old pulse loops without end; left running, it would scale the same label against the
        // new one.
        if (pulse_) pulse_->Kill(false);
        engine::SceneObject* target = label->gameObject();
        auto pulse = engine::Sequence::Create();
        // One round takes 1.3 seconds: 0.8 at rest, 0.2 shrinking to three quarters, 0.3 bouncing
        // back to full size. It ends at the scale it started from, so the restart does not jump.
        pulse->AppendInterval(0.8f);
        pulse->Append(engine::Tween::Scale(target, engine::Vec3{0.75f, 0.75f, 1.f}, 0.2f));
        auto back = engine::Tween::Scale(target, engine::Vec3{1.f, 1.f, 1.f}, 0.3f);
        back->SetEase(engine::Ease::OutBounce);
        pulse->Append(back);
        pulse->SetLoops(-1, engine::LoopType::Restart).SetTarget(target);
        pulse_ = pulse;
    }
}

void MovieBonusPopup::OnClickButtonYes() {
    if (m_isClosing) return;
    // Busy until the video's outcome: the asker closes the popup or makes it answerable again.
    m_isClosing = true;
    ShowTouchBlocker(true);
    // Answered last, after the lock is set. An observer that calls ResumeWhenAdsFail during this
    // post then unlocks the popup for good; with the order reversed the lock would be set after it
    // and stay.
    Answer(true);
}

void MovieBonusPopup::OnClickButtonNo() {
    // Also drops a No that comes while the video asked for by Yes is still running, so that
    // question gets no second answer.
    if (m_isClosing) return;
    YesNoPopup::OnClickButtonNo();
    Answer(false);
}

void MovieBonusPopup::OnClickBg() {
    if (m_isClosing) return;
    ClassicPopup::OnClickBg();
    // A background tap that does not close the popup is no answer, and the question stays open.
    if (m_closeOnBgClick) Answer(false);
}

// Undoes the two things OnClickButtonYes set. The player can then press Yes again, which posts
// another true, or decline.
void MovieBonusPopup::ResumeWhenAdsFail() {
    m_isClosing = false;
    ShowTouchBlocker(false);
}

void MovieBonusPopup::OnDestroy() {
    // The sequence has no end of its own and targets a label of this popup, so it is stopped
    // before the base class cleans up.
    if (pulse_) pulse_->Kill(false);
    pulse_.reset();
    YesNoPopup::OnDestroy();
}

void MovieBonusPopup::Answer(bool result) {
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_MOVIE_BONUS_POPUP,
                                                         engine::Table::Make({{"result", result}}));
}

}  // namespace hexfeast
