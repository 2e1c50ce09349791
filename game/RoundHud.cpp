/*
 * Builds the whole in-round display in code and connects it to the round's controller. Build makes
 * the interface panel under the given root, hands the widgets to the components that drive them,
 * and returns a separate tree of skeletons drawn in the world. InGameUIController sits on the
 * panel and holds the references to both trees, including the lists of objects for the normal and
 * the fever look. The small helpers make outlined titles, signs and skeleton objects, and the
 * skeleton data is registered before anything loads it.
 */
#include "game/RoundHud.h"

#include <string>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "frame/ui/PopupTemplates.h"
#include "game/CircleSlider.h"
#include "game/ComboSpriteAnimate.h"
#include "game/EndGameFlashingEdgeAnimation.h"
#include "game/GOSpriteAnimate.h"
#include "game/InGameUIController.h"
#include "game/JewelController.h"
#include "game/JewelGamePrefabs.h"
#include "game/ReadySpriteAnimate.h"
#include "game/ScrollingPattern.h"
#include "game/TubeController.h"
#include "game/UVController.h"

namespace hexfeast {

namespace {

using PT = PopupTemplates;
using engine::Color;
using engine::SceneObject;

constexpr const char* kSkeletonRoot = JewelGamePrefabs::kSkeletonRoot;
const Color kCream = Color::FromBytes(255, 244, 226);
const Color kFeverPink = Color::FromBytes(255, 120, 150);
const Color kTitleInk = Color::FromBytes(92, 44, 8);

// Makes a positioned object with an outlined label and returns the label, not the object. The
// label box is 24 units taller than the font size, and its depth is 6 unless the caller changes
// it. The outline is 4 thick from size 60 up and 2 below that: the sign words at 110 get 4, the
// score at 58 gets 2.
engine::UILabel* Title(SceneObject* parent, const char* name, const std::string& text, int size, float x,
                       float y, int width, Color color = Color::White(), Color outline = kTitleInk) {
    SceneObject* o = PT::AddChild(parent, name, x, y);
    engine::UILabel* label = PT::AddLabel(o, "Text", text, size, width, size + 24, 6, color);
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, outline, size >= 60 ? 4 : 2);
    return label;
}

// A sign in the middle of the screen: a ribbon with a big word on it.
SceneObject* Sign(SceneObject* parent, const char* name, const char* text, const char* key, Color ribbon) {
    // Build looks the word up by the name "Word" to attach its animation, so the name here must
    // stay in step with those Find calls.
    SceneObject* sign = PT::AddChild(parent, name, 0.f, 40.f);
    PT::AddSprite(sign, "round", 560, 190, 20, ribbon);
    engine::UILabel* word = Title(sign, "Word", text, 110, 0.f, 0.f, 540);
    // The ribbon lies at depth 20, so the word has to leave Title's default depth of 6 or it would
    // be hidden behind it.
    word->setDepth(21);
    PT::Localize(word, key);
    return sign;
}

// Sets no animation, so a caller that wants one from the start must name it. The parent owns the
// object; the returned component is borrowed.
engine::SkeletonAnimation* Skeleton(SceneObject* parent, const char* name, const char* data, float x, float y,
                                    int order) {
    SceneObject* o = parent->AddChild(SceneObject::Create(name));
    o->transform().setLocalPosition({x, y, 0.f});
    auto* s = o->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData(engine::SkeletonData::Load(std::string(kSkeletonRoot) + data));
    s->sortingOrder = order;
    return s;
}

}  // namespace

// The names registered here are the ones Build passes to Skeleton, without the root path. The two
// platform looks each name a picture of their own, while the other entries give just a name and a
// length.
void RoundHud::RegisterSkeletons() {
    using P = JewelGamePrefabs;
    // The platform under the board (drawn below the jewels) and the lights over the scene.
    P::RegisterSkeleton("round_platform", "Board/platform_normal", 660.f, 660.f,
                        {{"platform_normal", 1.f, "Board/platform_normal"},
                         {"platform_fever", 1.f, "Board/platform_fever"},
                         {"baseLit_ch1_on", 1.f},
                         {"baseLit_ch2_on", 1.f},
                         {"baseLit_ch3_on", 1.f},
                         {"baseLit_ch1_off", 1.f},
                         {"baseLit_ch2_off", 1.f},
                         {"baseLit_ch3_off", 1.f}});
    P::RegisterSkeleton("round_fever_lights", "Board/fever_lights", 720.f, 720.f,
                        {{"lit_on", 1.f}, {"lit_color", 1.f}, {"lit_trans", 1.f}, {"lit_off", 1.f}});
    P::RegisterSkeleton("round_top_lights", "Board/top_lights", 700.f, 70.f,
                        {{"lit_on", 1.f}, {"top_menu_glitterStars", 1.f}, {"top_menu_smallLit", 1.f}});
    P::RegisterSkeleton("round_fever_burst", "Board/burst_bomb", 720.f, 720.f, {{"ani", 1.f}});
}

