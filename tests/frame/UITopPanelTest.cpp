// The menu's top bar on a fixed clock: hearts regenerating from the record's usage date on the
// server's clock, the countdown, the cap, the records that cannot be divided by, and the counts of
// granted and spent coins and gems.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "frame/UITopPanel.h"
#include "net/NetworkController.h"
#include "net/ServerDate.h"
#include "net/retPlayerProfile.h"
#include "tests/EngineFixture.h"
#include "tests/net_protocol/FixtureFiles.h"

namespace hexfeast {
namespace {

using namespace std::chrono_literals;

// Holds the clock, the session and a bar wired to its own labels. A test calls Reply to hand the
// bar a record, moves time by changing now, and steps frames so that the bar recomputes what it
// shows.
class TopPanelTest : public testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        now = DateTime(std::chrono::sys_days(std::chrono::year(2026) / 12 / 30).time_since_epoch());
        // The lambda reads the member at each call, so adding to now moves the clock without
        // setting it again.
        ServerDate::SetUtcClock([this] { return now; });
        session = engine::SceneObject::New("Session")->AddComponent<NetworkController>();
        bar = engine::SceneObject::New("TopBar")->AddComponent<UITopPanel>();
        auto label = [&](const char* name) {
            return engine::SceneObject::New(name, bar->gameObject())->AddComponent<engine::UILabel>();
        };
        bar->levelLabel = label("Level");
        bar->heartLabel = label("Heart");
        bar->heartTimeLabel = label("HeartTime");
        bar->coinLabel = label("Coin");
        bar->gemLabel = label("Gem");
        bar->expBar =
            engine::SceneObject::New("Exp", bar->gameObject())->AddComponent<engine::UIProgressBar>();
    }
    void TearDown() override {
        // The clock function holds a pointer to this fixture and must be dropped before the
        // fixture dies, or a later test would read a dead object.
        ServerDate::SetUtcClock(nullptr);
        EngineTest::TearDown();
    }
    // A profile reply read now; regeneration began `elapsed` ago on the server's clock.
    PlayerEntity& Reply(int64_t hearts, int64_t cover, std::chrono::seconds elapsed,
                        const std::function<void(PlayerEntity&)>& change = {}) {
        // The fixture file supplies a valid reply, but emplace below replaces its player with a
        // fresh one, so the tests depend on the values set here and not on the file's player.
        auto reply = std::make_shared<retPlayerProfileResponse>(
            *ReplyDocument::Parse(test::ReadFixture("replies/retPlayerProfile.json")), std::nullopt);
        reply->serverDate = now + 3h;  // the server's clock runs its own time
        reply->localDate = now;
        PlayerEntity& p = reply->playerEntity.emplace();
        p.heart = hearts;
        p.heartCoverTime = cover;
        // Measured on the server's clock, three hours ahead. A bar that compared this date with
        // local time would be wrong by those three hours in each case.
        p.usageDate = reply->serverDate - elapsed;
        p.level = 7;
        p.exp = 30;
        p.expTotal = 120;
        p.gold = 12345;
        p.gem = 40;
        // Runs last, so it can override any value above, and before the bar reads the record. The
        // returned reference points into the reply, which the session keeps until another one
        // replaces it.
        if (change) change(p);
        session->playerProfileResponse = reply;
        bar->updatePlayerProfile();
        return p;
    }
    std::string Hearts() const { return bar->heartLabel->text(); }
    std::string Countdown() const { return bar->heartTimeLabel->text(); }

    DateTime now;
    NetworkController* session = nullptr;
    UITopPanel* bar = nullptr;
};

ResourceEntity Res(ResourceEntity::ResourceType type, int64_t quantity) {
    ResourceEntity r;
    r.resourceType = type;
    r.resourceQuantity = quantity;
    return r;
}

// The record's hearts, the seconds one heart takes to recover, the seconds since regeneration
// began, and the two texts expected from them.
struct RegenCase {
    const char* name;
    int64_t hearts;
    int64_t cover;
    int elapsed;
    const char* shown;
    const char* countdown;
};

void PrintTo(const RegenCase& c, std::ostream* os) {
    *os << c.name;
}

class HeartRegeneration : public TopPanelTest, public ::testing::WithParamInterface<RegenCase> {};

TEST_P(HeartRegeneration, ShowsTheCountAndTheTimeToTheNextHeart) {
    const RegenCase& c = GetParam();
    PlayerEntity& p = Reply(c.hearts, c.cover, std::chrono::seconds(c.elapsed));
    Step(2);
    EXPECT_EQ(Hearts(), c.shown);
    EXPECT_EQ(Countdown(), c.countdown);
    // The case with a recovery time of 0 also shows MAX, but it never reached the cap: its record
    // still holds 2 hearts, so it is left out here.
    if (std::string(c.countdown) == "MAX" && c.cover > 0) {
        EXPECT_EQ(p.usageDate, ServerDate::MinValue()) << "a full bar stops regenerating";
        EXPECT_EQ(p.heart, 5) << "the record keeps the count it reached";
    }
}

