// The settings panel and the push glue: the panel's own starting values are never stored, the
// player's changes always are; the push switch reaches the device's tags through the glue; the
// hidden edge sequence fires once per whole sequence.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/services/Services.h"
#include "engine/ui/UIEventTrigger.h"
#include "frame/JPushController.h"
#include "frame/NotificationCenter.h"
#include "frame/SettingController.h"
#include "net/retPlayerProfile.h"
#include "profile/ProfileManager.h"
#include "tests/EngineFixture.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"
#include "tests/net/TransportFixture.h"
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast {
namespace {

using engine::SceneObject;

// Gives each test a profile for player 42 kept in a test data folder, and builds the settings
// panel on request. The push service is watched through its log of calls.
class SettingsTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The bus is shared by all tests, so observers left from another one are cleared here and
        // again in TearDown().
        NotificationCenter::defaultCenter().Clear();
        // Folder and cipher are in place before the profile manager is made and given its player.
        folder = testing::UseTestDataFolder("settings");
        testing::UseTestCipher();
        profile = SceneObject::New("Profile")->AddComponent<ProfileManager>();
        profile->setPlayerID(42, true);
    }
    void TearDown() override {
        // The engine goes down first and the folder last, so the scene is gone before its files
        // are dropped.
        EngineTest::TearDown();
        NotificationCenter::defaultCenter().Clear();
        engine::Config::Instance().Clear();
        testing::DropTestDataFolder(folder);
    }
    // The panel with its widgets, started (inactive until asked, as the menu keeps it).
    SettingController* Panel() {
        SceneObject* panel = SceneObject::New("SettingPanel");
        // Kept inactive while it is being wired, so the controller does not start with its widget
        // fields still unset.
        panel->SetActive(false);
        auto* settings = panel->AddComponent<SettingController>();
        settings->bgmSlider = SceneObject::New("Music", panel)->AddComponent<engine::UISlider>();
        settings->sfxSlider = SceneObject::New("Effects", panel)->AddComponent<engine::UISlider>();
        settings->pushOnToggle = SceneObject::New("On", panel)->AddComponent<engine::UIToggle>();
        settings->pushOffToggle = SceneObject::New("Off", panel)->AddComponent<engine::UIToggle>();
        // Sharing a group makes the toggles exclude each other: turning one on turns the other
        // off.
        settings->pushOnToggle->group = settings->pushOffToggle->group = 3;
        // A completed edge sequence shows up as a click on the panel's own trigger, so counting
        // these clicks counts the sequences.
        panel->AddComponent<engine::UIEventTrigger>()->onClick.push_back(
            engine::UIEventDelegate(engine::Callback<>::Function(panel, [this] { ++fired; })));
        panel->SetActive(true);
        Step();
        return settings;
    }
    // Takes the place of a network reply: it parses a stored one and posts it under the profile
    // request's notification name. The reply is stored in the table as a pointer to the base
    // response type.
    void PostProfile(const char* fixture) {
        auto reply = std::make_shared<retPlayerProfileResponse>(
            *ReplyDocument::Parse(test::ReadFixture(fixture)), std::nullopt);
        NotificationCenter::defaultCenter().PostNotification(
            nullptr, retPlayerProfileRequest::getNotificationName(),
            engine::Table::Make({{"data", engine::Value::Of(std::shared_ptr<BaseResponse>(reply))}}));
    }
    // Collects the first argument of each SetTags call, so the size of the result is the number of
    // times tags were set.
    static std::vector<std::string> Tags() {
        std::vector<std::string> tags;
        for (const auto& call : engine::Services::LocalPush().calls.all())
            if (call.name == "SetTags") tags.push_back(call.args.at(0));
        return tags;
    }

    std::filesystem::path folder;
    ProfileManager* profile = nullptr;
    int fired = 0;
};

TEST_F(SettingsTest, StartingValuesAreNotStoredAndThePlayersFirstChangeIs) {
    // A full volume is the slider's own starting value: setting it raises no change event, so a
    // count of events would swallow the player's first move.
    profile->setBgmVolume(1.f, true);
    // Unlike the full volume above, 0.3 differs from a slider's default of 1, so the two sliders
    // cover both a start with a change of value and one without.
    profile->setSfxVolume(0.3f, true);
    SettingController* settings = Panel();
    EXPECT_FLOAT_EQ(settings->bgmSlider->value(), 1.f);
    EXPECT_NEAR(settings->sfxSlider->value(), 0.3f, 1e-6);
    EXPECT_TRUE(settings->pushOnToggle->value()) << "push is on by default";
    EXPECT_FLOAT_EQ(profile->getBgmVolume(), 1.f);

    // The first move of each slider has to be stored, whether or not its starting value changed
    // it.
    settings->bgmSlider->setValue(0.4f);
    settings->sfxSlider->setValue(0.8f);
    EXPECT_NEAR(profile->getBgmVolume(), 0.4f, 1e-6);
    EXPECT_NEAR(profile->getSfxVolume(), 0.8f, 1e-6);
}

