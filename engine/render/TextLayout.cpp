/*
 * Turns styled text into positioned lines of same-font, same-colour segments, and finds a smaller
 * font size when the text must fit a box. Build splits the text into runs and gives them to a
 * Builder, whose Lay decodes them into one piece per code point, fills lines greedily by glyph
 * advance and passes each finished range to AddLine for measuring and stacking. One Builder serves
 * several sizes, since Lay starts a new layout and picks the primary font again each time. The
 * segments hold raw font pointers from the FontSet, and nothing here closes them.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/TextMarkup.h"

namespace engine {

// Takes the sequence length from the lead byte, then shifts in six bits per continuation byte: C3
// A9 gives (0x03 << 6) | 0x29 = 0xE9. The index must be inside the text on entry, and it moves on
// by at least one, so a loop over the text ends.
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

namespace {

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(uint32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x2FFFF);
}

// Marks that never start a line (closing brackets and punctuation, small kana) ...
bool NoLineStart(uint32_t cp) {
    static constexpr std::u32string_view kMarks =
        U"、。，．：；！？）」』】〕〉》〙〗〟’”…‥・ー〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ!),.:;?]}"
        U"%";
    return kMarks.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}
// ... and that never end one (opening brackets).
bool NoLineEnd(uint32_t cp) {
    static constexpr std::u32string_view kMarks = U"（「『【〔〈《〘〖〝‘“([{";
    return kMarks.find(static_cast<char32_t>(cp)) != std::u32string_view::npos;
}

// A line feed is not a space here, because Lay handles it as a forced break.
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

// One code point placed in a font.
struct Piece {
    uint32_t cp = 0;
    size_t begin = 0, end = 0;  // bytes of its run's text
    size_t run = 0;
    TTF_Font* font = nullptr;
    int advance = 0;
};

struct Laid {
    TextLayout layout;
    bool brokeWord = false;  // a word was split between letters for want of room
};

class Builder {
  public:
    Builder(FontSet& fonts, const TextStyle& style, const std::vector<TextRun>& runs)
        : fonts_(fonts), style_(style), runs_(runs) {}

    Laid Lay(int size) {
        Laid out;
        TextLayout& layout = out.layout;
        layout.fontSize = size;
        primary_ = fonts_.Get(style_.font, size);
        std::vector<Piece> pieces = Pieces(size);
        // The effect takes its room out of the width the glyphs may fill.
        const float maxWidth = style_.maxWidth > 0.f ? std::max(style_.maxWidth - EffectRoom(), 1.f) : 0.f;
        // Greedy filling: each line takes as many pieces as fit, ending at the last break.
        size_t lineStart = 0;
        int lineWidth = 0;  // of pieces [lineStart, i), trailing spaces included
        // Equal to lineStart as long as the line has no place to break.
        size_t lastBreak = 0;
        bool stopped = false;
        auto emit = [&](size_t from, size_t to) {
            // Once a line is refused, later ones are dropped too, even if a lower one would fit.
            if (stopped) return;
            if (!AddLine(layout, pieces, from, to)) stopped = true;
        };
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            if (p.cp == '\n') {
                emit(lineStart, i);
                lineStart = i + 1, lineWidth = 0, lastBreak = lineStart;
                continue;
            }
            // Recorded before the width test, so a break right before this piece can be used for
            // it.
            if (i > lineStart && CanBreakBefore(pieces, i)) lastBreak = i;
            // Spaces never force a wrap, as AddLine trims them at the line's end. Requiring a
            // piece on the line keeps a glyph wider than the limit from producing empty lines.
            // With advances of 10 and a limit of 40, "ab cd" overflows at "d" (40 + 10), is cut
            // before "c", and goes on with "c" already counted as 10.
            if (maxWidth > 0.f && i > lineStart && !IsSpace(p.cp) && lineWidth + p.advance > maxWidth) {
                size_t cut = lastBreak > lineStart ? lastBreak : i;
                if (cut == i && lastBreak <= lineStart) out.brokeWord = true;
                emit(lineStart, cut);
                lineStart = cut, lineWidth = 0, lastBreak = lineStart;
                for (size_t k = lineStart; k < i; ++k) lineWidth += pieces[k].advance;
            }
            lineWidth += p.advance;
        }
        // Runs for empty text as well, giving one empty line with the primary font's height.
        emit(lineStart, pieces.size());
        layout.cut = stopped;
        // Room for the effect around the glyphs.
        layout.effectRoom = EffectRoom();
        if (style_.effect == TextEffect::Outline) layout.inset = std::max(style_.effectDistance, 0);
        // A width of 0 stays 0, which the texture cache takes as nothing to draw.
        if (layout.width > 0) layout.width += layout.effectRoom;
        layout.height += layout.effectRoom;
        return out;
    }

  private:
    std::vector<Piece> Pieces(int size) {
        std::vector<Piece> pieces;
        for (size_t r = 0; r < runs_.size(); ++r) {
            const std::string& text = runs_[r].text;
            size_t i = 0;
            while (i < text.size()) {
                Piece p;
                p.begin = i;
                p.cp = NextCodePoint(text, i);
                p.end = i;
                p.run = r;
                if (p.cp != '\n') {
                    p.font = fonts_.ForCodePoint(primary_, style_.fallback, size, p.cp);
                    int advance = 0;
                    if (p.font &&
                        TTF_GlyphMetrics32(p.font, p.cp, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
                        p.advance = advance;
                }
                pieces.push_back(p);
            }
        }
        return pieces;
    }

    // Needs i to be at least 1. The break falls after a group of spaces, not before it, and the
    // marks win over the last rule: even a space in front of a closing bracket gives no break.
    static bool CanBreakBefore(const std::vector<Piece>& pieces, size_t i) {
        const uint32_t prev = pieces[i - 1].cp, next = pieces[i].cp;
        if (IsSpace(next)) return false;
        if (NoLineStart(next) || NoLineEnd(prev)) return false;
        return IsSpace(prev) || IsCjk(prev) || IsCjk(next);
    }

    // Appends the line of pieces [from, to) without its trailing spaces; false (and nothing
    // added) when the height limit leaves it out.
    bool AddLine(TextLayout& layout, const std::vector<Piece>& pieces, size_t from, size_t to) {
        while (to > from && IsSpace(pieces[to - 1].cp)) --to;
        TextLine line;
        TextSegment segment;
        auto close = [&] {
            if (segment.utf8.empty()) return;
            int w = 0, h = 0;
            // Measured as a whole string, so the width can differ from the sum of advances used
            // for wrapping, for example through kerning.
            if (segment.font) TTF_SizeUTF8(segment.font, segment.utf8.c_str(), &w, &h);
            segment.x = line.width;
            segment.width = w;
            line.width += w;
            line.segments.push_back(std::move(segment));
            segment = TextSegment{};
        };
        for (size_t i = from; i < to; ++i) {
            const Piece& p = pieces[i];
            const Color color = runs_[p.run].color;
            if (!segment.utf8.empty() && (segment.font != p.font || !(segment.color == color))) close();
            segment.font = p.font;
            segment.color = color;
            segment.utf8.append(runs_[p.run].text, p.begin, p.end - p.begin);
        }
        close();
        // Starting from the primary font gives a line without glyphs its normal height.
        int ascent = primary_ ? TTF_FontAscent(primary_) : 0;
        int height = primary_ ? TTF_FontLineSkip(primary_) : 0;
        for (const TextSegment& seg : line.segments) {
            if (!seg.font) continue;
            ascent = std::max(ascent, TTF_FontAscent(seg.font));
            height = std::max(height, TTF_FontLineSkip(seg.font));
        }
        line.ascent = ascent;
        line.height = height;
        // Spacing goes between lines only: two lines of height 20 with spacing 4 have tops 0 and
        // 24 and a total of 44.
        const int spacing = layout.lines.empty() ? 0 : style_.lineSpacing;
        // The first line always shows, so a box too small for any still says something.
        if (style_.maxHeight > 0.f && !layout.lines.empty() &&
            layout.height + spacing + height + EffectRoom() > style_.maxHeight)
            return false;
        line.top = layout.height + spacing;
        layout.height = line.top + height;
        layout.width = std::max(layout.width, line.width);
        layout.lines.push_back(std::move(line));
        return true;
    }

    // An outline grows on both sides and a shadow on one, so a distance of 2 takes 4 or 2 pixels.
    int EffectRoom() const {
        const int d = std::max(style_.effectDistance, 0);
        return style_.effect == TextEffect::Outline ? 2 * d : style_.effect == TextEffect::Shadow ? d : 0;
    }

    FontSet& fonts_;
    const TextStyle& style_;
    const std::vector<TextRun>& runs_;
    TTF_Font* primary_ = nullptr;
};

}  // namespace

TextLayout TextLayout::Build(FontSet& fonts, const TextStyle& style, std::string_view text, Color base) {
    std::vector<TextRun> runs =
        style.markup ? ParseColorMarkup(text, base) : std::vector<TextRun>{{std::string(text), base}};
    Builder builder(fonts, style, runs);
    const bool bounded = style.maxWidth > 0.f || style.maxHeight > 0.f;
    if (!style.shrinkToFit || !bounded || style.size <= TextStyle::kMinShrinkSize)
        return builder.Lay(style.size).layout;
    // The height is compared as well as the cut flag, because the first line is kept even when it
    // is too tall.
    auto fits = [&](const Laid& l) {
        return !l.brokeWord && !l.layout.cut && (style.maxWidth <= 0.f || l.layout.width <= style.maxWidth) &&
               (style.maxHeight <= 0.f || l.layout.height <= style.maxHeight);
    };
    Laid full = builder.Lay(style.size);
    if (fits(full)) return full.layout;
    // The largest size that fits, by halving the range between the smallest and the style's.
    int lo = TextStyle::kMinShrinkSize, hi = style.size - 1;
    Laid best = builder.Lay(lo);
    if (!fits(best)) return best.layout;
    while (lo < hi) {
        // Rounding up is needed to finish: with lo 10 and hi 11, rounding down would try 10 again
        // for ever.
        int mid = (lo + hi + 1) / 2;
        Laid l = builder.Lay(mid);
        if (fits(l)) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid - 1;
        }
    }
    return best.layout;
}

}  // namespace engine
