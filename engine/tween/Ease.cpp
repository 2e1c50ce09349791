/*
 * Computes easing curves in double precision and names them. EaseValue clamps the time to 0..1
 * before Evaluate picks the formula, and several formulas rely on that range. In curves mostly
 * have their formula written out, Out curves run the same shape backwards from the end, and InOut
 * curves join a half-size In to a half-size Out at 0.5.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

namespace engine {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

// Four parabolas, each reaching 1 where it meets the next. As k is 2.75 squared, the first hits 1
// at t = 1/2.75; the second dips to 0.75 at 1.5/2.75 and is back at 0.25 + 0.75 = 1 at 2/2.75. The
// later dips stop at 0.9375 and 0.984375.
double OutBounce(double t) {
    constexpr double k = 7.5625;
    if (t < 1.0 / 2.75) return k * t * t;
    if (t < 2.0 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

// A sine wave whose swing grows towards the end. The quarter-period shift s puts the sine at -1
// when t is 1, so the curve lands on 1. At t = 0 the formula with period 0.3 would leave about
// -0.0005, so the ends are returned exactly.
double InElastic(double t, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const double s = period / 4.0;
    return -(std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - s) * 2.0 * kPi / period));
}

// InElastic turned about the middle: equal to 1 - InElastic(1 - t), with the swing dying away.
// Here it is the end that would miss, by about 0.0005, without the exact return.
double OutElastic(double t, double period) {
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    const double s = period / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * kPi / period) + 1.0;
}

double Evaluate(Ease ease, double t) {
    switch (ease) {
        case Ease::Unset:
            // This ends after one step because kDefaultEase is itself a real curve, not Unset.
            return Evaluate(kDefaultEase, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -0.5 * (std::cos(kPi * t) - 1.0);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so there is no jump: 0.25 gives 0.125 and 0.75
            // gives 0.875.
            if (t < 0.5) return 2.0 * t * t;
            return 1.0 - 2.0 * (1.0 - t) * (1.0 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const double u = t - 1.0;
            return u * u * u + 1.0;
        }
        case Ease::InOutCubic: {
            if (t < 0.5) return 4.0 * t * t * t;
            // u runs from -1 to 0 over the second half, so the result goes from 0.5 * (-1 + 2) =
            // 0.5 to 1.
            const double u = 2.0 * t - 2.0;
            return 0.5 * (u * u * u + 2.0);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const double u = t - 1.0;
            return 1.0 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            if (t < 0.5) return 8.0 * t * t * t * t;
            const double u = t - 1.0;
            return 1.0 - 8.0 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const double u = t - 1.0;
            return u * u * u * u * u + 1.0;
        }
        case Ease::InOutQuint: {
            if (t < 0.5) return 16.0 * t * t * t * t * t;
            const double u = t - 1.0;
            return 1.0 + 16.0 * u * u * u * u * u;
        }
        case Ease::InExpo:
            // The power never reaches 0: at t = 0 it would be 2^-10, about 0.001, hence the exact
            // start.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
        case Ease::OutExpo:
            return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            if (t < 0.5) return 0.5 * std::pow(2.0, 10.0 * (2.0 * t - 1.0));
            return 0.5 * (2.0 - std::pow(2.0, -10.0 * (2.0 * t - 1.0)));
        case Ease::InCirc:
            // Needs t within 0..1; beyond 1 the root would be of a negative number.
            return 1.0 - std::sqrt(1.0 - t * t);
        case Ease::OutCirc: {
            const double u = t - 1.0;
            return std::sqrt(1.0 - u * u);
        }
        case Ease::InOutCirc: {
            if (t < 0.5) return 0.5 * (1.0 - std::sqrt(1.0 - 4.0 * t * t));
            const double u = 2.0 * t - 2.0;
            return 0.5 * (std::sqrt(1.0 - u * u) + 1.0);
        }
        case Ease::InElastic:
            return InElastic(t, kElasticPeriod);
        case Ease::OutElastic:
            return OutElastic(t, kElasticPeriod);
        case Ease::InOutElastic: {
            // Penner's in-out form stretches the period by half over the doubled time.
            const double period = kElasticPeriod * 1.5;
            // Time is doubled and the result halved, so each half plays a full curve; both meet at
            // 0.5.
            if (t < 0.5) return 0.5 * InElastic(2.0 * t, period);
            return 0.5 + 0.5 * OutElastic(2.0 * t - 1.0, period);
        }
        case Ease::InBack: {
            const double s = kBackOvershoot;
            // Negative until t is about 0.63, with its lowest value near -0.1 at t = 0.42.
            return t * t * ((s + 1.0) * t - s);
        }
        case Ease::OutBack: {
            const double s = kBackOvershoot;
            const double u = t - 1.0;
            return u * u * ((s + 1.0) * u + s) + 1.0;
        }
        case Ease::InOutBack: {
            // The halved output would halve the overshoot too; the larger s keeps the dip near
            // -0.1, as in InBack.
            const double s = kBackOvershoot * 1.525;
            double u = 2.0 * t;
            if (u < 1.0) return 0.5 * (u * u * ((s + 1.0) * u - s));
            u -= 2.0;
            return 0.5 * (u * u * ((s + 1.0) * u + s) + 2.0);
        }
        case Ease::InBounce:
            // OutBounce turned round in both time and value, so the small bounces come first.
            return 1.0 - OutBounce(1.0 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5) return 0.5 * (1.0 - OutBounce(1.0 - 2.0 * t));
            return 0.5 * OutBounce(2.0 * t - 1.0) + 0.5;
    }
    // Reached only by a value that is none of the enumerators; it behaves as Linear.
    return t;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    const double clamped = std::clamp(static_cast<double>(t), 0.0, 1.0);
    return static_cast<float>(Evaluate(ease, clamped));
}

const char* EaseName(Ease ease) {
    // Indexed by the enum's value, so the names must keep the order of Ease, and a new curve needs
    // an entry here and a case in Evaluate.
    static constexpr const char* kNames[] = {
        "Unset",     "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
        "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
        "InQuint",   "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
        "OutCirc",   "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
        "InOutBack", "InBounce",  "OutBounce",  "InOutBounce",
    };
    const auto i = static_cast<size_t>(ease);
    return i < std::size(kNames) ? kNames[i] : "Unknown";
}

}  // namespace engine
