#pragma once
// The SDL2 renderer: into a window, or offscreen into a memory surface (software rendering,
// no display needed) for screenshots and tests. Draw commands are drawn as they arrive.
// With a logical size, SDL scales the frame to the window (letterboxed) and reports mouse
// positions in logical pixels.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/ComposedTextureCache.h"
#include "engine/render/FontSet.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenQuad.h"
#include "engine/render/TextTextureCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

class SdlRenderer : public Renderer {
  public:
    // Null with *error set when SDL cannot open the window or renderer.
    static std::unique_ptr<SdlRenderer> CreateWindowed(const std::string& title, int windowWidth,
                                                       int windowHeight, int logicalWidth, int logicalHeight,
                                                       std::string* error = nullptr);
    // Logical size 0 means the surface's own size.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height, int logicalWidth = 0,
                                                        int logicalHeight = 0, std::string* error = nullptr);
    ~SdlRenderer() override;

    void BeginFrame(Color clear) override;
    void Submit(const DrawCommand& command) override;
    using Renderer::Submit;
    void EndFrame() override;

    Vec2 LogicalSize() const override { return logicalSize_; }
    Vec2 ScreenSize() const override;
    std::optional<Vec2> TextureSize(const std::string& path) override;
    Vec2 MeasureText(const TextStyle& style, std::string_view text) override;
    bool CapturePng(const std::string& path) override;
    // The frame so far in real pixels, in the given pixel layout; null when it cannot be read. The
    // caller frees the surface.
    SDL_Surface* ReadPixels(Uint32 format);
    int CreateMeshTexture(int width, int height, const uint8_t* rgba) override;
    void DrawMesh(const MeshBatch& mesh) override;

    // A frame whose draws are the very ones already shown is neither drawn nor presented (for a
    // window, so an idle screen costs next to nothing). Invalidate() has the next frame drawn
    // whatever it holds, for when the window lost what it showed.
    void SetSkipUnchangedFrames(bool skip);
    void Invalidate() { shownValid_ = false; }
    int64_t skippedFrames() const { return skippedFrames_; }

    FontSet& fonts() { return *fonts_; }
    const TextTextureCache& textCache() const { return *textCache_; }
    const TextureCache& textures() const { return *textures_; }
    const ComposedTextureCache& composed() const { return *composed_; }
    // Null when offscreen.
    SDL_Window* window() const { return window_; }

  private:
    SdlRenderer() = default;
    bool Init(SDL_Renderer* renderer, int logicalWidth, int logicalHeight);

    void Clear(Color clear);
    // The clear asked for by the frame, done before its first draw unless that draw covers it.
    void ClearBefore(const DrawCommand* first, const ScreenQuad* quad);
    // Whether the command draws opaque art over the whole screen.
    bool CoversScreen(const DrawCommand& command, const ScreenQuad& quad);
    // The real pixels an SVG is rasterised at for the command; zero for other images.
    Vec2 RasterPixels(const DrawCommand& command, const ScreenQuad& quad, bool sliced);
    void Draw(const DrawCommand& command, const ScreenQuad& quad);
    void DrawMeshNow(const MeshBatch& mesh);
    struct MeshTexture;
    // The colour and rect of the two triangles at `at` when they make an upright rect drawn in one
    // colour; absent otherwise.
    std::optional<Color> PlainRect(const MeshBatch& mesh, const MeshTexture* texture, size_t at,
                                   Rect* rect) const;
    // Draws the frame recorded so far; later draws of the frame then go straight through.
    void DrawPending();
    // Real pixels per logical pixel.
    float OutputScale() const;
    void ApplyClip(const std::optional<Rect>& clip);
    void DrawSprite(const DrawCommand& command, const ScreenQuad& quad);
    void DrawText(const DrawCommand& command, const ScreenQuad& quad);
    void DrawPlaceholder(const std::string& name, const ScreenQuad& quad, float alpha);
    // Fills the part [u0,v0]-[u1,v1] of the quad, textured with the texture's [uv] rect or in
    // plain colour when texture is null.
    void FillQuad(const ScreenQuad& quad, Rect unit, SDL_Texture* texture, Rect uv, Color color);
    // The key of a sprite's picture at its size in real pixels, tinted but not faded.
    std::string PictureKey(const DrawCommand& command, Rect source, const ScreenQuad& quad,
                           const CachedTexture& texture) const;
    // That picture, drawn once by `draw(width, height, tint)` into an empty picture; null while
    // its size or tint is changing.
    const ComposedPicture* Picture(const std::string& key, const DrawCommand& command, const ScreenQuad& quad,
                                   const CachedTexture& texture,
                                   const std::function<void(int, int, SDL_Color)>& draw);
    // The `from` part of a picture with its alpha scaled once for all; null while settling.
    const ComposedPicture* Faded(const std::string& key, SDL_Texture* picture, IntRect from, Uint8 alpha);
    // The `from` part of a picture at one of its pixels per real pixel, its top-left at `to`,
    // leaving out its clear tiles; blended straight into a memory surface when its pixels are kept.
    void CopyShown(SDL_Texture* texture, const PixelPlane* pixels, const TileCoverage& coverage, IntRect from,
                   Vec2 to);
    // Whether draws land one to one on the memory surface (not on a picture being composed).
    bool DrawsIntoSurface() const;
    // That copy done by our own blending, in the texture's blend mode and alpha mod; false when
    // the texture is set up in a way only SDL draws (tinted, or another blend mode).
    bool BlendIntoSurface(SDL_Texture* texture, const PixelPlane& pixels, const TileCoverage& coverage,
                          IntRect from, Vec2 to);
    // A finished picture over the quad at its own pixel size, faded by alpha.
    void DrawWhole(const std::string& key, const ComposedPicture& picture, const ScreenQuad& quad,
                   float alpha);
    // A quad in one colour, as a rect fill when upright.
    void FillPlain(const ScreenQuad& quad, Color color);
    void DrawOutline(const ScreenQuad& quad, float lineWidth, Color color);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool videoInitialised_ = false;
    Vec2 logicalSize_;
    std::unique_ptr<FontSet> fonts_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<TextTextureCache> textCache_;
    std::unique_ptr<ComposedTextureCache> composed_;
    std::optional<Rect> currentClip_;
    std::optional<Color> clearPending_;
    bool skipUnchanged_ = false;
    FrameRecord pending_;  // the frame being submitted
    bool pendingDrawn_ = false;
    FrameRecord shown_;  // the frame on screen
    bool shownValid_ = false;
    int64_t skippedFrames_ = 0;
    struct MeshTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        std::vector<uint32_t> rgba;  // its pixels, for the colour of a rect drawn from one texel
    };
    std::vector<MeshTexture> meshTextures_;  // id i + 1 is element i
};

}  // namespace engine
