// The scene switcher and the game loader: the scene names that tell a return from a game, the
// parameters that outlive a scene change, and the loader's answers to the finish reply and the
// give-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/UIRoot.h"
#include "frame/NotificationCenter.h"
#include "frame/ui/ConfirmPopup.h"
#include "frame/ui/LoadingPopup.h"
#include "frame/ui/PopupManager.h"
#include "frame/ui/PopupTemplates.h"
#include "game/JewelGameLoader.h"
#include "game/JewelGameSetup.h"
#include "game/LoadingScene.h"
#include "game/SceneSwitcher.h"
#include "net/NetworkController.h"
#include "net/RetryRequestPopup.h"
#include "net/actGameFinish.h"
#include "tests/EngineFixture.h"
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast {
namespace {

class SceneSwitcherTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The switcher is a singleton that outlives a test, so names and parameters left by an
        // earlier one are wiped before the first load.
        switcher().currentScene.clear();
        switcher().previousScene.clear();
        switcher().ClearParams();
        // Each scene gets nothing but a UI root, so no menu or round code takes part in these
        // tests.
        for (const char* name : {SceneSwitcher::MainScene, SceneSwitcher::GameScene})
            E().scenes().RegisterScene(name, [](engine::Scene& scene) {
                scene.AddRoot(engine::SceneObject::Create("UI Root"))->AddComponent<engine::UIRoot>();
            });
        LoadingScene::Register();
        PopupTemplates::RegisterAll();
        RetryRequestPopup::RegisterTemplate();
        engine::SceneObject* managers = engine::SceneObject::New("Managers");
        // The first switch would otherwise destroy the loader along with its scene and leave the
        // loader pointer dangling.
        engine::DontDestroyOnLoad(managers);
        loader = managers->AddComponent<JewelGameLoader>();
        // Each test thus starts in the main scene, which becomes the previous scene at the first
        // game load.
        switcher().LoadScene(SceneSwitcher::MainScene);
        Switch();
    }
    void TearDown() override {
        switcher().ClearParams();
        EngineTest::TearDown();
    }
    static SceneSwitcher& switcher() { return SceneSwitcher::Instance(); }
    // Frames until a switch has passed through the loading scene.
    static void Switch() { testing::StepUntilUnloaded(LoadingScene::SceneName); }
    static std::string Loaded() {
        auto scenes = E().scenes().loadedScenes();
        // Anything but exactly one loaded scene gives "?", so a loading scene left behind fails
        // the name comparisons.
        return scenes.size() == 1 ? scenes.front()->name() : std::string("?");
    }
    // A failed reply has the same fixture body as a good one and differs only in the exception
    // passed beside it.
    static std::shared_ptr<actGameFinishResponse> Finish(std::optional<NetworkException> failure = {}) {
        return std::make_shared<actGameFinishResponse>(
            *ReplyDocument::Parse(test::ReadFixture("replies/actGameFinish.json")), failure);
    }
    // Posts the reply as a pointer to the base response under "data". The loader reacts during the
    // post, so its effect on popups can be checked before another frame runs.
    static void PostFinish(std::shared_ptr<actGameFinishResponse> reply) {
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, actGameFinishRequest::getNotificationName(),
            engine::Table::Make(
                {{"data", engine::Value::Of(std::shared_ptr<BaseResponse>(std::move(reply)))}}));
    }
    // Both arguments are null because the tests only compare the identity of the set-up and never
    // play a round with it.
    static std::shared_ptr<JewelGameSetup> NewSetup() {
        return std::make_shared<JewelGameSetup>(nullptr, nullptr);
    }

    JewelGameLoader* loader = nullptr;
};

TEST_F(SceneSwitcherTest, AnUnknownNameIsRefusedBeforeTheNamesMove) {
    // Entering the game first gives the two names different known values, so a refused load that
    // moved them would show.
    switcher().LoadScene(SceneSwitcher::GameScene);
    Switch();
    std::vector<std::string> errors;
    // SetSink returns the sink it replaces. The lambda refers to the local errors vector, so the
    // old sink is put back before the test ends.
    auto sink = engine::Log::SetSink([&](engine::LogLevel level, const std::string& message) {
        if (level == engine::LogLevel::Error) errors.push_back(message);
    });
    EXPECT_FALSE(switcher().LoadScene("Shop"));
    EXPECT_FALSE(switcher().LoadScene(""));
    engine::Log::SetSink(sink);
    EXPECT_EQ(errors, (std::vector<std::string>{"No such scene to load:Shop", "No such scene to load:"}));
    // Frames run even though both loads were refused, so a switch that had started anyway would
    // reach the checks below.
    Switch();
    EXPECT_EQ(switcher().currentScene, SceneSwitcher::GameScene);
    EXPECT_EQ(switcher().previousScene, SceneSwitcher::MainScene);
    EXPECT_EQ(Loaded(), SceneSwitcher::GameScene);
}

