#pragma once
// Rendered label texts of one SDL renderer. A label with an id keeps its texture until its
// text, font, size or colours change; labels without an id share textures by content.
// Entries not drawn for a while are dropped.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawCommand.h"
#include "engine/render/FontSet.h"

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null for empty text or missing fonts
    int width = 0;
    int height = 0;
};

class TextTextureCache {
  public:
    TextTextureCache(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The label's text rendered in its style, aligned line by line as the style says.
    const TextTexture& Get(uint64_t cacheKey, const TextStyle& style, std::string_view text, Color color);
    // Call once per frame: forgets entries that have not been drawn for `maxIdleFrames`.
    void EndFrame(int maxIdleFrames = 60);

    // How many times text has been rendered into a texture (for tests of the cache).
    int64_t renderCount() const { return renderCount_; }
    size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string signature;
        TextTexture text;
        int64_t lastUsedFrame = 0;
    };
    TextTexture Render(const TextStyle& style, std::string_view text, Color color);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
    int64_t renderCount_ = 0;
};

}  // namespace engine
