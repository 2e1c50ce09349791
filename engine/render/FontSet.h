#pragma once
// Open TrueType fonts by file and pixel size, with one fallback font for the glyphs the
// chosen font lacks (CJK text in a Latin font). Fonts that fail to open read as null.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

namespace engine {

class FontSet {
  public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDefaultFallback = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    FontSet();
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Used for an empty font name.
    void SetDefaultFont(std::string path) { defaultFont_ = std::move(path); }
    void SetFallbackFont(std::string path) { fallbackFont_ = std::move(path); }

    TTF_Font* Get(const std::string& path, int size);
    TTF_Font* Fallback(int size) { return Get(fallbackFont_, size); }
    // The font that draws this code point: the chosen one when it has the glyph, else the
    // fallback when that has it, else the chosen one (which shows its missing-glyph box).
    TTF_Font* ForCodePoint(TTF_Font* chosen, int size, uint32_t codePoint);

  private:
    bool initialised_ = false;
    std::string defaultFont_ = kDefaultFont;
    std::string fallbackFont_ = kDefaultFallback;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
