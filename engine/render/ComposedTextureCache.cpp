/*
 * Get counts how long a key has been asked for without a gap, then renders its picture into a
 * target texture and hands that back from then on. EndFrame advances the frame number all these
 * counts rest on and discards stale entries. The cache owns the textures and must be destroyed
 * before the renderer, which frees its textures along with itself.
 */
#include "engine/render/ComposedTextureCache.h"

#include <memory>
#include <vector>

namespace engine {

ComposedTextureCache::~ComposedTextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.picture.texture) SDL_DestroyTexture(entry.picture.texture);
}

const ComposedPicture* ComposedTextureCache::Get(const std::string& key, int width, int height,
                                                 const Compose& compose, Uint32 format) {
    auto [it, added] = entries_.try_emplace(key, Entry{{}, frame_, frame_});
    Entry& entry = it->second;
    // A skipped frame restarts the run.
    if (entry.lastAsked < frame_ - 1) entry.firstAsked = frame_;
    entry.lastAsked = frame_;
    // From here a finished picture ignores size, format and compose, so the key must cover them
    // all.
    if (entry.picture.texture) return &entry.picture;
    // A key first asked for in frame 10 gives null through frame 13 and is composed in frame 14.
    if (frame_ - entry.firstAsked < kSettleFrames || width <= 0 || height <= 0) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    SDL_BlendMode drawMode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &drawMode);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    compose();
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(format);
    if (alpha || keepPixels_) {
        // Read back once, so copies of it can leave out its clear tiles.
        auto plane = std::make_shared<PixelPlane>();
        plane->width = width;
        plane->height = height;
        plane->alpha = alpha;
        plane->pixels.resize(static_cast<size_t>(width) * height);
        // Reads the current target, so it must run before the previous one is restored. If it
        // fails, the picture is still kept, without coverage or pixels.
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, plane->pixels.data(),
                                 width * 4) == 0) {
            if (alpha)
                entry.picture.coverage =
                    TileCoverage::Of(plane->pixels.data(), width, height, width, 0xff000000u);
            if (keepPixels_) entry.picture.pixels = std::move(plane);
        }
    }
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, drawMode);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    ++composeCount_;
    entry.picture.texture = texture;
    return &entry.picture;
}

void ComposedTextureCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        SDL_Texture* texture = entry.picture.texture;
        // Unfinished entries go after one missed frame; a picture last asked for in frame 10 goes
        // when the count reaches 131.
        const bool drop = texture ? frame_ - entry.lastAsked > kMaxIdleFrames : entry.lastAsked < frame_ - 1;
        if (drop && texture) SDL_DestroyTexture(texture);
        return drop;
    });
}

}  // namespace engine
