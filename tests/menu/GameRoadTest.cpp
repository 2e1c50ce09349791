// One game as a player plays it, headless against the local server over loopback: the menu, the
// set-up with two mascots raised, the game start, the loading scene, a whole round of chains on the
// virtual clock through time-up and bonus time, the finish request with the round's own totals,
// the result screen counting the server's reply, the level-up popup, the coin bonus popup, the
// video offer watched to the end, the post-finish request, and the menu with the new coins.
#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/Input.h"
#include "frame/MainPanelController.h"
#include "frame/Utilities.h"
#include "game/BoardCamera.h"
#include "game/GameSetupController.h"
#include "game/JewelController.h"
#include "game/JewelObject.h"
#include "game/LoadingScene.h"
#include "game/Prototype2Scene.h"
#include "game/ScoreController.h"
#include "game/UIGameSetupItem.h"
#include "net/actGameFinish.h"
#include "net/retPlayerInventory.h"
#include "profile/CoinBonusPopup.h"
#include "profile/LevelUpPopup.h"
#include "server/SqliteDatabase.h"
#include "shop/MovieBonusPopup.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {
namespace {

constexpr float kFrame = 1.f / 30.f;

class GameRoadTest : public MenuTest {
  protected:
    void BeforeLoad() override {
        Prototype2Scene::Register();
        engine::Config::Instance().Set("ads.videoSeconds", 2);
        engine::Services::ResetStandIns();
        NotificationCenter::defaultCenter().RegisterObserver(
            JewelController::GAME_FINISH_NOTIFICATION,
            notificationDelegate::Function(&watcher,
                                           [this](const Notification& n) { finishPosted = n.data; }));
    }
    // The server's own record of the player.
    nlohmann::json ServerBody(const std::string& path) const {
        for (const auto& r : game->Received())
            if (r.path == path) return nlohmann::json::parse(r.body);
        return nullptr;
    }
    int64_t ServerGold(int64_t playerId) const {
        server::SqliteDatabase db((folder / "server" / "hexfeast-server.sqlite").string(), true);
        auto st = db.Prepare("SELECT gold FROM player WHERE id = ?", playerId);
        return st.Step() ? st.Int(0) : -1;
    }
    static bool InRound() {
        auto* round = engine::FindObjectOfType<JewelController>();
        return round && !engine::Engine::Get().scenes().GetSceneByName(LoadingScene::SceneName) &&
               round->getGameState() == GameState::Playing;
    }

