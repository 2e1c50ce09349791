// The reward inbox and its badge: rows from the cached inbox reply, one accept and accept-all
// against the local server, and the edge cases of counts, expiry and tickets with made-up replies.
#include <gmock/gmock.h>

#include "engine/services/Clock.h"
#include "net/ConstantsDefinition.h"
#include "net/actRewardAccept.h"
#include "profile/ConfirmRewardAcceptAllPopup.h"
#include "profile/InboxController.h"
#include "profile/RewardExpiry.h"
#include "profile/UIInboxItem.h"
#include "profile/UINumberOfMail.h"
#include "server/DateText.h"
#include "tests/profile/CollectionFixture.h"

namespace hexfeast {
namespace {

using CD = ConstantsDefinition;
using testing::CollectionTest;

// Drives the inbox screen, its rows and the badge from the session's cached inbox reply. Tests
// that call Login use the server's own rewards, and after a tap they wait with Pump or Settle
// until the answer has been handled. The others put a made-up reply into the cache with
// CacheInbox, which has to come before the badge or the screen is shown. The badge learns of an
// accept through a notification, so a test can also post that reply by hand. Received gives the
// number of requests for a path and so shows what was fetched again and what was not.
class InboxTest : public CollectionTest {
  protected:
    InboxController* OpenInbox() { return OpenScreen<InboxController>(CollectionScreens::InboxScreenPath); }
    // The component is added before its sprite and label exist, so Reshow runs it once more with
    // both fields set.
    UINumberOfMail* AddBadge() {
        engine::SceneObject* o = engine::SceneObject::New("Badge", uiRoot);
        auto* badge = o->AddComponent<UINumberOfMail>();
        badge->badge = o->AddComponent<engine::UISprite>();
        badge->countLabel = engine::SceneObject::New("Count", o)->AddComponent<engine::UILabel>();
        Reshow(badge);
        return badge;
    }
    static UIInboxItem* Item(engine::SceneObject* row) { return row->GetComponent<UIInboxItem>(); }
    int64_t Gold() const { return session->playerProfileResponse->playerEntity->gold; }
    int64_t Gems() const { return session->playerProfileResponse->playerEntity->gem; }

    // A cached inbox of made-up rewards, on a server clock equal to the device's.
    void CacheInbox(std::vector<nlohmann::json> rewards) {
        session->rewardInboxResponse = Reply<retRewardInboxResponse>("retRewardInbox", {{"reward", rewards}});
        // Gold() and Gems() dereference this reply, so they must not be called after CacheInbox.
        session->playerProfileResponse.reset();
    }
    // The keys are the names used in the server's reply. The expiry goes in as plain text, which
    // lets tests pass dates with and without a fraction of a second. Without a `resId` the key is
    // left out altogether, not sent as null.
    static nlohmann::json Reward(const std::string& id, int type, const std::string& expiry,
                                 const char* resId = nullptr, int qty = 1) {
        nlohmann::json resource = {{"res_type", type}, {"res_qty", qty}};
        if (resId) resource["res_id"] = resId;
        return {{"reward_id", id},
                {"description", "gift " + id},
                {"expiry_date", expiry},
                {"gameResource", resource}};
    }
};

TEST_F(InboxTest, PlayerReceivesOneRewardThenTheRestAtOnce) {
    Login();
    UINumberOfMail* badge = AddBadge();
    Step();
    // The badge counts from the cached reply; the inbox screen has not been opened yet.
    EXPECT_EQ(badge->count(), 3);
    InboxController* inbox = OpenInbox();
    Settle();
    // The registration's three rewards, soonest expiry first: the coins of a day lead.
    auto rows = Rows(inbox);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Item(rows[0])->quantityLabel->text(), "x500");
    EXPECT_EQ(Item(rows[0])->descriptionLabel->text(), "Daily coins");
    // The date depends on the day the test runs, so only its shape is checked.
    EXPECT_THAT(Item(rows[0])->expiryLabel->text(),
                ::testing::MatchesRegex("[0-9]+/[0-9]+ [0-9][0-9]:[0-9][0-9]"));
    EXPECT_EQ(Item(rows[0])->icon->spriteName, "icon_coin_glow01");
    EXPECT_EQ(PopupManager::Instance()->GetToppestPopup(), nullptr) << "the waiting popup closes";

