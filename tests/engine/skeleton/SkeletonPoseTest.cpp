// What a skeleton shows once its animation has ended: its setup picture, or, kept, the picture its
// last animation ended in (a dessert stays bitten between two taps).
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/EngineFixture.h"

namespace {

using hexfeast::testing::EngineTest;

const char* kDessert = R"({
  "skeleton": { "name": "cake", "image": "whole.svg" },
  "animations": { "E_1": { "duration": 0.2, "image": "bitten.svg" }, "E_2": { "duration": 0.2 } }
})";

class SkeletonPoseTest : public EngineTest {};

TEST_F(SkeletonPoseTest, AKeptPoseOutlivesItsAnimation) {
    const struct {
        bool keep;
        const char* afterwards;
    } cases[] = {{false, "whole"}, {true, "bitten"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keep);
        auto* skeleton = engine::SceneObject::New("Cake")->AddComponent<engine::SkeletonAnimation>();
        skeleton->keepLastPose = c.keep;
        skeleton->SetSkeletonData(engine::SkeletonData::Parse(kDessert));
        EXPECT_EQ(skeleton->PlaceholderName(), "whole");
        skeleton->state()->SetAnimation(0, "E_1", false);
        Step(30);  // ended, without a draw in between
        ASSERT_EQ(skeleton->state()->GetCurrent(0), nullptr);
        EXPECT_EQ(skeleton->PlaceholderName(), c.afterwards);
        // An animation without a picture of its own shows the setup picture while it plays.
        skeleton->state()->SetAnimation(0, "E_2", false);
        EXPECT_EQ(skeleton->PlaceholderName(), "whole");
        engine::DestroyImmediate(skeleton->gameObject());
    }
}

}  // namespace
