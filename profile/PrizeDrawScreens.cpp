/*
 * Builds the draw, reveal and eating screens in code and ties them to their controllers and to the
 * screen director. Build creates the three empty screens first, because the navigations point back
 * and forth between them, then fills each one and hands its labels, buttons and triggers to its
 * controller. Controllers are added before the buttons that call them. Place is the entry from a
 * menu: it builds the screens, has them hidden after load and registers the menu action that opens
 * the draw screen. The small helpers at the top share one look for titles, texts and buttons.
 */
#include "profile/PrizeDrawScreens.h"

#include <string>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "frame/MainPanelController.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenDirector.h"
#include "frame/ui/ScreenDirectorHelper.h"
#include "profile/DrawBalance.h"
#include "profile/EatDessertController.h"
#include "profile/GachaController.h"
#include "profile/GachaDessertController.h"
#include "profile/SkeletonDessertController.h"
#include "social/NativeShare.h"

namespace hexfeast {

namespace {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;

const Color kWhite = Color::White();
const Color kInk = PT::kInk;

// Hides its screen before the first frame is drawn: the screen's components have had their first
// enabling as the scene loaded, so every showing after it is a real one.
class HiddenAfterLoad : public engine::Component {
  public:
    void Start() override { gameObject()->SetActive(false); }
};

// A screen: a full-screen object with its own panel and backdrop.
SceneObject* Screen(SceneObject* uiRoot, const char* name, int depth, Color backdrop) {
    // The panel depth orders the screens among themselves: Build passes 10, 11 and 12, so the
    // eating screen lies over the reveal and the reveal over the draw screen.
    SceneObject* screen = PT::AddChild(uiRoot, name);
    screen->AddComponent<engine::UIPanel>()->depth = depth;
    // The child's name matters, as the collider is added through a search for it. Depth -10 is the
    // lowest used in these screens, which keeps the backdrop behind the table cloth at -9 and the
    // halo at -6.
    PT::AddSprite(PT::AddChild(screen, "Backdrop"), "white", 720, 1280, -10, backdrop);
    // Touches that land on nothing else stop here rather than on the screen below.
    screen->Find("Backdrop")->AddComponent<engine::UIBoxCollider>();
    return screen;
}

// With a null key the label is not tied to the dictionary and keeps the text given; the dessert
// names use this, since their text changes with the dessert.
engine::UILabel* Title(SceneObject* parent, const char* name, const char* key, const char* english, float y,
                       int size = 56) {
    engine::UILabel* label = PT::AddLabel(parent, name, english, size, 640, 90, 8, kWhite);
    label->gameObject()->transform().setLocalPosition({0.f, y, 0.f});
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, Color::FromBytes(150, 70, 40), 3);
    if (key) PT::Localize(label, key);
    return label;
}

// Adds no localization. Callers with a fixed sentence attach a UILocalize with its key to the
// returned label's object.
engine::UILabel* Text(SceneObject* parent, const char* name, const std::string& text, int size, float x,
                      float y, int width, int height, Color color = kInk) {
    engine::UILabel* label = PT::AddLabel(parent, name, text, size, width, height, 8, color);
    label->gameObject()->transform().setLocalPosition({x, y, 0.f});
    return label;
}

// Both the key and the click are optional. The draw buttons pass no key because they localize
// their caption themselves, and the share button passes no click because its handler lives on the
// button and can't exist yet.
SceneObject* Button(SceneObject* parent, const char* name, float x, float y, const char* key,
                    const char* english, PT::ButtonStyle style, int width, int height,
                    engine::Callback<> click) {
    SceneObject* button = PT::AddButton(parent, name, x, y, english, style);
    // The style sets the look; the size is overridden here for each button.
    button->GetComponent<engine::UISprite>()->SetDimensions(width, height);
    if (key) PT::Localize(button, "Label", key);
    if (click) PT::WireClick(button, click);
    return button;
}

// A navigation from one screen to another through the director, run by clicks on `holder`.
ScreenDirectorHelper* Navigation(SceneObject* holder, ScreenDirector* director, SceneObject* from,
                                 SceneObject* to) {
    // Adds only the route, from exactly one screen to exactly one other. Nothing happens until
    // something calls the helper's OnClick.
    auto* helper = holder->AddComponent<ScreenDirectorHelper>();
    helper->screenDirector = director;
    helper->fromScreens = {engine::Ref<SceneObject>(from)};
    helper->toScreens = {engine::Ref<SceneObject>(to)};
    return helper;
}

// A tap trigger whose click runs the navigation.
engine::UIEventTrigger* NavigationTrigger(SceneObject* parent, const char* name, ScreenDirector* director,
                                          SceneObject* from, SceneObject* to) {
    // The holder gets no sprite and no collider, so it is not a button the player can see; the
    // trigger is returned for a controller to keep.
    SceneObject* holder = PT::AddChild(parent, name);
    auto* helper = Navigation(holder, director, from, to);
    auto* trigger = holder->AddComponent<engine::UIEventTrigger>();
    // The method is bound by its name as text, so renaming OnClick on the helper would not be
    // caught by the compiler here.
    trigger->onClick.push_back(engine::UIEventDelegate(helper, "OnClick"));
    return trigger;
}

// A draw button: its currency's icon, the price, and a ribbon for the discount.
void DrawButton(SceneObject* screen, GachaController* gacha, bool gem) {
    // One builder serves both currencies: coins on the left, gems on the right, with the icon,
    // style, colours and controller fields all chosen by the same flag.
    const float x = gem ? 170.f : -170.f;
    SceneObject* button = Button(screen, gem ? "GemDrawButton" : "CoinDrawButton", x, -400.f, nullptr, "",
                                 gem ? PT::ButtonStyle::Secondary : PT::ButtonStyle::Primary, 300, 150,
                                 engine::Callback<>(gacha, gem ? &GachaController::OnClickGemGacha
                                                               : &GachaController::OnClickCoinGacha));
    // The template's own label is moved up by 34 to leave the lower half to the icon and the
    // price, both at -22.
    SceneObject* caption = button->Find("Label");
    caption->transform().setLocalPosition({0.f, 34.f, 0.f});
    PT::Localize(caption->GetComponent<engine::UILabel>(), "txt_draw_one");
    caption->GetComponent<engine::UILabel>()->setText("Draw");
    PT::AddSprite(PT::AddChild(button, "Icon", -70.f, -22.f), gem ? "icon_gem" : "icon_coin", 56, 56, 5,
                  kWhite);
    // Starts empty: the price isn't known while building, so the label is handed to the controller
    // at the end.
    engine::UILabel* price = PT::AddLabel(button, "Price", "", 40, 150, 56, 6, kWhite);
    price->gameObject()->transform().setLocalPosition({30.f, -22.f, 0.f});
    price->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    price->setEffect(engine::UILabel::Effect::Outline,
                     gem ? Color::FromBytes(15, 58, 125) : Color::FromBytes(127, 55, 0), 2);
    // The label's object holds its ribbon, so both show and hide together.
    engine::UILabel* off = PT::AddLabel(button, "Discount", "", 28, 140, 44, 8, kWhite);
    off->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    SceneObject* ribbon = off->gameObject();
    // Half of the 300 by 150 button is 150 by 75, so (96, 84) puts the ribbon across the upper
    // edge near the right corner, tilted a little.
    ribbon->transform().setLocalPosition({96.f, 84.f, 0.f});
    ribbon->transform().setLocalRotationZ(-8.f);
    PT::AddSprite(PT::AddChild(ribbon, "Ribbon"), "round", 150, 52, 7, Color::FromBytes(226, 50, 70));
    // Starts hidden, so a draw without a discount needs no extra step to look right.
    ribbon->SetActive(false);
    (gem ? gacha->gemPriceLabel : gacha->coinPriceLabel) = price;
    (gem ? gacha->gemDiscountLabel : gacha->coinDiscountLabel) = off;
}

// The centre of the draw screen: a glowing ring of the mascots waiting in the desserts.
void Showcase(SceneObject* screen) {
    // Positions below are relative to this object at y 60, so a mascot at 110 stands at 170 on the
    // screen. Moving the showcase means changing this one line.
    SceneObject* show = PT::AddChild(screen, "Showcase", 0.f, 60.f);
    PT::AddSprite(PT::AddChild(show, "Glow"), "circle", 560, 560, -5, Color{1.f, 0.96f, 0.78f, 1.f});
    PT::AddSprite(PT::AddChild(show, "Ring"), "circle", 420, 420, -4, Color{1.f, 0.85f, 0.62f, 1.f});
    // The sprite name also serves as the child's name, so it should stay unique within this table.
    const struct {
        const char* sprite;
        float x, y;
    } mascots[] = {{"mascot_1", -150.f, 110.f},
                   {"mascot_2", 150.f, 110.f},
                   {"mascot_3", -150.f, -120.f},
                   {"mascot_4", 150.f, -120.f}};
    for (const auto& m : mascots)
        PT::AddSprite(PT::AddChild(show, m.sprite, m.x, m.y), m.sprite, 150, 165, 1, kWhite);
    // Depth 2 sets the star over the mascots at 1, and the question mark, which Text places at
    // depth 8, over the star.
    SceneObject* star = PT::AddChild(show, "Star", 0.f, 0.f);
    PT::AddSprite(star, "icon_star", 150, 150, 2, kWhite);
    Text(show, "Hint", "?", 64, 0.f, -6.f, 120, 90, kWhite)
        ->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
}

// The player's coins and gems at the top; its panel is lifted over the draw confirmation.
engine::UIPanel* BalanceBar(SceneObject* screen) {
    // The bar has a panel of its own, apart from the screen's, so it can be raised without raising
    // the rest of the draw screen.
    SceneObject* bar = PT::AddChild(screen, "TopPanel", 50.f, 560.f);
    auto* panel = bar->AddComponent<engine::UIPanel>();
    panel->depth = 3;
    panel->sortingOrder = 1;
    PT::AddSprite(bar, "panel", 560, 110, 0, kWhite);
    auto* balance = bar->AddComponent<DrawBalance>();
    // Each entry points at the field of the balance component to fill, so the loop can build both
    // counters. The icon stands 30 and the value 150 to the right of x: -220 and -100 for coins,
    // 60 and 180 for gems.
    const struct {
        const char* icon;
        float x;
        engine::Ref<engine::UILabel>* label;
    } counters[] = {{"icon_coin", -250.f, &balance->coinLabel}, {"icon_gem", 30.f, &balance->gemLabel}};
    for (const auto& c : counters) {
        PT::AddSprite(PT::AddChild(bar, c.icon, c.x + 30.f, 0.f), c.icon, 64, 64, 2, kWhite);
        engine::UILabel* value = Text(bar, "Value", "0", 38, c.x + 150.f, 0.f, 170, 60);
        value->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
        // Left alignment keeps the first digit beside the icon as the number grows longer.
        value->alignment = engine::HorizontalAlign::Left;
        *c.label = value;
    }
    return panel;
}

// Fills the draw screen and returns its controller. A balance panel given by the caller is used as
// it is; a bar is built on this screen only when there is none, so the balance isn't shown twice.
GachaController* BuildGacha(SceneObject* screen, engine::UIPanel* topPanel) {
    if (!topPanel) topPanel = BalanceBar(screen);
    Title(screen, "Title", "txt_prize_draw", "Prize Draw", 430.f);
    Showcase(screen);
    Text(screen, "Caption", "Every draw brings a dessert. A mascot may hide inside!", 28, 0.f, -220.f, 600,
         80)
        ->gameObject()
        ->AddComponent<engine::UILocalize>()
        ->key = "txt_prize_draw_hint";
    // Must come before the draw buttons, which bind their clicks to the controller and write their
    // labels into it.
    auto* gacha = screen->AddComponent<GachaController>();
    gacha->topPanel = topPanel;
    DrawButton(screen, gacha, false);
    DrawButton(screen, gacha, true);
    return gacha;
}

// Fills the reveal screen. The controller must already exist, since the buttons bind to it, and
// the dessert view is also passed back through the last parameter.
void BuildReveal(SceneObject* screen, GachaDessertController* reveal, SkeletonDessertController*& view) {
    // Rays of light behind the prize box and the dessert.
    PT::AddSprite(PT::AddChild(screen, "Halo", 0.f, 80.f), "circle", 700, 700, -6,
                  Color{1.f, 0.9f, 0.55f, 0.55f});
    PT::AddSprite(PT::AddChild(screen, "Core", 0.f, 80.f), "circle", 420, 420, -5,
                  Color{1.f, 0.97f, 0.85f, 0.9f});

    // Number, name and dessert all hang under the card, so the controller can handle them as one
    // object. The three buttons belong to the screen and are not affected by the card.
    SceneObject* card = PT::AddChild(screen, "DessertCard", 0.f, 40.f);
    PT::AddSprite(card, "panel", 560, 720, 0, kWhite);
    reveal->numberLabel =
        Text(card, "Number", "No.000", 34, 0.f, 300.f, 300, 50, Color::FromBytes(190, 110, 60));
    reveal->nameLabel = Title(card, "Name", nullptr, "", 240.f, 46);
    SceneObject* dessert = PT::AddChild(card, "DessertView", 0.f, 20.f);
    view = dessert->AddComponent<SkeletonDessertController>();
    view->skeletonScale = 180.f;
    reveal->dessertView = view;
    reveal->dessertCard = card;

    // Each button is stored in the controller as well as calling it, which lets the controller
    // decide when it can be seen.
    reveal->skipButton =
        Button(screen, "SkipButton", 250.f, 560.f, "txt_skip", "Skip", PT::ButtonStyle::Secondary, 180, 80,
               engine::Callback<>(reveal, &GachaDessertController::OnClickSkipAnimation));
    reveal->eatButton =
        Button(screen, "EatButton", 150.f, -470.f, "txt_eat_now", "Eat it!", PT::ButtonStyle::Primary, 280,
               110, engine::Callback<>(reveal, &GachaDessertController::OnClickEatCurrentDessert));
    reveal->backButton = Button(screen, "BackButton", -150.f, -470.f, "txt_keep_dessert", "Keep it",
                                PT::ButtonStyle::Secondary, 280, 110,
                                engine::Callback<>(reveal, &GachaDessertController::OnClickBack));
}

// Fills the eating screen. The controller and the dessert view are linked in both directions here,
// because taps and the skip button go to the view while the texts belong to the controller.
void BuildEating(SceneObject* screen, EatDessertController* eating, SkeletonDessertController*& view) {
    // A table cloth and a plate under the dessert.
    PT::AddSprite(PT::AddChild(screen, "Table", 0.f, -420.f), "round", 720, 520, -9,
                  Color::FromBytes(255, 196, 170));
    SceneObject* header = PT::AddChild(screen, "Header", 0.f, 440.f);
    PT::AddSprite(header, "panel", 640, 300, 0, kWhite);
    eating->numberLabel =
        Text(header, "Number", "No.000", 32, 0.f, 100.f, 300, 46, Color::FromBytes(190, 110, 60));
    eating->nameLabel = Title(header, "Name", nullptr, "", 40.f, 46);
    eating->descriptionLabel = Text(header, "Description", "", 26, 0.f, -65.f, 560, 110);
    // Descriptions differ in length; a long one is made smaller to stay within 560 by 110 and not
    // run out of the header.
    eating->descriptionLabel->setOverflow(engine::UILabel::Overflow::ShrinkContent);

    // Depths -2 and -1 put the plate and its lighter inner disc over the table cloth and under the
    // dessert view.
    PT::AddSprite(PT::AddChild(screen, "Plate", 0.f, -170.f), "circle", 560, 190, -2,
                  Color{1.f, 1.f, 1.f, 1.f});
    PT::AddSprite(PT::AddChild(screen, "PlateRim", 0.f, -170.f), "circle", 500, 160, -1,
                  Color{0.96f, 0.9f, 0.86f, 1.f});
    SceneObject* dessert = PT::AddChild(screen, "DessertView", 0.f, -40.f);
    auto* box = dessert->AddComponent<engine::UIBoxCollider>();
    // Automatic sizing is off so that the square set next stays the tap area. Around the dessert's
    // y of -40 it reaches from -300 to 220, clear of the hint below and the header above.
    box->autoResize = false;
    box->size = {520.f, 520.f};
    view = dessert->AddComponent<SkeletonDessertController>();
    view->skeletonScale = 210.f;
    view->eatDessertController = eating;
    eating->dessertView = view;
    Text(screen, "TapHint", "Tap the dessert to take a bite!", 30, 0.f, -330.f, 620, 50)
        ->gameObject()
        ->AddComponent<engine::UILocalize>()
        ->key = "txt_tap_dessert";

    // The skip button holds the lock that shows while the dessert cannot be skipped; the back
    // key clicks it.
    SceneObject* skip =
        Button(screen, "SkipButton", 200.f, -500.f, "txt_skip", "Skip", PT::ButtonStyle::Secondary, 220, 96,
               engine::Callback<>(view, &SkeletonDessertController::OnClickSkipButton));
    // Half of the 220 by 96 button is 110 by 48, so (90, 30) puts the lock in its upper right
    // corner. As a child of the button it moves and hides with it.
    auto* lock = PT::AddSprite(PT::AddChild(skip, "Lock", 90.f, 30.f), "icon_lock", 56, 56, 6, kWhite);
    eating->lockSprite = lock;
    // The share button takes the screenshot. It is kept out of the picture through a holder of
    // its own, whose alpha nothing else drives (the button's press look tweens the button's).
    SceneObject* holder = PT::AddChild(screen, "ShareHolder", -200.f, -500.f);
    auto* holderWidget = holder->AddComponent<engine::UIWidget>();
    // The same size as the button, which sits at the holder's centre, so the holder covers exactly
    // what it has to hide.
    holderWidget->SetDimensions(220, 96);
    SceneObject* share =
        Button(holder, "ShareButton", 0.f, 0.f, "txt_share", "Share", PT::ButtonStyle::Primary, 220, 96, {});
    auto* native = share->AddComponent<NativeShare>();
    native->m_disableItem = holderWidget;
    // Wired only now because the handler is a component of the button itself and had to be added
    // first.
    PT::WireClick(share, engine::Callback<>(native, &NativeShare::OnClick));
    eating->shareButton = share;
}

}  // namespace

