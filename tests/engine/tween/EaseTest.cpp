/*
 * Checks the easing curves by value: that each listed ease runs from 0 to 1 and holds its ends
 * outside that range, and that selected points match results computed independently. Both
 * parameterised suites call EaseValue directly, so no engine or tween is involved. Ease names
 * serve as test names, which makes a failing curve visible in the report.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::EaseValue;

namespace engine {
// Found by the test framework beside the type, so eases print by name.
static void PrintTo(Ease e, std::ostream* os) {
    *os << EaseName(e);
}
}  // namespace engine

namespace {

// An ease missing from this list is not covered by the end-point suite, so a new one has to be
// added by hand. Unset is left out and checked in the last test.
constexpr Ease kAllEases[] = {
    Ease::Linear,       Ease::InSine,  Ease::OutSine,  Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,    Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart,   Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,    Ease::InCirc,  Ease::OutCirc,  Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,  Ease::OutBack,  Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

class EaseEnds : public ::testing::TestWithParam<Ease> {};

TEST_P(EaseEnds, StartsAtZeroAndEndsAtOne) {
    // A small tolerance is needed because curves built on sines, roots or powers need not land
    // exactly on 0 or 1 in float arithmetic.
    EXPECT_NEAR(EaseValue(GetParam(), 0.f), 0.f, 1e-6f);
    EXPECT_NEAR(EaseValue(GetParam(), 1.f), 1.f, 1e-6f);
    // Outside 0..1 the curve holds its end points.
    EXPECT_NEAR(EaseValue(GetParam(), -0.5f), 0.f, 1e-6f);
    EXPECT_NEAR(EaseValue(GetParam(), 2.f), 1.f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(AllEases, EaseEnds, ::testing::ValuesIn(kAllEases),
                         [](const auto& info) { return std::string(engine::EaseName(info.param)); });

// One point on one curve: the eased value expected at normalised time t.
struct KnownValue {
    Ease ease;
    float t;
    float expected;
};

void PrintTo(const KnownValue& c, std::ostream* os) {
    *os << engine::EaseName(c.ease) << "_at_" << c.t;
}

class EaseKnownValues : public ::testing::TestWithParam<KnownValue> {};

// The points fix the shape between the ends, which the end-point suite cannot see. InOutQuad at
// 0.25 is 2 * 0.25 * 0.25 = 0.125, and OutBack at 0.5 mirrors InBack: 1 - (-0.0876975) =
// 1.0876975. The back curves leave the range 0..1 on purpose.
TEST_P(EaseKnownValues, MatchesPennersEquations) {
    EXPECT_NEAR(EaseValue(GetParam().ease, GetParam().t), GetParam().expected, 1e-5f);
}

// Reference values worked out from the closed forms by hand.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseKnownValues,
    ::testing::Values(
        KnownValue{Ease::Linear, 0.3f, 0.3f}, KnownValue{Ease::InQuad, 0.5f, 0.25f},
        KnownValue{Ease::OutQuad, 0.5f, 0.75f}, KnownValue{Ease::InOutQuad, 0.25f, 0.125f},
        KnownValue{Ease::InOutQuad, 0.75f, 0.875f}, KnownValue{Ease::InCubic, 0.5f, 0.125f},
        KnownValue{Ease::OutCubic, 0.5f, 0.875f}, KnownValue{Ease::InQuart, 0.5f, 0.0625f},
        KnownValue{Ease::InQuint, 0.5f, 0.03125f}, KnownValue{Ease::InSine, 0.5f, 0.2928932f},
        KnownValue{Ease::OutSine, 0.5f, 0.7071068f}, KnownValue{Ease::InOutSine, 0.25f, 0.1464466f},
        KnownValue{Ease::InExpo, 0.5f, 0.03125f}, KnownValue{Ease::OutExpo, 0.5f, 0.96875f},
        KnownValue{Ease::InCirc, 0.6f, 0.2f}, KnownValue{Ease::OutCirc, 0.4f, 0.8f},
        KnownValue{Ease::InBack, 0.5f, -0.0876975f}, KnownValue{Ease::OutBack, 0.5f, 1.0876975f},
        KnownValue{Ease::OutElastic, 0.5f, 1.015625f}, KnownValue{Ease::InElastic, 0.5f, -0.015625f},
        KnownValue{Ease::OutBounce, 0.5f, 0.765625f}, KnownValue{Ease::InBounce, 0.5f, 0.234375f},
        KnownValue{Ease::InOutBounce, 0.25f, 0.1171875f}),
    [](const auto& info) {
        // Test names may hold letters, digits and underscores but no decimal point, so t is
        // written in hundredths: 0.25 gives "InOutQuad_at_25". Rounding rather than truncating
        // keeps a float just under a whole number from losing one. Names must also be unique
        // within the suite, which is why t is part of them.
        return std::string(engine::EaseName(info.param.ease)) + "_at_" +
               std::to_string(static_cast<int>(std::lround(info.param.t * 100)));
    });

TEST(EaseDefaults, UnsetAndTheDefaultAreOutQuad) {
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear fallback would give 0.5.
    EXPECT_FLOAT_EQ(EaseValue(Ease::Unset, 0.5f), 0.75f);
}

}  // namespace
