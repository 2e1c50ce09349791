// The sticker promotion: the popup's first-show event comes once per installation, its check box
// stores the player's every choice (the first one too) and never its own starting value, and the
// banner and link buttons open their addresses in the browser and record what they should.
#include <gtest/gtest.h>

#include "engine/services/Clock.h"
#include "engine/storage/Config.h"
#include "frame/ui/PopupManager.h"
#include "net/NetworkController.h"
#include "net/retStickerNotice.h"
#include "profile/ProfileManager.h"
#include "social/LineStickerPopup.h"
#include "social/OnClickToUrl.h"
#include "social/StickerOnClickToUrl.h"
#include "tests/TestCipher.h"
#include "tests/social/SocialFixture.h"

namespace hexfeast::testing {
namespace {

using engine::DateTime;

class StickerTest : public SocialTest {
  protected:
    // Freezes the clock at 20:00 on 30 December 2026, so stored dates can be compared with now
    // exactly. A zero local offset keeps local time equal to UTC.
    void SetUp() override {
        SocialTest::SetUp();
        UseTestCipher();
        now = DateTime::FromCivil(2026, 12, 30, 20, 0, 0);
        // The source reads the member at each call, so a test moves time just by assigning to now.
        engine::Clock::SetUtcSource([this] { return now; });
        engine::Clock::SetLocalOffset(0);
        profile = engine::SceneObject::New("Profile")->AddComponent<ProfileManager>();
        session = engine::SceneObject::New("Session")->AddComponent<NetworkController>();
        LineStickerPopup::RegisterTemplate();
    }
    void TearDown() override {
        // The clock's source captures this fixture, so it has to be replaced before the fixture is
        // destroyed; a later reading would otherwise go through a dangling pointer.
        engine::Clock::UseSystemClock();
        engine::Config::Instance().Clear();
        SocialTest::TearDown();
    }
    // Places a server reply straight into the session, with no request made. The link is pasted
    // into the JSON unescaped, so it must hold no quote or backslash.
    void Notice(bool enable, const char* link) {
        std::string text =
            std::string(R"({"status":0,"data":{"sticker_notice":{"sticker_type":0,"enable":)") +
            (enable ? "true" : "false") + R"(,"link_address":")" + link + "\"}}}";
        session->stickerNoticeResponse =
            std::make_shared<retStickerNoticeResponse>(*ReplyDocument::Parse(text), std::nullopt);
    }
    // Steps two frames before returning, so callers see the popup after it has started up and
    // given its check box a starting value.
    LineStickerPopup* Open() {
        auto* popup = PopupManager::Instance()->Add<LineStickerPopup>();
        Step(2);
        return popup;
    }
    // Counts custom events whose first argument is the given name; the emptiness test guards the
    // index into the arguments.
    static size_t Events(const std::string& name) {
        size_t n = 0;
        for (const auto& call : engine::Services::LocalAnalytics().calls.all())
            n += call.name == "CustomEvent" && !call.args.empty() && call.args[0] == name;
        return n;
    }
    static engine::LocalBrowser& Browser() { return engine::Services::LocalWebBrowser(); }

