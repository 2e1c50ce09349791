#pragma once
// Lays a label's text out in lines of segments, each segment one colour in one font, so Latin
// and CJK text can share a line. Lines break at "\n", and to stay within the style's width at
// spaces or between CJK characters (never before closing punctuation or after opening); a word
// wider than the whole line breaks between its letters. The height limit leaves out the lines
// that do not fit whole, except the first; shrinking to fit picks the largest size at which the
// text fits the box without either. Sizes are in pixels; the measure of the headless renderer
// and the drawing of the SDL one both come from here, so they always agree.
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
    int top = 0;     // the line's top below the first line's
};

struct TextLayout {
    std::vector<TextLine> lines;
    // The whole text's size, line spacing and effect included.
    int width = 0;
    int height = 0;
    int fontSize = 0;    // the size laid out at: the style's, or less when shrunk to fit
    bool cut = false;    // lines were left out for the height
    int effectRoom = 0;  // pixels the effect adds to the width and height
    int inset = 0;       // where the glyphs start inside, right and down (room for an outline)

    static TextLayout Build(FontSet& fonts, const TextStyle& style, std::string_view text, Color base);
};

// Reads one UTF-8 code point; malformed bytes read as U+FFFD and advance one byte.
uint32_t NextCodePoint(std::string_view s, size_t& i);

}  // namespace engine