    // One reward: the server credits it, the row and the cached reward go, the bar and badge follow.
    const int64_t gold = Gold();
    Item(rows[0])->OnClickReceive();
    ASSERT_TRUE(Pump([&] { return Open<ConfirmPopup>() != nullptr; }));
    Step();
    EXPECT_EQ(Content(Open<ConfirmPopup>()), "Reward received!");
    Settle();
    EXPECT_EQ(Received(CD::API_RewardAccept), 1u);
    // The 500 the row showed, read from the cached profile: the session has taken in the credit as
    // well as the server.
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(Rows(inbox).size(), 2u);
    // The reward leaves the cached reply too, not just the screen; otherwise a later showing could
    // bring its row back.
    EXPECT_EQ(session->rewardInboxResponse->rewardList->size(), 2u);
    EXPECT_EQ(badge->count(), 2);
    EXPECT_TRUE(badge->countLabel->enabled());
    CloseAll();

    // All the rest, after the question.
    const int64_t gems = Gems();
    inbox->OnClickRewardAcceptAll();
    Settle();
    ASSERT_NE(Open<ConfirmRewardAcceptAllPopup>(), nullptr);
    Open<ConfirmRewardAcceptAllPopup>()->OnClickButtonYes();
    ASSERT_TRUE(Pump([&] { return Open<ConfirmPopup>() != nullptr; }));
    Step();
    EXPECT_EQ(Content(Open<ConfirmPopup>()), "All rewards received!");
    Settle();
    // The two rewards left are 10 gems and two copies of a mascot. Each is checked where it lands:
    // the gems in the profile, the mascot in the inventory.
    EXPECT_EQ(Gems(), gems + 10);
    ASSERT_TRUE(session->playerInventoryResponse->mascotList);
    EXPECT_THAT(*session->playerInventoryResponse->mascotList,
                ::testing::Contains(::testing::Field(&MascotInventoryEntity::qty, 2)))
        << "the mascot among them is in the cached inventory at once";
    EXPECT_TRUE(Rows(inbox).empty());
    // Receiving all lets go of the reply the rows were built from. The showing further down takes
    // up the fetched one, which is there but yields no rows.
    EXPECT_EQ(inbox->currentReply(), nullptr);
    EXPECT_EQ(badge->count(), 0);
    EXPECT_FALSE(badge->countLabel->enabled());
    // The inbox is fetched again, and the next showing builds from it: nothing is left.
    EXPECT_EQ(Received(CD::API_RetRewardInbox), 1u);
    CloseAll();
    Reshow(inbox);
    Settle();
    EXPECT_TRUE(Rows(inbox).empty());
    EXPECT_NE(inbox->currentReply(), nullptr);
}

// The session's cached inventory and album take in a received mascot at once; currency alone asks
// for neither.
TEST_F(InboxTest, ReceivedMascotsReachTheCachedInventoryAndAlbum) {
    Login();
    // Sums the quantities in the session's cache, not on the screen; value_or covers a reply that
    // has no list.
    auto mascots = [&] {
        int64_t n = 0;
        for (const auto& m :
             session->playerInventoryResponse->mascotList.value_or(std::vector<MascotInventoryEntity>{}))
            if (m.mascotId == "mascot_1") n += m.qty;
        return n;
    };
    auto discovered = [&] {
        for (const auto& m :
             session->playerDictionaryResponse->mascotList.value_or(std::vector<MascotGalleryEntity>{}))
            if (m.mascotId == "mascot_1") return m.isUnlock;
        return false;
    };
    // The player must start without the mascot, or the 2 copies and the album entry found at the
    // end would prove nothing.
    ASSERT_EQ(mascots(), 0);
    ASSERT_FALSE(discovered());
    InboxController* inbox = OpenInbox();
    Settle();
    // Looks a row up by its text at each call, because an accept removes a row and shifts the
    // indexes of those after it.
    auto row = [&](const std::string& description) -> UIInboxItem* {
        for (engine::SceneObject* r : Rows(inbox))
            if (Item(r)->descriptionLabel->text() == description) return Item(r);
        ADD_FAILURE() << "no row " << description;
        return nullptr;
    };
    row("Daily coins")->OnClickReceive();
    Settle();
    CloseAll();
    EXPECT_EQ(Received(CD::API_RetPlayerInventory), 0u) << "coins need no inventory";

    row("A mascot friend")->OnClickReceive();
    Settle();
    // One request for the one mascot reward. It holds two copies, so the count goes from 0 to 2.
    EXPECT_EQ(Received(CD::API_RetPlayerInventory), 1u);
    EXPECT_EQ(mascots(), 2);
    EXPECT_TRUE(discovered());
}

TEST_F(InboxTest, AFailedAcceptShowsItsErrorKeepsTheRowAndAsksForTheInboxAgain) {
    Login();
    InboxController* inbox = OpenInbox();
    Settle();
    auto cached = session->rewardInboxResponse;
    // Status 22004 is what the popup turns into "Gone or expired." The fault meets the first
    // accept only; the one at the end of this test goes through.
    game.ScriptFault(std::string(CD::API_RewardAccept),
                     {server::ServerFault::Kind::ServerStatus, 200, 22004, "gone", "", "", {}, 1});
    UIInboxItem* first = Item(Rows(inbox)[0]);
    first->OnClickReceive();
    ASSERT_TRUE(Pump([&] { return Open<ConfirmPopup>() != nullptr; }));
    Step();
    EXPECT_EQ(Content(Open<ConfirmPopup>()), "Gone or expired.");
    Settle();
    // A refused row must stop waiting, though it stays in the list.
    EXPECT_FALSE(first->waiting());
    EXPECT_EQ(Rows(inbox).size(), 3u);
    EXPECT_EQ(Received(CD::API_RetRewardInbox), 1u);
    CloseAll();
    // A later accept of another row changes only that row.
    Item(Rows(inbox)[1])->OnClickReceive();
    Settle();
    auto rows = Rows(inbox);
    ASSERT_EQ(rows.size(), 2u);
    // Still the same item object at the top: the second accept took out its own row and did not
    // rebuild the list, even though the inbox had been fetched again in between.
    EXPECT_EQ(Item(rows[0]), first);
}

TEST_F(InboxTest, WithNothingCachedTheScreenAsksAndAnErrorLeavesTheCacheEmpty) {
    Login();
    // Login has filled the cache. Only with it emptied does the screen have to ask for the inbox
    // itself.
    session->rewardInboxResponse.reset();
    game.ScriptFault(std::string(CD::API_RetRewardInbox),
                     {server::ServerFault::Kind::ServerStatus, 200, 22001, "no", "", "", {}, 1});
    InboxController* inbox = OpenInbox();
    ASSERT_TRUE(Pump([&] { return Open<ConfirmPopup>() != nullptr; }));
    Step();
    EXPECT_EQ(Content(Open<ConfirmPopup>()), "Unknown item.");
    EXPECT_EQ(Open<LoadingPopup>(), nullptr);
    // The error reply is not kept as an inbox, so the next showing finds the cache empty and asks
    // again.
    EXPECT_EQ(session->rewardInboxResponse, nullptr);
    CloseAll();
    // Shown again, it asks again and builds from the answer.
    Reshow(inbox);
    ASSERT_TRUE(Pump([&] { return Rows(inbox).size() == 3u; }));
    // Pointer equality: the screen works on the session's cached reply itself, not on a copy.
    EXPECT_EQ(inbox->currentReply(), session->rewardInboxResponse);
}

TEST_F(InboxTest, SameCountKeepsTheRowsAndTheExpiryBoundaryIsExpired) {
    // Cut to whole seconds and held still, so that an expiry written as text and read back can
    // equal the clock exactly. With a running clock the boundary would have passed before the
    // screen looked.
    const auto now = std::chrono::floor<std::chrono::seconds>(ServerDate::UtcNow());
    ServerDate::SetUtcClock([now] { return now; });
    const std::string at = server::DateText::Format(now);
    const std::string later = server::DateText::Format(now + std::chrono::hours(5));
    // The third date has no fraction of a second and must be read all the same.
    CacheInbox({Reward("due", 1, at), Reward("later", 2, later), Reward("noDot", 0, "2999-01-01 00:00:00")});
    UINumberOfMail* badge = AddBadge();
    InboxController* inbox = OpenInbox();
    Step();
    // Expiring exactly now is expired: no row and not counted.
    auto rows = Rows(inbox);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(*Item(rows[0])->reward().rewardId, "later");
    EXPECT_EQ(*Item(rows[1])->reward().rewardId, "noDot");
    EXPECT_EQ(badge->count(), 2);
    // A new reply of as many rewards changes nothing, even with other rewards in it.
    CacheInbox({Reward("a", 1, later), Reward("b", 1, later), Reward("c", 1, later)});
    Reshow(inbox);
    Step();
    // Three rewards against three. What is compared is the number in the reply, not the number of
    // rows, which was two because one reward had expired. The vectors hold pointers, so equality
    // means the very same row objects.
    EXPECT_EQ(Rows(inbox), rows);
    // The clock is shared, so the pinned time must not reach the tests that follow.
    ServerDate::SetUtcClock({});
}

TEST_F(InboxTest, TicketsOpenTheirLinkOnceEscapedAndAreNeverSent) {
    CacheInbox({Reward("t1", 1000, "2999-01-01 00:00:00.000", "http://127.0.0.1/event/\"x\" y")});
    UINumberOfMail* badge = AddBadge();
    InboxController* inbox = OpenInbox();
    Step();
    ASSERT_EQ(Rows(inbox).size(), 1u);
    UIInboxItem* ticket = Item(Rows(inbox)[0]);
    EXPECT_EQ(ticket->icon->spriteName, "inboxIcon03_ticket");
    ticket->OnClickReceive();
    // The quotes become %22 and the space %20, while the colon and the slashes of the link stay as
    // they are.
    EXPECT_THAT(Opened(), ::testing::ElementsAre("http://127.0.0.1/event/%22x%22%20y"));
    // Opening the link sends no request, so there is no answer to wait for, and the ticket goes on
    // counting in the badge.
    EXPECT_FALSE(ticket->waiting());
    EXPECT_EQ(badge->count(), 1);
    // Only tickets: receiving all asks nothing.
    inbox->OnClickRewardAcceptAll();
    Step();
    EXPECT_EQ(Open<ConfirmRewardAcceptAllPopup>(), nullptr);
}

TEST_F(InboxTest, TheBadgeShowsAtMost99AndHidesAtZero) {
    struct Case {
        int rewards;
        const char* shownAfterOneAccept;  // empty: hidden
    };
    // 150 rewards show as 99, and after one accept the 149 left still do. A single reward goes
    // from "1" to none, and the label is hidden.
    for (const Case c : {Case{150, "99"}, Case{1, ""}}) {
        std::vector<nlohmann::json> list;
        for (int i = 0; i < c.rewards; ++i)
            list.push_back(Reward("r" + std::to_string(i), 1, "2999-01-01 00:00:00.0"));
        CacheInbox(std::move(list));
        UINumberOfMail* badge = AddBadge();
        Step();
        EXPECT_EQ(badge->countLabel->text(), c.rewards > 99 ? "99" : std::to_string(c.rewards));
        // The resource list is empty on purpose: the badge goes down by one for a successful
        // accept, whatever the reward held.
        Post(actRewardAcceptRequest::getNotificationName(),
             Reply<actRewardAcceptResponse>("actRewardAccept",
                                            {{"reward_result", {{"resource", nlohmann::json::array()}}}}));
        EXPECT_EQ(badge->countLabel->enabled(), *c.shownAfterOneAccept != '\0') << c.rewards;
        if (*c.shownAfterOneAccept) {
            EXPECT_EQ(badge->countLabel->text(), c.shownAfterOneAccept);
        }
        // A failed accept leaves the badge as it is.
        const int before = badge->count();
        Post(actRewardAcceptRequest::getNotificationName(),
             Reply<actRewardAcceptResponse>("actRewardAccept", nullptr, 22004));
        EXPECT_EQ(badge->count(), before);
        // Destroyed at once, so that this badge no longer hears the replies posted in the next
        // pass.
        engine::DestroyImmediate(badge->gameObject());
    }
}

TEST(RewardExpiryTest, TheLabelReadsMonthDayAndTwelveHourClockInTheDeviceZone) {
    struct Case {
        const char* expiry;
        int64_t offsetSeconds;
        const char* label;
    };
    // 13:07 reads 01:07, with no mark for the afternoon and no leading zero in month or day. 23:30
    // on 12/31 plus 3600 seconds is 00:30 on 1/1, and hour 0 reads 12. Text that is not a date
    // gives an empty label.
    for (const Case c :
         {Case{"2026-03-05 13:07:00.123", 0, "3/5 01:07"}, Case{"2026-12-31 23:30:00.000", 3600, "1/1 12:30"},
          Case{"2026-01-09 00:05:00", 0, "1/9 12:05"}, Case{"soon", 0, ""}}) {
        engine::Clock::SetLocalOffset(c.offsetSeconds);
        RewardEntity r;
        r.expiryDate = c.expiry;
        EXPECT_EQ(RewardExpiry::ExpiryLabel(r), c.label) << c.expiry;
    }
    // The offset was set on a clock the whole process shares, so the test puts the system clock
    // back.
    engine::Clock::UseSystemClock();
}

}  // namespace
}  // namespace hexfeast
