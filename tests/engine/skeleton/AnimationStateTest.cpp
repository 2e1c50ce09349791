/*
 * Drives an AnimationState by hand, without a scene or frame loop, and checks the exact order of
 * the callbacks it raises. The fixture parses one small skeleton, builds a state on it and
 * attaches a journal that turns start, complete, end and event into lines of text. Tests set or
 * queue animations, advance time with Update and take the journal after each step. The order
 * matters throughout: events come before the completion they lead up to, and a finished entry
 * stays current until the next update unless another replaces it.
 */
#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonData.h"

namespace {
using namespace engine;

// The events of "eat" stand out of time order, bite at 0.4 before crumb at 0.0, and must come out
// sorted by time. Animations keep their order in the text: "idle" is expected first, where sorting
// by name would give "ani".
const char* kData = R"({
  "skeleton": { "name": "dessert", "image": "Desserts/dessert.png", "width": 2, "height": 1.5 },
  "slots": [ { "name": "body" }, { "name": "cream" } ],
  "skins": [ { "name": "default" }, { "name": "gold" } ],
  "animations": {
    "idle": { "duration": 1.0, "events": [ { "name": "blink", "time": 0.5 } ] },
    "eat": { "duration": 0.6, "image": "Desserts/dessert_eat.png",
             "events": [ { "name": "bite", "time": 0.4, "int": 2 }, { "name": "crumb", "time": 0.0 } ] },
    "ani": { "duration": 0.5 }
  }
})";

// Writes every callback of the state into one journal.
class Listener : public Object {
  public:
    std::vector<std::string> log;
    // Has to run before the first SetAnimation, because start is raised inside that call and would
    // be missed.
    void Attach(AnimationState& s) {
        s.start.Add(Callback<TrackEntry*>::Function(
            this, [this](TrackEntry* e) { log.push_back("start " + e->animationName()); }));
        s.complete.Add(Callback<TrackEntry*>::Function(this, [this](TrackEntry* e) {
            log.push_back("complete " + e->animationName() + " " + std::to_string(e->loopCount()));
        }));
        s.end.Add(Callback<TrackEntry*>::Function(
            this, [this](TrackEntry* e) { log.push_back("end " + e->animationName()); }));
        s.event.Add(Callback<TrackEntry*, const SkeletonEventData&>::Function(
            this, [this](TrackEntry*, const SkeletonEventData& ev) { log.push_back("event " + ev.name); }));
    }
};

class AnimationStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data = SkeletonData::Parse(kData);
        // A fatal failure in SetUp keeps the test body from running, so no test meets a state
        // without data.
        ASSERT_TRUE(data);
        state = std::make_unique<AnimationState>(data);
        listener.Attach(*state);
    }
    // Hands over the journal and leaves it empty, so each check sees just what happened since the
    // last Take.
    std::vector<std::string> Take() { return std::exchange(listener.log, {}); }
    std::shared_ptr<SkeletonData> data;
    std::unique_ptr<AnimationState> state;
    Listener listener;
};

TEST_F(AnimationStateTest, DataIsReadWithSlotsSkinsAnimationsAndEventsByTime) {
    EXPECT_EQ(data->name, "dessert");
    EXPECT_EQ(data->size.x, 2.f);
    EXPECT_EQ(data->slots, (std::vector<std::string>{"body", "cream"}));
    EXPECT_TRUE(data->HasSkin("gold"));
    ASSERT_EQ(data->animations.size(), 3u);
    EXPECT_EQ(data->animations[0].name, "idle");
    const auto* eat = data->FindAnimation("eat");
    ASSERT_NE(eat, nullptr);
    EXPECT_FLOAT_EQ(eat->duration, 0.6f);
    ASSERT_EQ(eat->events.size(), 2u);
    EXPECT_EQ(eat->events[0].name, "crumb");
    EXPECT_EQ(eat->events[1].intValue, 2);
    EXPECT_EQ(data->FindAnimation("nope"), nullptr);
    std::string error;
    EXPECT_FALSE(SkeletonData::Parse("[1,2]", &error));
    EXPECT_FALSE(SkeletonData::Parse(R"({"animations": {"x": {"duration": -1}}})", &error));
    EXPECT_NE(error.find("negative"), std::string::npos);
}

