/*
 * Checks the notification bus by registering observers that log their tags and comparing the log
 * after each post. The bus is one shared instance, so the fixture clears it before and after every
 * test. Many edge cases sit in one table: a script registers observers, then the same name is
 * posted twice, and the second post shows what the first left behind. An observer may run an
 * action while it is being called, which is how the tests register, remove and post in the middle
 * of a delivery.
 */
#include <gtest/gtest.h>

#include <functional>

#include "frame/NotificationCenter.h"
#include "tests/EngineFixture.h"

using namespace hexfeast;
using engine::Object;
using engine::Table;

namespace {

// An observer that records its calls into a shared log and may run an action when called.
struct Observer : Object {
    std::string tag;
    // Must be set before the observer is called, since On() uses it unchecked; Make() points it at
    // the fixture's log.
    std::vector<std::string>* log = nullptr;
    std::function<void(const Notification&)> action;
    // The tag is logged before the action runs, so when an action posts again the outer call
    // stands first in the log.
    void On(const Notification& n) {
        log->push_back(tag);
        if (action) action(n);
    }
    // Builds a new delegate on each call. Removal is also done with a fresh one, so the bus has to
    // match by object and method and not by the delegate instance.
    notificationDelegate cb() { return notificationDelegate(this, &Observer::On); }
};

class BusTest : public ::testing::Test {
  protected:
    void SetUp() override { bus().Clear(); }
    void TearDown() override { bus().Clear(); }

