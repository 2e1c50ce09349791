#pragma once
// Easing curves: Penner's equations by their standard names, plus linear. Each maps the
// normalised time 0..1 of one loop to a progress value that is 0 at 0 and 1 at 1 (elastic and
// back curves overshoot in between).
namespace engine {

enum class Ease {
    Unset,  // stands for kDefaultEase wherever a tween is built
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease of every tween that sets none, and of Ease::Unset.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// Progress of the curve at normalised time t (clamped to 0..1).
float EaseValue(Ease ease, float t);
// "OutQuad" and so on; "Unset" for Ease::Unset.
const char* EaseName(Ease ease);

}  // namespace engine