    DateTime now;
    ProfileManager* profile = nullptr;
    NetworkController* session = nullptr;
};

// Ticking the box in the first popup and clearing it in the second shows that neither choice
// affects the event, which stays at one.
TEST_F(StickerTest, TheFirstPopupOfAnInstallationRecordsItsFirstShowAndNoLaterOneDoes) {
    LineStickerPopup* first = Open();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(profile->getBool(ProfileKey::StickerBannerShown));
    EXPECT_EQ(Events("stickerBannerFirstTime"), 1u);
    first->dontShowToggle->setValue(true);
    first->OnClickButton();
    Step(40);
    Open()->dontShowToggle->setValue(false);
    EXPECT_EQ(Events("stickerBannerFirstTime"), 1u);
}

// The minimum date serves both as what is read before anything is stored and as what clearing the
// box writes, so a cleared box reads like an untouched one.
TEST_F(StickerTest, WithNothingStoredThePlayersVeryFirstTickIsStoredAndClearingStoresTheMinimum) {
    LineStickerPopup* popup = Open();
    EXPECT_FALSE(popup->dontShowToggle->value());
    EXPECT_EQ(profile->getLastReadLineStickerDT(), DateTime::MinValue()) << "opening stores nothing";
    // The box already showed false, so setting it reported nothing: this is the player's tick.
    popup->dontShowToggle->setValue(true);
    EXPECT_TRUE(popup->boxTicked);
    EXPECT_EQ(profile->getLastReadLineStickerDT(), now);
    popup->dontShowToggle->setValue(false);
    EXPECT_EQ(profile->getLastReadLineStickerDT(), DateTime::MinValue());
}

// Three dates keep the steps apart: 28 December 9:00 is stored beforehand, opening replaces it
// with 30 December 20:00, and the final tick stores 20:05.
TEST_F(StickerTest, AStoredChoiceKeepsTheBoxTickedAndMovesTheDateToNowWithoutCountingAsAChange) {
    profile->setLastReadLineStickerDT(DateTime::FromCivil(2026, 12, 28, 9, 0, 0), true);
    LineStickerPopup* popup = Open();
    EXPECT_TRUE(popup->dontShowToggle->value());
    EXPECT_TRUE(popup->changeReported) << "the box's own starting value was reported and swallowed";
    EXPECT_EQ(profile->getLastReadLineStickerDT(), now);
    // Without this step the last check could not tell a fresh store from the date written on
    // opening.
    now = now.AddSeconds(300);
    popup->dontShowToggle->setValue(false);
    EXPECT_EQ(profile->getLastReadLineStickerDT(), DateTime::MinValue());
    popup->dontShowToggle->setValue(true);
    EXPECT_EQ(profile->getLastReadLineStickerDT(), now);
}

// Both notices carry the same link, so the enable flag alone decides between no call and one. The
// button also takes over the address from the notice, as its linkAddress shows after the click.
TEST_F(StickerTest, TheBannerOpensTheServersLinkOnlyWhileTheNoticeIsOn) {
    auto* banner = engine::SceneObject::New("Banner")->AddComponent<StickerOnClickToUrl>();
    Notice(false, "http://127.0.0.1:1/static/stickers");
    banner->OnClick();
    EXPECT_EQ(Browser().calls.Count("OpenURL"), 0u);
    EXPECT_EQ(Events("stickerBannerPressed"), 0u);
    Notice(true, "http://127.0.0.1:1/static/stickers");
    banner->OnClick();
    ASSERT_EQ(Browser().calls.Count("OpenURL"), 1u);
    EXPECT_EQ(Browser().calls.Last("OpenURL")->args[0], "http://127.0.0.1:1/static/stickers");
    EXPECT_EQ(banner->linkAddress, "http://127.0.0.1:1/static/stickers");
    EXPECT_EQ(Events("stickerBannerPressed"), 1u);
}

// A button is recognised by the name of its scene object. The third one has an unknown name: its
// address still opens, but no event is recorded.
TEST_F(StickerTest, ALinkButtonOpensItsAddressAndOnlyTheTwoKnownButtonsAreRecorded) {
    const struct {
        const char* name;
        const char* event;
    } cases[] = {{OnClickToUrl::DeveloperListButton, "officialPressed"},
                 {OnClickToUrl::ContactUsButton, "contactUsPressed"},
                 {"banner_other", nullptr}};
    for (const auto& c : cases) {
        // Starts the event count at zero for each button. The browser's record is not cleared,
        // which is why its last call is checked and not its count.
        engine::Services::LocalAnalytics().calls.Clear();
        auto* button = engine::SceneObject::New(c.name)->AddComponent<OnClickToUrl>();
        button->linkAddress = std::string("http://127.0.0.1/") + c.name;
        button->OnClick();
        EXPECT_EQ(Browser().calls.Last("OpenURL")->args[0], button->linkAddress) << c.name;
        // Counting custom events of every name also catches one recorded under a wrong name, or a
        // second one.
        EXPECT_EQ(engine::Services::LocalAnalytics().calls.Count("CustomEvent"), c.event ? 1u : 0u) << c.name;
        // A null event must not reach Events, which would build a string from it.
        if (c.event) {
            EXPECT_EQ(Events(c.event), 1u) << c.name;
        }
    }
}

}  // namespace
}  // namespace hexfeast::testing
