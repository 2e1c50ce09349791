/*
 * Popup templates are object trees built in code. RegisterAll files one builder per popup class
 * under the path the popup manager loads from, and a builder runs when its template is built, not
 * when it is registered. A builder puts the popup component on the root first, then the visible
 * parts, and then a tween preset that refers to the panel and the board made before it. The public
 * helpers make the common parts, and they name the child objects, which other code finds by path,
 * so a renamed child breaks those lookups.
 */
#include "frame/ui/PopupTemplates.h"

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventDelegate.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "frame/ui/BoardDrag.h"
#include "frame/ui/ButtonEffectSetter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/DebugPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "frame/ui/NotificationPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/QuitPopup.h"
#include "frame/ui/TestDialogs.h"
#include "frame/ui/TouchBlockerPopup.h"
#include "frame/ui/TweenComponents.h"
#include "frame/ui/WelcomePopup.h"
#include "frame/ui/YesNoPopup.h"

namespace hexfeast {

using engine::Color;
using engine::SceneObject;

namespace {

const Color kInk = PopupTemplates::kInk;
const Color kWhite = Color::White();
constexpr int kScreenCover = 4000;  // wider and taller than any screen in interface units

template <typename T>
T* AddPopup(SceneObject* root) {
    // First on the root, so its creation hook hides the copy before the other parts wake.
    return root->AddComponent<T>();
}

// The path has to match the one popups are loaded by, "Prefabs/Popup/" plus the class name; under
// any other name the template would not be found.
void Register(const std::string& className, engine::Prefab::Builder builder) {
    engine::Resources::RegisterPrefab(std::string(PopupManager::PopupTemplatePath) + className,
                                      std::move(builder));
}

std::unique_ptr<SceneObject> ClassicTemplate() {
    auto root = SceneObject::Create(ClassicPopup::ClassName);
    ClassicPopup* popup = AddPopup<ClassicPopup>(root.get());
    // This board has no button, so a click on the background is the way for the player to close
    // it.
    popup->m_closeOnBgClick = true;
    PopupTemplates::AddBackground(root.get());
    SceneObject* board = PopupTemplates::AddBoard(root.get(), 560, 320);
    PopupTemplates::AddTouchBlocker(root.get());
    PopupTemplates::AddDialogPanelAndPreset(root.get(), board);
    return root;
}

std::unique_ptr<SceneObject> WelcomeTemplate() {
    auto root = SceneObject::Create(WelcomePopup::ClassName);
    WelcomePopup* popup = AddPopup<WelcomePopup>(root.get());
    PopupTemplates::AddBackground(root.get());
    SceneObject* board = PopupTemplates::AddBoard(root.get(), 600, 420);
    SceneObject* marker = PopupTemplates::AddChild(board, "Bounce", 0.f, 130.f);
    PopupTemplates::AddSprite(marker, "icon_star", 96, 96, 3, kWhite);
    popup->m_bounceTarget = marker;
    popup->m_firstLabel = PopupTemplates::AddLabel(board, "FirstLabel", "Welcome!", 36, 520, 80, 4, kInk);
    PopupTemplates::Localize(popup->m_firstLabel.get(), "txt_welcome");
    // The second label sits under an object of its own, so the pair can be moved as one below the
    // first text.
    SceneObject* second = PopupTemplates::AddChild(board, "Second", 0.f, -90.f);
    popup->m_secondLabel =
        PopupTemplates::AddLabel(second, "SecondLabel", "Let's play", 32, 520, 80, 4, kInk);
    PopupTemplates::Localize(popup->m_secondLabel.get(), "txt_lets_play");
    // A tap anywhere goes on to the second text, and once that shows, lets the popup close.
    auto step = engine::Callback<>::Function(popup, [popup, started = false, closing = false]() mutable {
        // The stage is read from the label itself, not from `started`. A tap that comes after
        // GoToPart2 but before the second label is active therefore does nothing, and does not
        // close the popup early. `closing` keeps a later run of this closure from calling
        // WaitToDestroy again.
        engine::UILabel* secondLabel = popup->m_secondLabel.get();
        if (secondLabel && secondLabel->gameObject()->activeSelf()) {
            if (!closing) popup->WaitToDestroy();
            closing = true;
        } else if (!started) {
            popup->GoToPart2();
            started = true;
        }
    });
    // Both are wired because the board takes its own touches: a tap on it would not reach the
    // background. AddBackground and AddBoard already give them colliders, and the check avoids
    // adding a second one.
    for (SceneObject* target : {root->Find("BgCollider"), board}) {
        if (!target) continue;
        if (!target->GetComponent<engine::UIBoxCollider>()) target->AddComponent<engine::UIBoxCollider>();
        target->AddComponent<engine::UIButton>();
        PopupTemplates::WireClick(target, step);
    }
    PopupTemplates::AddDialogPanelAndPreset(root.get(), board);
    return root;
}

// A small board in the middle with the text "Content" straight under the root.
std::unique_ptr<SceneObject> CardTemplate(std::unique_ptr<SceneObject> root, int width, int height,
                                          int fontSize, bool mascot) {
    // At alpha 0 the background cannot be seen, but its collider still covers the screen and
    // catches touches.
    PopupTemplates::AddBackground(root.get(), mascot ? 0.35f : 0.f);
    SceneObject* card = PopupTemplates::AddChild(root.get(), "Card");
    PopupTemplates::AddSprite(card, "round", width, height, 1, Color{0.15f, 0.12f, 0.10f, 0.85f});
    if (mascot) {
        // Centred on the card's upper edge: for a card 90 high the centre is at y = 45, and the
        // picture, 132 high, spans -21 to 111. Depth 2 draws it over the card.
        SceneObject* face =
            PopupTemplates::AddChild(root.get(), "Mascot", 0.f, static_cast<float>(height) * 0.5f);
        PopupTemplates::AddSprite(face, "mascot_1", 120, 132, 2, kWhite);
    }
    // A child of the root and not of the card, so its path is just "Content", and the opening and
    // closing scale of the card leaves the text at full size.
    engine::UILabel* label =
        PopupTemplates::AddLabel(root.get(), "Content", "", fontSize, width - 40, height - 20, 3, kWhite);
    // Text that grows and shrinks at its end, like the dots after "Loading", would shift sideways
    // if it were centred.
    label->alignment = engine::HorizontalAlign::Left;
    PopupTemplates::AddDialogPanelAndPreset(root.get(), card);
    return root;
}

// There is no background or blocker here: the board's collider is the only one, so touches beside
// the toast still reach what lies under it.
std::unique_ptr<SceneObject> ToastTemplate() {
    auto root = SceneObject::Create(NotificationPopup::ClassName);
    AddPopup<NotificationPopup>(root.get());
    auto* panel = root->AddComponent<engine::UIPanel>();
    SceneObject* board = PopupTemplates::AddChild(root.get(), "Board");
    PopupTemplates::AddSprite(board, "round", 640, 120, 1, Color{0.18f, 0.16f, 0.22f, 0.92f});
    board->AddComponent<engine::UIBoxCollider>();
    PopupTemplates::AddLabel(board, "Content", "", 28, 600, 100, 2, kWhite);
    // Slides 150 units in from where the toast places itself, and back out.
    auto* preset = root->AddComponent<TweenComponents>();
    preset->moveTo = {0.f, -150.f, 0.f};
    preset->duration = 0.3f;
    preset->ease = engine::Ease::OutQuad;
    preset->haveFadeOutTween = true;
    preset->fadeOutMoveTo = {0.f, 150.f, 0.f};
    preset->fadeOutIsRelative = true;
    preset->fadeOutDuration = 0.3f;
    // Fading the panel fades the board and its text together, in the same 0.3 s as the slide out.
    preset->fadeOutAlphaTarget = engine::AlphaTargetRef(panel);
    preset->fadeOutAlphaDuration = 0.3f;
    return root;
}

// A test dialog of the popup tester: a card with its class name, faded in and out in 0.1 s.
template <typename T>
std::unique_ptr<SceneObject> TestDialogTemplate(const char* sprite, Color edge) {
    // The card is the one part with a collider, so the screen around a test dialog stays
    // touchable.
    std::unique_ptr<SceneObject> root = SceneObject::Create(T::ClassName);
    AddPopup<T>(root.get());
    auto* panel = root->AddComponent<engine::UIPanel>();
    SceneObject* card = PopupTemplates::AddChild(root.get(), "Card");
    PopupTemplates::AddSprite(card, sprite, 420, 200, 1, kWhite);
    card->AddComponent<engine::UIBoxCollider>();
    engine::UILabel* label = PopupTemplates::AddLabel(card, "Content", T::ClassName, 40, 380, 80, 2, kWhite);
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, edge, 2);
    label->gameObject()->transform().setLocalPosition({0.f, 4.f, 0.f});  // on the face, above the edge
    auto* preset = root->AddComponent<TweenComponents>();
    // Shorter than the tester's default pause of 0.2 s, so a fade can end before the next step.
    preset->duration = 0.1f;
    preset->alphaTarget = engine::AlphaTargetRef(panel);
    preset->alphaDuration = 0.1f;
    preset->haveFadeOutTween = true;
    preset->fadeOutDuration = 0.1f;
    preset->fadeOutAlphaTarget = engine::AlphaTargetRef(panel);
    preset->fadeOutAlphaDuration = 0.1f;
    return root;
}

// A plain widget has a size but draws nothing, so the cover is invisible while its collider spans
// the screen. No tween preset is added, as there is nothing to fade.
std::unique_ptr<SceneObject> BlockerTemplate() {
    auto root = SceneObject::Create(TouchBlockerPopup::ClassName);
    AddPopup<TouchBlockerPopup>(root.get());
    root->AddComponent<engine::UIPanel>();
    SceneObject* cover = PopupTemplates::AddChild(root.get(), "Blocker");
    auto* widget = cover->AddComponent<engine::UIWidget>();
    widget->SetDimensions(kScreenCover, kScreenCover);
    cover->AddComponent<engine::UIBoxCollider>();
    return root;
}

}  // namespace

