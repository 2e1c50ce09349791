#pragma once
// Colour markup of labels: "[RRGGBB]" starts a colour, "[-]" returns to the one before it.
// Anything else in brackets is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry/Color.h"

namespace engine {

struct TextRun {
    std::string text;  // UTF-8, may hold line breaks
    Color color;
    bool operator==(const TextRun&) const = default;
};

// Splits text into runs of one colour. Markup colours keep the base colour's alpha; a "[-]"
// with nothing to return to is dropped. Empty runs are left out.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base);

// The text without its markup, as the runs would show it.
std::string StripColorMarkup(std::string_view text);

}  // namespace engine
