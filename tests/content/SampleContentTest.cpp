// The sample content as the game receives it: the built packs hold a dessert catalogue whose every
// dessert has its skeleton pack, album picture and mascot slots, the mascots and the draw animation
// the screens load, and each language's atlases with the pictures named for that language.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "engine/bundle/ComponentRegistry.h"
#include "engine/bundle/Parcel.h"
#include "engine/core/SceneObject.h"
#include "engine/render/TextureAsset.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/BoundedJson.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/UIAtlas.h"
#include "tests/EngineFixture.h"
#include "tests/TestFolder.h"

using namespace hexfeast;
namespace fs = std::filesystem;

namespace {

const fs::path kPacks = fs::path(HEXFEAST_BINARY_DIR) / "packs" / "Linux";

// Stands in for the collection's component, which the pack names on every dessert.
class MascotSlotsStandIn : public engine::Component {};

class SampleContentTest : public hexfeast::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The packs place their pictures in the data folder.
        engine::DataFolder::SetOverride(hexfeast::testing::ProcessFolder("samples"));
        engine::ComponentRegistry::Register("GetMascotInDessert",
                                            [](engine::SceneObject& o, engine::TemplateProperties&) {
                                                o.AddComponent<MascotSlotsStandIn>();
                                            });
    }
    void TearDown() override {
        fs::remove_all(hexfeast::testing::ProcessFolder("samples"));
        engine::DataFolder::SetOverride({});
        EngineTest::TearDown();
    }
    static engine::ParcelPtr Open(const std::string& pack) {
        std::string error;
        auto parcel = engine::Parcel::Open(kPacks / (pack + ".parcel"), &error);
        EXPECT_TRUE(parcel) << pack << ": " << error;
        return parcel;
    }
    // The number after the first underscore of a step animation's name.
    static int StepNumber(const std::string& name) { return std::stoi(name.substr(name.find('_') + 1)); }
};

TEST_F(SampleContentTest, EveryDessertOfTheCatalogueCanBeServedAndEaten) {
    auto catalogue = Open("dessertData");
    ASSERT_TRUE(catalogue);
    auto text = catalogue->Load<engine::TextAsset>("dessertData");
    ASSERT_TRUE(text);
    auto table = engine::BoundedJson::Parse(text->text());
    ASSERT_TRUE(table && table->is_array());
    EXPECT_GE(table->size(), 12u);

    std::set<std::string> ids;
    std::set<int> numbers;
    for (const auto& entry : *table) {
        const std::string id = entry.at("dessert_id");
        SCOPED_TRACE(id);
        EXPECT_TRUE(ids.insert(id).second) << "one entry per dessert";
        EXPECT_TRUE(numbers.insert(entry.at("dessert_number").get<int>()).second) << "one album number each";
        for (const char* member : {"sprite_name", "dessert_name", "dessert_desc"})
            EXPECT_TRUE(entry.at(member).is_string());
        for (const char* member : {"galleryLocalPos", "eatLocalPos"}) {
            EXPECT_TRUE(entry.at(member).at("x").is_number_integer());
            EXPECT_TRUE(entry.at(member).at("y").is_number_integer());
        }

        // The dessert's template: its skeleton on the root, one child per mascot slot.
        auto pack = Open("dessert_" + id);
        ASSERT_TRUE(pack);
        auto prefab = pack->Load<engine::Prefab>(id);
        ASSERT_TRUE(prefab);
        engine::SceneObject* dessert = engine::Instantiate(prefab);
        ASSERT_TRUE(dessert);
        auto* skeleton = dessert->GetComponent<engine::SkeletonAnimation>();
        ASSERT_TRUE(skeleton && skeleton->skeletonData());
        EXPECT_TRUE(dessert->GetComponent<MascotSlotsStandIn>());

        // Its steps: start, eat and finish animations, numbered, each with its own picture.
        int starts = 0, finishes = 0;
        std::set<std::string> pictures;
        for (const auto& animation : skeleton->skeletonData()->animations) {
            if (animation.name.find("S_") != std::string::npos) ++starts;
            if (animation.name.find("F_") != std::string::npos) ++finishes;
            EXPECT_NO_THROW(StepNumber(animation.name)) << animation.name;
            EXPECT_TRUE(fs::exists(animation.image)) << animation.name << " draws " << animation.image;
            pictures.insert(animation.image);
        }
        EXPECT_GE(starts, 1);
        EXPECT_GE(finishes, 1);
        EXPECT_EQ(pictures.size(), skeleton->skeletonData()->animations.size())
            << "every step shows a new bite";

        // Slots and their steps agree; each slot names a mascot that has a pack; a slot shows
        // after an eating step.
        const auto& steps = entry.at("step_index");
        const auto slots = dessert->children();
        EXPECT_EQ(slots.size(), steps.size());
        EXPECT_LE(slots.size(), 4u);
        const int stepCount = static_cast<int>(skeleton->skeletonData()->animations.size());
        for (size_t i = 0; i < slots.size() && i < steps.size(); ++i) {
            const int step = steps[i].get<int>();
            EXPECT_GE(step, starts);
            EXPECT_LT(step, stepCount - finishes);
            const std::string slot = slots[i]->name();
            EXPECT_TRUE(std::regex_search(slot, std::regex("mascot_[1-4]"))) << slot;
            auto mascotPack = Open("dessert_" + slot);
            ASSERT_TRUE(mascotPack);
            EXPECT_TRUE(mascotPack->Load<engine::Prefab>(slot)) << slot;
        }

        // The album picture.
        auto picture = Open("ui_dessertImage_" + id);
        ASSERT_TRUE(picture);
        auto texture = picture->Load<engine::TextureAsset>(id);
        ASSERT_TRUE(texture);
        EXPECT_TRUE(fs::exists(texture->file()));
    }
}

