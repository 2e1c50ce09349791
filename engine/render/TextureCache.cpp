#include "engine/render/TextureCache.h"

#include <SDL_image.h>

namespace engine {

TextureCache::~TextureCache() {
    Clear();
}

const CachedTexture& TextureCache::Get(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    CachedTexture entry;
    if (!path.empty()) entry.texture = IMG_LoadTexture(renderer_, path.c_str());
    if (entry.texture) {
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    return textures_.emplace(path, entry).first->second;
}

void TextureCache::Clear() {
    for (auto& [path, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    textures_.clear();
}

}  // namespace engine
