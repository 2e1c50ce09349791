/*
 * Builds the main scene in code. Register installs the popup templates and hands the builder to
 * the engine; the builder then creates the managers' roots and one interface tree with the title,
 * menu, settings, result and game set-up screens. Small helpers make the labels, buttons and bars.
 * The functions for title, menu and settings connect their widgets to the controllers' fields and
 * return the screen's root, and BuildInterface joins the screens through the director and the
 * menu's action table. Screens added through AddScreens must be registered before the scene is
 * built, because their builders run only then.
 */
#include "frame/MainScene.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "content/ContentPopups.h"
#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "content/UILabelLocalization.h"
#include "content/UILogoLocalization.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/services/Device.h"
#include "engine/storage/Config.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "frame/JPushController.h"
#include "frame/LeaderBoardFadeOut.h"
#include "frame/MainPanelController.h"
#include "frame/MainSceneController.h"
#include "frame/SettingController.h"
#include "frame/StaticManagerLoader.h"
#include "frame/TutorialMainPopup.h"
#include "frame/UISplashScreen.h"
#include "frame/UITopPanel.h"
#include "frame/ui/DebugPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "frame/ui/ScreenDirectorHelper.h"
#include "frame/ui/ScreenDirectorWithTweener.h"
#include "frame/ui/ScreenFader.h"
#include "frame/ui/TweenComponents.h"
#include "game/GameSetupController.h"
#include "game/LoadingScene.h"
#include "game/ScoreController.h"
#include "net/RetryRequestPopup.h"
#include "profile/CoinBonusPopup.h"
#include "profile/EventPopup.h"
#include "profile/LevelUpPopup.h"
#include "profile/ProfileManager.h"
#include "profile/UIEventIconAnimation.h"
#include "shop/MovieBonusPopup.h"
#include "social/CaptureAnimePopup.h"
#include "social/LineStickerPopup.h"

