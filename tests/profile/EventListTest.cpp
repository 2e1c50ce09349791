// The event list: which events run now (both ends strict), when the menu's icon blinks, and the
// popup's check box, whose starting value is never stored while the player's changes always are.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/services/Clock.h"
#include "engine/storage/Config.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "net/ServerDate.h"
#include "profile/EventHolder.h"
#include "profile/EventListController.h"
#include "profile/ProfileManager.h"
#include "profile/UIEventIconAnimation.h"
#include "tests/EngineFixture.h"
#include "tests/TestCipher.h"
#include "tests/TestDataFolder.h"

namespace hexfeast {
namespace {

using namespace std::chrono_literals;
using engine::SceneObject;

// Gives ServerDate a clock the test controls, fills the shared EventHolder with made-up events,
// and checks what the holder, the blinking icon and the check box make of them. The base fixture
// empties the holder before and after a test, because the holder is a singleton that outlives it.
// The icon cases come from one table of parameters. The check box tests pin the engine's clock as
// well and keep a profile in a test data folder, where a stored date means a ticked box and
// DateTime::MinValue an unticked one.
class EventListTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Noon on 30 December 2026. The clock lambda reads the member on each call, so a test that
        // changes `now` moves the server clock with it.
        now = DateTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 30).time_since_epoch()) + 12h;
        ServerDate::SetUtcClock([this] { return now; });
        EventHolder::Instance().SetEvents({});
    }
    void TearDown() override {
        // The lambda holds a pointer to this fixture, so it has to be dropped before the fixture
        // dies.
        ServerDate::SetUtcClock(nullptr);
        EventHolder::Instance().SetEvents({});
        EngineTest::TearDown();
    }
    EventEntity Event(const char* name, EffectType type, DateTime start, DateTime end, bool entitle) const {
        EventEntity e;
        e.eventName = name;
        e.effectTypeIndex = type;
        e.startDate = start;
        e.endDate = end;
        e.entitle = entitle;
        return e;
    }
    DateTime now;
};

TEST_F(EventListTest, AnEventRunsStrictlyBetweenItsStartAndItsEnd) {
    // One event starts exactly now, one ends exactly now, and one has a second to spare on either
    // side. If either comparison let the equal case in, the list would hold more than one event.
    EventHolder::Instance().SetEvents({Event("starts now", EffectType::BONUS_GOLD, now, now + 1h, true),
                                       Event("ends now", EffectType::BONUS_GOLD, now - 1h, now, true),
                                       Event("running", EffectType::BONUS_SCORE, now - 1s, now + 1s, false)});
    const auto active = EventHolder::Instance().GetActiveEvents();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0].eventName, "running");
}

struct IconCase {
    const char* name;
    EffectType type;
    bool entitle;
    bool running;
    bool blinks;
};

// GoogleTest finds this function by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const IconCase& c, std::ostream* os) {
    *os << c.name;
}

class EventIcon : public EventListTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(EventIcon, BlinksOnlyForARunningEventThePlayerTakesPartIn) {
    const IconCase& c = GetParam();
    const DateTime end = c.running ? now + 1h : now - 1s;
    // The events have to be in place before the icon component is added: `enabled` is checked
    // right after AddComponent, with no frame in between.
    EventHolder::Instance().SetEvents({Event("e", c.type, now - 2h, end, c.entitle)});
    auto* sprite = SceneObject::New("EventIcon")->AddComponent<engine::UISprite>();
    sprite->gameObject()->AddComponent<UIEventIconAnimation>();
    EXPECT_EQ(sprite->enabled(), c.blinks);
    if (!c.blinks) return;
    // One second to clear, one to come back, for as long as the icon lives.
    Step(30, 1.f / 60.f);
    // 30 frames of 1/60 s make half a second, so alpha is half way down. The next 30 bring it to 0
    // and 60 more back to 1. The tolerance of 0.05 equals three frames of change.
    EXPECT_NEAR(sprite->alpha(), 0.5f, 0.05f);
    Step(30, 1.f / 60.f);
    EXPECT_NEAR(sprite->alpha(), 0.f, 0.05f);
    Step(60, 1.f / 60.f);
    EXPECT_NEAR(sprite->alpha(), 1.f, 0.05f);
}

// RaceNotTakingPart, BonusGoldNever and RaceOver each differ from RaceTakingPart in one condition
// only (`entitle`, the type, the end), so a failing name points at the condition that broke.
const IconCase IconCases[] = {
    {"RaceTakingPart", EffectType::RACE_EVENT, true, true, true},
    {"RankTakingPart", EffectType::RANK_EVENT, true, true, true},
    {"CustomTakingPart", EffectType::CUSTOM_EVENT, true, true, true},
    {"RaceNotTakingPart", EffectType::RACE_EVENT, false, true, false},
    {"BonusGoldNever", EffectType::BONUS_GOLD, true, true, false},
    {"RaceOver", EffectType::RACE_EVENT, true, false, false},
};
// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(Cases, EventIcon, ::testing::ValuesIn(IconCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EventCheckBoxTest : public EventListTest {
  protected:
    void SetUp() override {
        EventListTest::SetUp();
        folder = testing::UseTestDataFolder("eventlist");
        testing::UseTestCipher();
        // 20:00 here against noon on the server clock: a stored date equal to `localNow` can only
        // have come from the engine's clock.
        localNow = engine::DateTime::FromCivil(2026, 12, 30, 20, 0, 0);
        engine::Clock::SetUtcSource([this] { return localNow; });
        engine::Clock::SetLocalOffset(0);
        profile = SceneObject::New("Profile")->AddComponent<ProfileManager>();
    }
    void TearDown() override {
        engine::Clock::UseSystemClock();
        engine::Config::Instance().Clear();
        testing::DropTestDataFolder(folder);
        EventListTest::TearDown();
    }
    // The box is wired to the controller before the frame runs, and its starting value is settled
    // by the time this returns. A setValue after that counts as the player's.
    engine::UIToggle* Open() {
        SceneObject* box = SceneObject::New("CheckBox");
        auto* toggle = box->AddComponent<engine::UIToggle>();
        box->AddComponent<EventListController>()->checkBox = toggle;
        Step();
        return toggle;
    }
    std::filesystem::path folder;
    engine::DateTime localNow;
    ProfileManager* profile = nullptr;
};

TEST_F(EventCheckBoxTest, UntickedWhileNothingIsStoredAndEachChangeOfThePlayerIsStored) {
    engine::UIToggle* box = Open();
    EXPECT_FALSE(box->value());
    EXPECT_EQ(profile->getLastReadEventDT(), engine::DateTime::MinValue()) << "opening stores nothing";
    // The first change is the player's own: it is stored, not taken for the starting value.
    box->setValue(true);
    EXPECT_EQ(profile->getLastReadEventDT(), localNow);
    box->setValue(false);
    EXPECT_EQ(profile->getLastReadEventDT(), engine::DateTime::MinValue());
}

TEST_F(EventCheckBoxTest, TickedWhileADateIsStoredAndOpeningMovesItToNow) {
    // A date weeks before `localNow`, so that one moved by opening can be told from one left
    // alone.
    profile->setLastReadEventDT(engine::DateTime::FromCivil(2026, 12, 1), true);
    engine::UIToggle* box = Open();
    EXPECT_TRUE(box->value());
    EXPECT_EQ(profile->getLastReadEventDT(), localNow);
    box->setValue(false);
    EXPECT_EQ(profile->getLastReadEventDT(), engine::DateTime::MinValue());
}

}  // namespace
}  // namespace hexfeast