    // A path of three like jewels that can start a chain now, or empty.
    static std::vector<JewelObject*> FindChain(JewelController& round) {
        std::vector<JewelObject*> free;
        for (int c = 0; c < JewelController::kColumns; ++c)
            for (int r = 0; r < JewelController::kRows; ++r)
                if (JewelObject* j = round.GetJewel(c, r);
                    j && j->getState() == JewelState::Normal && static_cast<int>(j->getJewelType()) < 10)
                    free.push_back(j);
        for (JewelObject* a : free)
            for (JewelObject* b : free)
                if (b != a && b->getJewelType() == a->getJewelType() && b->isAdjacentTo(a))
                    for (JewelObject* c : free)
                        if (c != a && c != b && c->getJewelType() == a->getJewelType() && c->isAdjacentTo(b))
                            return {a, b, c};
        return {};
    }
    engine::Object watcher;
    engine::TablePtr finishPosted;
};

TEST_F(GameRoadTest, MenuSetupRoundResultVideoAndBackToTheMenu) {
    PressStart();
    ASSERT_TRUE(Pump(MenuShown));
    NetworkController* session = NetworkController::Instance();
    const int64_t playerId = session->playerProfileResponse->playerEntity->playerId;
    {
        // The player owns five bunnies and three bears, and is a little short of level 2.
        server::SqliteDatabase db((folder / "server" / "hexfeast-server.sqlite").string());
        db.Run("INSERT INTO inventory (player_id, kind, item_id, qty) VALUES (?, 3, 'mascot_1', 5)",
               playerId);
        db.Run("INSERT INTO inventory (player_id, kind, item_id, qty) VALUES (?, 3, 'mascot_2', 3)",
               playerId);
        db.Run("UPDATE player SET exp = 95 WHERE id = ?", playerId);
    }
    auto before = session->playerInventoryResponse;
    session->RetPlayerInventory();
    ASSERT_TRUE(Pump([&] { return session->playerInventoryResponse != before; }));

    // The menu's play button opens the set-up; the bunny goes at level 2 and the bear at level 1.
    Click(Screen("UI Root/MainPanel/" + std::string(MainPanelController::Play)));
    ASSERT_TRUE(Pump([] {
        engine::SceneObject* s = Screen("UI Root/GameSetupScreen");
        return s && s->activeInHierarchy();
    }));
    engine::SceneObject* slots = Screen("UI Root/GameSetupScreen/Slots");
    Click(slots->Find("mascot_1/Level/Plus"));
    Click(slots->Find("mascot_1/Level/Plus"));
    Click(slots->Find("mascot_2/Level/Plus"));
    EXPECT_EQ(slots->Find("mascot_1")->GetComponent<UIGameSetupItem>()->copiesLabel->text(), "x 3");
    EXPECT_EQ(slots->Find("mascot_2")->GetComponent<UIGameSetupItem>()->copiesLabel->text(), "x 2");
    game->ClearRecords();
    Click(Screen("UI Root/GameSetupScreen/StartButton"));

    // The game start, then the game scene through the loading scene.
    bool sawLoading = false;
    ASSERT_TRUE(Pump([&] {
        sawLoading |= engine::Engine::Get().scenes().GetSceneByName(LoadingScene::SceneName) != nullptr;
        return InRound();
    }));
    EXPECT_TRUE(sawLoading);
    const nlohmann::json start = ServerBody("/game/actGameStart");
    ASSERT_TRUE(start.is_object());
    EXPECT_EQ(start["mascot"], nlohmann::json::parse(R"([{"res_id": "mascot_1", "res_qty": 2},
                                                          {"res_id": "mascot_2", "res_qty": 1}])"));
    EXPECT_EQ(start["tutorial"], false);
    auto* round = engine::FindObjectOfType<JewelController>();
    EXPECT_GE(round->getMaxGameTime(), 62.f) << "the bunny's level-2 skill adds 2 s";

    // A whole round of chains on the virtual clock, one every half second of play.
    int chains = 0;
    while (round->getGameState() == GameState::Playing) {
        if (std::vector<JewelObject*> chain = FindChain(*round); !chain.empty()) {
            DrawChain(chain);
            ++chains;
        }
        Step(12, kFrame);
    }
    EXPECT_GT(chains, 60);
    ASSERT_EQ(round->getGameState(), GameState::TimeUp);
    Step(1, 3.6f);
    EXPECT_EQ(round->getGameState(), GameState::BonusTime);
    ASSERT_TRUE(Pump([&] { return finishPosted != nullptr; }));
    const int64_t score = round->getScore(), coins = round->getCoin(), exp = round->getExp(),
                  combo = round->getMaxCombo();
    EXPECT_GT(score, 0);
    EXPECT_GT(combo, 1);
    RecordProperty("round", std::to_string(chains) + " chains, score " + std::to_string(score) + ", coins " +
                                std::to_string(coins) + ", exp " + std::to_string(exp) + ", best combo " +
                                std::to_string(combo));

    // The finish, the way back to the menu, and the result counting the server's reply.
    ASSERT_TRUE(Pump([] {
        auto* screen = engine::FindObjectOfType<ScoreController>();
        return screen && screen->m_result && screen->m_resultPanel->gameObject()->activeInHierarchy();
    }));
    const nlohmann::json finish = ServerBody("/game/actGameFinish");
    EXPECT_EQ(finish["score"], score);
    EXPECT_EQ(finish["gold"], coins);
    EXPECT_EQ(finish["exp"], exp);
    EXPECT_EQ(finish["max_combo"], combo);
    ScoreController* result = engine::FindObjectOfType<ScoreController>();
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->m_result, nullptr);
    const actGameFinishResponse& reply = *result->m_result;
    EXPECT_TRUE(reply.levelUp);
    ASSERT_TRUE(Pump([&] { return PopupManager::Instance()->GetToppestPopup<LevelUpPopup>() != nullptr; }));
    EXPECT_EQ(result->m_scoreLabel->text(), Utilities::AddCommaToInt(static_cast<int32_t>(reply.score)));
    EXPECT_EQ(result->m_coinLabel->text(), Utilities::AddCommaToInt(static_cast<int32_t>(reply.gold)));
    EXPECT_EQ(result->m_expLabel->text(),
              Utilities::AddCommaToInt(static_cast<int32_t>(reply.currentGameExp)));
    LevelUpPopup* levelUp = PopupManager::Instance()->GetToppestPopup<LevelUpPopup>();
    EXPECT_EQ(levelUp->levelLabel->text(), std::to_string(reply.newLv));
    Click(levelUp->gameObject()->Find("Board/NoButton"));

    // The coin bonus popup, then the video offer: watched to the end.
    ASSERT_TRUE(Pump([] { return PopupManager::Instance()->GetToppestPopup<CoinBonusPopup>() != nullptr; }));
    Settle();
    Click(PopupManager::Instance()->GetToppestPopup<CoinBonusPopup>()->gameObject()->Find("Board/Button"));
    ASSERT_TRUE(Pump([] { return PopupManager::Instance()->GetToppestPopup<MovieBonusPopup>() != nullptr; }));
    Settle();
    MovieBonusPopup* offer = PopupManager::Instance()->GetToppestPopup<MovieBonusPopup>();
    EXPECT_EQ(offer->multiplierLabel->text(), "x2");
    Click(offer->gameObject()->Find("Board/YesButton"));
    ASSERT_TRUE(Pump([&] { return ServerBody("/game/actGamePostFinish").is_object(); }));
    const nlohmann::json raise = ServerBody("/game/actGamePostFinish");
    EXPECT_EQ(raise["record_id"], *reply.resultID);
    EXPECT_EQ(raise["video_combo"], 2);
    Settle();
    Step(90);
    EXPECT_GT(result->Coin(), static_cast<int32_t>(reply.gold)) << "the video raised the game's coins";

    // Closing the result shows the menu, its top bar holding the coins the server keeps.
    Click(result->m_closeButton->gameObject());
    Settle();
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(result->m_resultPanel->gameObject()->activeInHierarchy());
    EXPECT_EQ(UITopPanel::Instance()->coinLabel->text(),
              Utilities::AddCommaToInt(static_cast<int32_t>(ServerGold(playerId))));
    EXPECT_EQ(UITopPanel::Instance()->levelLabel->text(), std::to_string(reply.newLv));
}

}  // namespace
}  // namespace hexfeast::testing
