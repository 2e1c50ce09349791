/*
 * Checks how a Callback binds a method or function to an owning object, how an Event holds such
 * callbacks, and how a Table gives typed values back. Method callbacks are equal when owner and
 * method are equal, which lets an Event drop an entry by means of a newly made one. A callback is
 * tied to its owner's lifetime and does nothing once the owner is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "tests/EngineFixture.h"

using namespace engine;
using hexfeast::testing::EngineTest;

namespace {

// Derives from Object so that a Callback can notice its end.
struct Listener : Object {
    int a = 0, b = 0;
    void OnA(int v) { a += v; }
    void OnB(int v) { b += v; }
};

TEST(CallbackTest, CallbacksFromSameObjectAndMethodCompareEqual) {
    Listener x, y;
    EXPECT_EQ(Callback<int>(&x, &Listener::OnA), Callback<int>(&x, &Listener::OnA));
    EXPECT_FALSE(Callback<int>(&x, &Listener::OnA) == Callback<int>(&x, &Listener::OnB));
    EXPECT_FALSE(Callback<int>(&x, &Listener::OnA) == Callback<int>(&y, &Listener::OnA));
    auto f = Callback<int>::Function(&x, [](int) {});
    EXPECT_EQ(f, f);
    // The two lambdas look alike but are separate, so a function callback can be removed just
    // through a kept copy.
    EXPECT_FALSE(f == Callback<int>::Function(&x, [](int) {}));
}

TEST(CallbackTest, EventAllowsDuplicatesAndRemovesOneWithACallbackMadeAnew) {
    Listener x;
    Event<int> e;
    e += Callback<int>(&x, &Listener::OnA);
    e += Callback<int>(&x, &Listener::OnA);
    e += Callback<int>(&x, &Listener::OnB);
    e.Invoke(1);
    EXPECT_EQ(x.a, 2);
    // Takes out one of the two equal entries, so the next Invoke brings a from 2 to 3.
    e -= Callback<int>(&x, &Listener::OnA);
    e.Invoke(1);
    EXPECT_EQ(x.a, 3);
    EXPECT_EQ(x.b, 2);
}

TEST(CallbackTest, CallbackWhoseOwnerIsGoneIsNeverCalled) {
    Event<int> e;
    Callback<int> cb;
    int calls = 0;
    {
        Listener x;
        cb = Callback<int>(&x, &Listener::OnA);
        e += Callback<int>::Function(&x, [&](int) { ++calls; });
    }
    // False reports that no call was made.
    EXPECT_FALSE(cb(5));
    e.Invoke(1);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(e.empty()) << "dead entries are dropped";
}

struct Record {
    int id = 4;
};

TEST(ValueTest, CheckedReads) {
    auto t = Table::Make({{"small", int32_t(7)}, {"big", int64_t(1) << 40}, {"text", "hi"}, {"flag", true}});
    t->Set("record", Value::Of(std::make_shared<Record>()));
    EXPECT_EQ(t->Get<int64_t>("small"), 7) << "32-bit reads as 64-bit";
    EXPECT_EQ(t->Get<int64_t>("big"), int64_t(1) << 40);
    EXPECT_FALSE(t->Get<int32_t>("missing").has_value());
    // 2 to the 40th does not fit in 32 bits, so the read throws instead of cutting the value.
    EXPECT_THROW(t->Get<int32_t>("big"), BadValueType) << "64-bit does not narrow";
    EXPECT_THROW(t->Get<std::string>("small"), BadValueType);
    EXPECT_EQ(t->Get<std::shared_ptr<Record>>("record").value()->id, 4);
    EXPECT_THROW(t->Get<std::shared_ptr<Listener>>("record"), BadValueType);
    EXPECT_EQ(t->GetOr<std::string>("missing", "fallback"), "fallback");
    EXPECT_EQ(t->entries().front().first, "small") << "keys keep insertion order";
}

}  // namespace