TEST_F(AnimationStateTest, NonLoopingEntryCompletesWhileCurrentThenTheTrackEmptiesAtTheNextUpdate) {
    auto entry = state->SetAnimation(0, "eat", false);
    ASSERT_TRUE(entry);
    EXPECT_EQ(Take(), (std::vector<std::string>{"start eat"}));  // inside the call
    std::string nameAtComplete;
    // Added after the journal's own callback, this looks at the track from inside complete: the
    // finished entry must still be the current one.
    state->complete.Add(Callback<TrackEntry*>::Function(&listener, [&](TrackEntry*) {
        nameAtComplete = state->GetCurrent(0) ? state->GetCurrent(0)->animationName() : "none";
    }));
    // An event at time 0 is raised by the first update, not by SetAnimation.
    state->Update(0.3f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event crumb"}));
    // 0.3 + 0.3 reaches the duration of 0.6 and passes bite at 0.4 on the way, so the event comes
    // first and the completion after it.
    state->Update(0.3f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"event bite", "complete eat 1"}));
    EXPECT_EQ(nameAtComplete, "eat");
    EXPECT_EQ(state->GetCurrent(0), entry);
    // However short, the next update raises end and empties the track; after that, updates are
    // silent.
    state->Update(0.01f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end eat"}));
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    state->Update(1.f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AnimationStateTest, LoopingEntryCompletesEveryLoopWithItsCountAndRepeatsItsEvents) {
    state->SetAnimation(0, "idle", true);
    Take();
    // In 2.6 s the blinks fall at 0.5, 1.5 and 2.5 and the loops end at 1.0 and 2.0. They are
    // reported in time order, not grouped by kind, and 0.6 s of the third loop remains.
    state->Update(2.6f);  // one long step crosses two loop ends and three blinks
    EXPECT_EQ(Take(), (std::vector<std::string>{"event blink", "complete idle 1", "event blink",
                                                "complete idle 2", "event blink"}));
    EXPECT_NE(state->GetCurrent(0), nullptr);
    EXPECT_NEAR(state->GetCurrent(0)->animationTime(), 0.6f, 1e-5f);
}

TEST_F(AnimationStateTest, TimeScalesAndASkippedTrackTime) {
    auto e = state->SetAnimation(0, "eat", false);
    // Both events of "eat", at 0.0 and 0.4, lie before 0.5. The next update reaches 0.55 and must
    // report neither.
    e->setTrackTime(0.5f);  // starts part-way: the events before 0.5 are skipped
    Take();
    state->Update(0.05f);
    EXPECT_TRUE(Take().empty());
    state->timeScale = 2.f;
    e->timeScale = 0.5f;  // both scales multiply: 0.05 s stays 0.05 s
    // 0.05 × 2 × 0.5 adds 0.05, which takes the track from 0.55 to the end at 0.6.
    state->Update(0.05f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete eat 1"}));
    EXPECT_NEAR(e->trackTime(), 0.6f, 1e-5f);
}

TEST_F(AnimationStateTest, AListenerMaySetTheNextAnimationInsideComplete) {
    // The replacement happens inside Update, so end and start follow within the same call, after
    // the completion is logged.
    state->complete.Add(Callback<TrackEntry*>::Function(&listener, [&](TrackEntry* e) {
        if (e->animationName() == "ani") state->SetAnimation(0, "idle", true);
    }));
    state->SetAnimation(0, "ani", false);
    Take();
    state->Update(0.5f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete ani 1", "end ani", "start idle"}));
    // An update after a completion normally empties the track. Here it must spare the new entry,
    // or the animation chosen in the callback would vanish at once.
    state->Update(0.1f);
    ASSERT_NE(state->GetCurrent(0), nullptr);
    EXPECT_EQ(state->GetCurrent(0)->animationName(), "idle");  // not emptied
}

TEST_F(AnimationStateTest, QueuedEntriesEmptyAnimationAndClear) {
    state->SetAnimation(0, "ani", false);
    auto queued = state->AddAnimation(0, "eat", false, 0.f);  // from the end of "ani"
    // A delay of 0 means right after the entry before it, so it becomes the 0.5 s that "ani"
    // lasts.
    EXPECT_FLOAT_EQ(queued->delay(), 0.5f);
    Take();
    state->Update(0.3f);
    // At 0.6 s the queued entry's 0.5 is passed, and the change happens in this update with no
    // empty frame between. The crumb of "eat" is not reported yet.
    state->Update(0.3f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"complete ani 1", "end ani", "start eat"}));
    // A delayed entry on an empty track waits before its time runs.
    auto second = state->AddAnimation(1, "ani", false, 0.2f);
    // The entry is current at once, even though its time has not begun to run.
    EXPECT_EQ(state->GetCurrent(1), second);
    state->Update(0.1f);
    EXPECT_FLOAT_EQ(second->trackTime(), 0.f);
    // 0.1 + 0.2 gives 0.3 s of waiting and running; less the delay of 0.2, the track stands at
    // 0.1.
    state->Update(0.2f);
    EXPECT_NEAR(second->trackTime(), 0.1f, 1e-5f);
    Take();
    state->SetEmptyAnimation(0, 0.2f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end eat", "start <empty>"}));
    // The empty entry lasts 0.2 s, so 0.25 ends it. On track 1 "ani" is at 0.35 of 0.5 and adds
    // nothing to the journal.
    state->Update(0.25f);
    EXPECT_EQ(state->GetCurrent(0), nullptr);
    EXPECT_EQ(Take(), (std::vector<std::string>{"end <empty>"}));
    // Clearing raises end for the entry still playing on track 1, and track 0, already empty,
    // stays silent.
    state->ClearTracks();
    EXPECT_EQ(Take(), (std::vector<std::string>{"end ani"}));
    EXPECT_EQ(state->GetCurrent(1), nullptr);
    // A name the data does not have gives a null entry, so a caller must check the result before
    // using it.
    EXPECT_EQ(state->SetAnimation(0, "missing", false), nullptr);
}

}  // namespace
