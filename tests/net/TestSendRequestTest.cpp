// The developer request test screen against the local server: its login goes straight through the
// transport with the label's refresh id, and the outcome shows with the token masked.
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/http/CurlHttpClient.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIRoot.h"
#include "frame/ui/PopupTemplates.h"
#include "net/ConstantsDefinition.h"
#include "net/NetworkManager.h"
#include "net/TestSendRequest.h"
#include "net/actPlayerRegister.h"
#include "tests/net/LoopbackFixture.h"

namespace hexfeast {
namespace {

using namespace std::chrono_literals;

// Runs the screen against a real server over loopback, so results arrive after an unknown number
// of frames and the tests wait with Pump instead of counting steps.
class TestSendRequestTest : public testing::LoopbackTest {
  protected:
    void SetUp() override {
        LoopbackTest::SetUp();
        ASSERT_GT(game.Start(), 0) << game.LastError();
        // The address is read only after Start has succeeded, and it must be set before a test
        // sends anything.
        engine::Config::Instance().Set("server.baseUrl", game.BaseUrl());
        PopupTemplates::RegisterAll();
        engine::SceneObject::New("UI Root")->AddComponent<engine::UIRoot>();
    }
    TestSendRequest* Screen(const std::string& refreshId) {
        engine::SceneObject* o = engine::SceneObject::New("RequestTest");
        // The object stays inactive until the id, labels and button are in place, so that the
        // screen's start-up code finds them once the object is activated at the end.
        o->SetActive(false);
        auto* screen = o->AddComponent<TestSendRequest>();
        screen->defaultRefreshId = refreshId;
        screen->refreshIdLabel = engine::SceneObject::New("Id", o)->AddComponent<engine::UILabel>();
        screen->resultLabel = engine::SceneObject::New("Result", o)->AddComponent<engine::UILabel>();
        engine::SceneObject* action = engine::SceneObject::New("Action", o);
        action->AddComponent<engine::UIBoxCollider>();
        screen->actionButton = action->AddComponent<engine::UIButton>();
        o->SetActive(true);
        return screen;
    }
};

TEST_F(TestSendRequestTest, AnEmptyIdIsSentAsItIsAndAFailedReplyStillEnablesTheButton) {
    TestSendRequest* screen = Screen("");
    EXPECT_FALSE(screen->actionButton->isEnabled());
    screen->SendLogin();
    ASSERT_TRUE(Pump([&] { return screen->actionButton->isEnabled(); }));
    // The fallback "?" tells a missing field from an empty one: only a refresh_id that was really
    // sent as "" passes.
    EXPECT_EQ(nlohmann::json::parse(game.Received().back().body).value("refresh_id", "?"), "");
    EXPECT_FALSE(screen->accessToken.has_value());
    EXPECT_EQ(screen->resultLabel->text(), "access Token : (none)");
}

TEST_F(TestSendRequestTest, ALoginWithAStoredIdKeepsTheTokenAndShowsItMasked) {
    // A registration comes first, because the login needs a refresh id that this server has
    // issued.
    auto* catcher = engine::SceneObject::New("catcher")->AddComponent<testing::BusRecorder>();
    catcher->Listen(actPlayerRegisterRequest::getNotificationName());
    NetworkManager::Instance()->SendRequest(std::make_shared<actPlayerRegisterRequest>());
    ASSERT_TRUE(Pump([&] { return !catcher->posted.empty(); }));
    auto reg = std::dynamic_pointer_cast<actPlayerRegisterResponse>(catcher->posted.front().reply);
    // Both the cast and the optional are checked here, since the id is dereferenced below.
    ASSERT_TRUE(reg && reg->refreshId);

    TestSendRequest* screen = Screen(*reg->refreshId);
    EXPECT_EQ(screen->refreshIdLabel->text(), *reg->refreshId);
    screen->SendLogin();
    ASSERT_TRUE(Pump([&] { return screen->accessToken.has_value(); }));
    EXPECT_FALSE(screen->accessToken->empty());
    // The label is searched for the whole token, so any text that contains it fails, whatever
    // stands around it.
    EXPECT_EQ(screen->resultLabel->text().find(*screen->accessToken), std::string::npos) << "never shown";
    EXPECT_NE(screen->resultLabel->text().find("characters"), std::string::npos);
    EXPECT_TRUE(screen->actionButton->isEnabled());
}

}  // namespace
}  // namespace hexfeast
