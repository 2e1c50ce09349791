// The login button starts one login at a time and, when the login ends without the player
// logged in, frees itself and says what happened; the social test screen runs the wrapper's
// chain by itself.
#include <gtest/gtest.h>

#include "frame/ui/NotificationPopup.h"
#include "frame/ui/PopupManager.h"
#include "social/FacebookBannerClick.h"
#include "social/TestFacebook.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast {
namespace {

using nlohmann::json;

// The manager is created before the button, and the button is the component on the object that
// AddButton returns. Each test scripts the kit first and then taps.
class LoginButtonTest : public testing::SocialTest {
  protected:
    void SetUp() override {
        SocialTest::SetUp();
        manager = engine::SceneObject::New("FacebookManager")->AddComponent<FacebookManager>();
        button = FacebookBannerClick::AddButton(engine::SceneObject::New("Prompt"), 0.f, 0.f)
                     ->GetComponent<FacebookBannerClick>();
    }
    FacebookManager* manager = nullptr;
    FacebookBannerClick* button = nullptr;
};

TEST_F(LoginButtonTest, TwoTapsStartOneLoginAndACancelFreesTheButtonAndSaysSo) {
    Script({{"initialised", true}, {"loginCancels", true}});
    // A second button on show that started nothing says nothing.
    FacebookBannerClick::AddButton(engine::SceneObject::New("Other"), 0.f, 0.f);
    // One tap arrives as a message by name, as from the UI, and one as a direct call. No frame
    // runs between them, so the second meets a login that is still pending.
    button->gameObject()->SendMessage("OnClick");
    button->OnClick();
    EXPECT_EQ(Kit().calls.Count("LogInWithReadPermissions"), 1u);
    Step(3);
    EXPECT_EQ(listener->Count(FM::FB_LOGIN_CANCEL_NOTIFICATION), 1u);
    EXPECT_FALSE(button->loginBusy);
    auto* toast = PopupManager::Instance()->GetToppestPopup<NotificationPopup>();
    ASSERT_NE(toast, nullptr) << "the player hears that the login was cancelled";
    EXPECT_NE(toast->m_content->text().find("cancelled"), std::string::npos) << toast->m_content->text();
    // Two buttons are on show when the cancel arrives, so a single toast proves that the idle one
    // did not report a login it never started.
    EXPECT_EQ(engine::FindObjectsOfType<NotificationPopup>().size(), 1u);
    // The toast goes by itself and the button works again.
    Step(300);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr);
    // The second login call shows that the cancel really released the button, beyond the flag
    // having been reset.
    button->OnClick();
    EXPECT_EQ(Kit().calls.Count("LogInWithReadPermissions"), 2u);
}

TEST_F(LoginButtonTest, AfterALoginTheButtonStaysInert) {
    Script({{"initialised", true}});
    button->OnClick();
    Step(3);
    EXPECT_EQ(listener->Count(FM::FB_LOGIN_SUCCESS_NOTIFICATION), 1u);
    // After a success the flag stays set on purpose of the contract tested here: the next tap is
    // swallowed and the login count stays at 1.
    EXPECT_TRUE(button->loginBusy);
    button->OnClick();
    EXPECT_EQ(Kit().calls.Count("LogInWithReadPermissions"), 1u);
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr) << "a login says nothing";
}

TEST_F(LoginButtonTest, TheTestScreenOnAReadyKitFirstAsksForTheOwnProfile) {
    Script({{"initialised", true}, {"loggedIn", true}, {"me", {{"id", "1001"}, {"name", "Me"}}}});
    auto* screen = engine::SceneObject::New("SocialTest")->AddComponent<TestFacebook>();
    // Set before the first frame runs, so that the screen has its manager by the time its chain
    // starts.
    screen->facebookManager = manager;
    Step(4);
    std::vector<std::string> asked;
    // Keeps just the calls that could open the chain. On a kit that is initialised and logged in,
    // an Init or a login request would show up ahead of the profile request and fail the check on
    // the first entry.
    for (const auto& call : Kit().calls.all())
        if (call.name == "GraphGet" || call.name == "LogInWithReadPermissions" || call.name == "Init")
            asked.push_back(call.name + (call.args.empty() ? "" : " " + call.args[0]));
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "GraphGet me");
    const std::deque<std::string> steps = {"OnInitSuccess", "OnLoginSuccess", "OnPlayerProfileLoad"};
    // Guards the begin() + 3 below. Lines after the first three are left unchecked, since the
    // chain may go on logging.
    ASSERT_GE(screen->lines.size(), 3u);
    EXPECT_EQ(std::deque<std::string>(screen->lines.begin(), screen->lines.begin() + 3), steps);
    ASSERT_NE(screen->profile, nullptr);
    EXPECT_EQ(screen->profile->id, "1001");
}

}  // namespace
}  // namespace hexfeast