// Elapsed time divided by recovery time gives the new hearts, and the rest sets the countdown. 250
// of 300 s gives none and leaves 50 s; 700 of 300 s gives two, but 4 + 2 stops at 5. Minutes are
// not carried into hours, so 6000 s reads 100:00. A negative elapsed time counts as 0, which gives
// 05:00 and not 06:30.
const RegenCase RegenCases[] = {
    {"ThreeHeartsBeforeTheFourth", 3, 300, 250, "3", "00:50"},
    {"ThreeHeartsAtTheFourth", 3, 300, 300, "4", "05:00"},
    {"FourFindingTwoAtOnceStopAtTheCap", 4, 300, 700, "5", "MAX"},
    {"ALongCountdown", 0, 6000, 0, "0", "100:00"},
    {"AClockSetBackCountsAsNoTime", 2, 300, -90, "2", "05:00"},
    {"NoRecoveryTimeShowsFull", 2, 0, 500, "2", "MAX"},
};
INSTANTIATE_TEST_SUITE_P(Cases, HeartRegeneration, ::testing::ValuesIn(RegenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TopPanelTest, OneHeartToTheCapStopsTheCountdownAndAFreshRefreshKeepsIt) {
    PlayerEntity& p = Reply(4, 300, 299s);
    Step();
    EXPECT_EQ(Hearts(), "4");
    EXPECT_EQ(Countdown(), "00:01");
    // 299 s plus this one makes the full 300 s, so the fifth heart falls due on the next frame.
    now += 1s;
    Step();
    EXPECT_EQ(Hearts(), "5");
    Step();
    EXPECT_EQ(Countdown(), "MAX") << "from the next frame on";
    EXPECT_EQ(p.usageDate, ServerDate::MinValue());
    // A coin grant refreshes the bar from the record: the five hearts stay five.
    bar->updateValueByResourceEntity(Res(ResourceEntity::ResourceType::Coin, 10));
    // The refresh reads the hearts back from the record, so this holds only if the regenerated
    // heart was written there and not just shown.
    Step();
    EXPECT_EQ(Hearts(), "5");
}

TEST_F(TopPanelTest, FillsEveryValueOnceAndShowsUnlimitedHeartsAndAFullBar) {
    Reply(2, 300, 0s);
    EXPECT_EQ(bar->levelLabel->text(), "7");
    // 30 of the 120 points needed.
    EXPECT_FLOAT_EQ(bar->expBar->value(), 0.25f);
    EXPECT_EQ(bar->coinLabel->text(), "12,345");
    EXPECT_EQ(bar->gemLabel->text(), "40");
    // The same reply again refreshes nothing.
    bar->coinLabel->setText("untouched");
    // The text set by hand survives only if the bar recognises the reply it has already shown and
    // leaves its labels alone.
    bar->updatePlayerProfile();
    EXPECT_EQ(bar->coinLabel->text(), "untouched");

    Reply(2, 300, 0s, [](PlayerEntity& unlimited) {
        unlimited.isUnlimitedHeart = true;
        unlimited.usageDate = ServerDate::MinValue();
        unlimited.expTotal = 0;
    });
    Step();
    EXPECT_EQ(Hearts(), "99+");
    EXPECT_EQ(Countdown(), "MAX");
    EXPECT_FLOAT_EQ(bar->expBar->value(), 1.f) << "a level needing no experience is full, not divided by 0";
}

// Coins go from 12345 to 12445, gems from 40 by +2 and -30 to 12, and hearts from 5 to 6, since a
// grant may pass the cap that stops regeneration. The mascot entry changes none of these counts.
TEST_F(TopPanelTest, GrantsLessTheCostCountToTheNewTotalsInHalfASecond) {
    Reply(5, 300, 0s, [](PlayerEntity& p) { p.usageDate = ServerDate::MinValue(); });
    using Type = ResourceEntity::ResourceType;
    const std::vector<ResourceEntity> rewards = {Res(Type::Coin, 100), Res(Type::Gem, 2), Res(Type::Heart, 1),
                                                 Res(Type::Mascot, 9)};
    const ResourceEntity cost = Res(Type::Gem, 30);
    bar->updateValueByResourceEntity(rewards, &cost);
    const PlayerEntity& record = *session->playerProfileResponse->playerEntity;
    EXPECT_EQ(record.gold, 12445);
    EXPECT_EQ(record.gem, 12);
    EXPECT_EQ(record.heart, 6);
    EXPECT_EQ(Hearts(), "6") << "without regeneration the hearts show at once";
    // 15 frames of 1/60 s are 0.25 s, halfway through the count, so the shown value must lie
    // strictly between the totals. The 30 frames after that bring it to 0.75 s, past the end.
    Step(15, 1.f / 60.f);
    EXPECT_GT(bar->Coin(), 12345);
    EXPECT_LT(bar->Coin(), 12445);
    Step(30, 1.f / 60.f);
    EXPECT_EQ(bar->coinLabel->text(), "12,445");
    EXPECT_EQ(bar->Gem(), 12);

    // Setting a total directly skips the count: the shown value and the record both change before
    // any frame has run.
    bar->updateCoin(500);
    EXPECT_EQ(bar->Coin(), 500);
    EXPECT_EQ(record.gold, 500);
}

}  // namespace
}  // namespace hexfeast
