#pragma once
// Textures of one SDL renderer, loaded from image files (PNG) once and kept by path. A file
// that fails to load is remembered as missing and not tried again.
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace engine {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

class TextureCache {
  public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null texture when the file is missing or unreadable.
    const CachedTexture& Get(const std::string& path);
    void Clear();

  private:
    SDL_Renderer* renderer_;
    std::unordered_map<std::string, CachedTexture> textures_;
};

}  // namespace engine
