// The skeleton display components on a skeleton of two animations: fading with a widget, the
// one-time switch to idle, the replay with a pause, and the pop-in with a widget's opacity.
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/UIWidget.h"
#include "profile/SkeletonFilterAnimation.h"
#include "profile/SkeletonInitAlpha.h"
#include "profile/SkeletonInitAnimation.h"
#include "profile/SkeletonLoopWithDelay.h"
#include "tests/EngineFixture.h"

namespace hexfeast {
namespace {

class SkeletonDisplayTest : public testing::EngineTest {
  protected:
    // The skeleton has no bones, only two animations of 0.5 s each, or 30 frames at 60 a second.
    // The step counts in the tests are built on that length.
    engine::SkeletonAnimation* Skeleton(engine::SceneObject* o) {
        auto data = engine::SkeletonData::Parse(
            R"({"skeleton": {"name": "m"}, "animations": {"appear": {"duration": 0.5}, "idle": {"duration": 0.5}}})");
        auto* s = o->AddComponent<engine::SkeletonAnimation>();
        s->SetSkeletonData(data);
        return s;
    }
    // An empty string means that track 0 has nothing on it, which is how the tests recognise that
    // a play has ended and nothing followed.
    std::string Playing(engine::SkeletonAnimation* s) {
        auto e = s->state()->GetCurrent(0);
        return e ? e->animationName() : std::string();
    }
    static engine::UIWidget* Widget(float alpha) {
        auto* w = engine::SceneObject::New("Reference")->AddComponent<engine::UIWidget>();
        w->setAlpha(alpha);
        return w;
    }
};

TEST_F(SkeletonDisplayTest, AlphaFollowsTheFainterOfWidgetAndPage) {
    engine::UIWidget* widget = Widget(0.6f);
    engine::SceneObject* o = engine::SceneObject::New("Mascot");
    // Kept inactive while the component is added and its fields are filled, so that it wakes with
    // its references already set.
    o->SetActive(false);
    engine::SkeletonAnimation* s = Skeleton(o);
    auto* alpha = o->AddComponent<SkeletonInitAlpha>();
    alpha->refenceObject = widget->gameObject();
    alpha->refencePage = Widget(0.3f);
    o->SetActive(true);
    Step();
    // The smaller of 0.6 from the widget and 0.3 from the page.
    EXPECT_FLOAT_EQ(s->color.a, 0.3f);

    // A skeleton set in the configuration keeps its own alpha when created.
    engine::SceneObject* other = engine::SceneObject::New("Other");
    other->SetActive(false);
    engine::SkeletonAnimation* configured = Skeleton(other);
    other->AddComponent<SkeletonInitAlpha>()->skeletonAnimation = configured;
    other->SetActive(true);
    EXPECT_FLOAT_EQ(configured->color.a, 1.f);
}

TEST_F(SkeletonDisplayTest, InitAnimationSwitchesToIdleOncePerEnabling) {
    engine::SceneObject* o = engine::SceneObject::New("Mascot");
    engine::SkeletonAnimation* s = Skeleton(o);
    s->state()->SetAnimation(0, "appear", false);
    auto* init = o->AddComponent<SkeletonInitAnimation>();
    init->idleAnimationName = "idle";
    // The component was added to an active object before its idle name was set. Turning it off and
    // on starts a new enabling with the name in place.
    init->setEnabled(false);
    init->setEnabled(true);
    // 40 frames are about 0.67 s, enough for the 0.5 s animation to end and idle to take over.
    Step(40);
    EXPECT_EQ(Playing(s), "idle");
    EXPECT_TRUE(s->state()->GetCurrent(0)->loop());
    // A later completion (of the idle loop, or of anything else) switches nothing.
    s->state()->SetAnimation(0, "appear", false);
    Step(40);
    // The animation played out without looping and idle was not started again, so the track is
    // empty. Only another enabling would allow a second switch.
    EXPECT_EQ(Playing(s), "");
}

TEST_F(SkeletonDisplayTest, LoopWithDelayReplaysAfterAFixedPauseWhenBothBoundsAgree) {
    engine::SceneObject* o = engine::SceneObject::New("Mascot");
    o->SetActive(false);
    engine::SkeletonAnimation* s = Skeleton(o);
    auto* loop = o->AddComponent<SkeletonLoopWithDelay>();
    loop->loopAnimationName = "appear";
    // The pause lies between these two bounds. Making them equal fixes it at 0.25 s and lets the
    // test count frames.
    loop->minDelay = loop->maxDelay = 0.25f;
    o->SetActive(true);
    s->state()->SetAnimation(0, "appear", false);
    // Several rounds show that each replay leads to another pause, not just the first. The frame
    // counts run one past the exact 30 and 15, so each change has happened when it is checked.
    for (int round = 0; round < 3; ++round) {
        Step(31);  // the play ends (0.5 s) and the pause begins
        EXPECT_EQ(Playing(s), "") << round;
        Step(16);  // 0.25 s later
        EXPECT_EQ(Playing(s), "appear") << round;
    }
}

TEST_F(SkeletonDisplayTest, FilterShrinksAsSoonAsTheWidgetIsNotFullyOpaque) {
    engine::UIWidget* widget = Widget(1.f);
    engine::SceneObject* o = engine::SceneObject::New("Badge");
    o->SetActive(false);
    // Set before the object wakes, because this is the size the pop-in must return to. The
    // different x and y show that each axis gets its own value back.
    o->transform().setLocalScale({2.f, 3.f, 1.f});
    o->AddComponent<SkeletonFilterAnimation>()->refenceObject = widget->gameObject();
    o->SetActive(true);
    EXPECT_EQ(o->transform().localScale().x, 0.f) << "starts at nothing";
    Step(20);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 2.f);
    EXPECT_FLOAT_EQ(o->transform().localScale().y, 3.f);
    // A barely visible drop is enough to start the shrinking. It then runs over several frames:
    // smaller after two, and nothing after twenty more.
    widget->setAlpha(0.99f);
    Step(2);
    EXPECT_LT(o->transform().localScale().x, 2.f);
    Step(20);
    EXPECT_FLOAT_EQ(o->transform().localScale().x, 0.f);
}

}  // namespace
}  // namespace hexfeast
