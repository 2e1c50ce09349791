/*
 * Builds the board's objects in code and registers them as prefabs: the jewel with its pictures,
 * the combo light and the two number labels. Each picture is a skeleton with one slot and one
 * image, stored under a name that the jewel builder later loads it by. Register therefore stores
 * the skeletons first and then the builders, which run when a prefab is built. Names, clip names
 * and sizes are shared between the two halves and have to be changed together.
 */
#include "game/JewelGamePrefabs.h"

#include <memory>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/ChainTextAnimate.h"
#include "game/JewelObject.h"
#include "game/JewelTypes.h"

namespace hexfeast {

namespace {
constexpr const char* kSkeletonRoot = JewelGamePrefabs::kSkeletonRoot;
constexpr auto RegisterSkeleton = &JewelGamePrefabs::RegisterSkeleton;

// Adds a child that shows one registered skeleton. The name must match one given to
// RegisterSkeleton, and the animation must be a clip listed there; "idle" suits everything but the
// bursts.
engine::SkeletonAnimation* AddPicture(engine::SceneObject* parent, const std::string& objectName,
                                      const std::string& skeleton, int order, const char* animation = "idle",
                                      bool loop = true) {
    engine::SceneObject* o = parent->AddChild(engine::SceneObject::Create(objectName));
    auto* s = o->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData(engine::SkeletonData::Load(kSkeletonRoot + skeleton));
    s->animationName = animation;
    s->loop = loop;
    s->sortingOrder = order;
    return s;
}

// Assembles the jewel and hands its parts to JewelObject's fields. The sorting orders stack them:
// the select effect at 0, line, dot and glow at 1, the face at 2, the marks at 4, the chain text
// at 5 and the bursts at 6.
std::unique_ptr<engine::SceneObject> BuildJewel() {
    const float cell = JewelGamePrefabs::kCellSize;
    auto root = engine::SceneObject::Create("JewelPrefab");
    root->setTag("Jewels");
    root->setLayer(JewelGamePrefabs::kJewelLayer);
    // Less than half a cell, so the circles of two jewels one cell apart do not touch: with a cell
    // of 100 the radii take 90 and leave a gap of 10.
    root->AddComponent<engine::CircleCollider2D>()->radius = cell * 0.45f;
    auto* jewel = root->AddComponent<JewelObject>();
    engine::SceneObject* r = root.get();
    jewel->m_selectEffect = AddPicture(r, "SelectEffect", "select_effect", 0)->gameObject();
    // Every type's face is built up front and hidden, and the array index is the type's number. A
    // jewel can then change type by switching faces without building anything.
    for (int t = 0; t < kJewelTypeCount; ++t) {
        auto* skin = AddPicture(r, std::string("Skin_") + JewelGamePrefabs::SkinName(t),
                                JewelGamePrefabs::SkinName(t), 2);
        skin->gameObject()->SetActive(false);
        jewel->m_typeSkins[static_cast<size_t>(t)] = skin;
    }
    // The select line points from this jewel toward the previous one: its picture sits half a
    // cell out along the line's own x axis, and the line object turns about the jewel's centre.
    engine::SceneObject* line = r->AddChild(engine::SceneObject::Create("SelectLine"));
    AddPicture(line, "Bar", "select_line", 1)
        ->gameObject()
        ->transform()
        .setLocalPosition({cell * 0.5f, 0.f, 0.f});
    jewel->m_selectLine = line;
    // The chain's dot is the select line's round joint, under the jewel, so the face stays readable.
    jewel->m_comboDot = AddPicture(r, "ComboDot", "combo_dot", 1)->gameObject();
    jewel->m_mascotHelpMark = AddPicture(r, "MascotHelpMark", "mascot_help_mark", 4)->gameObject();
    jewel->m_mascotHelpMark->transform().setLocalPosition({cell * 0.25f, cell * 0.25f, 0.f});
    jewel->m_comboMark = AddPicture(r, "ComboMark", "combo_mark", 4)->gameObject();
    jewel->m_comboMark->SetActive(false);  // shown with a combo only
    // The badge sits behind the combo number, which the board places a little above the cell's centre.
    jewel->m_comboMark->transform().setLocalPosition({0.f, 24.f, 0.f});
    jewel->m_chainText = AddPicture(r, "ChainText", "chain_text", 5)->gameObject();
    jewel->m_chainText->transform().setLocalPosition({0.f, -cell * 0.3f, 0.f});
    // Pops up when a chain starts beside the combo jewel and goes by itself 1.5 s later.
    jewel->m_chainText->AddComponent<ChainTextAnimate>();
    jewel->m_chainText->SetActive(false);
    // The holder and its glow stay active. The glow is hidden by its zero alpha, so raising the
    // alpha is enough to show it.
    engine::SceneObject* prompt = r->AddChild(engine::SceneObject::Create("ComboPrompt"));
    auto* glow = AddPicture(prompt, "Glow", "combo_prompt_glow", 1);
    glow->color = glow->color.WithAlpha(0.f);
    jewel->m_comboPrompt = prompt;
    jewel->m_comboPromptGlow = glow->gameObject();
    // The normal burst's clip is called "ani_normal" and the others' "ani"; code that plays them
    // has to use these names, as registered in Register.
    jewel->m_burstNormal = AddPicture(r, "BurstNormal", "burst_normal", 6, "ani_normal", false);
    jewel->m_burstWild = AddPicture(r, "BurstWild", "burst_wild", 6, "ani", false);
    jewel->m_burstBomb = AddPicture(r, "BurstBomb", "burst_bomb", 6, "ani", false);
    jewel->m_burstTime = AddPicture(r, "BurstTime", "burst_time", 6, "ani", false);
    for (auto* b : {jewel->m_burstNormal.get(), jewel->m_burstWild.get(), jewel->m_burstBomb.get(),
                    jewel->m_burstTime.get()}) {
        // Clears the clip name that AddPicture has just set; the loop flag stays false, so a burst
        // plays once when it is started.
        b->animationName.clear();  // bursts start only when played, and show only then
        b->drawWithoutAnimation = false;
        b->gameObject()->SetActive(false);
    }
    return root;
}

// A filled sprite with its origin at the top, so the light can be shown in part by changing the
// fill amount. Its depth of 1 keeps it below the number labels at 3 and 4.
std::unique_ptr<engine::SceneObject> BuildGridLightCombo() {
    auto root = engine::SceneObject::Create("GridLightCombo");
    auto* sprite = root->AddComponent<engine::UISprite>();
    sprite->atlas = engine::UIAtlas::Load("Atlas/Board");
    sprite->spriteName = "grid_light_combo";
    sprite->type = engine::UISprite::Type::Filled;
    sprite->fillOrigin = engine::FillOrigin::Top;
    sprite->SetDimensions(84, 84);
    sprite->setColor(engine::Color(1.f, 1.f, 1.f, 0.6f));
    sprite->setDepth(1);
    return root;
}

// Shared by the combo count and the score label, which differ in name, colour and depth; the
// score's greater depth draws it over the count.
std::unique_ptr<engine::SceneObject> BuildLabel(const char* name, int fontSize, engine::Color color,
                                                int depth) {
    auto root = engine::SceneObject::Create(name);
    auto* label = root->AddComponent<engine::UILabel>();
    label->setFontSize(fontSize);
    label->setColor(color);
    label->setDepth(depth);
    // Numbers over the jewels: a rounded face with a dark outline reads over any colour.
    label->setFont(engine::UIFont::Of(engine::UIFont::Role::Title));
    label->setEffect(engine::UILabel::Effect::Outline, engine::Color::FromBytes(92, 44, 8), 2);
    return root;
}
}  // namespace

// Wraps a single image as a skeleton with one skin and one slot, and stores it under kSkeletonRoot
// plus the name, the same path that AddPicture loads.
void JewelGamePrefabs::RegisterSkeleton(const std::string& name, const std::string& art, float w, float h,
                                        std::initializer_list<Animation> animations) {
    auto data = std::make_shared<engine::SkeletonData>();
    data->name = name;
    data->image = "Art/" + art + ".svg";
    data->size = {w, h};
    data->skins = {"default"};
    data->slots = {"main"};
    for (const Animation& spec : animations) {
        engine::SkeletonAnimationData a;
        a.name = spec.name;
        a.duration = spec.duration;
        // A clip without art of its own keeps an empty image name, as do the clips registered in
        // this file.
        if (spec.art) a.image = std::string("Art/") + spec.art + ".svg";
        data->animations.push_back(a);
    }
    engine::Resources::RegisterAsset(kSkeletonRoot + name, std::make_shared<engine::SkeletonDataAsset>(data));
}

// The name serves both as the skeleton's key and as part of the child object's name, so Register
// and BuildJewel must both take it from here.
const char* JewelGamePrefabs::SkinName(int jewelType) {
    // Indexed by the jewel type's number. A new type needs its name at the matching place, since
    // an entry left out would be a null pointer.
    static const char* kNames[kJewelTypeCount] = {"jewel_0", "jewel_1", "jewel_2", "jewel_3", "jewel_4",
                                                  "jewel_5", "jewel_6", "jewel_7", "jewel_8", "jewel_9",
                                                  "!BOMB!",  "!WILD!",  "<TIME>"};
    return jewelType >= 0 && jewelType < kJewelTypeCount ? kNames[jewelType] : "jewel_unknown";
}

// Gives the picture's path without folder prefix and extension, which RegisterSkeleton adds: type
// 3 becomes "Jewels/jewel_3" and then "Art/Jewels/jewel_3.svg". The three special types have word
// names in place of numbers.
std::string JewelGamePrefabs::ArtName(int jewelType) {
    if (jewelType == static_cast<int>(JewelType::Bomb)) return "Jewels/jewel_bomb";
    if (jewelType == static_cast<int>(JewelType::Wild)) return "Jewels/jewel_wild";
    if (jewelType == static_cast<int>(JewelType::Time)) return "Jewels/jewel_time";
    return "Jewels/jewel_" + std::to_string(jewelType);
}

// Calls after the first return at once, so skeletons and prefabs are registered a single time.
void JewelGamePrefabs::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    // The layer is named only if no layer bears the name yet. BuildJewel uses the layer's number,
    // so it does not depend on this lookup.
    if (engine::Layers::NameToLayer("Jewels") < 0) engine::Layers::SetLayerName(kJewelLayer, "Jewels");
    const float cell = kCellSize;
    for (int t = 0; t < kJewelTypeCount; ++t) {
        // Specials are drawn a little larger than colours, so they stand out on the board.
        const float size = cell * (IsSpecialType(static_cast<JewelType>(t)) ? 0.9f : 0.8f);
        RegisterSkeleton(SkinName(t), ArtName(t), size, size, {{"idle", 1.f}});
    }
    RegisterSkeleton("select_effect", "Board/select_effect", cell * 1.05f, cell * 1.05f, {{"idle", 1.f}});
    // One full cell long. BuildJewel shifts the bar by half a cell, so with a cell of 100 it runs
    // from 0 at the jewel's centre to 100, the centre of the next one.
    RegisterSkeleton("select_line", "Board/select_line", cell, cell * 0.16f, {{"idle", 1.f}});
    RegisterSkeleton("combo_dot", "Board/combo_dot", cell * 0.3f, cell * 0.3f, {{"idle", 1.f}});
    RegisterSkeleton("mascot_help_mark", "Board/mascot_help_mark", cell * 0.4f, cell * 0.4f, {{"idle", 1.f}});
    RegisterSkeleton("combo_mark", "Board/combo_mark", cell * 0.6f, cell * 0.3f, {{"idle", 1.f}});
    RegisterSkeleton("chain_text", "Board/chain_text", cell * 0.8f, cell * 0.25f, {{"idle", 1.f}});
    RegisterSkeleton("combo_prompt_glow", "Board/combo_prompt_glow", cell * 1.1f, cell * 1.1f,
                     {{"idle", 1.f}});
    RegisterSkeleton("burst_normal", "Board/burst_normal", cell, cell, {{"ani_normal", 0.5f}});
    RegisterSkeleton("burst_wild", "Board/burst_wild", cell, cell, {{"ani", 0.8f}});
    // Half as large again as a cell, so the bomb's burst spills over onto its neighbours.
    RegisterSkeleton("burst_bomb", "Board/burst_bomb", cell * 1.5f, cell * 1.5f, {{"ani", 1.f}});
    RegisterSkeleton("burst_time", "Board/burst_time", cell, cell, {{"ani", 0.6667f}});
    // The builders are passed on, not called, so each jewel gets its own objects when its prefab
    // is built.
    engine::Resources::RegisterPrefab("Prefabs/JewelGame/JewelPrefab", BuildJewel);
    engine::Resources::RegisterPrefab("Prefabs/JewelGame/GridLightCombo", BuildGridLightCombo);
    engine::Resources::RegisterPrefab("Prefabs/JewelGame/JewelComboCountLabel", [] {
        return BuildLabel("JewelComboCountLabel", 30, engine::Color(1.f, 0.95f, 0.3f), 3);
    });
    engine::Resources::RegisterPrefab("Prefabs/JewelGame/JewelScoreLabel", [] {
        return BuildLabel("JewelScoreLabel", 30, engine::Color::White(), 4);
    });
}

}  // namespace hexfeast