// Loaded at the first call and shared by every sprite made through AddSprite.
const engine::UIAtlasPtr& PopupTemplates::Atlas() {
    static engine::UIAtlasPtr atlas = engine::UIAtlas::Load("Atlas/Interface");
    return atlas;
}

// The sprite goes on the given object itself. To place it apart from its parent, make a child with
// AddChild first, as AddBackground does.
engine::UISprite* PopupTemplates::AddSprite(SceneObject* object, const std::string& sprite, int width,
                                            int height, int depth, Color color) {
    auto* s = object->AddComponent<engine::UISprite>();
    s->atlas = Atlas();
    s->spriteName = sprite;
    s->SetDimensions(width, height);
    s->setDepth(depth);
    s->setColor(color);
    return s;
}

engine::UILabel* PopupTemplates::AddLabel(SceneObject* parent, const std::string& name,
                                          const std::string& text, int fontSize, int width, int height,
                                          int depth, Color color) {
    // With an empty name the label goes on the parent itself, and moving the label would then move
    // the parent. Otherwise it gets a child at the parent's centre, which callers shift
    // afterwards.
    SceneObject* o = name.empty() ? parent : AddChild(parent, name);
    auto* label = o->AddComponent<engine::UILabel>();
    // The box keeps the size given and the text has to fit it, so a long translation cannot widen
    // the label over its neighbours.
    label->setOverflow(engine::UILabel::Overflow::ClampContent);
    label->SetDimensions(width, height);
    label->setFontSize(fontSize);
    label->setDepth(depth);
    label->setColor(color);
    label->setText(text);
    return label;
}