  public:
    static NotificationCenter& bus() { return NotificationCenter::defaultCenter(); }
    // Observers are held by pointer, so the returned reference stays valid while the list grows;
    // actions capture such references. This is public because the case scripts reach it through a
    // plain BusTest&, which protected access would not allow even from a derived test.
    Observer& Make(const std::string& tag) {
        auto o = std::make_unique<Observer>();
        o->tag = tag;
        o->log = &log;
        observers.push_back(std::move(o));
        return *observers.back();
    }
    // Empties the log first, so the result holds the calls of this post alone. Actions that post
    // again go straight to the bus and so do not wipe the log halfway.
    std::vector<std::string> Post(const std::string& name, engine::TablePtr data = nullptr) {
        log.clear();
        bus().PostNotification(nullptr, name, data);
        return log;
    }
    std::vector<std::unique_ptr<Observer>> observers;
    std::vector<std::string> log;
};

using V = std::vector<std::string>;

// The bus's documented cases, each a script of registrations and the calls two posts make.
struct BusCase {
    // Names the case in the failure message through SCOPED_TRACE.
    const char* name;
    std::function<void(BusTest&)> arrange;
    V firstPost, secondPost;
};

TEST_F(BusTest, DocumentedEdgeCases) {
    const std::vector<BusCase> cases = {
        {"nobody registered", [](BusTest&) {}, {}, {}},
        {"case-insensitive names",
         [](BusTest& t) { bus().RegisterObserver("NOTIFICATION_LOGIN_COMPLETE", t.Make("A").cb()); },
         {"A"},
         {"A"}},
        {"registered twice is called twice",
         [](BusTest& t) {
             auto& a = t.Make("A");
             bus().RegisterObserver("notification_login_complete", a.cb());
             bus().RegisterObserver("notification_login_complete", a.cb());
         },
         {"A", "A"},
         {"A", "A"}},
        {"once is called once",
         [](BusTest& t) { bus().RegisterObserverOnce("notification_login_complete", t.Make("B").cb()); },
         {"B"},
         {}},
        {"A, B once, C",
         [](BusTest& t) {
             bus().RegisterObserver("notification_login_complete", t.Make("A").cb());
             bus().RegisterObserverOnce("notification_login_complete", t.Make("B").cb());
             bus().RegisterObserver("notification_login_complete", t.Make("C").cb());
         },
         {"A", "B", "C"},
         {"A", "C"}},
        {"registered during delivery waits for the next post",
         [](BusTest& t) {
             auto& late = t.Make("late");
             auto& a = t.Make("A");
             a.action = [&late](const Notification&) {
                 bus().RegisterObserver("notification_login_complete", late.cb());
             };
             // Registered once, so the second post reaches only the late observer and A does not
             // register it again.
             bus().RegisterObserverOnce("notification_login_complete", a.cb());
         },
         {"A"},
         {"late"}},
        {"once re-registering itself is called by the next post",
         [](BusTest& t) {
             auto& a = t.Make("A");
             // The entry added here must outlive the removal of the one being used up, or the
             // second post would call nobody.
             a.action = [&a](const Notification&) {
                 bus().RegisterObserverOnce("notification_login_complete", a.cb());
             };
             bus().RegisterObserverOnce("notification_login_complete", a.cb());
         },
         {"A"},
         {"A"}},
        {"removal during delivery: the removed entry is not called, order kept",
         [](BusTest& t) {
             auto& a = t.Make("A");
             auto& b = t.Make("B");
             auto& c = t.Make("C");
             // A comes first, so B's entry is removed before the delivery gets to it.
             a.action = [&b](const Notification&) {
                 bus().RemoveObserver("notification_login_complete", b.cb());
             };
             bus().RegisterObserver("notification_login_complete", a.cb());
             bus().RegisterObserver("notification_login_complete", b.cb());
             bus().RegisterObserver("notification_login_complete", c.cb());
         },
         {"A", "C"},
         {"A", "C"}},
        {"nested post of the same name uses up a once-entry",
         [](BusTest& t) {
             auto& a = t.Make("A");
             auto& b = t.Make("B");
             auto& c = t.Make("C");
             bool nested = false;
             // The flag is captured by value because the local is gone once the script returns;
             // the mutable lambda keeps its own copy. It is set before posting, or the inner call
             // of A would post again without end. It stays set, so the second post of the case
             // does not nest.
             a.action = [nested](const Notification&) mutable {
                 if (nested) return;
                 nested = true;
                 bus().PostNotification(nullptr, "notification_login_complete");
             };
             bus().RegisterObserver("notification_login_complete", a.cb());
             bus().RegisterObserverOnce("notification_login_complete", b.cb());
             bus().RegisterObserver("notification_login_complete", c.cb());
         },
         // the inner post runs A, B, C; the outer one goes on with C only: B was used up
         {"A", "A", "B", "C", "C"},
         {"A", "C"}},
        {"removing itself and a later entry during delivery",
         [](BusTest& t) {
             auto& a = t.Make("A");
             auto& b = t.Make("B");
             // A removes the very entry it is being called through, as well as one that is still
             // to come.
             a.action = [&a, &b](const Notification&) {
                 bus().RemoveObserver("notification_login_complete", a.cb());
                 bus().RemoveObserver("notification_login_complete", b.cb());
             };
             bus().RegisterObserver("notification_login_complete", a.cb());
             bus().RegisterObserver("notification_login_complete", b.cb());
         },
         {"A"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The bus is emptied before the observers are destroyed, so no registration of the
        // previous case outlives its observer.
        bus().Clear();
        observers.clear();
        c.arrange(*this);
        // The two posts spell the name in different case, so the whole table also relies on names
        // matching without regard to case.
        EXPECT_EQ(Post("Notification_Login_Complete"), c.firstPost);
        EXPECT_EQ(Post("NOTIFICATION_LOGIN_COMPLETE"), c.secondPost);
    }
}

TEST_F(BusTest, RecordCarriesLowerCaseNameSenderAndTheSharedTable) {
    auto& a = Make("A");
    auto& b = Make("B");
    std::vector<std::string> names;
    engine::TablePtr seenByB;
    a.action = [&](const Notification& n) {
        names.push_back(n.name);
        EXPECT_EQ(n.sender.get(), &a);
        n.data->Set("touched", true);
    };
    b.action = [&](const Notification& n) { seenByB = n.data; };
    // A is registered before B, so its change is in the table by the time B receives it.
    bus().RegisterObserver("GAME_FINISH_NOTIFICATION", a.cb());
    bus().RegisterObserver("GAME_FINISH_NOTIFICATION", b.cb());
    auto data = Table::Make({{"score", int32_t(10)}});
    bus().PostNotification(&a, "GAME_FINISH_NOTIFICATION", data);
    EXPECT_EQ(names, V{"game_finish_notification"});
    EXPECT_EQ(seenByB, data) << "every observer gets the same table";
    EXPECT_TRUE(seenByB->GetOr("touched", false)) << "a change by one observer is seen by the next";

    std::vector<bool> absent;
    // The earlier action writes through the table, which is null in the next post, so it has to be
    // replaced first.
    a.action = [&](const Notification& n) { absent.push_back(n.data == nullptr); };
    b.action = nullptr;
    bus().PostNotification(nullptr, "game_finish_notification");
    EXPECT_EQ(absent, std::vector<bool>{true});
}

TEST_F(BusTest, RemoveAndPostIgnoreEmptyAndUnknownNames) {
    auto& a = Make("A");
    EXPECT_FALSE(bus().HasTable());
    bus().RemoveObserver("x", a.cb());
    bus().PostNotification(nullptr, "x");
    EXPECT_FALSE(bus().HasTable()) << "the table appears with the first registration";
    bus().RegisterObserver("", a.cb());
    EXPECT_TRUE(Post("").empty()) << "an empty name is stored but never delivered";
    bus().RegisterObserver("x", a.cb());
    // An empty delegate, an empty name and an unknown name each leave A's entry for "x" alone, as
    // the next post shows.
    bus().RemoveObserver("x", notificationDelegate());
    bus().RemoveObserver("", a.cb());
    bus().RemoveObserver("never", a.cb());
    EXPECT_EQ(Post("x"), V{"A"});
    // Removal ignores case too: "X" takes out the entry made under "x".
    bus().RemoveObserver("X", a.cb());
    EXPECT_TRUE(Post("x").empty());
    EXPECT_EQ(bus().ObserverCount("x"), 0u);
}

TEST_F(BusTest, CallbackOfADestroyedOwnerIsSkippedAndDropped) {
    {
        // Destroyed at the end of this block while still registered, so the bus has to notice that
        // the owner is gone before calling it.
        Observer gone;
        gone.tag = "gone";
        gone.log = &log;
        bus().RegisterObserver("x", gone.cb());
    }
    bus().RegisterObserver("x", Make("A").cb());
    EXPECT_EQ(Post("x"), V{"A"});
    // Two entries were made and one is left: the post dropped the dead one and did not merely pass
    // over it.
    EXPECT_EQ(bus().ObserverCount("x"), 1u);
}

}  // namespace
