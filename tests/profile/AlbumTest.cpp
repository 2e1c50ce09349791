// The album: dessert pages in album-number order with locked pictures, the first discovered
// dessert shown, taps on cells, and the mascot tab listing only discovered mascots.
#include <gmock/gmock.h>

#include "content/UiAtlasLoadBundle.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIScrollView.h"
#include "profile/AlbumTabs.h"
#include "profile/UIDetailsDessert.h"
#include "profile/UIDetailsMascot.h"
#include "tests/profile/CollectionFixture.h"

namespace hexfeast {
namespace {

using testing::CollectionTest;

// Drives the album screen from a cached dictionary reply to the cells it builds. A test caches
// which desserts and mascots are discovered, instantiates the screen under the UI root, steps the
// engine, and then reads pages, labels and sprites. The reply has to be in the session before the
// step in which a tab builds its pages; a tab already open is shown again to pick up a new reply.
class AlbumTest : public CollectionTest {
  protected:
    // The base set-up runs first and must be called by hand, as this override replaces it. The
    // packs go in before LoadDessertData, which reads the dessert table from them.
    void SetUp() override {
        CollectionTest::SetUp();
        InstallSamplePacks();
        ProfileManager::instance()->LoadDessertData();
    }
    // Replaces the whole cached reply, so a second call leaves nothing of the first. Pairs are
    // written in the order given, which lets a test choose the order of the reply.
    void CacheDictionary(const std::vector<std::pair<std::string, bool>>& desserts,
                         const std::vector<std::pair<std::string, bool>>& mascots) {
        // Both start as arrays so that an empty list is sent as [] and not as null.
        nlohmann::json d = nlohmann::json::array(), m = nlohmann::json::array();
        // The JSON library reads a braced list of pairs that each begin with a string as an
        // object, so this appends {"dessert_id": ..., "discover": ...}.
        for (const auto& [id, found] : desserts) d.push_back({{"dessert_id", id}, {"discover", found}});
        for (const auto& [id, found] : mascots) m.push_back({{"mascot_id", id}, {"discover", found}});
        session->playerDictionaryResponse = Reply<retPlayerDictionaryResponse>(
            "retPlayerDictionary", {{"publish_dessert", d}, {"publish_mascot", m}});
    }
    engine::SceneObject* OpenAlbum() {
        return engine::Instantiate(
            engine::Resources::Load<engine::Prefab>(CollectionScreens::AlbumScreenPath), uiRoot);
    }
    // Returns a copy of the child list, so call it again after the tab has been rebuilt.
    static std::vector<engine::SceneObject*> Pages(UIDetailsTab* tab) {
        return tab->pagesContainer->children();
    }
    static std::string Sprite(engine::SceneObject* cell) {
        return cell->GetComponent<UiAtlasLoadBundle>()->sprite->spriteName;
    }
};

TEST_F(AlbumTest, SeventeenDessertsFillThreePagesAndTheFirstDiscoveredIsShown) {
    std::vector<std::pair<std::string, bool>> desserts;
    // Listed from 17 down to 1, so the order on screen can only come from sorting. Sorting the ids
    // as text would fail as well, since "dessert_10" comes before "dessert_2". With 7 and 12
    // discovered, taking the first discovered in reply order would select 12.
    for (int n = 17; n >= 1; --n) desserts.push_back({"dessert_" + std::to_string(n), n == 7 || n == 12});
    CacheDictionary(desserts, {});
    engine::SceneObject* album = OpenAlbum();
    auto* tab = album->Find("DessertTab")->GetComponent<UIDetailsDessert>();
    Step();
    auto pages = Pages(tab);
    // 17 desserts at 8 a page give 8 + 8 + 1. The ASSERT protects the use of pages[2] below.
    ASSERT_EQ(pages.size(), 3u);
    for (auto* page : pages) EXPECT_EQ(page->children().size(), 8u);
    // The last page: one dessert, seven blank cells.
    auto last = pages[2]->children();
    EXPECT_NE(last[0]->GetComponent<ObjectContainer>()->Get<DessertGalleryEntity>(), nullptr);
    for (size_t i = 1; i < 8; ++i) EXPECT_EQ(last[i]->GetComponent<ObjectContainer>(), nullptr) << i;
    // Number order, locked pictures for the undiscovered, and No.007 shown first.
    auto first = pages[0]->children();
    EXPECT_EQ(Sprite(first[0]), "n_dessert_1");
    EXPECT_EQ(Sprite(first[6]), "dessert_7");
    EXPECT_EQ(*tab->selectedCell->Get<DessertGalleryEntity>()->dessertId, "dessert_7");
    EXPECT_EQ(tab->numberLabel->text(), "No.007");
    EXPECT_EQ(tab->nameLabel->GetComponent<engine::UILocalize>()->key, "dessert_7_name");
    EXPECT_FALSE(tab->pictureTexture->mainTexture.empty());

    // A tap on a locked dessert changes nothing shown; on another discovered one it shows that one.
    first[0]->GetComponent<UIDetailsCell>()->OnClick();
    EXPECT_EQ(tab->numberLabel->text(), "No.007");
    // Index 3 on the second page is dessert 8 + 3 + 1 = 12.
    pages[1]->children()[3]->GetComponent<UIDetailsCell>()->OnClick();
    EXPECT_EQ(tab->numberLabel->text(), "No.012");
    // The locked cell is the previous one, so the earlier tap did move the selection, although the
    // labels stayed at No.007.
    EXPECT_EQ(tab->previousCell.get(), first[0]->GetComponent<ObjectContainer>());
}

TEST_F(AlbumTest, TheMascotTabListsOnlyDiscoveredMascotsAndNoneBuildsNoPage) {
    // mascot_3 stands before mascot_2, so finding it in the first cell below shows that mascots
    // keep the order of the reply, unlike desserts.
    CacheDictionary({{"dessert_1", true}}, {{"mascot_1", false}, {"mascot_3", true}, {"mascot_2", true}});
    engine::SceneObject* album = OpenAlbum();
    album->GetComponent<AlbumTabs>()->ShowMascots();
    auto* tab = album->Find("MascotTab")->GetComponent<UIDetailsMascot>();
    Step();
    ASSERT_EQ(Pages(tab).size(), 1u);
    auto cells = Pages(tab)[0]->children();
    // A mascot page has four cells even though only two mascots are discovered.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(*cells[0]->GetComponent<ObjectContainer>()->Get<MascotGalleryEntity>()->mascotId, "mascot_3");
    EXPECT_EQ(Sprite(cells[0]), "ICON_4");
    EXPECT_TRUE(tab->mascotModels->Find("mascot_3")->activeSelf());
    EXPECT_FALSE(tab->mascotModels->Find("mascot_1")->activeSelf());
    EXPECT_EQ(tab->namePicture->spriteName, "mascot_3_en");
    EXPECT_EQ(tab->detailLabel->GetComponent<engine::UILocalize>()->key, "mascot_3_desc_detail");

    CacheDictionary({{"dessert_1", true}}, {{"mascot_1", false}});
    // Shows the open tab again so that it builds from the new reply; with no mascot discovered,
    // the old page and the old selection must both be gone.
    Reshow(tab);
    Step();
    EXPECT_TRUE(Pages(tab).empty());
    EXPECT_EQ(tab->selectedCell.get(), nullptr);
}

TEST_F(AlbumTest, ADragTurnsToTheNextPageAndBack) {
    std::vector<std::pair<std::string, bool>> desserts;
    // Twelve desserts make two pages, of 8 and 4.
    for (int n = 1; n <= 12; ++n) desserts.push_back({"dessert_" + std::to_string(n), true});
    CacheDictionary(desserts, {});
    engine::SceneObject* album = OpenAlbum();
    Step(3);
    auto* view = album->Find("DessertTab/Pages View")->GetComponent<engine::UIScrollView>();
    auto* pages = album->Find("DessertTab")->GetComponent<UIDetailsDessert>()->pagesContainer.get();
    // Plays one whole gesture: press, four equal moves with a step after each, release, then 90
    // steps for the view to settle. It returns the page that ends up centred. A dx of -200 is sent
    // as four moves of -50.
    auto drag = [&](float dx) {
        view->Press(true);
        for (int i = 0; i < 4; ++i) {
            view->Drag({dx / 4.f, 0.f});
            Step();
        }
        view->Press(false);
        Step(90);
        return pages->GetComponent<engine::UICenterOnChild>()->centeredObject();
    };
    EXPECT_EQ(drag(-200.f), Pages(album->Find("DessertTab")->GetComponent<UIDetailsDessert>())[1]);
    // Starts from the second page, where the drag above left the view, so the two checks must stay
    // in this order.
    EXPECT_EQ(drag(200.f), Pages(album->Find("DessertTab")->GetComponent<UIDetailsDessert>())[0]);
}

}  // namespace
}  // namespace hexfeast