// The parent owns the child; the pointer returned is only for further set-up. The position is
// relative to the parent.
SceneObject* PopupTemplates::AddChild(SceneObject* parent, const std::string& name, float x, float y) {
    SceneObject* child = parent->AddChild(SceneObject::Create(name));
    child->transform().setLocalPosition({x, y, 0.f});
    return child;
}

// Depth 0 keeps it under the board and the cards, which are at depth 1. The name matters: the
// welcome template finds this object by it.
SceneObject* PopupTemplates::AddBackground(SceneObject* root, float alpha) {
    SceneObject* bg = AddChild(root, "BgCollider");
    AddSprite(bg, "white", kScreenCover, kScreenCover, 0, Color{0.f, 0.f, 0.f, alpha});
    bg->AddComponent<engine::UIBoxCollider>();
    return bg;
}

SceneObject* PopupTemplates::AddBoard(SceneObject* root, int width, int height) {
    SceneObject* board = AddChild(root, "Board");
    AddSprite(board, "popup_frame", width, height, 1, kWhite);
    // The board takes its own touches, so they never reach the background.
    board->AddComponent<engine::UIBoxCollider>();
    board->AddComponent<BoardDrag>();
    // The text box leaves margins and room for buttons underneath. On a board of 560 by 320 it is
    // 500 by 170 and, raised by 40, spans y = -45 to 125, while the board goes down to -160. A
    // board has to be taller than 150, or the box has no height left.
    AddLabel(board, "Content", "", 30, width - 60, height - 150, 2, kInk)
        ->gameObject()
        ->transform()
        .setLocalPosition({0.f, 40.f, 0.f});
    return board;
}

