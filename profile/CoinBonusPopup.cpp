/*
 * Builds the coin bonus dialog in code and counts its three numbers up one after another: best
 * combo, bonus, then total. Callers pass the targets through SetContent; if the popup is still
 * hidden, the count waits for OnEnable. The setters hold both the shown number and its label, and
 * the tweens read and write through them. Pressing OK jumps to the final values and closes, and
 * closing posts the confirm notification.
 */
#include "profile/CoinBonusPopup.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/UIFont.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"

namespace hexfeast {

// Registers a builder under the popup template path plus the class name; the objects are made when
// the builder runs, not here.
void CoinBonusPopup::RegisterTemplate() {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + ClassName, [] {
        auto root = engine::SceneObject::Create(ClassName);
        auto* popup = root->AddComponent<CoinBonusPopup>();
        popup->m_closeOnBgClick = true;
        PopupTemplates::AddBackground(root.get());
        engine::SceneObject* board = PopupTemplates::AddBoard(root.get(), 600, 560);
        engine::UILabel* title = board->Find("Content")->GetComponent<engine::UILabel>();
        title->setText("Game coins");
        title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        title->setFontSize(44);
        title->SetDimensions(520, 70);
        title->gameObject()->transform().setLocalPosition({0.f, 200.f, 0.f});
        PopupTemplates::Localize(title, "txt_game_coins");

        // The last field is a pointer to a member, so one loop can fill three different label
        // references of the popup.
        struct Row {
            const char* name;
            const char* caption;
            const char* key;
            const char* icon;
            float y;
            engine::Ref<engine::UILabel> CoinBonusPopup::*label;
        };
        const Row rows[] = {
            {"MaxCombo", "Best combo", "txt_best_combo", "icon_star", 100.f, &CoinBonusPopup::maxComboLabel},
            {"BonusCoin", "Coin bonus", "txt_coin_bonus", "icon_coin", 10.f, &CoinBonusPopup::bonusCoinLabel},
            {"FinalCoin", "Total", "txt_total_coins", "icon_coin", -90.f, &CoinBonusPopup::finalCoinLabel},
        };
        for (const Row& r : rows) {
            engine::SceneObject* row = PopupTemplates::AddChild(board, r.name, 0.f, r.y);
            PopupTemplates::AddSprite(PopupTemplates::AddChild(row, "Icon", -220.f, 0.f), r.icon, 56, 56, 3,
                                      engine::Color::White());
            engine::UILabel* caption =
                PopupTemplates::AddLabel(row, "Caption", r.caption, 30, 220, 50, 4, PopupTemplates::kInk);
            caption->alignment = engine::HorizontalAlign::Left;
            caption->gameObject()->transform().setLocalPosition({-70.f, 0.f, 0.f});
            PopupTemplates::Localize(caption, r.key);
            // The row placed below the centre, the total at y -90, gets the larger font size 48;
            // the other two get 38.
            engine::UILabel* value = PopupTemplates::AddLabel(row, "Value", "0", r.y < 0.f ? 48 : 38, 220, 64,
                                                              4, engine::Color::White());
            value->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
            value->setEffect(engine::UILabel::Effect::Outline, engine::Color::FromBytes(127, 55, 0), 3);
            value->alignment = engine::HorizontalAlign::Right;
            value->gameObject()->transform().setLocalPosition({140.f, 0.f, 0.f});
            popup->*r.label = value;
        }
        engine::SceneObject* button = PopupTemplates::AddButton(board, "Button", 0.f, -200.f, "OK");
        PopupTemplates::WireClick(button, engine::Callback<>(popup, &CoinBonusPopup::OnClickButton));
        PopupTemplates::Localize(button, "Label", "txt_ok");
        PopupTemplates::AddTouchBlocker(root.get());
        PopupTemplates::AddDialogPanelAndPreset(root.get(), board);
        return root;
    });
}

// Stores the number as well as the text, because the tween reads its current value back from the
// stored one. The number is kept even if the label is missing.
void CoinBonusPopup::SetMaxCombo(int64_t v) {
    maxCombo_ = v;
    if (engine::UILabel* label = maxComboLabel.get()) label->setText(std::to_string(v));
}
void CoinBonusPopup::SetBonusCoin(int64_t v) {
    bonusCoin_ = v;
    if (engine::UILabel* label = bonusCoinLabel.get()) label->setText(std::to_string(v));
}
void CoinBonusPopup::SetFinalCoin(int64_t v) {
    finalCoin_ = v;
    if (engine::UILabel* label = finalCoinLabel.get()) label->setText(std::to_string(v));
}

void CoinBonusPopup::Awake() {
    ClassicPopup::Awake();
    SetMaxCombo(0);
    SetBonusCoin(0);
    SetFinalCoin(0);
}