TEST_F(SceneSwitcherTest, ParametersOutliveSceneChangesAndAbsentKeysReadAsNothing) {
    EXPECT_EQ(switcher().GetParam("nothing"), nullptr);
    // Storing an empty value under an absent key must not create an entry, which is why the whole
    // map is checked.
    switcher().SetParam("nothing", {});
    EXPECT_TRUE(switcher().sceneParams().empty());

    // Two games in a row: the second set-up replaces the first, loaded while "Main" is previous.
    auto first = NewSetup(), second = NewSetup();
    loader->doLoadGame(first);
    Switch();
    // Returns to the main scene with no finish reply, so that the second game starts from there as
    // the first did.
    loader->doUnLoadGame(nullptr);
    Switch();
    loader->doLoadGame(second);
    // Read before Switch: the name has already moved from the game scene, previous since the
    // return, to the main scene.
    EXPECT_EQ(switcher().previousScene, SceneSwitcher::MainScene);
    Switch();
    EXPECT_EQ(Loaded(), SceneSwitcher::GameScene);
    EXPECT_EQ(switcher().GetParam<JewelGameSetup>(SceneSwitcher::ParamJewelGameSetup), second);
    EXPECT_EQ(switcher().GetParam<actGameFinishResponse>(SceneSwitcher::ParamJewelGameSetup), nullptr)
        << "a value read as another type is nothing";
    // Setting an empty value is how a stored parameter is removed.
    switcher().SetParam(SceneSwitcher::ParamJewelGameSetup, {});
    EXPECT_EQ(switcher().GetParam(SceneSwitcher::ParamJewelGameSetup), nullptr);
}

TEST_F(SceneSwitcherTest, AFinishReplyClosesTheWaitingPopupAndReturnsWithTheResult) {
    loader->doLoadGame(NewSetup());
    Switch();
    PopupManager::Instance()->Add<LoadingPopup>();
    auto reply = Finish();
    PostFinish(reply);
    // No frame has run since the post, so the popup is still found on top and has only begun to
    // close.
    EXPECT_TRUE(PopupManager::Instance()->GetToppestPopup<LoadingPopup>()->isClosing());
    Switch();
    EXPECT_EQ(Loaded(), SceneSwitcher::MainScene);
    EXPECT_EQ(switcher().previousScene, SceneSwitcher::GameScene);
    // Comparing shared pointers tests identity: the menu must receive the very reply that was
    // posted, not a copy.
    EXPECT_EQ(switcher().GetParam<actGameFinishResponse>(SceneSwitcher::ParamGameResult), reply);
}

TEST_F(SceneSwitcherTest, AFailedFinishStaysInTheGameWithARetryPopupAndStoresNothing) {
    loader->doLoadGame(NewSetup());
    Switch();
    PostFinish(Finish(NetworkException{NetworkErrorType::ServerError, 27001, "busy"}));
    // Gives a wrongly started return to the menu the frames it would need to show up in the checks
    // below.
    Switch();
    EXPECT_EQ(Loaded(), SceneSwitcher::GameScene);
    EXPECT_EQ(switcher().GetParam(SceneSwitcher::ParamGameResult), nullptr);
    auto* popup = PopupManager::Instance()->GetToppestPopup<RetryRequestPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->HasYes());

    // Giving up forgets everything the road carried and goes back to the menu.
    popup->OnClickButtonNo();
    Switch();
    EXPECT_EQ(Loaded(), SceneSwitcher::MainScene);
    // This includes the set-up stored when the game was loaded, not just the absent result.
    EXPECT_TRUE(switcher().sceneParams().empty());
}

TEST_F(SceneSwitcherTest, AReplyClosesTheTopmostPopupOnlyWhenItIsAWaitingPopup) {
    loader->doLoadGame(NewSetup());
    Switch();
    PopupManager* popups = PopupManager::Instance();
    LoadingPopup* waiting = popups->Add<LoadingPopup>();
    // Added last, so it lies over the waiting popup and is the one the loader finds on top.
    ConfirmPopup* reading = popups->Add<ConfirmPopup>();
    PostFinish(Finish());
    EXPECT_FALSE(reading->isClosing()) << "what the player reads stays";
    EXPECT_FALSE(waiting->isClosing()) << "a waiting popup under it is not the topmost";
}

TEST_F(SceneSwitcherTest, GivingUpReturnsWithoutAResultButFromTheGame) {
    // An older result is stored before the game starts, so there is something that could be
    // mistaken for the outcome of this round.
    switcher().SetParam(SceneSwitcher::ParamGameResult, Finish());
    loader->doLoadGame(NewSetup());
    Switch();
    // The round removes an older result before it gives up.
    switcher().SetParam(SceneSwitcher::ParamGameResult, {});
    PopupManager::Instance()->Add<LoadingPopup>();
    // The give-up carries no data, so unlike a finish reply it brings no result to store.
    NotificationCenter::defaultCenter().PostNotification(nullptr, JewelGameLoader::GAME_GIVE_UP_NOTIFICATION);
    EXPECT_TRUE(PopupManager::Instance()->GetToppestPopup<LoadingPopup>()->isClosing());
    Switch();
    EXPECT_EQ(Loaded(), SceneSwitcher::MainScene);
    EXPECT_EQ(switcher().previousScene, SceneSwitcher::GameScene);
    // The menu can tell a given-up game by this pair: the previous scene is the game, yet there is
    // no result.
    EXPECT_EQ(switcher().GetParam(SceneSwitcher::ParamGameResult), nullptr);
    EXPECT_EQ(JewelGameLoader::Instance(), loader) << "the loader survives the scene loads";
}

}  // namespace
}  // namespace hexfeast
