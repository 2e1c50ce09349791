#include "engine/render/FontSet.h"

namespace engine {

FontSet::FontSet() {
    initialised_ = TTF_Init() == 0;
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (initialised_) TTF_Quit();
}

TTF_Font* FontSet::Get(const std::string& path, int size) {
    if (!initialised_ || size <= 0) return nullptr;
    const std::string& file = path.empty() ? defaultFont_ : path;
    auto key = std::make_pair(file, size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A font that fails stays null in the map, so the file is not tried every frame.
    TTF_Font* font = TTF_OpenFont(file.c_str(), size);
    fonts_.emplace(key, font);
    return font;
}

TTF_Font* FontSet::ForCodePoint(TTF_Font* chosen, int size, uint32_t codePoint) {
    if (chosen && TTF_GlyphIsProvided32(chosen, codePoint)) return chosen;
    TTF_Font* fallback = Fallback(size);
    if (fallback && TTF_GlyphIsProvided32(fallback, codePoint)) return fallback;
    return chosen ? chosen : fallback;
}

}  // namespace engine
