#pragma once
// Open TrueType fonts by name and pixel size. A name is a font file, optionally followed by "#"
// and the family name of one face of a collection ("NotoSansCJK-Regular.ttc#Noto Sans CJK TC"),
// so each language can pick its own glyph forms from one file; without it the file's first face
// is used. Glyphs the chosen font lacks come from a fallback chain. Fonts that fail to open read
// as null, and are not tried again.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace engine {

class FontSet {
  public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultFallback =
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc#Noto Sans CJK TC";

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Used for an empty font name.
    void SetDefaultFont(std::string name) { defaultFont_ = std::move(name); }
    void SetFallbackFont(std::string name) { fallbackFont_ = std::move(name); }

    // `outline` > 0 gives the same face drawing only an outline of that many pixels.
    TTF_Font* Get(const std::string& name, int size, int outline = 0);
    // The outline variant of a font this set opened (null for others).
    TTF_Font* Outlined(TTF_Font* font, int outline);
    // The font that draws this code point: the chosen one when it has the glyph, else the
    // first of `fallback`, the set's fallback and the default font that has it, else the
    // chosen one (which shows its missing-glyph box).
    TTF_Font* ForCodePoint(TTF_Font* chosen, const std::string& fallback, int size, uint32_t codePoint);

  private:
    // The face index of a family inside a collection file, -1 when none matches.
    int FaceIndex(const std::string& file, const std::string& family);

    bool initialised_ = false;
    std::string defaultFont_ = kDefaultFont;
    std::string fallbackFont_ = kDefaultFallback;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
    std::map<TTF_Font*, std::pair<std::string, int>> names_;
    std::map<std::pair<std::string, std::string>, int> faces_;
};

}  // namespace engine
