/*
 * Builds the demo scene in code as one tree of objects. Small helpers make a child, add one widget
 * and return a borrowed pointer, while the tree is owned from the root down and Build hands that
 * root to the scene. The widgets report to a DemoController on the root, which writes into the
 * labels it was given. Callbacks and labels are therefore joined up before the toggle and the
 * slider get their first values.
 */
#include "app/DemoScene.h"

#include <memory>
#include <string>

#include "app/DemoController.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIButtonScale.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

namespace hexfeast {

namespace {

using engine::Rect;
using engine::SceneObject;
using engine::Vec3;

// The centre of a screen rect in interface units (the root makes one unit one logical pixel).
Vec3 Centre(const Rect& r) {
    // Screen rects count from the top left with y down, interface units from the middle of the 720
    // x 1280 screen with y up, hence the halves 360 and 640 and the flipped y. The centre of
    // kButton is (360, 450), which becomes (0, 190).
    return {r.center().x - 360.f, 640.f - r.center().y, 0.f};
}

// The parent takes ownership of the new object, so the returned pointer must not be deleted. The
// position is relative to the parent, not to the screen.
SceneObject* Child(SceneObject* parent, const std::string& name, Vec3 localPosition = {}) {
    SceneObject* o = parent->AddChild(SceneObject::Create(name));
    o->transform().setLocalPosition(localPosition);
    return o;
}

engine::UILabel* Label(SceneObject* parent, const std::string& name, Vec3 at, const std::string& text,
                       int size, engine::Color color = engine::Color::White()) {
    auto* l = Child(parent, name, at)->AddComponent<engine::UILabel>();
    l->setFontSize(size);
    l->setText(text);
    l->setColor(color);
    // Higher than the depth of the sprites built here, which goes up to 4 for the slider's thumb,
    // so text lies over the pictures of its panel.
    l->setDepth(10);
    return l;
}

const engine::Color kInk = engine::Color::FromBytes(122, 69, 38);

// A sprite of an atlas ("Atlas/Interface" unless named) on a new child of that name.
engine::UISprite* Sprite(SceneObject* parent, const std::string& name, Vec3 at, int w, int h, int depth,
                         const std::string& sprite, const char* atlas = "Atlas/Interface") {
    auto* s = Child(parent, name, at)->AddComponent<engine::UISprite>();
    s->atlas = engine::UIAtlas::Load(atlas);
    s->spriteName = sprite;
    s->SetDimensions(w, h);
    s->setDepth(depth);
    return s;
}

void AddScrollView(SceneObject* root) {
    const Rect r = DemoScene::kScrollView;
    SceneObject* viewObject = Child(root, "Scroll View", Centre(r));
    auto* panel = viewObject->AddComponent<engine::UIPanel>();
    panel->depth = 1;
    panel->clipping = engine::UIClipping::SoftClip;
    panel->clipSize = {r.width, r.height};
    auto* view = viewObject->AddComponent<engine::UIScrollView>();
    view->movement = engine::UIScrollView::Movement::Horizontal;
    // A backdrop behind the tiles, so drags between them move the list too.
    auto* back = Child(viewObject, "Backdrop")->AddComponent<engine::UIWidget>();
    back->SetDimensions(static_cast<int>(r.width), static_cast<int>(r.height));
    // The tiles have depth 0 and so lie in front of it.
    back->setDepth(-1);
    back->gameObject()->AddComponent<engine::UIBoxCollider>();
    back->gameObject()->AddComponent<engine::UIDragScrollView>();
    SceneObject* content = Child(viewObject, "Content");
    // Cream cards with the mascots and the icons.
    const char* pictures[] = {"mascot_1",  "mascot_2", "mascot_3",    "mascot_4",  "icon_heart",
                              "icon_coin", "icon_gem", "icon_ticket", "icon_star", "icon_medal_1"};
    for (int i = 0; i < 10; ++i) {
        // Tiles stand 200 apart, counted from the view's left edge: with a width of 600 the first
        // centre is at -300 + 100 = -200 and the last at 1600. Each is 180 wide, which leaves gaps
        // of 20, and three fill the view before it is dragged.
        auto* tile = Sprite(content, "tile_" + std::to_string(i),
                            {-r.width / 2 + 100.f + 200.f * i, 0.f, 0.f}, 180, 180, 0, "panel");
        tile->gameObject()->AddComponent<engine::UIBoxCollider>();
        tile->gameObject()->AddComponent<engine::UIDragScrollView>();
        // The first four names in pictures are the mascots, drawn taller than wide; the icons are
        // square. This 4 and the loop's 10 must follow the array when it changes.
        const bool mascot = i < 4;
        Sprite(tile->gameObject(), "Picture", {}, mascot ? 120 : 96, mascot ? 132 : 96, 1, pictures[i]);
    }
}

std::unique_ptr<SceneObject> Build() {
    auto rootOwner = SceneObject::Create("UI Root");
    SceneObject* root = rootOwner.get();
    auto* uiRoot = root->AddComponent<engine::UIRoot>();
    uiRoot->scalingStyle = engine::UIRoot::Scaling::Constrained;
    // With 1280 units to the screen's height one unit is one logical pixel, which Centre relies
    // on.
    uiRoot->manualHeight = 1280;
    root->AddComponent<engine::UIPanel>();
    // Sits on the root, so it lives as long as the widgets whose callbacks point to it.
    auto* controller = root->AddComponent<DemoController>();
    Sprite(root, "Backdrop", {}, 720, 1280, -10, "white")->setColor(engine::Color::FromBytes(255, 214, 174));

    auto* title = Label(root, "Title", Centre(DemoScene::kTitle), "Hexfeast [FFCC00]interface[-] demo", 44);
    title->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    title->setEffect(engine::UILabel::Effect::Outline, kInk, 3);
    Label(root, "Chinese", Centre(DemoScene::kChineseLabel), DemoScene::kChineseText, 48, kInk);

    for (int i = 0; i < 5; ++i) {
        const Rect row = DemoScene::kSpriteRow;
        // The row is split into five cells of 120 with a sprite in the middle of each: x runs
        // -240, -120, 0, 120, 240, and sprites 100 wide leave gaps of 20.
        Vec3 at{row.x - 360.f + 60.f + 120.f * i, 640.f - row.center().y, 0.f};
        const std::string jewel = "jewel_" + std::to_string(i);
        Sprite(root, jewel, at, 100, 100, 1, jewel, "Atlas/Board");
    }

    // The button and its counter.
    auto* button =
        Sprite(root, "button", Centre(DemoScene::kButton), static_cast<int>(DemoScene::kButton.width),
               static_cast<int>(DemoScene::kButton.height), 2, "button_primary");
    button->gameObject()->AddComponent<engine::UIBoxCollider>();
    auto* ui = button->gameObject()->AddComponent<engine::UIButton>();
    ui->normalSprite = "button_primary";
    ui->pressedSprite = "button_primary_pressed";
    ui->pressedColor = engine::Color(0.92f, 0.92f, 0.92f);
    ui->onClick.push_back(engine::Callback<>(controller, &DemoController::OnButtonClick));
    button->gameObject()->AddComponent<engine::UIButtonScale>();
    auto* caption = Label(button->gameObject(), "Caption", {0.f, 5.f, 0.f}, "Click me", 36);
    caption->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    caption->setEffect(engine::UILabel::Effect::Outline, engine::Color::FromBytes(127, 55, 0), 2);
    // The controller writes this label only at a click, so the text for zero is given here and has
    // to match its wording.
    controller->counterLabel = Label(root, "Counter", Centre(DemoScene::kButton) + Vec3{0.f, -80.f, 0.f},
                                     "Clicked 0 times", 30, kInk);

    // The toggle with its check mark and state label.
    const Vec3 toggleAt = Centre(DemoScene::kToggle);
    auto* box = Sprite(root, "checkbox", toggleAt, 80, 80, 2, "checkbox_off");
    box->gameObject()->AddComponent<engine::UIBoxCollider>();
    // As large as the box and one depth above it, so the checked picture covers the unchecked one.
    auto* check = Sprite(box->gameObject(), "check", {}, 80, 80, 3, "checkbox_on");
    auto* toggle = box->gameObject()->AddComponent<engine::UIToggle>();
    toggle->activeSprite = check;
    toggle->onChange.push_back(engine::Callback<>(controller, &DemoController::OnToggleChange));
    controller->toggleLabel = Label(root, "ToggleLabel", toggleAt + Vec3{200.f, 0.f, 0.f}, "", 34, kInk);
    // The label was made empty and relies on OnToggleChange for its text, so the value is set
    // last, once callback and label are in place.
    toggle->setValue(true);

    // The slider: bar, fill from the left edge, thumb and value label.
    const Rect sr = DemoScene::kSlider;
    auto* bar = Sprite(root, "slider_bar", Centre(sr), static_cast<int>(sr.width),
                       static_cast<int>(sr.height), 2, "slider_track");
    bar->gameObject()->AddComponent<engine::UIBoxCollider>();
    // Positions are relative to the bar's centre, so -sr.width / 2 = -200 is the left end of the
    // 400 wide bar.
    auto* fill = Sprite(bar->gameObject(), "slider_fill", {-sr.width / 2, 0.f, 0.f},
                        static_cast<int>(sr.width), static_cast<int>(sr.height), 3, "slider_fill");
    fill->setPivot(engine::UIPivot::Left);
    auto* thumb = Sprite(bar->gameObject(), "thumb", {}, 56, 56, 4, "slider_thumb");
    auto* slider = bar->gameObject()->AddComponent<engine::UISlider>();
    slider->foregroundWidget = fill;
    slider->backgroundWidget = bar;
    slider->thumb = thumb->gameObject();
    slider->onChange.push_back(engine::Callback<>(controller, &DemoController::OnSliderChange));
    controller->sliderLabel = Label(root, "SliderLabel", Centre(sr) + Vec3{0.f, 60.f, 0.f}, "", 30, kInk);
    // Set last for the same reason as the toggle's value; the half way point reads "Volume 50%".
    slider->setValue(0.5f);

    AddScrollView(root);
    Label(root, "ScrollHint", Centre(DemoScene::kScrollView) + Vec3{0.f, 130.f, 0.f}, "Drag the tiles", 28,
          kInk);
    return rootOwner;
}

}  // namespace

void DemoScene::Register() {
    // Build is called inside the callback, so each run of it makes a fresh tree whose click count
    // starts at 0.
    engine::Engine::Get().scenes().RegisterScene(kName, [](engine::Scene& scene) { scene.AddRoot(Build()); });
}

}  // namespace hexfeast
