/*
 * Registers a template that reshapes the yes/no popup into a celebration board, then runs the
 * opened popup: Awake starts the bounce and swaps the music for the jingle, and OnDestroy undoes
 * both. SetContent writes the numbers into labels the template has already bound. Closing by the
 * no button or the background posts one notification before the base class handles the click,
 * while the yes button is muted.
 */
#include "profile/LevelUpPopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/UIFont.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundController.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

namespace {
// Makes an outlined label in the title font, 480 wide and 24 higher than its font size, so size 52
// gives a height of 76. It is centred at x 0; callers that want a column move and resize it
// afterwards.
engine::UILabel* TitleLabel(engine::SceneObject* parent, const char* name, const std::string& text, int size,
                            float y, engine::Color color, engine::Color outline) {
    engine::UILabel* label = PopupTemplates::AddLabel(parent, name, text, size, 480, size + 24, 5, color);
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, outline, 3);
    label->gameObject()->transform().setLocalPosition({0.f, y, 0.f});
    return label;
}
}  // namespace

void LevelUpPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        std::unique_ptr<engine::SceneObject> root = PopupTemplates::YesNo<LevelUpPopup>();
        auto* popup = root->GetComponent<LevelUpPopup>();
        popup->panel = root->GetComponent<engine::UIPanel>();
        engine::SceneObject* board = root->Find("Board");
        board->GetComponent<engine::UISprite>()->SetDimensions(600, 640);
        // The base popup's message text is not used; the labels built below take its place on the
        // board.
        board->Find("Content")->SetActive(false);
        for (const char* button : {"YesButton", "NoButton"}) {
            engine::SceneObject* b = board->Find(button);
            // Only the height changes: each button keeps the x it had in the yes/no template.
            b->transform().setLocalPosition({b->transform().localPosition().x, -240.f, 0.f});
        }
        // Set here, so that a popup still waiting in a queue can already hide its yes button.
        popup->m_yes_button_label = board->Find("YesButton/Label")->GetComponent<engine::UILabel>();
        popup->m_no_button_label = board->Find("NoButton/Label")->GetComponent<engine::UILabel>();
        engine::UILabel* ok = board->Find("NoButton/Label")->GetComponent<engine::UILabel>();
        // The no button carries the OK text because it is the one that closes this popup.
        ok->setText("OK");
        PopupTemplates::Localize(ok, "txt_ok");

        const engine::Color gold = engine::Color::FromBytes(255, 214, 90);
        const engine::Color brown = engine::Color::FromBytes(120, 60, 10);
        engine::SceneObject* glow = PopupTemplates::AddChild(board, "Particle", 0.f, 200.f);
        PopupTemplates::AddSprite(glow, "circle", 220, 220, 2, engine::Color{1.f, 0.9f, 0.5f, 0.45f});
        popup->particle = glow;
        engine::SceneObject* star = PopupTemplates::AddChild(board, "Bounce", 0.f, 200.f);
        PopupTemplates::AddSprite(star, "icon_star", 140, 140, 3, engine::Color::White());
        popup->bounceObject = star;
        PopupTemplates::Localize(TitleLabel(board, "Title", "Level up!", 52, 80.f, gold, brown),
                                 "txt_level_up");
        // A child of the star and not of the board, so the number bounces along with it.
        popup->levelLabel = TitleLabel(star, "LevelLabel", "1", 56, -6.f, engine::Color::White(), brown);

        engine::UILabel* bonusCaption = PopupTemplates::AddLabel(board, "BonusCaption", "Coin bonus", 30, 260,
                                                                 50, 4, PopupTemplates::kInk);
        bonusCaption->gameObject()->transform().setLocalPosition({-110.f, -10.f, 0.f});
        PopupTemplates::Localize(bonusCaption, "txt_level_coin_bonus");
        popup->bonusLabel = TitleLabel(board, "BonusLabel", "+ 0%", 40, -10.f, gold, brown);
        // Replaces the centred position and the width of 480 that TitleLabel gave, so the value
        // stands to the right of its caption. The gem value below is treated the same way.
        popup->bonusLabel->gameObject()->transform().setLocalPosition({120.f, -10.f, 0.f});
        popup->bonusLabel->SetDimensions(220, 60);

        engine::SceneObject* gem = PopupTemplates::AddChild(board, "GemIcon", -110.f, -110.f);
        PopupTemplates::AddSprite(gem, "icon_gem", 64, 64, 4, engine::Color::White());
        popup->gemLabel =
            TitleLabel(board, "GemLabel", "+ 0", 40, -110.f, engine::Color::FromBytes(120, 230, 255),
                       engine::Color::FromBytes(10, 70, 110));
        popup->gemLabel->gameObject()->transform().setLocalPosition({120.f, -110.f, 0.f});
        popup->gemLabel->SetDimensions(220, 60);
        return root;
    });
}

void LevelUpPopup::Awake() {
    YesNoPopup::Awake();
    if (engine::SceneObject* target = bounceObject.get()) {
        auto jump = engine::Tween::LocalJump(target, engine::Vec3{}, 30.f, 1, 0.5f, false);
        // Relative to the start with a zero offset, so each jump, 30 high and half a second long,
        // lands where it began and the repeats don't drift.
        jump->SetRelative(true).SetLoops(-1, engine::LoopType::Restart);
        // Kept so that OnDestroy can end the tween, which has no end of its own.
        bounce_ = jump;
    }
    if (SoundController* sound = SoundController::Instance()) {
        sound->stopBgm();
        // The sound is registered before it is played; OnDestroy takes the registration back.
        sound->registerSFXSource(LevelUpSound);
        sound->playSfx(LevelUpSound);
    }
}

void LevelUpPopup::OnDestroy() {
    // Ends the bounce first, so it doesn't go on moving a star that is being destroyed.
    if (bounce_) bounce_->Kill(false);
    bounce_.reset();
    if (SoundController* sound = SoundController::Instance()) {
        sound->unregisterSFXSource(LevelUpSound);
        sound->resumeBgm();
    }
    YesNoPopup::OnDestroy();
}

// Level 7 with 15 percent and 30 gems reads "7", "+ 15%" and "+ 30". A label that is not set is
// skipped.
void LevelUpPopup::SetContent(int32_t level, int32_t bonusPercent, int32_t gems) {
    // The caller's numbers replace the template's placeholders for good.
    for (auto [label, text] : {std::pair{levelLabel.get(), std::to_string(level)},
                               std::pair{bonusLabel.get(), "+ " + std::to_string(bonusPercent) + "%"},
                               std::pair{gemLabel.get(), "+ " + std::to_string(gems)}})
        if (label) label->setText(text);
}

// Deliberately empty, so a yes click neither closes the popup nor posts an answer.
void LevelUpPopup::OnClickButtonYes() {}

void LevelUpPopup::OnClickButtonNo() {
    // A second tap during the closing would otherwise post the notification twice.
    if (m_isClosing) return;
    PostClosed();
    YesNoPopup::OnClickButtonNo();
}

void LevelUpPopup::OnClickBg() {
    if (m_isClosing) return;
    // A background tap that doesn't close the popup must not announce a close. The call below
    // names ClassicPopup directly, so any handling YesNoPopup adds is passed over.
    if (m_closeOnBgClick) PostClosed();
    ClassicPopup::OnClickBg();
}

void LevelUpPopup::PostClosed() {
    NotificationCenter::defaultCenter().PostNotification(this, NOTIFICATION_LEVEL_UP_POPUP,
                                                         engine::Table::Make({{"result", false}}));
}

}  // namespace hexfeast
