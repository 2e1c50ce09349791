/*
 * Drives InterfaceTween through a minimal subclass that records the factor it is handed. The tests
 * step the engine by hand and look at the factor, the direction and the finished event, first over
 * full plays both ways, then for a reversal midway and for copied settings.
 */
#include <gtest/gtest.h>

#include "engine/tween/InterfaceTween.h"
#include "tests/engine/tween/TweenTestSupport.h"

using namespace engine;
using hexfeast::testing::TweenTest;

namespace {

class LevelTween : public Copyable<LevelTween, InterfaceTween> {
  public:
    // Starts outside 0..1, so a tween that did not call Apply cannot be mistaken for one standing
    // at either end.
    float level = -1.f;

  protected:
    void Apply(float factor) override { level = factor; }
};

// Stands for a scene action bound to the finished event: switch off when played forward.
class OffWhenForward : public Component {
  public:
    void Finished(InterfaceTween* t) {
        if (t->direction() == TweenDirection::Forward) t->gameObject()->SetActive(false);
    }
};

TEST_F(TweenTest, AnInterfaceTweenRunsItsFactorBothWaysAndReportsTheDirection) {
    SceneObject* obj = SceneObject::New("button");
    auto* tween = obj->AddComponent<LevelTween>();
    auto* action = obj->AddComponent<OffWhenForward>();
    tween->duration = 0.5f;
    // The handler reads the direction during the event, so the tween must still report the
    // direction of the play that has just ended.
    tween->onFinished += Callback<InterfaceTween*>(action, &OffWhenForward::Finished);

    tween->PlayForward();
    E().Step(0.25f);
    EXPECT_FLOAT_EQ(tween->level, 0.5f);
    EXPECT_TRUE(obj->activeSelf());
    E().Step(0.25f);
    EXPECT_FLOAT_EQ(tween->level, 1.f);
    EXPECT_EQ(tween->direction(), TweenDirection::Forward);
    EXPECT_FALSE(obj->activeSelf());

    // The forward play's handler switched the object off; it is switched on again so that the
    // reverse play starts from an active object.
    obj->SetActive(true);
    tween->PlayReverse();
    E().Step(0.5f);
    EXPECT_FLOAT_EQ(tween->level, 0.f);
    EXPECT_EQ(tween->direction(), TweenDirection::Reverse);
    // The event fires for the reverse play too, but the handler sees Reverse and leaves the object
    // on.
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(TweenTest, AnInterfaceTweenReversesFromWhereItStands) {
    auto* tween = SceneObject::New("x")->AddComponent<LevelTween>();
    tween->duration = 1.f;
    int finished = 0;
    tween->onFinished += Callback<InterfaceTween*>::Function(tween, [&](InterfaceTween*) { ++finished; });
    tween->PlayForward();
    E().Step(0.75f);
    tween->PlayReverse();
    E().Step(0.5f);
    // Turning round keeps the position: 0.75 - 0.5 = 0.25. A jump to the far end first would have
    // given 0.5.
    EXPECT_FLOAT_EQ(tween->level, 0.25f);
    // Reversing midway is not a finish; the event waits until the factor reaches an end, here 0
    // within the last step.
    EXPECT_EQ(finished, 0);
    E().Step(0.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, CopiedSettingsLeaveTheRunningTweenBehind) {
    SceneObject* obj = SceneObject::New("x");
    auto* a = obj->AddComponent<LevelTween>();
    a->duration = 2.f;
    a->PlayForward();
    auto* b = obj->AddComponent<LevelTween>();
    // The duration is copied but the playing state is not, so b stands still while a runs on.
    ASSERT_TRUE(b->CopySettingsFrom(*a));
    EXPECT_FLOAT_EQ(b->duration, 2.f);
    EXPECT_FALSE(b->isPlaying());
    EXPECT_TRUE(a->isPlaying());
}

}  // namespace
