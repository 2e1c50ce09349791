/*
 * Turns JSON into decoded replies and drives the result screen with them. GameResult supplies the
 * fields, Envelope wraps them with status 0, and DecodeReply passes the text through
 * EnvelopeDecoder and casts the reply to its type. ShowResult leaves that reply in the scene
 * switcher before it posts the notification, because the screen looks for it there while the post
 * is running. The tests then compare the labels, the top bar and the profile, which share one
 * session and one scene.
 */
#pragma once
// The result screen in a menu of its own: the session with a profile reply (the top bar's coins),
// the profile store in a scratch folder, the advert controller on a stand-in kit, the top bar and
// the result screen. ShowResult stores a game-finish reply as the game loader does and announces it.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/services/Services.h"
#include "frame/UITopPanel.h"
#include "game/SceneSwitcher.h"
#include "game/ScoreController.h"
#include "net/EnvelopeDecoder.h"
#include "net/NetworkController.h"
#include "net/actGameFinish.h"
#include "profile/CoinBonusPopup.h"
#include "profile/LevelUpPopup.h"
#include "profile/ProfileManager.h"
#include "shop/AdsController.h"
#include "shop/MovieBonusPopup.h"
#include "tests/TestDataFolder.h"
#include "tests/frame/ui/PopupTestScene.h"
#include "tests/shop/AdsFixture.h"

namespace hexfeast::testing {

// The result is null when there is no reply and also when the reply has another type than T, so
// callers check it before use.
template <typename T>
std::shared_ptr<T> DecodeReply(const std::string& action, const std::string& envelope) {
    std::shared_ptr<BaseResponse> reply = EnvelopeDecoder::DecodeJson(action, envelope).reply;
    return std::dynamic_pointer_cast<T>(reply);
}

// A game result with every required field; `change` overrides fields of "game_result".
inline nlohmann::json GameResult(const nlohmann::json& change = nlohmann::json::object()) {
    // The defaults fit together: 10 old experience plus 40 gives 50, the level stays at 3, and
    // with no bonus entries the whole score of 1500 is plain score. Tests that change one field
    // should keep such sums true.
    nlohmann::json r = {{"result_id", "res-1"},
                        {"exp", 40},
                        {"old_level", 3},
                        {"old_exp", 10},
                        {"old_exp_total", 500},
                        {"new_level", 3},
                        {"new_exp", 50},
                        {"new_exp_total", 500},
                        {"gold", 150},
                        {"gold_bonus_amplitude", 0},
                        {"score", 1500},
                        {"score_bonus_amplitude", 0},
                        {"new_level_bonus_amplitude", 4},
                        {"max_combo", 6},
                        {"score_bonus", nlohmann::json::array()},
                        {"gold_bonus", nlohmann::json::array()},
                        {"level_up_reward", nlohmann::json::array()},
                        {"level_up", false},
                        {"highscore", false},
                        {"weekly_highscore", false},
                        {"event_reward", nlohmann::json::array()}};
    // A merge patch replaces by key: {"gold": 300} changes the gold alone, an array replaces the
    // whole default array, and a null value would remove the key.
    r.merge_patch(change);
    return r;
}

// In nlohmann's brace syntax a list becomes an object only if each element is a pair that starts
// with a string. An element of another shape would turn that level into an array.
inline std::string Envelope(const nlohmann::json& gameResult) {
    return nlohmann::json{{"status", 0}, {"data", {{"game_result", gameResult}}}}.dump();
}

// The components belong to their scene objects and are kept here as raw pointers, usable until
// TearDown takes the engine down.
class ResultScreenTest : public PopupTest {
  protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The folder is chosen before the profile component exists, so the profile works in it
        // from the start.
        folder = UseTestDataFolder("result");
        SceneSwitcher::Instance().ClearParams();
        LevelUpPopup::RegisterTemplate();
        CoinBonusPopup::RegisterTemplate();
        MovieBonusPopup::RegisterTemplate();
        kit = &engine::Services::LocalVideo();
        // Two seconds per video: tests wait 2.5 s to get past the end of one.
        kit->SetVideoSeconds(2.f);

        engine::SceneObject* managers = engine::SceneObject::New("Managers");
        profile = managers->AddComponent<ProfileManager>();
        session = managers->AddComponent<NetworkController>();
        // 1150 coins on the top bar, which already hold the game's coins.
        session->playerProfileResponse = DecodeReply<retPlayerProfileResponse>(
            "retPlayerProfile",
            R"({"status": 0, "data": {"server_date": "2024-05-01 12:34:56", "player": {
               "status": 1, "level": 3, "exp": 50, "gold": 1150, "gem": 4, "exp_total": 500, "player_id": 9,
               "heart_profile": {"heart": 5, "unlimited": false, "recover_time": 600, "usage_date": "2024-05-01 12:00:00"},
               "social_profile": {"facebook_id": "", "nickname": ""},
               "game_stat": {"lifetime_highscore": 0, "weekly_highscore": 0},
               "game_profile": {"lifetime_highscore": 0, "weekly_highscore": 0},
               "dessert_enjoy_profile": {"dessert_id": "", "mascot": []}}}})");
        managers->AddComponent<AdsController>();
        topBar = engine::SceneObject::New("TopBar", uiRoot)->AddComponent<UITopPanel>();
        screen = ScoreController::Create(uiRoot);
    }
    void TearDown() override {
        PopupTest::TearDown();
        DropTestDataFolder(folder);
    }
    void ShowResult(const nlohmann::json& gameResult) {
        // A failed assertion leaves ShowResult alone and not the calling test, which would go on
        // without a result.
        auto reply = DecodeReply<actGameFinishResponse>("actGameFinish", Envelope(gameResult));
        ASSERT_NE(reply, nullptr);
        SceneSwitcher::Instance().SetParam(SceneSwitcher::ParamGameResult, reply);
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, NetworkController::NOTIFICATION_ENGGAME_TO_SCORE_CONTROLLER);
    }
    // The ten counters as shown.
    std::string Shown() const {
        // The groups are score, weekly and overall best, level and mascot bonus, coins,
        // experience, as in "1,500 | 1,500 9,000 | (10%)+300 (0%)+0 | 150 | 40". An empty coin
        // bonus label adds nothing after the 150. Tests compare this text whole or by length, so
        // the separators must stay as they are.
        const ScoreController& s = *screen;
        return s.m_scoreLabel->text() + " | " + s.m_weeklyScoreLabel->text() + " " +
               s.m_maxScoreLabel->text() + " | " + s.m_lvBonusLabel->text() + s.m_lvBonusScoreLabel->text() +
               " " + s.m_mascotBonusLabel->text() + s.m_mascotBonusScoreLabel->text() + " | " +
               s.m_coinLabel->text() + s.m_coinBonusLabel->text() + " | " + s.m_expLabel->text();
    }

    std::filesystem::path folder;
    engine::LocalRewardedVideo* kit = nullptr;
    ProfileManager* profile = nullptr;
    NetworkController* session = nullptr;
    UITopPanel* topBar = nullptr;
    // Shown uses this pointer unchecked; a test that destroys the screen has to point it at the
    // new one.
    ScoreController* screen = nullptr;
};

}  // namespace hexfeast::testing