SceneObject* PopupTemplates::AddButton(SceneObject* board, const std::string& name, float x, float y,
                                       const std::string& text, ButtonStyle style) {
    struct Look {
        const char* sprite;
        const char* pressed;
        Color edge;  // the caption's outline: the button's own darkest hue
    };
    // Indexed by the numeric value of ButtonStyle with no range check, so the rows must follow the
    // order of the enumerators and each new style needs a row.
    static const Look kLooks[] = {
        {"button_primary", "button_primary_pressed", Color::FromBytes(127, 55, 0)},
        {"button_secondary", "button_secondary_pressed", Color::FromBytes(15, 58, 125)},
        {"button_warning", "button_warning_pressed", Color::FromBytes(110, 13, 24)},
    };
    const Look& look = kLooks[static_cast<int>(style)];
    SceneObject* button = AddChild(board, name, x, y);
    // Tagged so that the button decoration finds it.
    button->setTag(ButtonEffectSetter::ButtonTag);
    AddSprite(button, look.sprite, 220, 88, 3, kWhite);
    button->AddComponent<engine::UIBoxCollider>();
    auto* ui = button->AddComponent<engine::UIButton>();
    // The same name as the sprite drawn at first, so that the button returns to its look when
    // released.
    ui->normalSprite = look.sprite;
    ui->pressedSprite = look.pressed;
    ui->pressedColor = Color{0.92f, 0.92f, 0.92f, 1.f};  // the flattened edge shows the press
    // The child's name is part of paths such as "Board/YesButton/Label", through which captions
    // are changed later.
    engine::UILabel* caption = AddLabel(button, "Label", text, 32, 196, 60, 4, kWhite);
    caption->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    caption->setEffect(engine::UILabel::Effect::Outline, look.edge, 2);
    // The face sits above the darker bottom edge.
    caption->gameObject()->transform().setLocalPosition({0.f, 4.f, 0.f});
    return button;
}

