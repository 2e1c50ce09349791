// The result screen's look: a board over the dimmed menu with the score and the two bests, the
// level and mascot bonuses, the coins with their bonus percentage, the experience and a close button.
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/PopupTemplates.h"
#include "game/ScoreController.h"

namespace hexfeast {

namespace {

using engine::Color;
using engine::SceneObject;

const Color kInk = PopupTemplates::kInk;
const Color kOrangeEdge = Color::FromBytes(127, 55, 0);

// Builds the labels of this screen. The box is 20 units higher than the font size, so size 34 gets
// a height of 54. The title look swaps the font and adds an orange outline 3 units wide.
engine::UILabel* Text(SceneObject* parent, const char* name, const std::string& text, int size, float x,
                      float y, int width, engine::HorizontalAlign align, Color color = kInk,
                      bool title = false) {
    engine::UILabel* label = PopupTemplates::AddLabel(parent, name, text, size, width, size + 20, 4, color);
    label->alignment = align;
    if (title) {
        label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        label->setEffect(engine::UILabel::Effect::Outline, kOrangeEdge, 3);
    }
    label->gameObject()->transform().setLocalPosition({x, y, 0.f});
    return label;
}

// The English text is what the label is built with; the key then ties it to the localized one. At
// x -115 with a width of 300 the text starts at -265, which mirrors the right edge of the values.
engine::UILabel* Caption(SceneObject* parent, const char* name, const char* english, const char* key,
                         float y) {
    engine::UILabel* label = Text(parent, name, english, 30, -115.f, y, 300, engine::HorizontalAlign::Left);
    PopupTemplates::Localize(label, key);
    return label;
}

// At x 125 with a width of 280 the digits end at 265, while a bar ends at 280. Numbers grow to the
// left, so a longer value keeps its right edge during the count-up.
engine::UILabel* Value(SceneObject* parent, const char* name, float y, int size = 34, Color color = kInk,
                       bool title = false) {
    // Right-aligned a little inside the bars' right edge (they are 560 wide).
    return Text(parent, name, "0", size, 125.f, y, 280, engine::HorizontalAlign::Right, color, title);
}

}  // namespace

ScoreController* ScoreController::Create(SceneObject* parent) {
    SceneObject* holder = PopupTemplates::AddChild(parent, "ScoreController");
    // The component sits on the holder and not on the panel, so switching the panel off does not
    // switch off the controller. It is created first because the labels and click handlers below
    // are bound to it.
    auto* controller = holder->AddComponent<ScoreController>();
    SceneObject* panelObject = PopupTemplates::AddChild(holder, "ResultPanel");
    // Hidden before anything is built into it; OnEndGame switches it on when a result has come
    // without an exception.
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<engine::UIPanel>();
    // OnCreateLevelUpPopup works from this depth when it puts its popup over the panel in the
    // tutorial.
    panel->depth = 30;
    controller->m_resultPanel = panel;
    PopupTemplates::AddBackground(panelObject, 0.4f);

    // Below the menu's top bar, whose coins count together with the result's.
    SceneObject* board = PopupTemplates::AddChild(panelObject, "Board", 0.f, -60.f);
    PopupTemplates::AddSprite(board, "popup_frame", 660, 1000, 1, Color::White());
    board->AddComponent<engine::UIBoxCollider>();
    SceneObject* banner = PopupTemplates::AddChild(board, "Banner", 0.f, 470.f);
    PopupTemplates::AddSprite(banner, "button_primary", 380, 104, 2, Color::White());
    PopupTemplates::Localize(Text(banner, "Title", "Result", 48, 0.f, 6.f, 340,
                                  engine::HorizontalAlign::Center, Color::White(), true),
                             "txt_result");
    SceneObject* star = PopupTemplates::AddChild(board, "Star", -230.f, 330.f);
    PopupTemplates::AddSprite(star, "icon_star", 96, 96, 3, Color::White());

    PopupTemplates::Localize(
        Text(board, "ScoreCaption", "Score", 30, 0.f, 380.f, 400, engine::HorizontalAlign::Center),
        "txt_score");
    // From here on the labels are handed to the controller as they are made. One left out would
    // not crash the count-up, as SetLabel skips an empty reference, but its number would not show.
    controller->m_scoreLabel =
        Text(board, "Score", "0", 84, 0.f, 300.f, 560, engine::HorizontalAlign::Center, Color::White(), true);

    // Caption and value of a row share the same y, +30 for the upper row and -30 for the lower, so
    // both must move together.
    SceneObject* bests = PopupTemplates::AddChild(board, "Bests", 0.f, 180.f);
    PopupTemplates::AddSprite(bests, "round", 560, 130, 2, Color{1.f, 0.93f, 0.8f, 1.f});
    Caption(bests, "WeeklyCaption", "Weekly best", "txt_weekly_best", 30.f);
    controller->m_weeklyScoreLabel = Value(bests, "WeeklyScore", 30.f);
    Caption(bests, "MaxCaption", "Best ever", "txt_best_ever", -30.f);
    controller->m_maxScoreLabel = Value(bests, "MaxScore", -30.f);

    SceneObject* bonuses = PopupTemplates::AddChild(board, "Bonuses", 0.f, 40.f);
    Caption(bonuses, "LvCaption", "Level bonus", "txt_level_bonus", 30.f);
    // The percentage stands between caption and value: x 40 with a width of 120 spans -20 to 100.
    // "(0%)" is also what setLvBonus(0) writes.
    controller->m_lvBonusLabel = Text(bonuses, "LvBonus", "(0%)", 28, 40.f, 30.f, 120,
                                      engine::HorizontalAlign::Left, Color::FromBytes(200, 90, 20));
    // Starts as "0" and becomes "+0" when OnEndGame resets the counter, since this one is shown as
    // an added amount.
    controller->m_lvBonusScoreLabel = Value(bonuses, "LvBonusScore", 30.f);
    Caption(bonuses, "MascotCaption", "Mascot bonus", "txt_mascot_bonus", -30.f);
    controller->m_mascotBonusLabel = Text(bonuses, "MascotBonus", "(0%)", 28, 40.f, -30.f, 120,
                                          engine::HorizontalAlign::Left, Color::FromBytes(200, 90, 20));
    controller->m_mascotBonusScoreLabel = Value(bonuses, "MascotBonusScore", -30.f);

    SceneObject* coins = PopupTemplates::AddChild(board, "Coins", 0.f, -110.f);
    PopupTemplates::AddSprite(coins, "round", 560, 110, 2, Color{0.98f, 0.76f, 0.42f, 1.f});
    PopupTemplates::AddSprite(PopupTemplates::AddChild(coins, "Icon", -220.f, 0.f), "icon_coin", 64, 64, 3,
                              Color::White());
    // Filled by setCoinBonus, which runs only for a bonus percentage above 0.
    controller->m_coinBonusLabel = Text(coins, "CoinBonus", "", 28, -100.f, 0.f, 160,
                                        engine::HorizontalAlign::Left, Color::FromBytes(200, 90, 20));
    controller->m_coinLabel = Value(coins, "Coin", 0.f, 52, Color::White(), true);

    SceneObject* exp = PopupTemplates::AddChild(board, "Exp", 0.f, -220.f);
    PopupTemplates::AddSprite(PopupTemplates::AddChild(exp, "Icon", -220.f, 0.f), "icon_star", 56, 56, 3,
                              Color::White());
    // This caption is not passed to Localize, so it reads the same in every language.
    Text(exp, "Caption", "EXP", 34, -110.f, 0.f, 120, engine::HorizontalAlign::Left, kInk, false);
    controller->m_expLabel = Value(exp, "Exp", 0.f, 44, Color::FromBytes(120, 230, 255), true);

    SceneObject* close = PopupTemplates::AddButton(board, "CloseButton", 0.f, -410.f, "OK");
    // Relies on AddButton having put a sprite on the object it returns; the pointer is used
    // unchecked.
    close->GetComponent<engine::UISprite>()->SetDimensions(300, 100);
    PopupTemplates::Localize(close, "Label", "txt_ok");
    auto* trigger = close->AddComponent<engine::UIEventTrigger>();
    engine::UIEventDelegate::Add(trigger->onClick,
                                 engine::UIEventDelegate(controller, &ScoreController::OnClickClose));
    // The back key sends its click to this trigger's object, so key and tap both end in
    // OnClickClose.
    controller->m_closeButton = trigger;

    // A child of the panel, so it disappears with it even when it was left active.
    SceneObject* blocker = PopupTemplates::AddChild(panelObject, "TouchBlocker");
    auto* widget = blocker->AddComponent<engine::UIWidget>();
    // Reaches 2000 units to each side and so covers the close button too: while it is active, a
    // tap skips the counting instead of closing the screen.
    widget->SetDimensions(4000, 4000);
    widget->setDepth(100);
    blocker->AddComponent<engine::UIBoxCollider>();
    // A tap during the count-up skips it, as the back key does.
    engine::UIEventDelegate::Add(blocker->AddComponent<engine::UIEventTrigger>()->onClick,
                                 engine::UIEventDelegate(controller, &ScoreController::OnCancelAnimation));
    // OnEndGame switches it on. It may stay on after the count-up, while an offer is open; a tap
    // then changes nothing, because OnCancelAnimation returns when nothing is counting.
    blocker->SetActive(false);
    controller->m_touchBlocker = blocker;
    return controller;
}

}  // namespace hexfeast