namespace hexfeast {
namespace {

using engine::Color;
using engine::SceneObject;
using PT = PopupTemplates;
using Style = PopupTemplates::ButtonStyle;

// The design canvas that the coordinates below are chosen for. Positions are relative to the
// parent's centre, so directly under the root x runs from -360 to 360 and y from -640 at the
// bottom to 640 at the top.
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;
const Color kCream = Color::FromBytes(255, 246, 230);
const Color kBrown = Color::FromBytes(122, 69, 38);

// The label's height follows from the font size: size 52 gives a box 76 high. The label is
// returned so that a caller can localize it or keep it in a controller's field.
engine::UILabel* Title(SceneObject* parent, const std::string& name, const std::string& text, int size,
                       int width, float x, float y, Color outline) {
    auto* label = PT::AddLabel(parent, name, text, size, width, size + 24, 6, Color::White());
    label->gameObject()->transform().setLocalPosition({x, y, 0.f});
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, outline, 3);
    return label;
}

engine::UILabel* Text(SceneObject* parent, const std::string& name, const std::string& text, int size,
                      int width, float x, float y, Color color = kBrown) {
    auto* label = PT::AddLabel(parent, name, text, size, width, size + 20, 6, color);
    label->gameObject()->transform().setLocalPosition({x, y, 0.f});
    return label;
}

// The template's own size is replaced after creation, and its "Label" child has to be resized with
// it. The text box stays 24 narrower and 28 lower than the button, so a 420 by 120 button leaves
// 396 by 92 for its text. Other code reaches the text by the path "<name>/Label", so that child's
// name must stay.
SceneObject* Button(SceneObject* parent, const std::string& name, engine::Vec2 at, int width, int height,
                    const std::string& text, Style style, engine::Callback<> click) {
    SceneObject* button = PT::AddButton(parent, name, at.x, at.y, text, style);
    button->GetComponent<engine::UISprite>()->SetDimensions(width, height);
    button->Find("Label")->GetComponent<engine::UILabel>()->SetDimensions(width - 24, height - 28);
    PT::WireClick(button, std::move(click));
    return button;
}

engine::UITexture* Backdrop(SceneObject* parent) {
    auto* picture = PT::AddChild(parent, "Backdrop")->AddComponent<engine::UITexture>();
    picture->mainTexture = "Art/Board/background.svg";
    picture->SetDimensions(kScreenWidth, kScreenHeight);
    // Far below the depths used for the other widgets, so the picture stays behind everything else
    // in its panel.
    picture->setDepth(-20);
    return picture;
}

engine::UIProgressBar* Bar(SceneObject* parent, const std::string& name, float x, float y, int width,
                           int height) {
    SceneObject* o = PT::AddChild(parent, name, x, y);
    auto* track = PT::AddSprite(o, "progress_track", width, height, 3, Color::White());
    // The fill starts at the track's left edge and has its pivot there, so a change of its width
    // moves only the right end. For a track 520 wide the fill sits at x = -260.
    SceneObject* fillObject = PT::AddChild(o, "Fill", -width * 0.5f, 0.f);
    auto* fill = PT::AddSprite(fillObject, "progress_fill", width, height, 4, Color::White());
    fill->setPivot(engine::UIPivot::Left);
    auto* bar = o->AddComponent<engine::UIProgressBar>();
    bar->foregroundWidget = fill;
    bar->backgroundWidget = track;
    return bar;
}

// Built like the bar, with a fixed width of 380 and hence the fill at -190. The collider sits on
// the track's object, which also carries the slider, so the track takes the touch and not only the
// thumb.
engine::UISlider* Slider(SceneObject* parent, const std::string& name, float y) {
    SceneObject* o = PT::AddChild(parent, name, 60.f, y);
    auto* track = PT::AddSprite(o, "slider_track", 380, 36, 3, Color::White());
    o->AddComponent<engine::UIBoxCollider>();
    SceneObject* fillObject = PT::AddChild(o, "Fill", -190.f, 0.f);
    auto* fill = PT::AddSprite(fillObject, "slider_fill", 380, 36, 4, Color::White());
    fill->setPivot(engine::UIPivot::Left);
    auto* thumb = PT::AddSprite(PT::AddChild(o, "Thumb"), "slider_thumb", 64, 64, 5, Color::White());
    auto* slider = o->AddComponent<engine::UISlider>();
    slider->foregroundWidget = fill;
    slider->backgroundWidget = track;
    slider->thumb = thumb->gameObject();
    return slider;
}

// The empty box is drawn all the time and the tick, of the same size but one depth higher, covers
// it when the toggle is on. Toggles given the same group number exclude one another.
engine::UIToggle* CheckBox(SceneObject* parent, const std::string& name, float x, float y, int group,
                           const std::string& caption) {
    SceneObject* box = PT::AddChild(parent, name, x, y);
    PT::AddSprite(box, "checkbox_off", 64, 64, 3, Color::White());
    box->AddComponent<engine::UIBoxCollider>();
    auto* toggle = box->AddComponent<engine::UIToggle>();
    toggle->group = group;
    toggle->activeSprite = PT::AddSprite(PT::AddChild(box, "Tick"), "checkbox_on", 64, 64, 4, Color::White());
    Text(box, "Label", caption, 30, 80, 70.f, 0.f);
    return toggle;
}

// A labelled icon with its value: the top bar's cells.
engine::UILabel* Counter(SceneObject* bar, const std::string& name, const std::string& icon, float x,
                         float y) {
    SceneObject* cell = PT::AddChild(bar, name, x, y);
    PT::AddSprite(cell, "round", 190, 60, 3, Color::FromBytes(255, 236, 210));
    PT::AddSprite(PT::AddChild(cell, "Icon", -80.f, 0.f), icon, 64, 64, 5, Color::White());
    auto* value = Text(cell, "Value", "0", 30, 120, 20.f, 0.f);
    return value;
}

// The cover of fade switches, over every screen and under the popups.
ScreenFader* AddFader(SceneObject* parent) {
    SceneObject* o = PT::AddChild(parent, "ScreenFader");
    auto* panel = o->AddComponent<engine::UIPanel>();
    panel->depth = 500;
    // Much larger than the canvas, so that screens wider than the design are covered to their
    // edges as well. It starts transparent and its collider starts disabled; otherwise the scene
    // would open black or deaf to touches.
    auto* cover = PT::AddSprite(o, "white", 4000, 4000, 0, Color::Black());
    cover->setAlpha(0.f);
    auto* blocker = o->AddComponent<engine::UIBoxCollider>();
    blocker->setEnabled(false);
    // The preset is filled in and disabled before it joins the object, so it never runs there with
    // default values or by itself. The fader is added last, when the cover, the collider and the
    // preset are already in place.
    auto preset = std::make_unique<TweenComponents>();
    preset->duration = 0.25f;
    preset->alphaTarget = engine::AlphaTargetRef(cover);
    preset->alphaFrom = 0.f;
    preset->alphaDuration = 0.25f;
    preset->setEnabled(false);
    o->AddComponent(std::move(preset));
    return o->AddComponent<ScreenFader>();
}

// Created on first use, so registration does not depend on the order in which other files
// initialise. Being a map, it runs the builders in the order of their names, not of their
// registration.
std::map<std::string, MainScene::ScreenBuilder>& screenBuilders() {
    static std::map<std::string, MainScene::ScreenBuilder> builders;
    return builders;
}

// Plain pointers used only while the interface is put together; the object tree owns the screens.
struct Screens {
    SceneObject* title = nullptr;
    SceneObject* menu = nullptr;
    SceneObject* settings = nullptr;
    SceneObject* result = nullptr;
};

SceneObject* BuildTitle(SceneObject* root) {
    SceneObject* title = PT::AddChild(root, "TitleScreen");
    // Panel depths order the screens: the title at 20 lies over the settings at 15 and the menu at
    // 10. The title is also the one of these three that is left active when built.
    title->AddComponent<engine::UIPanel>()->depth = 20;
    auto* splash = title->AddComponent<UISplashScreen>();
    Backdrop(title);

    SceneObject* logoObject = PT::AddChild(title, "TitleLogo", 0.f, 250.f);
    auto* logo = logoObject->AddComponent<engine::UITexture>();
    logo->SetDimensions(640, 320);
    logo->setDepth(5);
    // No picture is set on the logo here: the localization component gets the texture widget and
    // the name to look for.
    auto* logoLocalization = logoObject->AddComponent<UILogoLocalization>();
    logoLocalization->logoTexture = logo;
    logoLocalization->logoName = "title_logo";
    const char* mascots[] = {"mascot_1", "mascot_2", "mascot_3", "mascot_4"};
    // Four mascots, 160 apart and centred: x is -240, -80, 80 and 240. The two in the middle stand
    // 30 lower than the outer ones, at -10 instead of 20.
    for (int i = 0; i < 4; ++i) {
        const float x = -240.f + 160.f * static_cast<float>(i);
        const float y = (i == 1 || i == 2) ? -10.f : 20.f;
        PT::AddSprite(PT::AddChild(title, mascots[i], x, y), mascots[i], 130, 143, 4, Color::White());
    }

    // Shown while no status shows: the start button, and the language and privacy buttons.
    SceneObject* idleA = PT::AddChild(title, "StartGroup");
    // A bare widget on the group gives the splash one handle for everything below it, so a button
    // added to the group needs no further field.
    splash->idleWidgetA = idleA->AddComponent<engine::UIWidget>();
    Button(idleA, "StartButton", MainScene::kStartButton, 420, 120, "Start", Style::Primary,
           engine::Callback<>(splash, &UISplashScreen::LoginToMainMenu));
    PT::Localize(idleA, "StartButton/Label", "txt_start");
    SceneObject* idleB = PT::AddChild(title, "OptionGroup");
    splash->idleWidgetB = idleB->AddComponent<engine::UIWidget>();
    Button(idleB, "LanguageButton", {-150.f, -420.f}, 260, 88, "Language", Style::Secondary,
           engine::Callback<>(splash, &UISplashScreen::ShowLanguageSetting));
    PT::Localize(idleB, "LanguageButton/Label", "txt_language_setting");
    Button(idleB, "PrivacyButton", {150.f, -420.f}, 260, 88, "Privacy", Style::Secondary,
           engine::Callback<>(splash, &UISplashScreen::ShowPrivatePolicy));
    PT::Localize(idleB, "PrivacyButton/Label", "txt_privacy");

    // The status and the download progress, in a cream band.
    SceneObject* status = PT::AddChild(title, "Status", 0.f, -250.f);
    splash->statusLabel = Title(status, "StatusLabel", "", 36, 640, 0.f, 20.f, kBrown);
    // The label is hidden by its alpha and stays active, while the bar below is switched off as an
    // object. Code that shows them has to undo each in its own way.
    splash->statusLabel->setAlpha(0.f);
    splash->progressBar = Bar(status, "ProgressBar", 0.f, -50.f, 520, 40);
    splash->progressBar->setValue(0.f);
    splash->progressBar->gameObject()->SetActive(false);

    splash->versionLabel = Text(title, "Version", "", 24, 300, 200.f, -610.f, Color::White());
    splash->versionLabel->setEffect(engine::UILabel::Effect::Outline, kBrown, 2);
    splash->playerIdLabel = Text(title, "PlayerId", "", 24, 300, -200.f, -610.f, Color::White());
    splash->playerIdLabel->setEffect(engine::UILabel::Effect::Outline, kBrown, 2);

    SceneObject* blocker = PT::AddTouchBlocker(title);
    // Depth 50 puts the blocker over the title's buttons in the same panel. It must start
    // inactive, or it would take the taps meant for the start button.
    blocker->GetComponent<engine::UIWidget>()->setDepth(50);
    blocker->SetActive(false);
    splash->touchBlocker = blocker;

    // The maker's splash: a cream cover with the mascot and the studio's name, faded away first.
    SceneObject* coverObject = PT::AddChild(title, "Cover");
    auto* coverPanel = coverObject->AddComponent<engine::UIPanel>();
    // A panel of its own, above the title's 20, draws the cover over all of the title's widgets
    // whatever their depths, including the blocker at 50. The collider on it keeps taps from
    // reaching the buttons underneath.
    coverPanel->depth = 60;
    splash->coverSprite = PT::AddSprite(coverObject, "white", 4000, 4000, 0, kCream);
    coverObject->AddComponent<engine::UIBoxCollider>();
    SceneObject* splashLogo = PT::AddChild(coverObject, "SplashLogo", 0.f, 60.f);
    // An empty widget as the parent of the mascot and the studio's name, so that the splash
    // handles both through one field.
    splash->logoTexture = splashLogo->AddComponent<engine::UIWidget>();
    PT::AddSprite(PT::AddChild(splashLogo, "Mascot"), "mascot_3", 220, 242, 2, Color::White());
    Title(splashLogo, "Studio", "Hexfeast Studio", 44, 600, 0.f, -190.f, kBrown);
    return title;
}

// The three cells are 190 wide and stand 225 apart, which makes 640 in all and leaves 30 at either
// side of the 700 wide panel. The heart timer shares the heart cell's x of -225, so move the two
// together.
void BuildTopBar(SceneObject* menu) {
    SceneObject* bar = PT::AddChild(menu, "TopPanel", 0.f, 560.f);
    auto* top = bar->AddComponent<UITopPanel>();
    PT::AddSprite(bar, "panel", 700, 150, 2, Color::White());
    top->heartLabel = Counter(bar, "Heart", "icon_heart", -225.f, 30.f);
    top->coinLabel = Counter(bar, "Coin", "icon_coin", 0.f, 30.f);
    top->gemLabel = Counter(bar, "Gem", "icon_gem", 225.f, 30.f);
    top->heartTimeLabel = Text(bar, "HeartTime", "MAX", 24, 160, -225.f, -35.f);
    SceneObject* level = PT::AddChild(bar, "Level", 40.f, -35.f);
    PT::AddSprite(PT::AddChild(level, "Star", -170.f, 0.f), "icon_star", 56, 56, 5, Color::White());
    top->levelLabel = Text(level, "Value", "1", 26, 60, -170.f, -2.f, Color::White());
    top->levelLabel->setEffect(engine::UILabel::Effect::Outline, kBrown, 2);
    // The number lies on the star, which has depth 5, so it is lifted clear above it.
    top->levelLabel->setDepth(7);
    top->expBar = Bar(level, "ExpBar", 60.f, 0.f, 380, 30);
}

// Every button is named after its entry in the action table. The same constant therefore serves as
// object name, as table key and as the start of the path to the label, and renaming a button in
// one place only would break the others.
SceneObject* BuildMenu(SceneObject* root) {
    SceneObject* menu = PT::AddChild(root, "MainPanel");
    menu->AddComponent<engine::UIPanel>()->depth = 10;
    auto* panel = menu->AddComponent<MainPanelController>();
    menu->AddComponent<LeaderBoardFadeOut>();
    Backdrop(menu);
    BuildTopBar(menu);
    auto* logo = PT::AddChild(menu, "Logo", 0.f, 330.f)->AddComponent<engine::UITexture>();
    logo->SetDimensions(440, 220);
    logo->setDepth(3);
    auto* logoLocalization = logo->gameObject()->AddComponent<UILogoLocalization>();
    logoLocalization->logoTexture = logo;
    logoLocalization->logoName = "title_logo";

    // The click passes only the name; the action is looked up at the moment of the press. That is
    // why the actions can be installed after the menu is built, or replaced later. The lambda
    // keeps the bare pointer, so pass the class's constants or literals and never the text of a
    // temporary string.
    auto open = [panel](const char* button) {
        return engine::Callback<>::Function(panel, [panel, button] { panel->OnMenuButton(button); });
    };
    using M = MainPanelController;
    Button(menu, M::Play, {0.f, 140.f}, 440, 130, "Play", Style::Primary, open(M::Play));
    PT::Localize(menu, std::string(M::Play) + "/Label", "txt_play");
    const struct {
        const char* button;
        const char* text;
        const char* key;
    } tiles[] = {
        {M::Draw, "Prize draw", "txt_prize_draw"},
        {M::Storage, "Desserts", "txt_desserts"},
        {M::Album, "Album", "txt_album"},
        {M::Inbox, "Inbox", "txt_inbox"},
        {M::Achievements, "Achievements", "txt_achievements"},
        {M::Leaderboard, "Friends", "txt_friends"},
        {M::GemShop, "Gem shop", "txt_gem_shop"},
        {M::CoinShop, "Coin shop", "txt_coin_shop"},
    };
    // Two columns and four rows: even indexes go left, odd ones right, and i / 2 is the row. Index
    // 0 lands at (-165, -20) and index 7 at (165, -365). The loop's bound is written out, so a new
    // tile needs it raised too.
    for (int i = 0; i < 8; ++i) {
        const engine::Vec2 at{i % 2 == 0 ? -165.f : 165.f, -20.f - 115.f * static_cast<float>(i / 2)};
        Button(menu, tiles[i].button, at, 310, 96, tiles[i].text, Style::Secondary, open(tiles[i].button));
        PT::Localize(menu, std::string(tiles[i].button) + "/Label", tiles[i].key);
    }
    // The event icon blinks while an event the player takes part in runs.
    SceneObject* events =
        Button(menu, M::Events, MainScene::kEventsButton, 260, 96, "Events", Style::Primary, open(M::Events));
    PT::Localize(events, "Label", "txt_events");
    // A child of the button, so the badge moves and hides with it; its position is measured from
    // the button's centre.
    SceneObject* badge = PT::AddChild(events, "EventIcon", 110.f, 36.f);
    PT::AddSprite(badge, "icon_star", 48, 48, 6, Color::White());
    badge->AddComponent<UIEventIconAnimation>();
    Button(menu, M::Settings, MainScene::kSettingsButton, 260, 96, "Settings", Style::Primary,
           open(M::Settings));
    PT::Localize(menu, std::string(M::Settings) + "/Label", "txt_settings");
    // Hidden only after all children are attached. The title is what shows first, and the menu
    // waits until it is activated.
    menu->SetActive(false);
    return menu;
}

// Works before a profile exists: the player then reads -1. Without a configured server address the
// last line is empty.
void ShowDeveloperInfo() {
    const ProfileManager* profile = ProfileManager::instance();
    if (auto* popup = PopupManager::Instance()->Add<DebugPopup>())
        popup->SetContent("v" + engine::Device::AppVersion() + "\nplayer " +
                              std::to_string(profile ? profile->getPlayerID() : -1) + "\n" +
                              engine::Config::Instance().GetString("server.baseUrl", ""),
                          5.f);
}

// The director is a parameter because the back button calls it directly, so it has to exist before
// this screen is built. The other controls report to the screen's own controller.
SceneObject* BuildSettings(SceneObject* root, ScreenDirectorWithTweener* director) {
    SceneObject* settings = PT::AddChild(root, "SettingPanel");
    settings->AddComponent<engine::UIPanel>()->depth = 15;
    Backdrop(settings);
    SceneObject* header = PT::AddChild(settings, "Header");
    SceneObject* board = PT::AddChild(settings, "Board", 0.f, -40.f);
    PT::AddSprite(board, "popup_frame", 640, 1000, 1, Color::White());
    PT::Localize(Title(header, "Title", "Settings", 52, 500, 0.f, 560.f, kBrown), "txt_settings");
    SceneObject* back =
        PT::AddChild(header, "BackButton", MainScene::kSettingsBack.x, MainScene::kSettingsBack.y);
    back->setTag("Button");
    PT::AddSprite(back, "button_back", 96, 96, 4, Color::White());
    back->AddComponent<engine::UIBoxCollider>();
    auto* backButton = back->AddComponent<engine::UIButton>();
    engine::UIEventDelegate::Add(
        backButton->onClick,
        engine::UIEventDelegate(director, &ScreenDirectorWithTweener::OnClickBackButton));

    auto* controller = settings->AddComponent<SettingController>();
    // The label and slider of one row share their y, 360 for music and 240 for effects, while the
    // slider helper fixes x at 60. Change both numbers when a row moves.
    SceneObject* volumes = PT::AddChild(board, "Volumes", 0.f, 0.f);
    PT::Localize(Text(volumes, "MusicLabel", "Music", 32, 200, -200.f, 360.f), "txt_music");
    controller->bgmSlider = Slider(volumes, "MusicSlider", 360.f);
    PT::Localize(Text(volumes, "EffectsLabel", "Effects", 32, 200, -200.f, 240.f), "txt_effects");
    controller->sfxSlider = Slider(volumes, "EffectsSlider", 240.f);
    SceneObject* push = PT::AddChild(board, "Push", 0.f, 100.f);
    PT::Localize(Text(push, "PushLabel", "Notifications", 32, 260, -160.f, 0.f), "txt_notifications");
    // Both boxes are in group 7, which makes On and Off a single choice. Another pair on this
    // screen would need a different number.
    controller->pushOnToggle = CheckBox(push, "PushOn", 40.f, 0.f, 7, "On");
    PT::Localize(push, "PushOn/Label", "txt_on");
    controller->pushOffToggle = CheckBox(push, "PushOff", 175.f, 0.f, 7, "Off");
    PT::Localize(push, "PushOff/Label", "txt_off");
    // The push row starts hidden and leaves its space empty. The controller receives it below as
    // layoutObjectB, next to the other blocks.
    push->SetActive(false);
    SceneObject* buttons = PT::AddChild(board, "Buttons", 0.f, -60.f);
    Button(buttons, "TutorialButton", {0.f, 0.f}, 420, 100, "How to play", Style::Secondary,
           engine::Callback<>(controller, &SettingController::AddTutorialMainPopup));
    PT::Localize(buttons, "TutorialButton/Label", "txt_how_to_play");
    Button(buttons, "EventButton", {0.f, -130.f}, 420, 100, "Events", Style::Secondary,
           engine::Callback<>(controller, &SettingController::AddEventPopup));
    PT::Localize(buttons, "EventButton/Label", "txt_events");
    controller->layoutObjectA = header;
    controller->layoutObjectB = push;
    controller->layoutObjectC = volumes;
    controller->layoutObjectD = buttons;

    // The four edges take the hidden sequence; it opens the developer's information.
    const struct {
        const char* name;
        float x, y;
        int w, h;
        void (SettingController::*tap)();
    } edges[] = {
        {"EdgeTop", 0.f, 610.f, 720, 60, &SettingController::AddTop},
        {"EdgeBottom", 0.f, -610.f, 720, 60, &SettingController::AddBottom},
        {"EdgeLeft", -335.f, 0.f, 50, 1100, &SettingController::AddLeft},
        {"EdgeRight", 335.f, 0.f, 50, 1100, &SettingController::AddRight},
    };
    // The strips have a widget for their size but no sprite, so they are invisible. They do not
    // overlap: the side strips reach from -550 to 550 in height, while the top one begins at 580
    // and the bottom one ends at -580.
    for (const auto& e : edges) {
        SceneObject* edge = PT::AddChild(settings, e.name, e.x, e.y);
        edge->AddComponent<engine::UIWidget>()->SetDimensions(e.w, e.h);
        edge->AddComponent<engine::UIBoxCollider>();
        engine::UIEventDelegate::Add(edge->AddComponent<engine::UIButton>()->onClick,
                                     engine::UIEventDelegate(controller, e.tap));
    }
    // This click list belongs to the panel object and is separate from those of the four edge
    // buttons. ShowDeveloperInfo is a free function, so the controller is passed along as the
    // object the callback is bound to.
    auto* trigger = settings->AddComponent<engine::UIEventTrigger>();
    engine::UIEventDelegate::Add(trigger->onClick, engine::UIEventDelegate(engine::Callback<>::Function(
                                                       controller, ShowDeveloperInfo)));
    settings->SetActive(false);
    return settings;
}

std::unique_ptr<SceneObject> BuildInterface() {
    auto rootOwner = SceneObject::Create("UI Root");
    SceneObject* root = rootOwner.get();
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    // Constrained scaling with a fixed height keeps the layout 1280 units high on every screen: on
    // a display of 2560 pixels one unit covers two. Only the visible width changes with the
    // screen's shape.
    uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
    uiRoot->manualHeight = kScreenHeight;
    root->AddComponent<engine::UIPanel>();

    // First, so the screens' helpers find the director when they are created.
    SceneObject* directorObject = PT::AddChild(root, "ScreenDirector");
    auto* director = directorObject->AddComponent<ScreenDirectorWithTweener>();
    ScreenFader* fader = AddFader(directorObject);
    director->screenFader = fader;

    Screens screens;
    screens.title = BuildTitle(root);
    screens.menu = BuildMenu(root);
    screens.settings = BuildSettings(root, director);
    // The result screen listens from the start; its panel is the screen the director shows.
    ScoreController* score = ScoreController::Create(root);
    screens.result = score->m_resultPanel->gameObject();
    SceneObject* setup = GameSetupController::Create(root);
    // The back buttons of settings, result and set-up all end in the director's OnClickBackButton,
    // so none of them names a target itself. The menu is given here as the director's home screen.
    director->homeScreen = screens.menu;
    engine::UIEventDelegate::Add(
        score->m_closeButton->onClick,
        engine::UIEventDelegate(director, &ScreenDirectorWithTweener::OnClickBackButton));
    engine::UIEventDelegate::Add(
        setup->Find(GameSetupController::BackButtonName)->GetComponent<engine::UIButton>()->onClick,
        engine::UIEventDelegate(director, &ScreenDirectorWithTweener::OnClickBackButton));
    // The action table outlives the scene, so each build overwrites the entry with one that points
    // at the new scene's objects. The references to the two screens are tested at the press, and
    // if one is empty the button does nothing.
    MainPanelController::SetMenuAction(
        MainPanelController::Play,
        [director, setup = engine::Ref<SceneObject>(setup), menu = engine::Ref<SceneObject>(screens.menu)] {
            if (director && setup && menu) director->Redirect(menu.get(), setup.get());
        });

    // Added only now because it needs both ends of the switch, and the menu did not exist while
    // the title was being built.
    auto* helper = screens.title->AddComponent<ScreenDirectorHelper>();
    helper->fromScreens = {screens.title};
    helper->toScreens = {screens.menu};
    MainPanelController::SetMenuAction(MainPanelController::Settings,
                                       [director, settings = engine::Ref<SceneObject>(screens.settings),
                                        menu = engine::Ref<SceneObject>(screens.menu)] {
                                           if (director && settings && menu)
                                               director->Redirect(menu.get(), settings.get());
                                       });
    MainPanelController::SetMenuAction(MainPanelController::Events,
                                       [] { PopupManager::Instance()->Queue<EventPopup>(); });
    // Run after the standard actions are installed, so a builder that sets an action under the
    // same name wins. Each gets the root to attach to, the director and the menu, but not the
    // title or the settings.
    for (const auto& [name, build] : screenBuilders()) build(root, director, screens.menu);

    // The scene's controller comes last, when every screen it refers to has been created,
    // including those of the added builders.
    auto* scene = root->AddComponent<MainSceneController>();
    scene->launchObjectA = screens.title;
    scene->returnObjectA = screens.menu;
    scene->mainPanel = screens.menu;
    scene->resultPanel = screens.result;
    scene->screenDirector = director;
    scene->screenFader = fader;
    // Passing the ownership on does not move the object itself, so the pointers handed to the
    // controllers above stay valid.
    return rootOwner;
}

}  // namespace

