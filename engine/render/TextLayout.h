#pragma once
// Lays a label's text out in lines of segments, each segment one colour in one font, so
// Latin and CJK text can share a line. Sizes are in pixels at the style's font size.
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/render/DrawCommand.h"
#include "engine/render/FontSet.h"

namespace engine {

struct TextSegment {
    std::string utf8;
    Color color;
    TTF_Font* font = nullptr;
    int x = 0;  // from the line's left edge
    int width = 0;
};

struct TextLine {
    std::vector<TextSegment> segments;
    int width = 0;
    int height = 0;
    int ascent = 0;  // baseline below the line's top
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;
    int height = 0;

    // Line breaks ("\n") start new lines; markup is read when the style asks for it.
    static TextLayout Build(FontSet& fonts, const TextStyle& style, std::string_view text, Color base);
};

}  // namespace engine
