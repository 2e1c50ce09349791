/*
 * Opens fonts on demand and owns them until destruction. Get resolves a name to a file and face
 * and caches the result, failures included; Outlined and ForCodePoint both go through it, so they
 * share its fonts. Callers must not close what they receive, nor use it after the set is gone.
 */
#include "engine/render/FontSet.h"

#include "engine/core/Log.h"

namespace engine {

FontSet::FontSet() {
    initialised_ = TTF_Init() == 0;
}

FontSet::~FontSet() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    // Fonts have to be closed before the library shuts down.
    if (initialised_) TTF_Quit();
}

int FontSet::FaceIndex(const std::string& file, const std::string& family) {
    auto key = std::make_pair(file, family);
    if (auto it = faces_.find(key); it != faces_.end()) return it->second;
    int found = -1;
    // The size is arbitrary here, as these opens only read the face count and names.
    TTF_Font* first = TTF_OpenFontIndex(file.c_str(), 12, 0);
    const long count = first ? TTF_FontFaces(first) : 0;
    if (first) TTF_CloseFont(first);
    // Collections hold a handful of faces; a file claiming more is not read through.
    for (long i = 0; i < count && i < 64 && found < 0; ++i) {
        TTF_Font* face = TTF_OpenFontIndex(file.c_str(), 12, i);
        if (!face) continue;
        const char* name = TTF_FontFaceFamilyName(face);
        if (name && family == name) found = static_cast<int>(i);
        TTF_CloseFont(face);
    }
    if (found < 0) Log::Warning("Fonts: '", file, "' has no face '", family, "'");
    // A miss is stored as -1 too, so the file is scanned and the warning logged once per family.
    faces_.emplace(key, found);
    return found;
}

TTF_Font* FontSet::Get(const std::string& name, int size, int outline) {
    if (!initialised_ || size <= 0) return nullptr;
    const std::string& full = name.empty() ? defaultFont_ : name;
    // Outline is part of the key because it is state on the opened font: changing it on a shared
    // one would alter plain text as well.
    auto key = std::make_tuple(full, size, outline);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A font that fails stays null in the map, so the file is not tried every frame.
    TTF_Font* font = nullptr;
    // "a.ttc#Foo" splits into "a.ttc" and "Foo"; without a "#" the whole name is the file and face
    // 0 is used.
    const size_t hash = full.find('#');
    const std::string file = full.substr(0, hash);
    const int index = hash == std::string::npos ? 0 : FaceIndex(file, full.substr(hash + 1));
    if (index >= 0) font = TTF_OpenFontIndex(file.c_str(), size, index);
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    fonts_.emplace(key, font);
    // Lets Outlined get from a bare pointer back to the name and size that Get needs.
    if (font) names_.emplace(font, std::make_pair(full, size));
    return font;
}

TTF_Font* FontSet::Outlined(TTF_Font* font, int outline) {
    auto it = names_.find(font);
    if (it == names_.end()) return nullptr;
    return Get(it->second.first, it->second.second, outline);
}

TTF_Font* FontSet::ForCodePoint(TTF_Font* chosen, const std::string& fallback, int size, uint32_t codePoint) {
    if (chosen && TTF_GlyphIsProvided32(chosen, codePoint)) return chosen;
    for (const std::string* name : {&fallback, static_cast<const std::string*>(&fallbackFont_),
                                    static_cast<const std::string*>(&defaultFont_)}) {
        // Get would read an empty name as the default font, putting it ahead of the set's
        // fallback.
        if (name->empty()) continue;
        TTF_Font* font = Get(*name, size);
        if (font && TTF_GlyphIsProvided32(font, codePoint)) return font;
    }
    return chosen ? chosen : Get(fallbackFont_, size);
}

}  // namespace engine
