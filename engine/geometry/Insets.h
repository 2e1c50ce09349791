#pragma once
// Distances in from the four edges of a rect: the border of a nine-slice sprite.
namespace engine {

struct Insets {
    float left = 0.f;
    float top = 0.f;
    float right = 0.f;
    float bottom = 0.f;

    constexpr bool operator==(const Insets&) const = default;
    constexpr bool IsZero() const { return left <= 0.f && top <= 0.f && right <= 0.f && bottom <= 0.f; }
    constexpr Insets operator*(float s) const { return {left * s, top * s, right * s, bottom * s}; }
};

}  // namespace engine