engine::UIToggle* PopupTemplates::AddCheckBox(SceneObject* board, float x, float y, const std::string& text,
                                              const std::string& key) {
    SceneObject* box = AddChild(board, "CheckBox", x, y);
    AddSprite(box, "checkbox_off", 64, 64, 3, Color::White());
    box->AddComponent<engine::UIBoxCollider>();
    auto* toggle = box->AddComponent<engine::UIToggle>();
    // The tick is a separate sprite one depth above the empty box, so the toggle can show or hide
    // it while the box stays.
    toggle->activeSprite = AddSprite(AddChild(box, "Tick"), "checkbox_on", 64, 64, 4, Color::White());
    auto* label = AddLabel(board, "CheckBoxLabel", text, 26, 380, 60, 3, kInk);
    // Places the text just right of the box. The label is 380 wide, so a centre at x + 230 puts
    // its left edge at x + 40, 8 units from the box, whose right edge is at x + 32. It has no
    // collider, so only the box itself takes the tap.
    label->gameObject()->transform().setLocalPosition({x + 230.f, y, 0.f});
    Localize(label, key);
    return toggle;
}

SceneObject* PopupTemplates::AddCloseButton(SceneObject* parent, const std::string& name, float x, float y) {
    SceneObject* button = AddChild(parent, name, x, y);
    button->setTag(ButtonEffectSetter::ButtonTag);
    // Depth 5 is above the captions of ordinary buttons (4). There is no pressed sprite, so the
    // darker tint alone shows the press.
    AddSprite(button, "button_close", 84, 84, 5, kWhite);
    button->AddComponent<engine::UIBoxCollider>();
    button->AddComponent<engine::UIButton>()->pressedColor = Color{0.85f, 0.85f, 0.85f, 1.f};
    return button;
}

// The same invisible cover as in the blocker template, here as one part of a dialog. It is a bare
// widget with a collider, so nothing on the screen shows it.
SceneObject* PopupTemplates::AddTouchBlocker(SceneObject* root) {
    SceneObject* blocker = AddChild(root, "TouchBlocker");
    auto* widget = blocker->AddComponent<engine::UIWidget>();
    widget->SetDimensions(kScreenCover, kScreenCover);
    blocker->AddComponent<engine::UIBoxCollider>();
    return blocker;
}

// Call it after the board exists, since the preset keeps a pointer to it. The whole panel fades
// but only the board is scaled, so a background cover keeps its size. A board 560 wide opens from
// 392 (0.7) in 0.25 s and closes towards 476 (0.85) in 0.2 s. The fade and the scale have equal
// durations, so neither outlasts the other.
TweenComponents* PopupTemplates::AddDialogPanelAndPreset(SceneObject* root, SceneObject* board) {
    auto* panel = root->GetComponent<engine::UIPanel>();
    // A root that already has a panel keeps it, so the fades act on the one its parts are drawn
    // in.
    if (!panel) panel = root->AddComponent<engine::UIPanel>();
    auto* preset = root->AddComponent<TweenComponents>();
    preset->duration = 0.25f;
    preset->alphaTarget = engine::AlphaTargetRef(panel);
    preset->alphaFrom = 0.f;
    preset->alphaDuration = 0.25f;
    preset->scaleTarget = board;
    preset->scaleFrom = {0.7f, 0.7f, 1.f};
    preset->scaleDuration = 0.25f;
    preset->haveFadeOutTween = true;
    preset->fadeOutDuration = 0.2f;
    preset->fadeOutAlphaTarget = engine::AlphaTargetRef(panel);
    preset->fadeOutAlphaDuration = 0.2f;
    preset->fadeOutScaleTarget = board;
    preset->fadeOutScaleTo = {0.85f, 0.85f, 1.f};
    preset->fadeOutScaleDuration = 0.2f;
    return preset;
}

// The object must already have a UIButton, as those from AddButton and AddCloseButton do; there is
// no check. The click is added to the button's list and does not replace what was wired before.
void PopupTemplates::WireClick(SceneObject* button, engine::Callback<> click) {
    engine::UIEventDelegate::Add(button->GetComponent<engine::UIButton>()->onClick,
                                 engine::UIEventDelegate(click));
}

