#pragma once
// Pictures drawn once from several draws and then reused whole: a software renderer copies a
// finished picture pixel for pixel many times faster than it draws its parts again. Each is
// kept under a key the caller builds from everything that shapes it, made only once the key has
// been asked for in each of a few frames running (so a size tween keeps drawing its parts rather
// than making a picture per frame), and dropped when not used for a while.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/PixelBlend.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TileCoverage.h"

namespace engine {

struct ComposedPicture {
    SDL_Texture* texture = nullptr;
    TileCoverage coverage;  // of a picture with an alpha channel; nothing known otherwise
    // Its pixels, kept by a cache that was asked to (for drawing into a memory surface).
    std::shared_ptr<const PixelPlane> pixels;
};

class ComposedTextureCache {
  public:
    static constexpr int64_t kSettleFrames = 4;
    static constexpr int64_t kMaxIdleFrames = 120;

    // With keepPixels, every picture keeps its pixels in memory too.
    explicit ComposedTextureCache(SDL_Renderer* renderer, bool keepPixels = false)
        : renderer_(renderer), keepPixels_(keepPixels) {}
    ~ComposedTextureCache();
    ComposedTextureCache(const ComposedTextureCache&) = delete;
    ComposedTextureCache& operator=(const ComposedTextureCache&) = delete;

    // Draws into the new picture, which is the render target (pixel coordinates, cleared to
    // transparent) while it runs.
    using Compose = std::function<void()>;
    // The picture under the key: null until the key has settled, or when no picture can be made.
    // The pointer lasts until the next Get or EndFrame.
    const ComposedPicture* Get(const std::string& key, int width, int height, const Compose& compose,
                               Uint32 format = TextureCache::kTextureFormat);
    // Call once per frame.
    void EndFrame();
    size_t size() const { return entries_.size(); }
    int64_t composeCount() const { return composeCount_; }

  private:
    struct Entry {
        ComposedPicture picture;
        int64_t firstAsked = 0;  // of the run of frames it has been asked for in
        int64_t lastAsked = 0;
    };
    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::unordered_map<std::string, Entry> entries_;
    int64_t frame_ = 0;
    int64_t composeCount_ = 0;
};

}  // namespace engine
