// The game set-up screen: what each mascot slot shows and costs as its level moves, the start's
// check and the list it sends, and the reply's road into the game loader or an error popup.
#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UILocalize.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/MascotLoadingPopup.h"
#include "game/GameSetupController.h"
#include "game/JewelGameLoader.h"
#include "game/JewelGameSetup.h"
#include "game/MascotLevelInfo.h"
#include "game/SceneSwitcher.h"
#include "game/UIGameSetupItem.h"
#include "net/EnvelopeDecoder.h"
#include "net/NetworkController.h"
#include "net/actGameStart.h"
#include "net/retMainGameMascot.h"
#include "net/retPlayerInventory.h"
#include "tests/frame/ui/PopupTestScene.h"

namespace hexfeast::testing {
namespace {

// Puts a reply envelope through EnvelopeDecoder by action name and narrows the result to T. The
// cast yields null when there is no reply or one of another type, which is why SetUp asserts both
// replies before it builds the screen.
template <typename T>
std::shared_ptr<T> Decode(const std::string& action, const std::string& envelope) {
    std::shared_ptr<BaseResponse> reply = EnvelopeDecoder::DecodeJson(action, envelope).reply;
    return std::dynamic_pointer_cast<T>(reply);
}

// Four mascots with different holdings let one screen cover an ordinary slot, one rich enough for
// level 10, one without skill data and one that is not owned.
class GameSetupTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Parameters sit in a shared instance and could carry over from an earlier test; the reply
        // test needs the setup parameter to start out null.
        SceneSwitcher::Instance().ClearParams();
        session = engine::SceneObject::New("Session")->AddComponent<NetworkController>();
        // mascot_1 owned 5 times with ten skill values; mascot_2 owned 30 times with three values
        // only; mascot_3 owned twice without skill values; mascot_4 not owned at all.
        session->playerInventoryResponse = Decode<retPlayerInventoryResponse>(
            "retPlayerInventory",
            R"({"status": 0, "data": {"dessert": [], "mascot": [{"mascot_id": "mascot_1", "quantity": 5},
               {"mascot_id": "mascot_2", "quantity": 30}, {"mascot_id": "mascot_3", "quantity": 2}]}})");
        // Level n shows entry n - 1 of amplitude: mascot_2 at level 2 shows 4, and past its third
        // entry it shows 0.
        session->mainGameMascotResponse =
            Decode<retMainGameMascotResponse>("retMainGameMascot",
                                              R"({"status": 0, "data": {"mascot": [
               {"mascot_id": "mascot_1", "skill": [{"amplitude": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]}]},
               {"mascot_id": "mascot_2", "skill": [{"amplitude": [2, 4, 6]}]}]}})");
        ASSERT_TRUE(session->playerInventoryResponse && session->mainGameMascotResponse);
        screen = GameSetupController::Create(uiRoot);
        // Comes after the session's replies are stored, because the slots are filled from them
        // when the screen is enabled.
        screen->SetActive(true);
        controller = screen->GetComponent<GameSetupController>();
        for (UIGameSetupItem* s : controller->Slots()) slot[s->mascotId] = s;
    }
    static std::string Texts(UIGameSetupItem* s) {
        return s->levelLabel->text() + " | " + s->copiesLabel->text() + " | " + s->effectLabel->text();
    }
    // Steps one level at a time, and the level wraps after 10: eleven steps from 0 end at 0 again.
    static void Raise(UIGameSetupItem* s, int times) {
        for (int i = 0; i < times; ++i) s->AddMascotLV();
    }

    NetworkController* session = nullptr;
    engine::SceneObject* screen = nullptr;
    GameSetupController* controller = nullptr;
    std::map<std::string, UIGameSetupItem*> slot;
};

