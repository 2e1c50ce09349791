// The friends screen's texts: the countdown, last week's result, the invitation bonus, the rank
// badges and the row names that order the grid.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/ui/Localization.h"
#include "frame/Utilities.h"
#include "social/InviteController.h"
#include "social/SocialTexts.h"
#include "social/UILeadBoardItem.h"

namespace hexfeast {
namespace {

using namespace std::chrono;

// Loads its own short English texts, so the expected strings depend on the code under test and not
// on the game's real wording.
class LeaderboardTextsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Localization::Set("en", {{"txt_ranking_time_remain", "Resets in {0} d {1}:{2}:{3}"},
                                         {"txt_ranking_time_calculating", "Calculating"},
                                         {"txt_ranking_time_logout", "Log in"},
                                         {"OnShowRankResultEntity", "No.{0}! {1}"},
                                         {"OnShowRankResultEntityGetReward", "Reward: "},
                                         {"reward_heart", "Hearts x"},
                                         {"reward_coin", "Coins x"},
                                         {"reward_gem", "Gems x"},
                                         {"OnShowRankResultEntityNotEnoughScore", "Score higher."},
                                         {"OnShowRankResultEntityNotEnoughFriend", "Invite more."},
                                         {"OnInviteResponseSuccess", "{0} invited, {1} coins"},
                                         {"OnInviteResponseSuccessWithoutBonus", "Sent"}});
        engine::Localization::setLanguage("en");
    }
    // The texts are static state that outlives the test, so they are cleared for whatever runs
    // next in the same process.
    void TearDown() override { engine::Localization::Clear(); }
};

// Days are printed as they are, while hours, minutes and seconds are padded: 26 h 3 min 4 s
// becomes 1 d 02:03:04. At zero the flag picks the reason: true gives the calculating text, false
// the one asking for a login.
TEST_F(LeaderboardTextsTest, CountdownKeepsTwoDigitsAndSaysWhyItIsAtZero) {
    EXPECT_EQ(SocialTexts::RemainText(hours(24 + 2) + minutes(3) + seconds(4), true),
              "Resets in 1 d 02:03:04");
    EXPECT_EQ(SocialTexts::RemainText(hours(24 * 6 + 23) + minutes(59) + seconds(59), true),
              "Resets in 6 d 23:59:59");
    EXPECT_EQ(SocialTexts::RemainText(microseconds::zero(), true), "Calculating");
    EXPECT_EQ(SocialTexts::RemainText(microseconds::zero(), false), "Log in");
}

TEST_F(LeaderboardTextsTest, RankResultNamesTheRewardOnlyWhenThereIsOne) {
    // Leaving the type empty leaves resourceEntity unset, which is how a consolation without a
    // reward is built.
    auto result = [](bool consolation, bool reward, std::optional<ResourceEntity::ResourceType> type) {
        RankResultEntity r;
        r.rank = 2;
        r.eligible = true;
        r.canGetConsolation = consolation;
        r.canGetReward = reward;
        if (type) {
            ResourceEntity e;
            e.resourceType = *type;
            e.resourceQuantity = 10;
            r.resourceEntity = e;
        }
        return SocialTexts::RankResultText(r);
    };
    using T = ResourceEntity::ResourceType;
    EXPECT_EQ(result(true, true, T::Gem), "No.2! Reward: Gems x10");
    // The text is put together from parts: the rank, then the reward if one is set, then a hint.
    // Here the consolation names the coins, and the missing reward flag adds the hint to score
    // higher.
    EXPECT_EQ(result(true, false, T::Coin), "No.2! Reward: Coins x10 Score higher.");
    EXPECT_EQ(result(true, true, T::Dessert), "No.2! Reward: 10") << "no type word for other kinds";
    EXPECT_EQ(result(true, false, std::nullopt), "No.2! Score higher.") << "a consolation without a reward";
    // Coins are set here, yet they are not named: without the consolation the text goes straight
    // to the hint about inviting more friends.
    EXPECT_EQ(result(false, false, T::Coin), "No.2! Invite more.");
}

TEST_F(LeaderboardTextsTest, InvitationBonusIsCountTimesTheBonusPerFriend) {
    // Three friends at 10,000 coins each make 30,000, printed with the thousands comma. Zero
    // friends switch to the text without a bonus instead of announcing 0 coins.
    EXPECT_EQ(InviteController::InviteResultText(3), "3 invited, 30,000 coins");
    EXPECT_EQ(InviteController::InviteResultText(0), "Sent");
}

TEST(LeaderboardRowTexts, RanksMedalsAndRowNames) {
    // Ranks 1 to 3 become codes of the form &n; for the medals, and other ranks are plain digits.
    // Rank 0 must fall on the plain side too.
    EXPECT_EQ(UILeadBoardItem::RankText(1), "&1;");
    EXPECT_EQ(UILeadBoardItem::RankText(3), "&3;");
    EXPECT_EQ(UILeadBoardItem::RankText(4), "4");
    EXPECT_EQ(UILeadBoardItem::RankText(0), "0");
    // Names are compared as text, so they are padded to six digits: "000009" sorts before
    // "000010", whereas "9" would sort after "10".
    EXPECT_EQ(SocialTexts::RowName(12), "000012");
    EXPECT_LT(SocialTexts::RowName(9), SocialTexts::RowName(10)) << "names order rows by rank";
    EXPECT_EQ(Utilities::AddCommaToLong(1'200'000), "1,200,000");
    EXPECT_EQ(Utilities::AddCommaToLong(int64_t{5'000'000'000}), "5,000,000,000") << "scores stay 64-bit";
    // Placeholders that cannot be filled stay as written: {2} has no third argument, {x} is not a
    // number and the last brace is never closed.
    EXPECT_EQ(Utilities::FormatText("{0} and {1}, {2} {x} {", {"a", "b"}), "a and b, {2} {x} {");
}

}  // namespace
}  // namespace hexfeast