// The panel belongs to uiRoot, but the scenery belongs to the caller through the returned pointer.
// The controller is passed on to the components without a check, so it has to be a real one.
std::unique_ptr<SceneObject> RoundHud::Build(SceneObject* uiRoot, JewelController* controller) {
    RegisterSkeletons();
    SceneObject* hud = uiRoot->AddChild(SceneObject::Create(kPanelName));
    hud->setLayer(5);
    hud->AddComponent<engine::UIPanel>()->depth = 20;
    // Added before the widgets exist, because the steps below fill in its fields one by one as
    // they build.
    auto* ui = hud->AddComponent<InGameUIController>();

    // --- Top bar: timer ring, score and coins, pause button -------------------------------------
    SceneObject* top = PT::AddChild(hud, "TopBar", 0.f, 548.f);
    // A plain fill behind the sliced bar, so nothing shows through where its slices meet.
    PT::AddSprite(PT::AddChild(top, "Backing"), "white", 660, 130, 0, kCream);
    // The normal and fever bars have the same size, place and depth, so just one of them may be
    // active at a time. The combo plates and the tube frames below are paired in the same way,
    // each with the fever one switched off at the start.
    SceneObject* barNormal = PT::AddChild(top, "BarNormal");
    PT::AddSprite(barNormal, "panel", 700, 170, 1, kCream);
    SceneObject* barFever = PT::AddChild(top, "BarFever");
    PT::AddSprite(barFever, "panel", 700, 170, 1, kFeverPink);
    barFever->SetActive(false);

    SceneObject* ring = PT::AddChild(top, "TimerRing", -262.f, 0.f);
    PT::AddSprite(ring, "timer_ring", 140, 140, 3, Color::White());
    auto* fill = PT::AddSprite(PT::AddChild(ring, "Fill"), "timer_ring_fill", 140, 140, 4, Color::White());
    fill->type = engine::UISprite::Type::Filled;
    fill->fillOrigin = engine::FillOrigin::Top;
    SceneObject* needle = PT::AddChild(ring, "Needle");
    // The knob sits 58 units above the needle's centre, so turning the needle carries it round a
    // circle: a quarter turn clockwise puts it 58 units to the right. With its own radius of 11 it
    // reaches 69, just inside the ring's radius of 70.
    auto* knob = PT::AddSprite(PT::AddChild(needle, "Knob", 0.f, 58.f), "circle", 22, 22, 6, kTitleInk);
    (void)knob;
    // The needle itself is a fully transparent 2 by 2 sprite, there to give the slider a widget to
    // hold. The visible part is the knob, its child.
    auto* needleWidget = PT::AddSprite(needle, "white", 2, 2, 5, Color{1.f, 1.f, 1.f, 0.f});
    engine::UILabel* time = Title(ring, "Seconds", "60", 44, 0.f, 0.f, 120);
    auto* slider = ring->AddComponent<CircleSlider>();
    // The slider works on the parts made above, so it is filled in after them.
    slider->m_jewelController = controller;
    slider->m_fillSprite = fill;
    slider->m_needleSprite = needleWidget;
    slider->m_timeLabel = time;

    engine::UILabel* scoreCaption =
        Title(top, "ScoreCaption", "SCORE", 24, 10.f, 48.f, 300, kTitleInk, kCream);
    PT::Localize(scoreCaption, "txt_score");
    ui->m_scoreLabel = Title(top, "Score", "0", 58, 10.f, 4.f, 340, Color::FromBytes(255, 150, 40));
    // Icon and count are placed relative to this row, so moving the row moves both: the icon at
    // -70 lands at -60 within the bar, the count at 30 lands at 40.
    SceneObject* coinRow = PT::AddChild(top, "Coins", 10.f, -50.f);
    PT::AddSprite(PT::AddChild(coinRow, "Icon", -70.f, 0.f), "icon_coin", 48, 48, 5, Color::White());
    ui->m_coinLabel = Title(coinRow, "Count", "0", 34, 30.f, 0.f, 200, Color::FromBytes(255, 214, 64));

    SceneObject* pause = PT::AddButton(top, "PauseButton", 272.f, 0.f, "II", PT::ButtonStyle::Secondary);
    // The size is changed only if the sprite is on the button object itself; otherwise the button
    // keeps the size from its template.
    if (auto* face = pause->GetComponent<engine::UISprite>()) face->SetDimensions(104, 104);
    PT::WireClick(pause, engine::Callback<>(controller, &JewelController::AddPausePopup));

    // --- Combo: a flash behind the count, and the count that pops ---------------------------------
    SceneObject* combo = PT::AddChild(hud, "Combo", 230.f, 392.f);
    SceneObject* comboNormal = PT::AddChild(combo, "PlateNormal");
    PT::AddSprite(comboNormal, "round", 200, 96, 2, Color{1.f, 0.96f, 0.9f, 0.85f});
    SceneObject* comboFever = PT::AddChild(combo, "PlateFever");
    PT::AddSprite(comboFever, "round", 200, 96, 2, Color{1.f, 0.55f, 0.65f, 0.9f});
    comboFever->SetActive(false);
    // Depth 3 puts the flash over both plates, which are at 2, and under the caption and count at
    // 6, so the number stays readable while it shows.
    ui->m_comboFlash =
        PT::AddSprite(PT::AddChild(combo, "Flash"), "round", 230, 120, 3, Color::FromBytes(255, 236, 120));
    engine::UILabel* comboCaption = Title(combo, "Caption", "COMBO", 22, -40.f, 0.f, 110, kTitleInk, kCream);
    PT::Localize(comboCaption, "txt_combo");
    ui->m_comboLabel = Title(combo, "Count", "0", 56, 52.f, 0.f, 90, Color::FromBytes(255, 150, 40));
    // Attached to the label's own object, so the caption and plates don't take part in its motion.
    ui->m_comboLabel->gameObject()->AddComponent<ComboSpriteAnimate>();

    // --- Fever tube, below the board: it fills from the left ---------------------------------------
    SceneObject* tube = PT::AddChild(hud, "FeverTube", 0.f, -402.f);
    SceneObject* tubeNormal = PT::AddChild(tube, "FrameNormal");
    PT::AddSprite(tubeNormal, "fever_tube", 380, 52, 2, Color::White());
    SceneObject* tubeFever = PT::AddChild(tube, "FrameFever");
    PT::AddSprite(tubeFever, "fever_tube", 380, 52, 2, kFeverPink);
    tubeFever->SetActive(false);
    // The tube's own height grows; turned a quarter, its height runs along the bar.
    SceneObject* level = PT::AddChild(tube, "Level", -182.f, 0.f);
    // A turn of -90 degrees makes the sprite's upward direction point right. With its pivot at the
    // bottom, the full height of 364 runs from -182 to 182, which leaves 8 units at each end of
    // the 380 wide frame. The width of 40 becomes the thickness inside the frame's 52. With
    // another pivot the level would not grow from the left end.
    level->transform().setLocalRotationZ(-90.f);
    auto* levelFill = PT::AddSprite(level, "fever_fill", 40, 364, 3, Color::White());
    levelFill->setPivot(engine::UIPivot::Bottom);
    auto* tubeController = level->AddComponent<TubeController>();
    tubeController->m_jewelController = controller;
    // Shown in a fever: the word over the tube and the backdrop's moving pattern.
    SceneObject* feverLook = PT::AddChild(hud, "FeverLook");
    engine::UILabel* feverWord = Title(feverLook, "FeverWord", "FEVER!", 40, 0.f, -350.f, 300,
                                       Color::FromBytes(255, 236, 120), Color::FromBytes(160, 20, 60));
    PT::Localize(feverWord, "txt_fever");
    // It follows the fever itself, so it stays active; it shows with the fever's look.
    SceneObject* patternObject = PT::AddChild(hud, "MovingPattern");
    // The pattern is a sibling of FeverLook, not its child, because switching a parent off would
    // switch the pattern off too. The bands are given as left, top, width and height in the 720 by
    // 1280 layout: the first covers 0 to 410 from the top and the second 990 to 1280, so the 580
    // units between stay free.
    auto* pattern = patternObject->AddComponent<ScrollingPattern>();
    pattern->texture = "Art/Board/fever_pattern.svg";
    pattern->material.color = Color{1.f, 1.f, 1.f, 0.7f};
    pattern->visibleWith = feverLook;
    // Above and below the board's tray, which it leaves clear.
    pattern->bands = {{0.f, 0.f, 720.f, 410.f}, {0.f, 990.f, 720.f, 290.f}};
    auto* scroll = patternObject->AddComponent<UVController>();
    scroll->m_scrollSpeed = 0.25f;
    // Switched off last, once its word and the pattern's link to it are in place. It is also in
    // the list of fever look objects below.
    feverLook->SetActive(false);

    // The warning glow of the last seconds, over everything of the round.
    SceneObject* edge = PT::AddChild(hud, "EdgeFlash");
    // Covers the full layout at depth 30, above the signs at 20 and 21. It starts hidden through
    // its alpha rather than by being inactive, so its animation component stays active.
    auto* edgeSprite = PT::AddSprite(edge, "edge_flash", 720, 1280, 30, Color::White());
    edgeSprite->setAlpha(0.f);
    auto* flash = edge->AddComponent<EndGameFlashingEdgeAnimation>();
    flash->m_jewelController = controller;
    flash->m_edgeSprite = edgeSprite;

    // --- Signs -------------------------------------------------------------------------------------
    SceneObject* ready = Sign(hud, "Ready", "Ready", "txt_ready", Color{0.36f, 0.62f, 0.93f, 0.92f});
    // The animation goes on the word, so the ribbon stays still while the word moves. The sign is
    // then switched off, which holds the animation back until the sign is first shown.
    ready->Find("Word")->AddComponent<ReadySpriteAnimate>();
    ready->SetActive(false);
    SceneObject* go = Sign(hud, "Go", "Go!", "txt_go", Color{0.98f, 0.55f, 0.2f, 0.95f});
    go->Find("Word")->AddComponent<GOSpriteAnimate>();
    SceneObject* timesUp = Sign(hud, "TimesUp", "Time's up!", "txt_time_up", Color{0.9f, 0.3f, 0.35f, 0.95f});
    SceneObject* bonus = Sign(hud, "Bonus", "Bonus!", "txt_bonus_time", Color{0.98f, 0.72f, 0.15f, 0.95f});
    ui->m_readyObject = ready;
    ui->m_goObject = go;
    ui->m_timesUpObject = timesUp;
    ui->m_bonusObject = bonus;

    // --- Scenery: normal and fever looks, platform and lights in the world -------------------------
    ui->m_normalLookObjects = {barNormal, comboNormal, tubeNormal};
    // The first three entries are the fever partners of the normal list above. FeverLook has no
    // normal counterpart, so it is extra here. A new part with two looks needs an entry in both
    // lists.
    ui->m_feverLookObjects = {barFever, comboFever, tubeFever, feverLook};
    std::unique_ptr<SceneObject> scenery = SceneObject::Create("RoundScenery");
    SceneObject* world = scenery.get();
    // The orders set the layers in the world: platform and fever lights at -1 lie below the
    // jewels, the top lights at 20 and the burst at 30 above them.
    ui->m_platform = Skeleton(world, "Platform", "round_platform", 0.f, -60.f, -1);
    // The platform is the one skeleton given an animation here, so it shows its normal look from
    // the start.
    ui->m_platform->animationName = "platform_normal";
    ui->m_feverLights = Skeleton(world, "FeverLights", "round_fever_lights", 0.f, -60.f, -1);
    ui->m_topMenuLights = Skeleton(world, "TopMenuLights", "round_top_lights", 0.f, 440.f, 20);
    ui->m_feverBurst = Skeleton(world, "FeverBurst", "round_fever_burst", 0.f, -60.f, 30);
    // No animation is named for the burst, and with this flag off it draws nothing until one is
    // played.
    ui->m_feverBurst->drawWithoutAnimation = false;
    // The skeletons referenced by the panel's controller live in this tree. The caller has to keep
    // it, since dropping the pointer would destroy them.
    return scenery;
}

}  // namespace hexfeast
