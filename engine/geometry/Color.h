#pragma once
// RGBA colour with float channels in 0..1, as the interface toolkit and tweens use it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    float r = 1.f;
    float g = 1.f;
    float b = 1.f;
    float a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

    constexpr bool operator==(const Color&) const = default;
    // Channel-wise product: a tint applied to a colour.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color from, Color to, float t);

    // "RRGGBB" or "RRGGBBAA" (hex digits of either case, no '#'); anything else is absent.
    static std::optional<Color> FromHex(std::string_view hex);
    // "RRGGBB", or "RRGGBBAA" when withAlpha; channels are clamped and rounded to bytes.
    std::string ToHex(bool withAlpha = false) const;
    // Each channel clamped to 0..1 and rounded to 0..255.
    static uint8_t ToByte(float channel);
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
};

}  // namespace engine