TEST_F(SettingsTest, ThePushSwitchReachesTheDevicesTagsOnlyFromTheToggleThatTurnsOn) {
    SceneObject::New("JPushController")->AddComponent<JPushController>();
    SettingController* settings = Panel();
    EXPECT_TRUE(Tags().empty()) << "the panel's starting value sets no tags";

    settings->pushOffToggle->setValue(true);  // turns "on" off first: only the turning-on speaks
    EXPECT_FALSE(profile->getNotification());
    settings->pushOnToggle->setValue(true);
    EXPECT_TRUE(profile->getNotification());
    // Two switches give two entries, although each of them changes both toggles: "null" for off,
    // and a list starting with the player's number for on.
    EXPECT_EQ(Tags(), (std::vector<std::string>{"null", "42,zh_Hant"}));
    EXPECT_EQ(engine::Services::LocalPush().calls.Count("Init"), 1u);
}

TEST_F(SettingsTest, TheFirstProfileReplySetsTheTagsOnceAndOnlyWithPushOn) {
    SceneObject::New("JPushController")->AddComponent<JPushController>();
    Step();
    // The same reply is posted twice; only the first may set the tags.
    PostProfile("replies/retPlayerProfile.json");
    PostProfile("replies/retPlayerProfile.json");
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(Tags().size(), 1u) << "a reply after a game sets none";
    // Looks for one piece of the tag string and leaves the part before it open.
    EXPECT_NE(Tags()[0].find(",zh_Hant,production"), std::string::npos) << Tags()[0];

    // A second glue in a reloaded scene gives way to the first, and with push off nothing is set.
    engine::DestroyImmediate(engine::FindObjectOfType<JPushController>()->gameObject());
    profile->setNotification(false, true);
    SceneObject::New("JPushController")->AddComponent<JPushController>();
    PostProfile("replies/retPlayerProfile.json");
    // The log still holds the entry from the first glue, so a count of 1 means that nothing was
    // added.
    EXPECT_EQ(Tags().size(), 1u);
}

TEST_F(SettingsTest, QuittingTheAppTellsThePushServiceOnce) {
    SceneObject::New("JPushController")->AddComponent<JPushController>();
    SceneObject::New("JPushController")->AddComponent<JPushController>();  // a later scene's copy
    Step();
    // Compared with the count before quitting, so calls already in the log do not matter. Two
    // components are in the scene, yet the count may rise by only one.
    const size_t before = engine::Services::LocalPush().calls.Count("ApplicationQuit");
    E().Quit();
    EXPECT_EQ(engine::Services::LocalPush().calls.Count("ApplicationQuit"), before + 1);
}

// The taps are the letters T, B, L and R, or "leave" to close and reopen the panel; fired is the
// number of clicks expected after the whole list.
struct TapCase {
    const char* name;
    std::vector<const char*> taps;
    int fired;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class HiddenSequence : public SettingsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(HiddenSequence, FiresOnlyOnTheWholeSequence) {
    SettingController* settings = Panel();
    // Lets a case be written as letters. An unknown letter makes at() throw, which fails the test.
    const std::map<std::string, void (SettingController::*)()> edges = {{"T", &SettingController::AddTop},
                                                                        {"B", &SettingController::AddBottom},
                                                                        {"L", &SettingController::AddLeft},
                                                                        {"R", &SettingController::AddRight}};
    for (const char* tap : GetParam().taps) {
        if (std::string(tap) == "leave") {
            // Off and on again with no Step() between, so the taps have to be forgotten by the
            // switching itself.
            settings->gameObject()->SetActive(false);
            settings->gameObject()->SetActive(true);
            continue;
        }
        (settings->*edges.at(tap))();
    }
    EXPECT_EQ(fired, GetParam().fired);
}

// The whole sequence is T, B, L, R twice over. In the third case the wrong T empties the taps, the
// following B, L and R are no valid first tap, and only four good taps remain. In the fourth, four
// taps on either side of leaving do not add up to eight. In the last, sixteen taps fire twice, so
// the count starts afresh after each whole sequence.
const TapCase TapCases[] = {
    {"WholeSequence", {"T", "B", "L", "R", "T", "B", "L", "R"}, 1},
    {"AWrongTapStartsAgain", {"T", "B", "L", "L", "T", "B", "L", "R", "T", "B", "L", "R"}, 1},
    // The wrong "T" empties the taps and is not taken as a new first tap.
    {"AWrongTopIsNoNewStart", {"T", "B", "T", "B", "L", "R", "T", "B", "L", "R"}, 0},
    {"LeavingForgets", {"T", "B", "L", "R", "leave", "T", "B", "L", "R"}, 0},
    {"TwiceInARow", {"T", "B", "L", "R", "T", "B", "L", "R", "T", "B", "L", "R", "T", "B", "L", "R"}, 2},
};
// The name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Taps, HiddenSequence, ::testing::ValuesIn(TapCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexfeast
