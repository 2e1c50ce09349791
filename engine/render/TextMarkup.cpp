/*
 * Reads the text once, byte by byte, keeping a stack of open colours whose bottom entry is the
 * base colour, and ends a run when a tag changes the top. Stripping is the same parse with the
 * colours thrown away, so both agree on what counts as markup.
 */
#include "engine/render/TextMarkup.h"

#include <optional>

namespace engine {

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string current;
    auto flush = [&] {
        if (!current.empty()) runs.push_back({std::move(current), stack.back()});
        current.clear();
    };
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            if (text.compare(i, 3, "[-]") == 0) {
                if (stack.size() > 1) {
                    // The pending text must be stored before the stack changes, since flush
                    // colours it with the top.
                    flush();
                    stack.pop_back();
                }
                i += 3;
                continue;
            }
            if (i + 7 < text.size() && text[i + 7] == ']') {
                if (std::optional<Color> c = Color::FromHex(text.substr(i + 1, 6))) {
                    flush();
                    stack.push_back(c->WithAlpha(base.a));
                    i += 8;
                    continue;
                }
            }
        }
        current += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string StripColorMarkup(std::string_view text) {
    std::string out;
    for (const TextRun& run : ParseColorMarkup(text, Color::White())) out += run.text;
    return out;
}

}  // namespace engine
