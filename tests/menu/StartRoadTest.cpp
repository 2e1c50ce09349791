// The start-up road as a player takes it, headless against the local server over loopback: the
// title, the pack check and downloads, registration, login, the ten data-set queries, the social
// session's readiness, the login's completion and the menu with the server's values in its top
// bar; then a second start of the game, which logs in without registering and downloads nothing.
#include <algorithm>
#include <set>

#include "content/DLCManager.h"
#include "content/LangManager.h"
#include "frame/Utilities.h"
#include "net/ConstantsDefinition.h"
#include "net/retPlayerProfile.h"
#include "tests/menu/MenuFixture.h"

namespace hexfeast::testing {
namespace {

using CD = ConstantsDefinition;

class StartRoadTest : public MenuTest {
  protected:
    void BeforeLoad() override {
        recorder = BusRecorder::Create(
            {LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE, DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE,
             NetworkController::NOTIFICATION_FACEBOOK_READY, NetworkController::NOTIFICATION_LOGIN_COMPLETE});
    }
    bool Posted(const char* name) const {
        const auto names = recorder->Names();
        return std::count(names.begin(), names.end(), NotificationCenter::ToLower(name)) > 0;
    }
    // The actions the server received, in order, without the ten queries (checked as a set).
    std::vector<std::string> Road() const {
        std::vector<std::string> road;
        for (const auto& path : ReceivedPaths())
            if (path.find("/ret") == std::string::npos ||
                path.find("retLatestLangBuild") != std::string::npos)
                road.push_back(path);
        return road;
    }
    BusRecorder* recorder = nullptr;
};

TEST_F(StartRoadTest, AFreshInstallRegistersDownloadsAndOpensTheMenuWithTheServersValues) {
    EXPECT_EQ(Title()->playerIdLabel->text(), "") << "no player yet";
    PressStart();
    ASSERT_TRUE(Pump(MenuShown)) << ::testing::PrintToString(ReceivedPaths());

    EXPECT_EQ(Road(), (std::vector<std::string>{
                          std::string(CD::API_RetLatestLangBuild), std::string(CD::API_AppVerify),
                          std::string(CD::API_PlayerRegister), std::string(CD::API_PlayerLogin)}));
    std::set<std::string> queries;
    for (const auto& path : ReceivedPaths())
        if (path.find("/ret") != std::string::npos && path.find("retLatestLangBuild") == std::string::npos)
            queries.insert(path);
    EXPECT_EQ(queries.size(), 10u) << ::testing::PrintToString(queries);
    EXPECT_EQ(game->Received().front().body.find("\"init\"") != std::string::npos, true)
        << "the first language check asks from scratch: " << game->Received().front().body;
    EXPECT_TRUE(Posted(LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE));
    EXPECT_TRUE(Posted(DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE));
    EXPECT_TRUE(std::filesystem::exists(folder / "data" / "assetBundle" / "dessertData.parcel"));
    const auto names = recorder->Names();
    const auto ready = std::find(names.begin(), names.end(),
                                 NotificationCenter::ToLower(NetworkController::NOTIFICATION_FACEBOOK_READY));
    const auto complete =
        std::find(names.begin(), names.end(),
                  NotificationCenter::ToLower(NetworkController::NOTIFICATION_LOGIN_COMPLETE));
    ASSERT_NE(complete, names.end());
    EXPECT_LT(ready, complete) << "the social session is ready before the login completes";

    // The top bar shows the player record the server sent.
    const PlayerEntity& player = *NetworkController::Instance()->playerProfileResponse->playerEntity;
    UITopPanel* bar = UITopPanel::Instance();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->coinLabel->text(), Utilities::AddCommaToInt(static_cast<int32_t>(player.gold)));
    EXPECT_EQ(bar->gemLabel->text(), Utilities::AddCommaToInt(static_cast<int32_t>(player.gem)));
    EXPECT_EQ(bar->levelLabel->text(), std::to_string(player.level));
    EXPECT_EQ(bar->heartLabel->text(), std::to_string(player.heart));
    EXPECT_GT(player.gold, 0);
    const int64_t playerId = player.playerId;

    // A second start: the stored refresh id logs in at once, and every pack is on the device.
    game->ClearRecords();
    FreshProcess([this] { BeforeLoad(); });
    EXPECT_EQ(Title()->playerIdLabel->text(), "ID: " + std::to_string(playerId));
    PressStart();
    ASSERT_TRUE(Pump(MenuShown)) << ::testing::PrintToString(ReceivedPaths());
    EXPECT_EQ(Road(),
              (std::vector<std::string>{std::string(CD::API_RetLatestLangBuild),
                                        std::string(CD::API_AppVerify), std::string(CD::API_PlayerLogin)}));
    EXPECT_FALSE(Posted(LangManager::NOTIFICATION_LANG_DOWNLOAD_COMPLETE)) << "nothing downloaded";
    EXPECT_FALSE(Posted(DLCManager::NOTIFICATION_DLC_DOWNLOAD_COMPLETE)) << "nothing downloaded";
    EXPECT_EQ(NetworkController::Instance()->playerProfileResponse->playerEntity->playerId, playerId);
}

}  // namespace
}  // namespace hexfeast::testing