// Without a home screen the draw screen takes its place: it gets no back button, and leaving the
// eating screen returns to it.
DrawScreens PrizeDrawScreens::Build(SceneObject* uiRoot, ScreenDirector* director, SceneObject* home,
                                    engine::UIPanel* topPanel) {
    DrawScreens s;
    s.gacha = Screen(uiRoot, "GachaScreen", 10, Color::FromBytes(255, 226, 196));
    s.reveal = Screen(uiRoot, "GachaDessertScreen", 11, Color::FromBytes(120, 70, 140));
    s.eating = Screen(uiRoot, "EatDessertScreen", 12, Color::FromBytes(255, 240, 224));
    SceneObject* back = home ? home : s.gacha;

    s.gachaController = BuildGacha(s.gacha, topPanel);
    if (home) {
        SceneObject* button = PT::AddChild(s.gacha, "BackButton", -290.f, 560.f);
        // Built by hand because it is a picture without a label; the tag is the one
        // ButtonEffectSetter uses to recognise buttons.
        button->setTag(ButtonEffectSetter::ButtonTag);
        PT::AddSprite(button, "button_back", 96, 96, 8, kWhite);
        button->AddComponent<engine::UIBoxCollider>();
        auto* helper = Navigation(button, director, s.gacha, home);
        button->AddComponent<engine::UIButton>()->onClick.push_back(
            engine::UIEventDelegate(helper, "OnClick"));
    }
    // The draw screen's own click opens the reveal.
    Navigation(s.gacha, director, s.gacha, s.reveal);

    // Added before the content is built, because BuildReveal binds clicks to this controller and
    // stores labels in it. The eating screen follows the same order.
    s.revealController = s.reveal->AddComponent<GachaDessertController>();
    SkeletonDessertController* revealView = nullptr;
    BuildReveal(s.reveal, s.revealController, revealView);
    s.revealController->toEatingTrigger =
        NavigationTrigger(s.reveal, "ToEating", director, s.reveal, s.eating);
    // Keeping the dessert leads back to the draw screen, not home, so the player can draw again
    // straight away.
    s.revealController->backTrigger = NavigationTrigger(s.reveal, "Back", director, s.reveal, s.gacha);
    // Links the draw screen to the reveal; it has to wait until both controllers exist.
    s.gachaController->dessertReveal = s.revealController;

    s.eatingController = s.eating->AddComponent<EatDessertController>();
    SkeletonDessertController* eatingView = nullptr;
    BuildEating(s.eating, s.eatingController, eatingView);
    // Leaves for the home screen when there is one, otherwise for the draw screen.
    s.eatingController->exitTrigger = NavigationTrigger(s.eating, "Exit", director, s.eating, back);

    // The reveal and the eating screen answer the back key themselves.
    director->backBlockers.push_back(engine::Ref<SceneObject>(s.reveal));
    // Both screens have to be listed, or the director would also act on a back key that the screen
    // handles itself.
    director->backBlockers.push_back(engine::Ref<SceneObject>(s.eating));
    return s;
}

// Call it after Build, with all three screens set: each pointer is used without a test. The
// screens stay active until their Start runs, so their components can initialise first.
void PrizeDrawScreens::HideAfterLoad(const DrawScreens& screens) {
    for (SceneObject* screen : {screens.gacha, screens.reveal, screens.eating})
        screen->AddComponent<HiddenAfterLoad>();
}

// The menu serves as the home screen, so the draw screen gets a back button and the eating
// screen's exit leads to the menu.
void PrizeDrawScreens::Place(SceneObject* root, ScreenDirector* director, SceneObject* menu) {
    DrawScreens screens = Build(root, director, menu);
    HideAfterLoad(screens);
    // The action is kept and run long after this method has returned, so it holds references that
    // can be tested and not bare pointers.
    MainPanelController::SetMenuAction(
        MainPanelController::Draw,
        [director = engine::Ref<ScreenDirector>(director), menu = engine::Ref<SceneObject>(menu),
         gacha = engine::Ref<SceneObject>(screens.gacha)] {
            // Does nothing if the director or either screen has gone by the time the menu entry is
            // used.
            if (director && menu && gacha) director->Redirect(menu.get(), gacha.get());
        });
}

}  // namespace hexfeast