TEST(MascotLevelInfoTest, LevelsAndCopiesFollowTheCostRule) {
    // Costs are running totals, not the price of one step: level 4 takes 6 copies in all, 2 more
    // than level 3. The values equal (level + 1) squared over 4, rounded down, so level 4 gives 25
    // / 4 = 6.
    const int table[] = {0, 1, 2, 4, 6, 9, 12, 16, 20, 25, 30};
    for (int level = 0; level <= 10; ++level) {
        EXPECT_EQ(UIGameSetupItem::LevelCost(level), table[level]) << level;
        EXPECT_EQ(MascotLevelInfo::LevelToQty(level), table[level]) << level;
    }
    EXPECT_EQ(MascotLevelInfo::LevelToQty(11), 0);
    EXPECT_EQ(MascotLevelInfo::LevelToQty(-1), 0);
    // The quantity maps to the first level from 1 up whose cost is at least that quantity: 5 lies
    // between the costs 4 and 6 and gives level 4, and 0 gives level 1. Below 0 and above 30 the
    // result is 0, so this is not an exact inverse of LevelToQty.
    const std::pair<int64_t, int> qtyToLevel[] = {{-1, 0}, {0, 1}, {1, 1},   {3, 3},
                                                  {4, 3},  {5, 4}, {30, 10}, {31, 0}};
    for (auto [qty, level] : qtyToLevel) EXPECT_EQ(MascotLevelInfo::QtyToLevel(qty), level) << qty;
    const auto infos = MascotLevelInfo::FromInventory({{"a", 4}, {"b", 31}});
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ((std::tuple{infos[0].mascotId, infos[0].qty, infos[0].level}), (std::tuple{"a", 4, 3}));
    EXPECT_EQ(infos[1].level, 0);
}

TEST_F(GameSetupTest, ASlotShowsItsLevelTheCopiesLeftAndTheSkill) {
    UIGameSetupItem* bunny = slot["mascot_1"];
    EXPECT_EQ(Texts(bunny), "0 | x 5 | +0 s");
    // Level 3 costs 4 of the 5 copies, so 1 is left.
    Raise(bunny, 3);
    EXPECT_EQ(Texts(bunny), "3 | x 1 | +3 s");
    EXPECT_TRUE(bunny->IsAvailable());
    bunny->AddMascotLV();
    EXPECT_EQ(Texts(bunny), "4 | [FF3636]x -1[-] | +4 s") << "level 4 costs 6 of 5 copies";
    EXPECT_FALSE(bunny->IsAvailable());

    // The level wraps both ways.
    UIGameSetupItem* bear = slot["mascot_2"];
    // One step down from 0 lands on 10, which takes exactly the 30 copies owned.
    bear->ReduceMascotLV();
    EXPECT_EQ(bear->GetMascotLV(), 10);
    EXPECT_EQ(bear->copiesLabel->text(), "x 0") << "30 copies pay for level 10";
    EXPECT_EQ(bear->effectLabel->text(), "+0% score") << "only three skill values: nothing at level 10";
    bear->AddMascotLV();
    EXPECT_EQ(bear->GetMascotLV(), 0);
    Raise(bear, 2);
    EXPECT_EQ(bear->effectLabel->text(), "+4% score");
    Raise(slot["mascot_3"], 1);
    EXPECT_EQ(slot["mascot_3"]->effectLabel->text(), "+0% coins") << "no skill values at all";

    // A mascot the player does not own is never refreshed: level 0, available.
    EXPECT_EQ(Texts(slot["mascot_4"]), "0 | x 0 | +0% exp");

    // Enabling the screen again puts every owned slot back at level 0.
    screen->SetActive(false);
    screen->SetActive(true);
    EXPECT_EQ(Texts(bunny), "0 | x 5 | +0 s");
    EXPECT_EQ(bear->GetMascotLV(), 0);
}

