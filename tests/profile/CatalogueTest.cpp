// The mascot and dessert catalogues: the fixed mascot table, the dessert table read from the
// sample pack (and every sample dessert built from it), and the table's odd elements.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "profile/GetMascotInDessert.h"
#include "tests/profile/DrawFixture.h"

namespace hexfeast {
namespace {

using testing::DrawTest;

// Checks the catalogue data behind the profile screens, from number formatting to whole dessert
// templates. The DrawTest cases look mascots and desserts up by id through the profile; one of
// them also instantiates each catalogued dessert and compares its slots with its table entry. The
// last feeds hand-written JSON to ReadDessertTable to pin down what remains after duplicates and
// errors.
TEST(DessertNumber, HasAtLeastThreeDigits) {
    const struct {
        // Three digits are a minimum: 7 is padded to 007, while 1234 is not cut.
        int32_t number;
        const char* text;
    } cases[] = {{7, "No.007"}, {123, "No.123"}, {1234, "No.1234"}, {0, "No.000"}};
    for (const auto& c : cases) EXPECT_EQ(DessertData::NumberText(c.number), c.text);
}

TEST_F(DrawTest, MascotCatalogueHoldsTheFourMascotsWithTheirTexts) {
    ASSERT_EQ(profile->mascotDataTable().size(), 4u);
    // Indexed by mascot number less one. The last two are crossed, mascot_3 having ICON_4 and
    // mascot_4 ICON_3, so an icon name cannot be worked out from the id.
    const char* icons[] = {"ICON_1", "ICON_2", "ICON_4", "ICON_3"};
    for (int i = 1; i <= 4; ++i) {
        const std::string id = "mascot_" + std::to_string(i);
        auto m = profile->getMascotData(id);
        ASSERT_TRUE(m) << id;
        EXPECT_EQ(m->background(), "bg_5");
        EXPECT_EQ(m->iconName(), icons[i - 1]) << id;
        EXPECT_EQ(m->functionText(), engine::Localization::Get(id + "_function"));
        EXPECT_NE(m->description(), id + "_desc") << "resolved from the dictionary";
    }
    EXPECT_FALSE(profile->getMascotData("mascot_5"));
}

TEST_F(DrawTest, EverySampleDessertIsCataloguedAndBuildsWithItsMascotSlots) {
    // The packs must be installed before the load, which takes the table from them.
    InstallAllDessertPacks();
    profile->LoadDessertData();
    ASSERT_EQ(profile->dessertDataTable().size(), 12u);
    auto seven = profile->getDessertData("dessert_7");
    ASSERT_TRUE(seven);
    EXPECT_EQ(seven->number(), 7);
    EXPECT_EQ(seven->stepIndices(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(seven->eatLocalPos().y, -60.f);
    EXPECT_FALSE(profile->getDessertData("dessert_13"));

    for (const auto& [id, dessert] : profile->dessertDataTable()) {
        // The bundle name puts "dessert_" before the id, so dessert_7 is looked for in bundle
        // dessert_dessert_7 under the asset name dessert_7.
        auto prefab = DLCManager::LoadObjectFromBundle<engine::Prefab>("dessert_" + id, id);
        ASSERT_TRUE(prefab) << id << ": the template does not load";
        engine::SceneObject* copy = engine::Instantiate(prefab, uiRoot);
        auto* slots = copy->GetComponent<GetMascotInDessert>();
        // Ends the test if either component is absent, as slots is dereferenced next.
        ASSERT_TRUE(slots && copy->GetComponent<engine::SkeletonAnimation>()) << id;
        EXPECT_EQ(slots->slotSteps, dessert.stepIndices()) << id;
        // dessert_7, with steps 2 and 3, must have two children.
        EXPECT_EQ(copy->childCount(), dessert.stepIndices().size()) << id << ": one slot per step";
    }
}

TEST_F(DrawTest, DessertTableElementsReplaceByIdAndAMalformedOneEndsTheReading) {
    // Pastes steps in as raw JSON, so callers pass text such as "[1, 2]"; the id is not escaped
    // either.
    auto element = [](const std::string& id, int number, const std::string& steps) {
        return R"({"dessert_id": ")" + id + R"(", "dessert_number": )" + std::to_string(number) +
               R"(, "sprite_name": "s", "dessert_name": "n", "dessert_desc": "d", "step_index": )" + steps +
               R"(, "galleryLocalPos": {"x": 1, "y": 2}, "eatLocalPos": {"x": 3, "y": -4}})";
    };
    ASSERT_TRUE(profile->ReadDessertTable("[" + element("a", 1, "[1, 2]") + "," + element("b", 2, "[]") +
                                          "," + element("a", 9, "[3]") + "]"));
    EXPECT_EQ(profile->getDessertData("a")->number(), 9) << "the later element of an id wins";
    EXPECT_EQ(profile->getDessertData("a")->stepIndices(), std::vector<int32_t>{3});
    EXPECT_TRUE(profile->getDessertData("b")->stepIndices().empty()) << "a dessert without slots";
    EXPECT_EQ(profile->getDessertData("b")->galleryLocalPos().x, 1.f);

    // A reading again replaces what it names and keeps the rest; a broken element stops it.
    EXPECT_FALSE(profile->ReadDessertTable("[" + element("c", 3, "[]") + R"(, {"dessert_id": "d"}, )" +
                                           element("e", 5, "[]") + "]"));
    EXPECT_TRUE(profile->getDessertData("a") && profile->getDessertData("c"));
    EXPECT_FALSE(profile->getDessertData("d") || profile->getDessertData("e"));
    EXPECT_FALSE(profile->ReadDessertTable(R"({"not": "a list"})"));
    // A hundred opening brackets that are never closed must give false, not a crash or an
    // exception.
    EXPECT_FALSE(profile->ReadDessertTable(std::string(100, '[')));
    // Only a, b and c remain, so the two failed readings above cleared nothing.
    EXPECT_EQ(profile->dessertDataTable().size(), 3u);
}

}  // namespace
}  // namespace hexfeast
