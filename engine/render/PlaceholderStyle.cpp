#include "engine/render/PlaceholderStyle.h"

#include <cstdint>

namespace engine {

namespace {

// Twelve hues far apart in both hue and lightness, so neighbours in the list never look alike.
constexpr Color kPalette[] = {
    Color::FromBytes(230, 25, 75),    // red
    Color::FromBytes(60, 180, 75),    // green
    Color::FromBytes(0, 130, 200),    // blue
    Color::FromBytes(255, 225, 25),   // yellow
    Color::FromBytes(145, 30, 180),   // purple
    Color::FromBytes(245, 130, 48),   // orange
    Color::FromBytes(70, 240, 240),   // cyan
    Color::FromBytes(240, 50, 230),   // magenta
    Color::FromBytes(128, 64, 0),     // brown
    Color::FromBytes(0, 0, 128),      // navy
    Color::FromBytes(170, 255, 195),  // mint
    Color::FromBytes(128, 128, 128),  // grey
};
constexpr int kPaletteSize = sizeof(kPalette) / sizeof(kPalette[0]);

uint32_t Fnv1a(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

}  // namespace

int PlaceholderStyle::PaletteSize() {
    return kPaletteSize;
}

PlaceholderStyle PlaceholderStyle::ForName(std::string_view name) {
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    int index;
    if (digits < name.size() && name.size() - digits <= 9) {
        // The stem picks a starting colour; the number steps through the palette from there.
        int number = 0;
        for (size_t i = digits; i < name.size(); ++i) number = number * 10 + (name[i] - '0');
        index =
            static_cast<int>((Fnv1a(name.substr(0, digits)) + static_cast<uint32_t>(number)) % kPaletteSize);
    } else {
        index = static_cast<int>(Fnv1a(name) % kPaletteSize);
    }
    Color fill = kPalette[index];
    Color outline{fill.r * 0.5f, fill.g * 0.5f, fill.b * 0.5f, 1.f};
    float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return {fill, outline, luminance > 0.55f ? Color::Black() : Color::White()};
}

}  // namespace engine