// A second builder under the same name replaces the first, and an empty one removes the entry.
// Neither changes a scene that is already built; it takes effect at the next build.
void MainScene::AddScreens(const std::string& name, ScreenBuilder builder) {
    if (builder)
        screenBuilders()[name] = std::move(builder);
    else
        screenBuilders().erase(name);
}

namespace {

// Runs for each load of the scene and creates everything anew. The roots with the managers are
// added ahead of the interface, so keep the interface last when adding another. Every root is
// handed over to the scene, which owns it from then on.
void Build(engine::Scene& scene) {
    auto loader = SceneObject::Create("StaticManagerLoader");
    loader->AddComponent<StaticManagerLoader>();
    scene.AddRoot(std::move(loader));
    auto push = SceneObject::Create("JPushController");
    push->AddComponent<JPushController>();
    scene.AddRoot(std::move(push));
    auto bundles = SceneObject::Create("BundleManagers");
    bundles->AddComponent<LangManager>();
    bundles->AddComponent<DLCManager>();
    scene.AddRoot(std::move(bundles));
    scene.AddRoot(BuildInterface());
}

}  // namespace

// Call this before the main scene is loaded. It only registers: the popups' templates go in first
// and the scene's builder last, so by the time the scene can be built the templates its buttons
// and controllers ask for are known.
void MainScene::Register() {
    PopupTemplates::RegisterAll();
    ContentPopups::RegisterAll();
    RetryRequestPopup::RegisterTemplate();
    EventPopup::RegisterTemplate();
    // The result screen's popups after a game.
    LevelUpPopup::RegisterTemplate();
    CoinBonusPopup::RegisterTemplate();
    MovieBonusPopup::RegisterTemplate();
    LineStickerPopup::RegisterTemplate();
    CaptureAnimePopup::RegisterTemplate();
    // The way back from a game, and from a request given up, passes through the loading scene.
    LoadingScene::Register();
    TutorialMainPopup::RegisterTemplate();
    engine::Engine::Get().scenes().RegisterScene(kName, Build);
}

}  // namespace hexfeast