TEST_F(GameSetupTest, ASlotThatCannotBePaidBlocksTheStart) {
    // Level 4 needs 6 copies and 5 are owned, so this one slot is short.
    Raise(slot["mascot_1"], 4);
    controller->startGame();
    ConfirmPopup* popup = M().GetToppestPopup<ConfirmPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_content->GetComponent<engine::UILocalize>()->key, "23003");
    EXPECT_EQ(M().GetToppestPopup<MascotLoadingPopup>(), nullptr) << "no request, so no waiting popup";
    EXPECT_TRUE(controller->selectedMascots->empty());
}

TEST_F(GameSetupTest, StartSendsTheCumulativeCopiesOfTheRaisedActiveSlots) {
    // Levels 1, 3 and 2 cost 1, 4 and 2 copies, and those totals are what is sent, not the levels.
    // mascot_3 spends exactly the 2 it owns, so a remainder of 0 still counts as payable.
    Raise(slot["mascot_1"], 1);
    Raise(slot["mascot_2"], 3);
    Raise(slot["mascot_3"], 2);
    // An inactive slot is neither checked nor sent, even when it could not be paid.
    Raise(slot["mascot_4"], 10);
    slot["mascot_4"]->gameObject()->SetActive(false);
    controller->startGame();
    EXPECT_NE(M().GetToppestPopup<MascotLoadingPopup>(), nullptr);
    EXPECT_EQ(*controller->selectedMascots,
              (std::vector<MascotInventoryEntity>{{"mascot_1", 1}, {"mascot_2", 4}, {"mascot_3", 2}}));

    // All at level 0: an empty list.
    screen->SetActive(false);
    screen->SetActive(true);
    controller->startGame();
    // A slot at level 0 adds no entry at all, rather than one with quantity 0.
    EXPECT_TRUE(controller->selectedMascots->empty());
}

TEST_F(GameSetupTest, TheGameStartReplyGoesToTheGameLoaderOrShowsItsError) {
    engine::SceneObject::New("Loader")->AddComponent<JewelGameLoader>();
    // Takes the place of a server: it posts the decoded envelope under the request's notification
    // name, with the reply under "data", so that the screen and the loader can react to it.
    auto post = [](const std::string& envelope) {
        std::shared_ptr<BaseResponse> reply = EnvelopeDecoder::DecodeJson("actGameStart", envelope).reply;
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, actGameStartRequest::getNotificationName(),
            engine::Table::Make({{"data", engine::Value::Of(reply)}}));
    };
    controller->startGame();
    post(R"({"status": 21004, "exception": "not enough"})");
    ConfirmPopup* error = M().GetToppestPopup<ConfirmPopup>();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->m_content->GetComponent<engine::UILocalize>()->key, "21004");
    // The waiting popup is looked for after half a second has run, which leaves time for it to
    // close.
    Wait(0.5f);
    EXPECT_EQ(M().GetToppestPopup<MascotLoadingPopup>(), nullptr);
    // An error must leave no setup behind, or the success check below could be met by stale data.
    EXPECT_EQ(SceneSwitcher::Instance().GetParam(SceneSwitcher::ParamJewelGameSetup), nullptr);

    post(R"({"status": 0, "data": {"game_start_result": {
        "event_bonus": [{"bonus_id": "e", "bonus_type": 0, "effect_type": 5, "amplitude": 10, "bonus": 0}],
        "mascot_skill": [{"mascot_id": "mascot_1", "skill_type": 0, "level": 2, "amplitude": 2}]}}})");
    auto setup = SceneSwitcher::Instance().GetParam<JewelGameSetup>(SceneSwitcher::ParamJewelGameSetup);
    ASSERT_NE(setup, nullptr);
    ASSERT_EQ(setup->eventBonuses->size(), 1u);
    EXPECT_EQ(setup->eventBonuses->front().amplitude, 10);
    ASSERT_EQ(setup->mascotSkills->size(), 1u);
    EXPECT_EQ(setup->mascotSkills->front().amplitude, 2);
    EXPECT_EQ(SceneSwitcher::Instance().currentScene, SceneSwitcher::GameScene);
}

}  // namespace
}  // namespace hexfeast::testing
