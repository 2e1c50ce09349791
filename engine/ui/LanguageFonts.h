#pragma once
// The faces each language's text is drawn in. Chinese and Japanese share code points but not
// glyph forms, so each takes its own face of the Noto Sans CJK collections; titles and buttons
// take a rounded Latin face, their CJK glyphs coming from the language's bold CJK face; DejaVu
// covers what the others lack. Languages without an entry of their own (en) use the Latin set.
#include <string>

namespace engine {

struct LanguageFontSet {
    std::string body;      // body text
    std::string title;     // titles and buttons
    std::string cjk;       // CJK glyphs of body text (and of labels with a font file of their own)
    std::string titleCjk;  // CJK glyphs of titles

    bool operator==(const LanguageFontSet&) const = default;
};

class LanguageFonts {
  public:
    static constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kRounded = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    static constexpr const char* kCjkRegular = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    static constexpr const char* kCjkBold = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";

    static const LanguageFontSet& For(const std::string& language);
    // The set of the dictionary's current language.
    static const LanguageFontSet& Current();
};

}  // namespace engine