// Set the label's text before calling this, because the current text becomes the fallback for a
// key that is not in the dictionary. A second call reuses the component and replaces both key and
// fallback.
void PopupTemplates::Localize(engine::UILabel* label, const std::string& key) {
    if (!label) return;
    auto* localize = label->GetComponent<engine::UILocalize>();
    if (!localize) localize = label->gameObject()->AddComponent<engine::UILocalize>();
    localize->key = key;
    localize->keyNotFoundText = label->text();
}

// A path that leads nowhere, or to an object without a label, is passed over silently.
void PopupTemplates::Localize(SceneObject* root, const std::string& labelPath, const std::string& key) {
    if (SceneObject* o = root->Find(labelPath)) Localize(o->GetComponent<engine::UILabel>(), key);
}

// For text set by code: with the localising component gone, a language update can no longer
// overwrite it. It is destroyed at once and not at the end of the frame, so it gets no further
// chance to run. A label without one is left as it is.
void PopupTemplates::KeepText(engine::UILabel* label) {
    if (!label) return;
    if (auto* localize = label->GetComponent<engine::UILocalize>()) engine::DestroyImmediate(localize);
}

// Has to run before any of these popups is loaded by name.
void PopupTemplates::RegisterAll() {
    Register(ClassicPopup::ClassName, ClassicTemplate);
    Register(ConfirmPopup::ClassName, PopupTemplates::Confirm<ConfirmPopup>);
    Register(YesNoPopup::ClassName, PopupTemplates::YesNo<YesNoPopup>);
    Register(QuitPopup::ClassName, [] {
        auto root = PopupTemplates::YesNo<QuitPopup>();
        // The texts are written before the Localize calls below, which save them as fallbacks: if
        // "txt_quit" is missing, the button still reads "Quit". The lookups here are unchecked, so
        // these paths must exist in the yes/no layout.
        root->Find("Board/Content")->GetComponent<engine::UILabel>()->setText("Quit the game?");
        root->Find("Board/YesButton/Label")->GetComponent<engine::UILabel>()->setText("Quit");
        root->Find("Board/NoButton/Label")->GetComponent<engine::UILabel>()->setText("Stay");
        PopupTemplates::Localize(root.get(), "Board/Content", "txt_quit_game");
        PopupTemplates::Localize(root.get(), "Board/YesButton/Label", "txt_quit");
        PopupTemplates::Localize(root.get(), "Board/NoButton/Label", "txt_stay");
        return root;
    });
    Register(WelcomePopup::ClassName, WelcomeTemplate);
    Register(NotificationPopup::ClassName, ToastTemplate);
    Register(LoadingPopup::ClassName, [] {
        auto root = SceneObject::Create(LoadingPopup::ClassName);
        // The popup component goes on before CardTemplate, which then adds the other parts to a
        // root that already has it.
        AddPopup<LoadingPopup>(root.get());
        return CardTemplate(std::move(root), 300, 90, 32, false);
    });
    Register(MascotLoadingPopup::ClassName, [] {
        auto root = SceneObject::Create(MascotLoadingPopup::ClassName);
        AddPopup<MascotLoadingPopup>(root.get());
        // The same card as the plain loading popup; the flag adds the mascot and dims the
        // background.
        return CardTemplate(std::move(root), 300, 90, 32, true);
    });
    Register(TouchBlockerPopup::ClassName, BlockerTemplate);
    Register(TestDialog1::ClassName,
             [] { return TestDialogTemplate<TestDialog1>("button_primary", Color::FromBytes(127, 55, 0)); });
    Register(TestDialog2::ClassName, [] {
        return TestDialogTemplate<TestDialog2>("button_secondary", Color::FromBytes(15, 58, 125));
    });
    Register(DebugPopup::ClassName, [] {
        auto root = SceneObject::Create(DebugPopup::ClassName);
        AddPopup<DebugPopup>(root.get());
        // A larger card with smaller type for longer text: the label's box is 580 by 280.
        return CardTemplate(std::move(root), 620, 300, 22, false);
    });
}

}  // namespace hexfeast