// Starts a count that was put off because the popup was hidden when its content arrived.
void CoinBonusPopup::OnEnable() {
    ClassicPopup::OnEnable();
    if (startWhenShown_) startAnimationNow();
}

void CoinBonusPopup::SetContent(int64_t maxCombo, int64_t bonusCoin, int64_t baseCoins) {
    SetComboAndBonusCoin(maxCombo, bonusCoin, baseCoins);
    startAnimationNow();
}

// Only stores the targets; nothing on screen changes until startAnimationNow runs.
void CoinBonusPopup::SetComboAndBonusCoin(int64_t maxCombo, int64_t bonusCoin, int64_t baseCoins) {
    targetMaxCombo = maxCombo;
    targetBonusCoin = bonusCoin;
    baseCoin = baseCoins;
}

// Uses the baseCoin stored earlier, so set that first, and overwrites targetFinalCoin. With
// baseCoin 500, a combo of 12 and a bonus of 80 give 580; a combo and bonus of 0 give 0.
int64_t CoinBonusPopup::CalculateFinalCoin(int64_t maxCombo, int64_t bonusCoin) {
    targetFinalCoin = maxCombo != 0 || bonusCoin != 0 ? baseCoin + bonusCoin : 0;
    return targetFinalCoin;
}

void CoinBonusPopup::startAnimationNow() {
    // A queued copy is still hidden: counting now would finish before anyone saw it.
    startWhenShown_ = !gameObject()->activeInHierarchy();
    if (startWhenShown_) return;
    if (targetMaxCombo != 0 || targetBonusCoin != 0) {
        targetFinalCoin = baseCoin + targetBonusCoin;
        InitTween();
    } else {
        // With no combo and no bonus there is nothing to count, so the base coins appear at once
        // as the total.
        targetFinalCoin = baseCoin;
        StopAnimation();
    }
}

// Adds one counter to the end of the sequence, so it starts when the previous one is done. The
// member pointers choose which number it drives.
void CoinBonusPopup::AppendCount(int64_t (CoinBonusPopup::*get)() const, void (CoinBonusPopup::*set)(int64_t),
                                 int64_t target) {
    // The lambdas hold a Ref and test it on each call, so a tween step that runs after the popup
    // is gone does nothing.
    engine::Ref<CoinBonusPopup> self(this);
    auto count = engine::Tween::To<int64_t>([self, get] { return self ? (self.get()->*get)() : 0; },
                                            [self, set](int64_t v) {
                                                if (self) (self.get()->*set)(v);
                                            },
                                            target, CountSeconds);
    count->SetEase(countEase);
    sequence_->Append(count);
}

// Restarts from the beginning, dropping a sequence still running so that two do not write the same
// labels. For combo 12, bonus 80 and base 500 the labels count 0 to 12, then 0 to 80, then 500 to
// 580.
void CoinBonusPopup::InitTween() {
    if (sequence_) sequence_->Kill(false);
    sequence_ = engine::Sequence::Create();
    sequence_->SetTarget(this);
    SetMaxCombo(0);
    SetBonusCoin(0);
    SetFinalCoin(baseCoin);
    // A target of 0 adds no counter, so the sequence does not spend time on a number that would
    // not move.
    if (targetMaxCombo > 0)
        AppendCount(&CoinBonusPopup::MaxCombo, &CoinBonusPopup::SetMaxCombo, targetMaxCombo);
    if (targetBonusCoin > 0)
        AppendCount(&CoinBonusPopup::BonusCoin, &CoinBonusPopup::SetBonusCoin, targetBonusCoin);
    if (targetFinalCoin > 0)
        AppendCount(&CoinBonusPopup::FinalCoin, &CoinBonusPopup::SetFinalCoin, targetFinalCoin);
}

// Ends the count early or replaces it altogether, leaving the target values on screen. The
// sequence is killed first so that no later step overwrites them.
void CoinBonusPopup::StopAnimation() {
    if (sequence_) sequence_->Kill(false);
    sequence_.reset();
    // Cancels a postponed start too, so a later OnEnable does not count again.
    startWhenShown_ = false;
    SetMaxCombo(targetMaxCombo);
    SetBonusCoin(targetBonusCoin);
    SetFinalCoin(targetFinalCoin);
}

void CoinBonusPopup::OnClickButton() {
    if (m_isClosing) return;
    StopAnimation();
    Destroy();
}

// Posts the confirm notification before the base class closes the popup. It does so for each way
// of closing that comes through here, not just the OK button; the guard keeps it from being posted
// again while closing.
void CoinBonusPopup::Destroy() {
    if (m_isClosing) return;
    NotificationCenter::defaultCenter().PostNotification(this, CONFIRM_POPUP_NOTIFICATION);
    ClassicPopup::Destroy();
}

}  // namespace hexfeast