TEST_F(SampleContentTest, TheDrawAnimationOutlastsItsSkipPoint) {
    auto pack = Open("dessert_Gacha");
    ASSERT_TRUE(pack);
    auto prefab = pack->Load<engine::Prefab>("Gacha");
    ASSERT_TRUE(prefab);
    engine::SceneObject* gacha = engine::Instantiate(prefab);
    auto* skeleton = gacha->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton && skeleton->skeletonData());
    const auto* animation = skeleton->skeletonData()->FindAnimation("animation");
    ASSERT_TRUE(animation);
    // The reveal's skip moves the animation to 4.5 s.
    EXPECT_GT(animation->duration, 4.5f);
}

TEST_F(SampleContentTest, EachLanguageHasItsAtlasesWithItsOwnPictures) {
    for (const char* language : {"en", "zh_Hant", "zh_Hans", "jp"}) {
        SCOPED_TRACE(language);
        const std::string lang = language;
        auto menu = Open("ui_localization_" + lang);
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->Load<engine::TextAsset>("dictionary"));
        auto atlas = menu->Load<engine::UIAtlas>("Localization_" + lang + ".tpl");
        ASSERT_TRUE(atlas);
        EXPECT_TRUE(fs::exists(atlas->atlas().texture));
        for (int k = 1; k <= 4; ++k) {
            EXPECT_TRUE(atlas->Find("mascot_" + std::to_string(k) + "_" + lang)) << "name plate " << k;
            EXPECT_TRUE(atlas->Find("ICON_" + std::to_string(k))) << "icon " << k;
        }
        auto game = Open("main_game_ui_localization_" + lang);
        ASSERT_TRUE(game);
        auto gameAtlas = game->Load<engine::UIAtlas>("MainGameLocalization_" + lang + ".tpl");
        ASSERT_TRUE(gameAtlas);
        for (const char* base : {"ready", "go", "time_up", "fever"})
            EXPECT_TRUE(gameAtlas->Find(std::string(base) + "_" + lang)) << base;
    }
}

}  // namespace
