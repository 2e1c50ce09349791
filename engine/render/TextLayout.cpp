#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/TextMarkup.h"

namespace engine {

namespace {

// Reads one UTF-8 code point; malformed bytes read as U+FFFD and advance one byte.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int extra;
    uint32_t cp;
    if (c < 0x80) {
        ++i;
        return c;
    } else if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void CloseLine(TextLayout& layout, TextLine& line, TTF_Font* primary) {
    int ascent = primary ? TTF_FontAscent(primary) : 0;
    int height = primary ? TTF_FontLineSkip(primary) : 0;
    for (const TextSegment& seg : line.segments) {
        if (!seg.font) continue;
        ascent = std::max(ascent, TTF_FontAscent(seg.font));
        height = std::max(height, TTF_FontLineSkip(seg.font));
    }
    line.ascent = ascent;
    line.height = height;
    layout.width = std::max(layout.width, line.width);
    layout.height += height;
    layout.lines.push_back(std::move(line));
    line = TextLine{};
}

}  // namespace

TextLayout TextLayout::Build(FontSet& fonts, const TextStyle& style, std::string_view text, Color base) {
    TextLayout layout;
    TTF_Font* primary = fonts.Get(style.font, style.size);
    std::vector<TextRun> runs =
        style.markup ? ParseColorMarkup(text, base) : std::vector<TextRun>{{std::string(text), base}};

    TextLine line;
    TextSegment segment;
    auto closeSegment = [&] {
        if (segment.utf8.empty()) return;
        int w = 0, h = 0;
        if (segment.font) TTF_SizeUTF8(segment.font, segment.utf8.c_str(), &w, &h);
        segment.x = line.width;
        segment.width = w;
        line.width += w;
        line.segments.push_back(std::move(segment));
        segment = TextSegment{};
    };
    for (const TextRun& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            size_t start = i;
            uint32_t cp = NextCodePoint(run.text, i);
            if (cp == '\n') {
                closeSegment();
                CloseLine(layout, line, primary);
                continue;
            }
            TTF_Font* font = fonts.ForCodePoint(primary, style.size, cp);
            if (!segment.utf8.empty() && (segment.font != font || !(segment.color == run.color)))
                closeSegment();
            segment.font = font;
            segment.color = run.color;
            segment.utf8.append(run.text, start, i - start);
        }
        closeSegment();
    }
    closeSegment();
    CloseLine(layout, line, primary);
    return layout;
}

}  // namespace engine
