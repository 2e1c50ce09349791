/*
 * Blends colours and converts them to and from hex text. Channels are floats, turned into bytes by
 * ToByte on the way to text.
 */
#include "engine/geometry/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// t isn't clamped, so values outside 0..1 go past the end colours.
Color Color::Lerp(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
    // Only bare digits fit: a leading '#' makes the length 7 or 9 and is refused. The even length
    // also keeps hex[i + 1] in range.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays 255 when only six digits are given, so "FF8000" yields 255, 128, 0, 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]);
        int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

uint8_t Color::ToByte(float channel) {
    // Clamping first keeps the result within a byte; 0.5 gives 127.5, which rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

std::string Color::ToHex(bool withAlpha) const {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (float c : {r, g, b, a}) {
        // Six characters mean that r, g and b are written and alpha is next.
        if (out.size() == 6 && !withAlpha) break;
        uint8_t v = ToByte(c);
        // High digit first: 128 is written as "80".
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

}  // namespace engine
