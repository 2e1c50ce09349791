/*
 * Draws commands and meshes through an SDL renderer, into a window or a memory surface. A command
 * is resolved to a screen quad and drawn at once or, when unchanged frames are skipped, recorded
 * and replayed at EndFrame or at an earlier pixel read. Drawing first settles the pending clear,
 * then the clip, and then picks a route: rect fill, plain copy, cached picture or triangles.
 * Textures and the SDL renderer carry state from one draw to the next, so most steps set the blend
 * mode and mods they need or put them back.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/render/PlaceholderStyle.h"
#include "engine/render/SvgFile.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// SDL keeps one last error text, so this has to run before other SDL calls, clean-up included, can
// replace it. A null error means the caller does not want the text.
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
}

// Cuts the folders and the last extension: "art/hero.png" gives "hero" and "a.b.png" gives "a.b".
// A name whose only dot comes first, such as ".png", is kept whole, so a placeholder's label does
// not end up empty.
std::string FileStem(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = name.find_last_of('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

// Logical pixels from which a see-through fill is worth a picture of its own.
constexpr float kLargeVeil = 256.f * 256.f;
// Pixels from which an opaque copy is worth a picture in the output's own layout.
constexpr int kLargeCopy = 256 * 256;

// Takes a unit point into r: with x 0.2 and width 0.6, t.x = 0.5 lands on 0.5. It serves for
// places in a quad and for texture coordinates alike.
Vec2 Lerp2(Rect r, Vec2 t) {
    return {r.x + r.width * t.x, r.y + r.height * t.y};
}

}  // namespace

// A failure returns null and leaves it to self's destructor to undo the steps done so far, which
// is why the handles are stored in self as soon as they exist. The error text is read before that
// destructor runs.
std::unique_ptr<SdlRenderer> SdlRenderer::CreateWindowed(const std::string& title, int windowWidth,
                                                         int windowHeight, int logicalWidth,
                                                         int logicalHeight, std::string* error) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SetError(error, "video");
        return nullptr;
    }
    // Set once the start has succeeded, so the destructor does not quit a subsystem that never
    // came up.
    self->videoInitialised_ = true;
    // SDL reads this hint when a texture is created, so it is set before Init builds the caches.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    self->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowWidth,
                         windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!self->window_) {
        SetError(error, "window");
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_ACCELERATED);
    // No graphics driver is needed to get a window: software drawing stands in when the
    // accelerated renderer cannot be made.
    if (!renderer) renderer = SDL_CreateRenderer(self->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!self->Init(renderer, logicalWidth, logicalHeight)) {
        SetError(error, "renderer");
        return nullptr;
    }
    return self;
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height, int logicalWidth,
                                                          int logicalHeight, std::string* error) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    // The layout SDL's software fills and blits have their fast paths for.
    self->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, TextureCache::kTextureFormat);
    if (!self->surface_) {
        SetError(error, "surface");
        return nullptr;
    }
    // A logical size of 0 or less falls back to the surface's own. The render scale is then 1,
    // which DrawsIntoSurface requires before pictures may be blended straight into the surface.
    if (!self->Init(SDL_CreateSoftwareRenderer(self->surface_), logicalWidth > 0 ? logicalWidth : width,
                    logicalHeight > 0 ? logicalHeight : height)) {
        SetError(error, "software renderer");
        return nullptr;
    }
    return self;
}

// Takes the renderer even when it is null, so both factories learn of a failed creation from the
// result. The blend mode set here is the standing one for fills: FillPlain turns it off for opaque
// rects and puts it back.
bool SdlRenderer::Init(SDL_Renderer* renderer, int logicalWidth, int logicalHeight) {
    renderer_ = renderer;
    if (!renderer_) return false;
    IMG_Init(IMG_INIT_PNG);
    SDL_RenderSetLogicalSize(renderer_, logicalWidth, logicalHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    logicalSize_ = {static_cast<float>(logicalWidth), static_cast<float>(logicalHeight)};
    camera().SetViewportSize(logicalSize_);
    fonts_ = std::make_unique<FontSet>();
    // Into a memory surface, pictures keep their pixels to be blended straight into it.
    const bool keepPixels = surface_ != nullptr;
    textures_ = std::make_unique<TextureCache>(renderer_, keepPixels);
    // The text cache is given the fonts, so they are made before it and released after it.
    textCache_ = std::make_unique<TextTextureCache>(renderer_, *fonts_);
    composed_ = std::make_unique<ComposedTextureCache>(renderer_, keepPixels);
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Textures belong to the renderer: release them before it goes.
    composed_.reset();
    textCache_.reset();
    textures_.reset();
    for (const MeshTexture& t : meshTextures_) SDL_DestroyTexture(t.texture);
    fonts_.reset();
    // The SDL renderer goes before the surface or window it draws into, and the video subsystem
    // goes last. Each handle is tested because a failed creation leaves some of them null.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 SdlRenderer::ScreenSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Draws nothing in either mode. When skipping, it starts a new recording that holds the clear
// colour; otherwise it notes the colour for ClearBefore, which decides at the first draw whether a
// clear is needed.
void SdlRenderer::BeginFrame(Color clear) {
    if (skipUnchanged_) {
        pending_.Begin(clear);
        pendingDrawn_ = false;
        return;
    }
    clearPending_ = clear;
}

// Runs ahead of whatever touches the picture, and the first call in a frame uses up the pending
// clear, so later calls return at once. Null arguments mean there is no sprite that could stand in
// for the clear. The clip of the previous frame is dropped here as well, both in SDL and in
// currentClip_, so that the two agree.
void SdlRenderer::ClearBefore(const DrawCommand* first, const ScreenQuad* quad) {
    if (!clearPending_) return;
    const Color clear = *clearPending_;
    clearPending_.reset();
    currentClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A frame that begins with opaque art over the whole screen needs no clearing under it.
    if (first && CoversScreen(*first, *quad)) return;
    Clear(clear);
}

void SdlRenderer::Clear(Color clear) {
    currentClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color c = ToSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

// Hands the recorded clear colour to ClearBefore and replays the recording in order. From then on
// pendingDrawn_ makes Submit and DrawMesh draw at once as well as record, so commands that come
// after an early pixel read still reach the picture.
void SdlRenderer::DrawPending() {
    clearPending_ = pending_.clear();
    pending_.Replay([this](const DrawCommand& command, const ScreenQuad& quad) { Draw(command, quad); },
                    [this](const MeshBatch& mesh) { DrawMeshNow(mesh); });
    pendingDrawn_ = true;
}

void SdlRenderer::EndFrame() {
    if (skipUnchanged_) {
        // A frame already drawn for a pixel read is not skipped, even if it equals the shown one,
        // because the output has been drawn over and still has to be presented.
        if (!pendingDrawn_ && shownValid_ && pending_ == shown_) {
            // What is on screen already; the caches count only frames that were drawn.
            ++skippedFrames_;
            return;
        }
        if (!pendingDrawn_) DrawPending();
        // The frame just drawn becomes the one to compare with. The old record lands in pending_,
        // where the next BeginFrame starts it afresh.
        std::swap(shown_, pending_);
        shownValid_ = true;
    }
    ClearBefore(nullptr, nullptr);  // a frame with nothing drawn
    if (window_) SDL_RenderPresent(renderer_);
    textCache_->EndFrame();
    textures_->EndFrame();
    composed_->EndFrame();
}

void SdlRenderer::SetSkipUnchangedFrames(bool skip) {
    skipUnchanged_ = skip;
    // Whichever way the mode changes, shown_ may no longer match the output, so the next recorded
    // frame is drawn without a comparison.
    shownValid_ = false;
}

// currentClip_ mirrors what SDL has been told, so a run of commands with one clip costs a single
// call. Code that changes SDL's clip elsewhere has to reset currentClip_, or the early return here
// would keep a stale clip.
void SdlRenderer::ApplyClip(const std::optional<Rect>& clip) {
    if (clip == currentClip_) return;
    currentClip_ = clip;
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // The edges are rounded, not the size, so clips that share an edge meet without a gap or an
    // overlap. With x 10.4 and width 10.4 the edges are 10 and 21, hence 11 pixels.
    int x0 = static_cast<int>(std::lround(clip->x)), y0 = static_cast<int>(std::lround(clip->y));
    int x1 = static_cast<int>(std::lround(clip->xMax())), y1 = static_cast<int>(std::lround(clip->yMax()));
    // An empty clip still has to hide everything; SDL treats a zero-size rect as no clip.
    SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    // One pixel outside the output: a valid clip that lets nothing through.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &r);
}

// The quad is resolved now, with the camera as it stands, so a recorded command keeps its place if
// the camera moves before the replay.
void SdlRenderer::Submit(const DrawCommand& command) {
    const ScreenQuad quad = ScreenQuad::Of(command, camera());
    if (skipUnchanged_) pending_.Add(command, quad);
    if (!skipUnchanged_ || pendingDrawn_) Draw(command, quad);
}

void SdlRenderer::Draw(const DrawCommand& command, const ScreenQuad& quad) {
    // This comes before ApplyClip because it drops the clip; the other way round the command would
    // be drawn without one.
    ClearBefore(&command, &quad);
    ApplyClip(command.clip);
    switch (command.kind) {
        case DrawKind::Sprite:
            DrawSprite(command, quad);
            break;
        case DrawKind::Text:
            DrawText(command, quad);
            break;
        case DrawKind::FilledRect:
            FillPlain(quad, command.color);
            break;
        case DrawKind::OutlineRect:
            DrawOutline(quad, command.lineWidth, command.color);
            break;
        case DrawKind::Placeholder:
            DrawPlaceholder(command.text, quad, command.color.a);
            break;
    }
}

// Draws the part of the quad given by unit as two triangles, with the matching corners of uv. Each
// corner goes through Map, so rotation and pivot are respected. A null texture gives the plain
// colour.
void SdlRenderer::FillQuad(const ScreenQuad& quad, Rect unit, SDL_Texture* texture, Rect uv, Color color) {
    SDL_Color c = ToSdl(color);
    SDL_Vertex v[4];
    const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        Vec2 p = quad.Map(Lerp2(unit, corners[i]));
        Vec2 t = Lerp2(uv, corners[i]);
        v[i] = {{p.x, p.y}, c, {t.x, t.y}};
    }
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlRenderer::FillPlain(const ScreenQuad& quad, Color color) {
    if (quad.rotation != 0.f) {
        FillQuad(quad, {0, 0, 1, 1}, nullptr, {}, color);
        return;
    }
    // Upright: a rect fill, which the renderer clips to the screen however far it reaches.
    const SDL_Color c = ToSdl(color);
    if (c.a == 0) return;
    // The bounds equal the quad here, since it is not rotated, and they also turn a negative size
    // into a proper rect.
    const Rect bounds = quad.Bounds();
    if (c.a < 255 && bounds.width * bounds.height >= kLargeVeil) {
        // A large see-through fill (a popup's dimming) blends far faster as a copy of a picture
        // without its own transparency, faded as a whole, than as a blended fill.
        std::optional<Rect> shown = bounds.Intersect(Rect(0, 0, logicalSize_.x, logicalSize_.y));
        if (shown && currentClip_) shown = shown->Intersect(*currentClip_);
        // No overlap with the screen or the clip means that nothing would show.
        if (!shown) return;
        const float scale = OutputScale();
        const int w = static_cast<int>(std::ceil(shown->width * scale));
        const int h = static_cast<int>(std::ceil(shown->height * scale));
        // Alpha is left out of the key because it is applied when copying, so a veil that fades in
        // reuses one picture. A black one over 720 x 1280 pixels has the key
        // "veil|0|0|0|720|1280".
        const std::string key = "veil|" + std::to_string(int{c.r}) + '|' + std::to_string(int{c.g}) + '|' +
                                std::to_string(int{c.b}) + '|' + std::to_string(w) + '|' + std::to_string(h);
        const ComposedPicture* picture = composed_->Get(
            key, w, h,
            [&] {
                SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
                SDL_RenderClear(renderer_);
            },
            SDL_PIXELFORMAT_RGB888);
        // Without a picture, the ordinary blended fill below draws the same rect.
        if (picture) {
            SDL_SetTextureAlphaMod(picture->texture, c.a);
            CopyShown(picture->texture, picture->pixels.get(), picture->coverage, {0, 0, w, h}, shown->min());
            return;
        }
    }
    const SDL_FRect rect{bounds.x, bounds.y, bounds.width, bounds.height};
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    // An opaque fill needs no blending with what lies under it. The mode goes back afterwards
    // because later see-through fills count on it.
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &rect);
    if (c.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::DrawOutline(const ScreenQuad& quad, float lineWidth, Color color) {
    if (quad.size.x <= 0.f || quad.size.y <= 0.f) return;
    // The line width as a fraction of the quad, at most half, so opposite edges meet instead of
    // crossing. A line of 2 on a 100 x 50 quad gives 0.02 and 0.04.
    float lx = std::min(lineWidth / quad.size.x, 0.5f);
    float ly = std::min(lineWidth / quad.size.y, 0.5f);
    FillQuad(quad, {0, 0, 1, ly}, nullptr, {}, color);
    FillQuad(quad, {0, 1 - ly, 1, ly}, nullptr, {}, color);
    // The side strips run between the top and bottom ones, so a see-through outline is not blended
    // twice at its corners.
    FillQuad(quad, {0, ly, lx, 1 - 2 * ly}, nullptr, {}, color);
    FillQuad(quad, {1 - lx, ly, lx, 1 - 2 * ly}, nullptr, {}, color);
}

// Returns the position in meshTextures_ plus one, which leaves 0 free for failure and for meshes
// without a texture. Entries are not removed before the destructor, so an id stays valid. rgba
// must hold width · height · 4 bytes.
int SdlRenderer::CreateMeshTexture(int width, int height, const uint8_t* rgba) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) return 0;
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    MeshTexture kept{t, width, height, {}};
    // The pixels are kept in memory as well, because PlainRect looks up single texels.
    kept.rgba.resize(static_cast<size_t>(width) * height);
    std::memcpy(kept.rgba.data(), rgba, kept.rgba.size() * 4);
    meshTextures_.push_back(std::move(kept));
    return static_cast<int>(meshTextures_.size());
}

// Records or draws by the same rule as Submit.
void SdlRenderer::DrawMesh(const MeshBatch& mesh) {
    if (skipUnchanged_) pending_.AddMesh(mesh);
    if (!skipUnchanged_ || pendingDrawn_) DrawMeshNow(mesh);
}

// Settles the clear even for an empty mesh, then draws the batch in index order. A texture id
// outside the list is treated as no texture, so the vertex colours alone are drawn.
void SdlRenderer::DrawMeshNow(const MeshBatch& mesh) {
    ClearBefore(nullptr, nullptr);
    if (mesh.vertices.empty() || mesh.indices.empty()) return;
    const MeshTexture* texture = nullptr;
    if (mesh.texture > 0 && static_cast<size_t>(mesh.texture) <= meshTextures_.size())
        texture = &meshTextures_[static_cast<size_t>(mesh.texture) - 1];
    ApplyClip(mesh.clip);
    const MeshVertex& v = mesh.vertices.front();
    constexpr int stride = sizeof(MeshVertex);
    // Draws the indices from up to but not including to. The colours can be passed as SDL_Color
    // because both hold red, green, blue and alpha as bytes in that order.
    auto triangles = [&](size_t from, size_t to) {
        if (from >= to) return;
        SDL_RenderGeometryRaw(renderer_, texture ? texture->texture : nullptr, &v.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&v.color), stride, &v.uv.x, stride,
                              static_cast<int>(mesh.vertices.size()), mesh.indices.data() + from,
                              static_cast<int>(to - from), sizeof(uint16_t));
    };
    // Upright rects in one colour (panels, frames, bars) go as rect fills, which a software
    // renderer does many times faster than triangles; the rest as triangles, in their order.
    size_t pending = 0;
    // pending marks the first index not yet drawn. For a triangle, a rect and a triangle (12
    // indices) the calls are triangles(0, 3), the fill for 3 to 8, then triangles(9, 12).
    for (size_t i = 0; i + 3 <= mesh.indices.size();) {
        std::optional<Color> fill;
        Rect rect;
        if (i + 6 <= mesh.indices.size()) fill = PlainRect(mesh, texture, i, &rect);
        if (!fill) {
            i += 3;
            continue;
        }
        // Triangles found before the rect go first, or the rect would end up beneath them.
        triangles(pending, i);
        FillPlain(ScreenQuad{rect.min(), rect.size(), {0.f, 0.f}, 0.f}, *fill);
        i += 6;
        pending = i;
    }
    triangles(pending, mesh.indices.size());
}

// Tells whether the six indices at at form an upright rect of one flat colour, and returns that
// colour. The caller makes sure that six indices are there. rect is written only on success;
// anything unusual gives nullopt and stays with the triangles, which can draw it too.
std::optional<Color> SdlRenderer::PlainRect(const MeshBatch& mesh, const MeshTexture* texture, size_t at,
                                            Rect* rect) const {
    const uint16_t* n = mesh.indices.data() + at;
    const size_t k = n[0];
    // Two triangles over four corners in turn, as rects are emitted: k, k+1, k+2 and k, k+2, k+3.
    if (k + 3 >= mesh.vertices.size() || n[1] != k + 1 || n[2] != k + 2 || n[3] != k || n[4] != k + 2 ||
        n[5] != k + 3)
        return std::nullopt;
    const MeshVertex* c = mesh.vertices.data() + k;
    // Equal colours rule out a gradient, and equal texture coordinates mean that the whole rect
    // shows a single point of the texture.
    for (int i = 1; i < 4; ++i)
        if (c[i].color != c[0].color || c[i].uv != c[0].uv) return std::nullopt;
    // Neighbouring corners must share y, x, y and x in turn, compared exactly, so a slightly
    // tilted quad is not straightened.
    if (c[0].position.y != c[1].position.y || c[1].position.x != c[2].position.x ||
        c[2].position.y != c[3].position.y || c[3].position.x != c[0].position.x)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&c[0].color);
    Color color = Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    if (texture) {
        // One texel under the whole rect: its colour tints the fill.
        if (texture->width <= 0 || texture->height <= 0) return std::nullopt;
        // A coordinate of 0.5 in a texture 64 wide picks texel 32; 1.0 would give 64 and is
        // clamped to 63, the last one.
        const int x = std::clamp(static_cast<int>(c[0].uv.x * texture->width), 0, texture->width - 1);
        const int y = std::clamp(static_cast<int>(c[0].uv.y * texture->height), 0, texture->height - 1);
        const auto* texel =
            reinterpret_cast<const uint8_t*>(&texture->rgba[static_cast<size_t>(y) * texture->width + x]);
        color = color * Color::FromBytes(texel[0], texel[1], texel[2], texel[3]);
    }
    // Corner 0 need not be the top-left one, so the edges are sorted before the size is taken.
    const float x0 = std::min(c[0].position.x, c[2].position.x),
                x1 = std::max(c[0].position.x, c[2].position.x);
    const float y0 = std::min(c[0].position.y, c[2].position.y),
                y1 = std::max(c[0].position.y, c[2].position.y);
    *rect = Rect(x0, y0, x1 - x0, y1 - y0);
    return color;
}

// Real pixels per logical pixel: 1.5 when 720 logical pixels fill 1080 real ones. The result is
// always above 0, so callers may divide by it.
float SdlRenderer::OutputScale() const {
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    return std::max(sx, sy) > 0.f ? std::max(sx, sy) : 1.f;
}

Vec2 SdlRenderer::RasterPixels(const DrawCommand& command, const ScreenQuad& quad, bool sliced) {
    // Vector art is rasterised at the size its whole file takes on screen, in real pixels: the
    // quad's size, or for a sliced sprite the art at its border's scale.
    if (!SvgFile::IsSvgPath(command.texture)) return {};
    // Without a readable size the empty result goes on to the texture cache, whose answer
    // DrawSprite checks.
    std::optional<Vec2> art = textures_->ArtSize(command.texture);
    if (!art) return {};
    // The size is for the whole file even when a part of it is shown. Art 100 wide whose 50 wide
    // part fills 200 logical pixels gets a scale of 4, so 400 pixels before the output scale.
    Rect src = command.source.value_or(Rect(0, 0, art->x, art->y));
    // A sliced frame stretches its parts anyway: its border scale goes in quarter octaves, so a
    // frame whose scale tweens (a growing bar) reuses a few rasters.
    const float border = std::exp2(std::ceil(std::log2(std::max(command.sliceScale, 1e-3f)) * 4.f) / 4.f);
    // The border scale was rounded up, so the raster is not coarser than the border needs: 1.1
    // becomes 2 to the power 0.25, about 1.19. The lower limit of 0.001 keeps the logarithm finite
    // for a scale of 0.
    Vec2 perArt = sliced ? Vec2{border, border}
                         : Vec2{src.width > 0.f ? quad.size.x / src.width : 0.f,
                                src.height > 0.f ? quad.size.y / src.height : 0.f};
    return Vec2{art->x * perArt.x, art->y * perArt.y} * OutputScale();
}

// True only if the sprite will surely replace each pixel of the logical screen. Rejecting a case
// costs no more than a clear, while accepting a wrong one would let the previous frame show
// through, so radial, sliced, rotated, faded and partial sprites are turned down.
bool SdlRenderer::CoversScreen(const DrawCommand& command, const ScreenQuad& quad) {
    if (command.kind != DrawKind::Sprite || command.radial || !command.slices.IsZero() ||
        quad.rotation != 0.f || ToSdl(command.color).a != 255)
        return false;
    const Rect screen(0, 0, logicalSize_.x, logicalSize_.y);
    auto covers = [&](const Rect& r) {
        return r.x <= screen.x && r.y <= screen.y && r.xMax() >= screen.xMax() && r.yMax() >= screen.yMax();
    };
    if (!covers(quad.Bounds()) || (command.clip && !covers(*command.clip))) return false;
    // Asks for the same raster size as DrawSprite will for this sprite, and comes after the cheap
    // tests because it may have to load the art.
    const CachedTexture& tex = textures_->Get(command.texture, RasterPixels(command, quad, false));
    return tex.texture && tex.opaque && !command.source;
}

// Tries the routes from cheap to dear: a placeholder for missing art, a rect fill for art of one
// colour, then slices, an upright copy, a textured quad, and a fan of triangles for a partial
// radial fill.
void SdlRenderer::DrawSprite(const DrawCommand& command, const ScreenQuad& quad) {
    // A full radial fill is drawn as an ordinary sprite. While a partial one is active, it wins
    // over slices.
    const bool radial = command.radial && command.radial->amount < 1.f;
    const bool sliced = !radial && !command.slices.IsZero();
    const Vec2 pixels = RasterPixels(command, quad, sliced);
    const CachedTexture& tex = textures_->Get(command.texture, pixels);
    if (!tex.texture) {
        DrawPlaceholder(command.text.empty() ? FileStem(command.texture) : command.text, quad,
                        command.color.a);
        return;
    }
    if (tex.uniform && !radial) {
        FillPlain(quad, *tex.uniform * command.color);
        return;
    }
    // The source is given in art units, not raster pixels, so dividing by the art size holds for
    // any raster: x 128 of art 512 wide gives 0.25.
    Rect src = command.source.value_or(Rect(0, 0, tex.artSize.x, tex.artSize.y));
    Rect uv(src.x / tex.artSize.x, src.y / tex.artSize.y, src.width / tex.artSize.x,
            src.height / tex.artSize.y);
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(tex.texture, &scaleMode);
    const Rect inner = FrameSampling(uv, {static_cast<float>(tex.width), static_cast<float>(tex.height)},
                                     scaleMode != SDL_ScaleModeNearest);
    // Upright sprites take the blitter, much faster than triangles in software (it cannot sample
    // inside a frame's edge, so inset frames go as triangles). An opaque raster blitted unfaded is
    // copied rather than blended.
    const bool blit =
        !radial && !sliced && quad.rotation == 0.f && quad.size.x > 0.f && quad.size.y > 0.f && inner == uv;
    // Set on each draw because commands with different needs share the texture. BlendIntoSurface
    // reads the mode back to choose between copying and blending.
    SDL_SetTextureBlendMode(tex.texture, blit && tex.opaque && ToSdl(command.color).a == 255
                                             ? SDL_BLENDMODE_NONE
                                             : SDL_BLENDMODE_BLEND);
    // The frame's outer edges sample from inside it; the slices' inner edges where they are.
    auto sample = [&](Vec2 unit) {
        // With a frame from 0.25 to 0.75 and an inset of 0.005, t = 0 gives 0.255 and t = 1 gives
        // 0.745, while a slice cut at t = 0.2 stays at 0.35.
        auto axis = [](float t, float from, float size, float innerFrom, float innerSize) {
            if (t <= 0.f) return innerFrom;
            if (t >= 1.f) return innerFrom + innerSize;
            return from + t * size;
        };
        return Vec2{axis(unit.x, uv.x, uv.width, inner.x, inner.width),
                    axis(unit.y, uv.y, uv.height, inner.y, inner.height)};
    };
    if (sliced) {
        // The parts as one batch of triangles: shared edges leave no seams between them.
        auto drawParts = [&](auto map, SDL_Color c) {
            std::vector<SDL_Vertex> vertices;
            std::vector<int> indices;
            for (const SlicePatch& patch :
                 NineSlicePatches(quad.size, src.size(), command.slices, command.sliceScale)) {
                // Each part adds four vertices, and its six indices count from this first one.
                const int first = static_cast<int>(vertices.size());
                const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                for (Vec2 corner : corners) {
                    Vec2 p = map(Lerp2(patch.quad, corner));
                    Vec2 t = sample(Lerp2(patch.source, corner));
                    vertices.push_back({{p.x, p.y}, c, {t.x, t.y}});
                }
                for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(first + i);
            }
            SDL_RenderGeometry(renderer_, tex.texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
        };
        // A frame that keeps its size and tint is put together once, in real pixels, and copied whole.
        const std::string key = PictureKey(command, src, quad, tex);
        // Drawn with the quad's unit square stretched to w x h, so position, rotation and fade
        // stay out of the picture and are applied by DrawWhole.
        const ComposedPicture* whole = Picture(key, command, quad, tex, [&](int w, int h, SDL_Color tint) {
            drawParts([&](Vec2 unit) { return Vec2{unit.x * w, unit.y * h}; }, tint);
        });
        if (whole) {
            DrawWhole(key, *whole, quad, command.color.a);
            return;
        }
        // The same triangles, sent straight to the screen and with the command's own alpha in
        // their colour.
        drawParts([&](Vec2 unit) { return quad.Map(unit); }, ToSdl(command.color));
        return;
    }
    if (!radial) {
        if (blit) {
            Vec2 topLeft = quad.Map({0, 0});
            SDL_Color c = ToSdl(command.color);
            SDL_SetTextureColorMod(tex.texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex.texture, c.a);
            // Back from unit coordinates to whole texture pixels, which a copy needs.
            SDL_Rect from{static_cast<int>(std::lround(uv.x * tex.width)),
                          static_cast<int>(std::lround(uv.y * tex.height)),
                          static_cast<int>(std::lround(uv.width * tex.width)),
                          static_cast<int>(std::lround(uv.height * tex.height))};
            SDL_FRect to{topLeft.x, topLeft.y, quad.size.x, quad.size.y};
            // Scaling or tinting in software is several times slower than a plain copy, so such
            // a sprite that keeps its size and tint is scaled and tinted once.
            const float scale = OutputScale();
            // Plain means untinted and one texture pixel to one real pixel. Art 64 wide drawn 64
            // logical pixels wide at a scale of 1.5 needs 96 pixels, so it is not plain.
            const bool plain = c.r == 255 && c.g == 255 && c.b == 255 &&
                               std::lround(to.w * scale) == from.w && std::lround(to.h * scale) == from.h;
            if (!plain) {
                const std::string key = PictureKey(command, src, quad, tex);
                if (const ComposedPicture* whole =
                        Picture(key, command, quad, tex, [&](int w, int h, SDL_Color tint) {
                            // The fade set above must not get into the picture, since DrawWhole
                            // applies it later; hence the alpha mod of 255.
                            SDL_SetTextureColorMod(tex.texture, tint.r, tint.g, tint.b);
                            SDL_SetTextureAlphaMod(tex.texture, 255);
                            const SDL_Rect all{0, 0, w, h};
                            SDL_RenderCopy(renderer_, tex.texture, &from, &all);
                        })) {
                    DrawWhole(key, *whole, quad, command.color.a);
                    return;
                }
                SDL_RenderCopyF(renderer_, tex.texture, &from, &to);
                return;
            }
            const IntRect part{from.x, from.y, from.w, from.h};
            // Blended straight into a memory surface, art needs no picture of its own for a fade or
            // a change of layout.
            const bool direct = tex.pixels && DrawsIntoSurface();
            // Opaque art is left out here: it has no transparency of its own and goes on to the
            // copy at the end with the alpha mod set above.
            if (c.a < 255 && !tex.opaque && !direct) {
                // Art with its own see-through pixels blends slowly under an alpha mod: once
                // the fade holds, it is faded once and copied as it is.
                std::string key = command.texture;
                for (int v : {from.x, from.y, from.w, from.h, tex.width, tex.height})
                    key += '|' + std::to_string(v);
                if (const ComposedPicture* faded = Faded(key, tex.texture, part, c.a)) {
                    CopyShown(faded->texture, faded->pixels.get(), faded->coverage, {0, 0, from.w, from.h},
                              topLeft);
                    return;
                }
            }
            if (c.a == 255 && tex.opaque && !direct && surface_ &&
                SDL_ISPIXELFORMAT_ALPHA(surface_->format->format) && from.w * from.h >= kLargeCopy) {
                // Opaque art is kept without alpha, but the offscreen surface has an alpha channel:
                // the blitter converts every pixel of such a copy, several times slower than it
                // copies a picture of the surface's own layout. A large one that holds is
                // converted once and copied as it is.
                std::string key = command.texture + "|solid";
                for (int v : {from.x, from.y, from.w, from.h, tex.width, tex.height})
                    key += '|' + std::to_string(v);
                // The picture is as large as the source part, so its contents are an exact copy,
                // and the key carries that part and the raster size.
                if (const ComposedPicture* solid = composed_->Get(key, from.w, from.h, [&] {
                        const SDL_Rect all{0, 0, from.w, from.h};
                        SDL_RenderCopy(renderer_, tex.texture, &from, &all);
                    })) {
                    // With blending off the copy is a straight one; afterwards the shared picture
                    // gets its usual mode back.
                    SDL_SetTextureBlendMode(solid->texture, SDL_BLENDMODE_NONE);
                    CopyShown(solid->texture, solid->pixels.get(), solid->coverage, {0, 0, from.w, from.h},
                              topLeft);
                    SDL_SetTextureBlendMode(solid->texture, SDL_BLENDMODE_BLEND);
                    return;
                }
            }
            CopyShown(tex.texture, tex.pixels.get(), tex.coverage, part, topLeft);
            return;
        }
        // Rotated sprites, inset frames and sizes that are not positive end here, as two
        // triangles.
        FillQuad(quad, {0, 0, 1, 1}, tex.texture, inner, command.color);
        return;
    }
    // Each fan point gives both the place on screen and the place in the frame, so the fill
    // uncovers the art without stretching it.
    std::vector<Vec2> triangles = RadialFillTriangles(*command.radial);
    if (triangles.empty()) return;
    SDL_Color c = ToSdl(command.color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(triangles.size());
    for (Vec2 unit : triangles) {
        Vec2 p = quad.Map(unit);
        Vec2 t = Lerp2(inner, unit);
        vertices.push_back({{p.x, p.y}, c, {t.x, t.y}});
    }
    // No indices: SDL takes each three vertices in turn as a triangle.
    SDL_RenderGeometry(renderer_, tex.texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
}

// The key has to name whatever changes the picture's pixels: source, slices, sizes and tint, and
// the raster size, since vector art may be rasterised again. Position, rotation and alpha are left
// out because they are applied when the picture is copied, so a sprite that moves or fades keeps
// its picture.
std::string SdlRenderer::PictureKey(const DrawCommand& command, Rect source, const ScreenQuad& quad,
                                    const CachedTexture& texture) const {
    const float scale = OutputScale();
    const int w = static_cast<int>(std::lround(std::abs(quad.size.x) * scale));
    const int h = static_cast<int>(std::lround(std::abs(quad.size.y) * scale));
    const SDL_Color tint = ToSdl(command.color);
    std::string key = command.texture;
    for (float v :
         {source.x, source.y, source.width, source.height, command.slices.left, command.slices.top,
          command.slices.right, command.slices.bottom, command.sliceScale, quad.size.x, quad.size.y})
        key += '|' + std::to_string(v);
    for (int v : {texture.width, texture.height, w, h, int{tint.r}, int{tint.g}, int{tint.b}})
        key += '|' + std::to_string(v);
    return key;
}

const ComposedPicture* SdlRenderer::Picture(const std::string& key, const DrawCommand& command,
                                            const ScreenQuad& quad, const CachedTexture& texture,
                                            const std::function<void(int, int, SDL_Color)>& draw) {
    // Worked out as in PictureKey; the two have to agree, or a key would stand for a picture of
    // another size.
    const float scale = OutputScale();
    const int w = static_cast<int>(std::lround(std::abs(quad.size.x) * scale));
    const int h = static_cast<int>(std::lround(std::abs(quad.size.y) * scale));
    SDL_Color tint = ToSdl(command.color);
    // The tint goes in at full alpha, so one picture serves each step of a fade.
    tint.a = 255;
    return composed_->Get(key, w, h, [&] {
        // Copied as they are, transparency and all, into the empty picture.
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_NONE);
        draw(w, h, tint);
        SDL_SetTextureBlendMode(texture.texture, SDL_BLENDMODE_BLEND);
    });
}

// Here alpha is part of the key, so each of its values is a picture of its own. The result carries
// the fade in its pixels and must be copied with an alpha mod of 255, or it would fade twice.
const ComposedPicture* SdlRenderer::Faded(const std::string& key, SDL_Texture* picture, IntRect from,
                                          Uint8 alpha) {
    return composed_->Get(key + "|faded|" + std::to_string(int{alpha}), from.w, from.h, [&] {
        // Copied with its alpha scaled and nothing blended, into the empty picture.
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(picture, 255, 255, 255);
        SDL_SetTextureAlphaMod(picture, alpha);
        const SDL_Rect src{from.x, from.y, from.w, from.h};
        const SDL_Rect all{0, 0, from.w, from.h};
        SDL_RenderCopy(renderer_, picture, &src, &all);
        // The source picture is shared, so its alpha mod and blend mode are put back.
        SDL_SetTextureAlphaMod(picture, 255);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    });
}

// True when a logical position is also a surface position: no render target in the way, a scale of
// 1 and a viewport at the origin. While a cached picture is being drawn a target is set, so copies
// then go through SDL.
bool SdlRenderer::DrawsIntoSurface() const {
    if (!surface_ || SDL_GetRenderTarget(renderer_)) return false;
    float sx = 1.f, sy = 1.f;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    return sx == 1.f && sy == 1.f && viewport.x == 0 && viewport.y == 0;
}

// Does by hand what SDL would do for an unscaled copy, from the pixels kept in memory. It returns
// false before drawing anything if the texture has a tint or a mode that BlendPixels has no match
// for, and the caller then uses SDL.
bool SdlRenderer::BlendIntoSurface(SDL_Texture* texture, const PixelPlane& pixels,
                                   const TileCoverage& coverage, IntRect from, Vec2 to) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, alpha = 255;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &alpha);
    if (r != 255 || g != 255 || b != 255) return false;
    if (!(mode == SDL_BLENDMODE_BLEND || (mode == SDL_BLENDMODE_NONE && alpha == 255))) return false;
    const PixelOp op = mode == SDL_BLENDMODE_NONE ? PixelOp::Copy : PixelOp::Blend;
    // What the renderer would let through: the surface, inside the clip as ApplyClip rounds it.
    int x0 = 0, y0 = 0, x1 = surface_->w, y1 = surface_->h;
    // An empty clip gives x1 <= x0 or y1 <= y0, so each part is cut to nothing and no special case
    // is needed.
    if (currentClip_) {
        x0 = std::max(x0, static_cast<int>(std::lround(currentClip_->x)));
        y0 = std::max(y0, static_cast<int>(std::lround(currentClip_->y)));
        x1 = std::min(x1, static_cast<int>(std::lround(currentClip_->xMax())));
        y1 = std::min(y1, static_cast<int>(std::lround(currentClip_->yMax())));
    }
    // SDL may still hold queued draws; run later, they would cover these pixels.
    SDL_RenderFlush(renderer_);  // what was drawn before lies under this
    auto* screen = static_cast<uint32_t*>(surface_->pixels);
    // SDL counts the pitch in bytes, BlendPixels in 32-bit pixels.
    const int pitch = surface_->pitch / 4;
    auto blend = [&](IntRect part) {
        // Placed as the renderer places a copy: its position cut to whole pixels towards zero.
        int dx = static_cast<int>(to.x + static_cast<float>(part.x - from.x));
        int dy = static_cast<int>(to.y + static_cast<float>(part.y - from.y));
        // Trims one axis to low..high and moves source and destination together. With dst = -5,
        // size = 20 and low = 0, five pixels go: src moves on by 5, dst becomes 0 and size 15.
        auto cut = [](int& src, int& dst, int& size, int low, int high) {
            const int before = std::max({low - dst, -src, 0});
            src += before, dst += before, size -= before;
            size = std::min(size, high - dst);
        };
        // The second limit is where the kept pixels end on screen, so a part that reaches past the
        // picture does not read outside it.
        cut(part.x, dx, part.w, x0, std::min(x1, dx - part.x + pixels.width));
        cut(part.y, dy, part.h, y0, std::min(y1, dy - part.y + pixels.height));
        if (part.w <= 0 || part.h <= 0) return;
        BlendPixels(pixels.row(part.y) + part.x, pixels.width, pixels.alpha,
                    screen + static_cast<ptrdiff_t>(dy) * pitch + dx, pitch, part.w, part.h, op, alpha);
    };
    // Otherwise the listed parts are drawn one by one, which saves going over the empty areas
    // between them.
    if (coverage.copyWhole()) {
        blend(from);
    } else {
        for (const IntRect& part : coverage.Shown(from)) blend(part);
    }
    return true;
}

// Copies the part from to the logical point to, one picture pixel to one real pixel. The texture's
// mods and blend mode must be set beforehand, since both routes take them from the texture.
void SdlRenderer::CopyShown(SDL_Texture* texture, const PixelPlane* pixels, const TileCoverage& coverage,
                            IntRect from, Vec2 to) {
    if (pixels && DrawsIntoSurface() && BlendIntoSurface(texture, *pixels, coverage, from, to)) return;
    const float scale = OutputScale();
    if (coverage.copyWhole()) {
        const SDL_Rect src{from.x, from.y, from.w, from.h};
        const SDL_FRect dst{to.x, to.y, from.w / scale, from.h / scale};
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        return;
    }
    for (const IntRect& part : coverage.Shown(from)) {
        const SDL_Rect src{part.x, part.y, part.w, part.h};
        // Offsets and sizes are in picture pixels and are divided by the scale to become logical:
        // at a scale of 2, a part 64 pixels in starts 32 further right.
        const SDL_FRect dst{to.x + (part.x - from.x) / scale, to.y + (part.y - from.y) / scale,
                            part.w / scale, part.h / scale};
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
    }
}

// Draws a cached picture with the fade that was left out of it. key must be the picture's own,
// because the faded copy is stored under a name built from it.
void SdlRenderer::DrawWhole(const std::string& key, const ComposedPicture& picture, const ScreenQuad& quad,
                            float alpha) {
    const Color fade = Color::White().WithAlpha(alpha);
    if (quad.rotation != 0.f) {
        FillQuad(quad, {0, 0, 1, 1}, picture.texture, {0, 0, 1, 1}, fade);
        return;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(picture.texture, nullptr, nullptr, &w, &h);
    const Rect bounds = quad.Bounds();
    // At its own pixel size, so it is copied rather than scaled.
    const Uint8 a = ToSdl(fade).a;
    // Blending into the surface handles an alpha mod itself, so a faded copy is made only for the
    // SDL route.
    if (a < 255 && !(picture.pixels && DrawsIntoSurface())) {
        if (const ComposedPicture* faded = Faded(key, picture.texture, {0, 0, w, h}, a)) {
            CopyShown(faded->texture, faded->pixels.get(), faded->coverage, {0, 0, w, h}, bounds.min());
            return;
        }
    }
    // Set even when a is 255, because the picture may still carry the alpha of an earlier draw.
    SDL_SetTextureAlphaMod(picture.texture, a);
    CopyShown(picture.texture, picture.pixels.get(), picture.coverage, {0, 0, w, h}, bounds.min());
}

// Fetches the text as a ready texture and places it inside the quad. The texture already has its
// colours, so it is drawn with white and the command's alpha.
void SdlRenderer::DrawText(const DrawCommand& command, const ScreenQuad& quad) {
    const TextTexture& text =
        textCache_->Get(command.cacheKey, command.textStyle, command.text, command.color);
    if (!text.texture) return;
    // A label without a size takes its text's size; otherwise the text is aligned inside it.
    ScreenQuad box = quad;
    // Position and pivot stay as they are, so a label without a size grows around its pivot.
    if (box.size.x <= 0.f) box.size.x = static_cast<float>(text.width);
    if (box.size.y <= 0.f) box.size.y = static_cast<float>(text.height);
    // Text 60 wide in a box of 200 gives w = 0.3, so x is 0.35 when centred and 0.7 when
    // right-aligned. For text wider than the box these turn negative, and it sticks out on both
    // sides or on the left.
    float w = text.width / box.size.x, h = text.height / box.size.y;
    float x = 0.f, y = 0.f;
    if (command.textStyle.align == HorizontalAlign::Center) x = (1.f - w) * 0.5f;
    if (command.textStyle.align == HorizontalAlign::Right) x = 1.f - w;
    if (command.textStyle.verticalAlign == VerticalAlign::Middle) y = (1.f - h) * 0.5f;
    if (command.textStyle.verticalAlign == VerticalAlign::Bottom) y = 1.f - h;
    FillQuad(box, {x, y, w, h}, text.texture, {0, 0, 1, 1}, Color::White().WithAlpha(command.color.a));
}

void SdlRenderer::DrawPlaceholder(const std::string& name, const ScreenQuad& quad, float alpha) {
    PlaceholderStyle style = PlaceholderStyle::ForName(name);
    FillPlain(quad, style.fill.WithAlpha(alpha));
    // Six hundredths of the shorter side, held between 1 and 3: a side of 40 gives 2.4 and one of
    // 100 gives 3.
    float edge = std::clamp(std::min(quad.size.x, quad.size.y) * 0.06f, 1.f, 3.f);
    DrawOutline(quad, edge, style.outline.WithAlpha(alpha));
    if (name.empty() || quad.size.x < 8.f || quad.size.y < 8.f) return;
    // The name, as large as fits inside the shape; the text cache keeps it, so nothing is
    // measured again frame after frame.
    TextStyle textStyle;
    // A third or less of the height, between 6 and 18: a quad 40 high starts at 12, and
    // shrinkToFit allows less.
    textStyle.size = static_cast<int>(std::clamp(quad.size.y * 0.3f, 6.f, 18.f));
    textStyle.align = HorizontalAlign::Center;
    textStyle.verticalAlign = VerticalAlign::Middle;
    textStyle.markup = false;
    // Leaves room for the outline on both sides. The floor of 1 keeps the limit positive in a very
    // narrow shape.
    textStyle.maxWidth = std::max(std::floor(quad.size.x - 2.f * edge - 2.f), 1.f);
    textStyle.maxHeight = std::max(std::floor(quad.size.y - 2.f * edge), 1.f);
    textStyle.shrinkToFit = true;
    DrawCommand label;
    label.kind = DrawKind::Text;
    label.text = name;
    label.textStyle = textStyle;
    label.color = style.label.WithAlpha(alpha);
    // Called directly rather than through Submit, so the label is not recorded as a command and
    // stays under the clip that is already set.
    DrawText(label, quad);
}

std::optional<Vec2> SdlRenderer::TextureSize(const std::string& path) {
    return textures_->ArtSize(path);
}

Vec2 SdlRenderer::MeasureText(const TextStyle& style, std::string_view text) {
    TextLayout layout = TextLayout::Build(*fonts_, style, text, Color::White());
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

bool SdlRenderer::CapturePng(const std::string& path) {
    SDL_Surface* shot = ReadPixels(SDL_PIXELFORMAT_RGBA32);
    // A failed read leaves shot null, which gives false here, and SDL_FreeSurface accepts null.
    const bool ok = shot && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

// Returns a new surface that the caller must free, or null on failure. It reads what has been
// drawn so far, so in recording mode the recorded part is drawn first, and the clear is settled so
// that an empty frame shows its colour and not old pixels.
SDL_Surface* SdlRenderer::ReadPixels(Uint32 format) {
    if (skipUnchanged_ && !pendingDrawn_) DrawPending();
    ClearBefore(nullptr, nullptr);
    // Read the whole output in real pixels: drop the logical scaling for the read and put
    // it back afterwards.
    int logicalW = 0, logicalH = 0;
    SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format);
    if (shot && SDL_RenderReadPixels(renderer_, nullptr, format, shot->pixels, shot->pitch) != 0) {
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
    // Restored after a failed read too, or the rest of the frame would be drawn without the
    // logical scaling.
    SDL_RenderSetLogicalSize(renderer_, logicalW, logicalH);
    // The clip went with the read; the next command with one sets it again.
    currentClip_.reset();
    return shot;
}

}  // namespace engine
