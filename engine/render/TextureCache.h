#pragma once
// Textures of one SDL renderer. Image files (PNG) load once at their own size. SVG files are read
// once and rasterised at the pixel size they are drawn at, one texture per size, so vector art
// stays sharp in any window. Sizes are rounded to a few steps per octave (exact below 32 px) while
// they change; a size that holds for a few frames gets a raster of its own, drawn pixel for pixel
// rather than scaled, which a software renderer does many times faster. A file that got a new
// size in the last few frames shows its nearest cached size meanwhile, and a size still changing
// shows a cached size up to twice as large, so a size tween rasterises a handful of times rather
// than every frame (a jewel growing into its cell, none at all). Sizes not drawn for a while
// are dropped, a file's last one only after a long while. A file that fails to load is logged
// once, remembered as missing and not tried again; callers draw a placeholder for it.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/TileCoverage.h"

namespace engine {

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;  // the texture's pixels
    int height = 0;
    Vec2 artSize;  // the art's own size: an image's pixels, an SVG's natural size
    // Every pixel fully opaque (an SVG raster that covers its whole quad): drawn untinted and
    // unfaded it can be copied rather than blended, which a software renderer does far faster.
    bool opaque = false;
    // Every pixel the same colour (a plain swatch stretched as a backdrop): drawn as a filled
    // rect, which a software renderer fills and clips to the screen far faster than it scales
    // and blends a texture.
    std::optional<Color> uniform;
    // Which tiles show anything, so a copy at its own size can leave out the clear ones.
    TileCoverage coverage;
    // The texture's pixels, kept by a cache that was asked to (for drawing into a memory surface).
    std::shared_ptr<const PixelPlane> pixels;
};

class TextureCache {
  public:
    // Frames in which a file keeps its nearest size after it was given a new one.
    static constexpr int64_t kResizeFrames = 4;
    // Frames after which a size not drawn is dropped; a file's last size drawn stays far longer,
    // so art that comes back now and then (a fever's lights) is not rasterised again each time.
    static constexpr int kMaxIdleFrames = 120;
    static constexpr int kMaxIdleArtFrames = 3600;
    // The pixel layout of every texture, and of the offscreen surface they are drawn into.
    static constexpr SDL_PixelFormatEnum kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
    // Art with no see-through pixel is kept without alpha: faded, SDL's software blitter blends
    // such a picture several times faster than one with an alpha channel and an alpha mod.
    static constexpr SDL_PixelFormatEnum kOpaqueFormat = SDL_PIXELFORMAT_RGB888;

    // With keepPixels, every texture keeps its pixels in memory too.
    explicit TextureCache(SDL_Renderer* renderer, bool keepPixels = false)
        : renderer_(renderer), keepPixels_(keepPixels) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Null texture when the file is missing or unreadable. `pixels` is the size an SVG is drawn
    // at (its natural size when zero); images ignore it. The reference lasts until the next Get.
    const CachedTexture& Get(const std::string& path, Vec2 pixels = {});
    // The art's own size without rasterising, absent when the file cannot be read.
    std::optional<Vec2> ArtSize(const std::string& path);
    // Call once per frame.
    void EndFrame();
    void Clear();

    // How many times SVG art has been rasterised, and the sizes one file holds now (for tests).
    int64_t rasterCount() const { return rasterCount_; }
    size_t rasterSizes(const std::string& path) const;

    // The side a raster of about this many pixels gets.
    static int RasterSide(float pixels);

  private:
    struct Raster {
        CachedTexture texture;
        int64_t lastUsedFrame = 0;
    };
    struct VectorArt {
        bool readable = false;
        std::string document;
        Vec2 size;
        std::map<std::pair<int, int>, Raster> rasters;
        int64_t lastRasterFrame = -kResizeFrames;
        // Since when each exact size asked for in the last frame has been asked for every frame.
        std::map<std::pair<int, int>, std::pair<int64_t, int64_t>> askedSince;  // first, last frame
    };
    VectorArt& Vector(const std::string& path);
    const CachedTexture& GetVector(const std::string& path, Vec2 pixels);
    CachedTexture Rasterise(const VectorArt& art, std::pair<int, int> side);
    // The texture of a loaded image or raster, with what its pixels tell; consumes the surface.
    CachedTexture Upload(SDL_Surface* surface);

    SDL_Renderer* renderer_;
    bool keepPixels_;
    std::unordered_map<std::string, CachedTexture> textures_;
    std::unordered_map<std::string, VectorArt> vectors_;
    int64_t frame_ = 0;
    int64_t rasterCount_ = 0;
};

}  // namespace engine
