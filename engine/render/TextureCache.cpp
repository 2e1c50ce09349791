#include "engine/render/TextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/SvgFile.h"

namespace engine {

namespace {

const CachedTexture kMissing;

}  // namespace

TextureCache::~TextureCache() {
    Clear();
}

int TextureCache::RasterSide(float pixels) {
    if (!(pixels > 1.f)) return 1;
    pixels = std::min(pixels, SvgFile::kMaxSide);
    if (pixels < 32.f) return static_cast<int>(std::lround(pixels));
    // Sixteen steps per octave: within about 2 % of the drawn size.
    int step = 1 << (static_cast<int>(std::floor(std::log2(pixels))) - 4);
    return static_cast<int>(std::lround(pixels / step)) * step;
}

const CachedTexture& TextureCache::Get(const std::string& path, Vec2 pixels) {
    if (SvgFile::IsSvgPath(path)) return GetVector(path, pixels);
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    CachedTexture entry;
    if (!path.empty()) {
        if (SDL_Surface* surface = IMG_Load(path.c_str())) entry = Upload(surface);
    }
    if (entry.texture) entry.artSize = {static_cast<float>(entry.width), static_cast<float>(entry.height)};
    return textures_.emplace(path, entry).first->second;
}

std::optional<Vec2> TextureCache::ArtSize(const std::string& path) {
    if (SvgFile::IsSvgPath(path)) {
        VectorArt& art = Vector(path);
        if (!art.readable) return std::nullopt;
        return art.size;
    }
    const CachedTexture& tex = Get(path);
    if (!tex.texture) return std::nullopt;
    return tex.artSize;
}

TextureCache::VectorArt& TextureCache::Vector(const std::string& path) {
    auto it = vectors_.find(path);
    if (it != vectors_.end()) return it->second;
    VectorArt art;
    std::string error;
    if (std::optional<SvgFile> file = SvgFile::Read(path, &error)) {
        art.readable = true;
        art.document = std::move(file->document);
        art.size = file->size;
    } else {
        Log::Warning("Texture: SVG '", path, "' ", error, "; a placeholder is drawn");
    }
    return vectors_.emplace(path, std::move(art)).first->second;
}

const CachedTexture& TextureCache::GetVector(const std::string& path, Vec2 pixels) {
    VectorArt& art = Vector(path);
    if (!art.readable) return kMissing;
    if (!(pixels.x > 0.f && pixels.y > 0.f)) pixels = art.size;
    auto exactSide = [](float p) {
        return static_cast<int>(std::lround(std::clamp(p, 1.f, SvgFile::kMaxSide)));
    };
    const std::pair<int, int> exact{exactSide(pixels.x), exactSide(pixels.y)};
    auto& [first, last] = art.askedSince.try_emplace(exact, frame_, frame_).first->second;
    if (last < frame_ - 1) first = frame_;
    last = frame_;
    const bool held = frame_ - first >= kResizeFrames;
    // A size that holds, one the file has a raster of already, and the file's first raster are
    // drawn exact at once: art that appears at its size (a fever's lights) is rasterised once.
    const bool exactNow = held || art.rasters.empty() || art.rasters.contains(exact);
    std::pair<int, int> side = exactNow ? exact : std::pair{RasterSide(pixels.x), RasterSide(pixels.y)};
    auto it = art.rasters.find(side);
    if (it == art.rasters.end() && !art.rasters.empty()) {
        // Still changing size: the nearest raster, by how far its area is from the one asked for.
        auto distance = [&](const std::pair<int, int>& s) {
            return std::abs(std::log(static_cast<double>(s.first) * s.second / (side.first * side.second)));
        };
        auto nearest = std::min_element(
            art.rasters.begin(), art.rasters.end(),
            [&](const auto& a, const auto& b) { return distance(a.first) < distance(b.first); });
        // Shortly after a raster was made; or one no more than twice as large, which a size
        // that has not settled shows as sharp as its own, scaled down.
        const bool larger = nearest->first.first >= side.first && nearest->first.second >= side.second &&
                            nearest->first.first <= 2 * side.first &&
                            nearest->first.second <= 2 * side.second;
        if (frame_ - art.lastRasterFrame < kResizeFrames || (!held && larger)) it = nearest;
    }
    if (it == art.rasters.end()) {
        CachedTexture texture = Rasterise(art, side);
        if (!texture.texture) {
            // Parsed a size but not the drawing: the file is not usable art.
            Log::Warning("Texture: SVG '", path, "' cannot be drawn (", IMG_GetError(),
                         "); a placeholder is drawn");
            for (auto& [s, raster] : art.rasters) SDL_DestroyTexture(raster.texture.texture);
            art = VectorArt{};
            return kMissing;
        }
        art.lastRasterFrame = frame_;
        it = art.rasters.emplace(side, Raster{texture, 0}).first;
    }
    it->second.lastUsedFrame = frame_;
    return it->second.texture;
}

namespace {

struct PixelFacts {
    bool opaque = false;
    std::optional<Color> uniform;
    TileCoverage coverage;
};

// Whether every pixel of a 32-bit surface is opaque, and the colour when they are all one.
PixelFacts ReadPixels(SDL_Surface* surface) {
    PixelFacts facts;
    if (surface->w <= 0 || surface->h <= 0 || SDL_LockSurface(surface) != 0) return facts;
    const SDL_PixelFormat* f = surface->format;
    const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
    bool opaque = true, same = true;
    for (int y = 0; y < surface->h && (opaque || same); ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            opaque = opaque && (row[x] & f->Amask) == f->Amask;
            same = same && row[x] == first;
        }
    }
    facts.coverage = TileCoverage::Of(static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
                                      surface->pitch / 4, f->Amask);
    SDL_UnlockSurface(surface);
    facts.opaque = opaque;
    if (same) {
        Uint8 r = 0, g = 0, b = 0, a = 0;
        SDL_GetRGBA(first, f, &r, &g, &b, &a);
        facts.uniform = Color::FromBytes(r, g, b, a);
    }
    return facts;
}

// A copy of a 32-bit surface's pixels, without the padding of its rows.
std::shared_ptr<const PixelPlane> CopyPixels(SDL_Surface* surface) {
    if (SDL_LockSurface(surface) != 0) return nullptr;
    auto plane = std::make_shared<PixelPlane>();
    plane->width = surface->w;
    plane->height = surface->h;
    plane->alpha = surface->format->Amask != 0;
    plane->pixels.resize(static_cast<size_t>(surface->w) * surface->h);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(plane->pixels.data() + static_cast<size_t>(y) * surface->w,
                    static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    static_cast<size_t>(surface->w) * 4);
    SDL_UnlockSurface(surface);
    return plane;
}

}  // namespace

CachedTexture TextureCache::Upload(SDL_Surface* loaded) {
    // Textures in the output's own layout: the software blitters' fast paths need source and
    // destination alike (a layout SDL_CreateTextureFromSurface would keep as loaded).
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, kTextureFormat, 0);
    SDL_FreeSurface(loaded);
    CachedTexture result;
    if (!surface) return result;
    PixelFacts facts = ReadPixels(surface);
    result.opaque = facts.opaque;
    result.uniform = facts.uniform;
    result.coverage = std::move(facts.coverage);
    if (facts.opaque) {
        if (SDL_Surface* solid = SDL_ConvertSurfaceFormat(surface, kOpaqueFormat, 0)) {
            SDL_FreeSurface(surface);
            surface = solid;
        }
    }
    result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (result.texture && keepPixels_) result.pixels = CopyPixels(surface);
    SDL_FreeSurface(surface);
    if (!result.texture) return result;
    SDL_QueryTexture(result.texture, nullptr, nullptr, &result.width, &result.height);
    SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
    return result;
}

CachedTexture TextureCache::Rasterise(const VectorArt& art, std::pair<int, int> side) {
    ++rasterCount_;
    // SDL keeps the art's proportions: give the side that needs the larger scale, so the art is
    // never enlarged when drawn into a quad of other proportions.
    float sx = side.first / art.size.x, sy = side.second / art.size.y;
    SDL_RWops* rw = SDL_RWFromConstMem(art.document.data(), static_cast<int>(art.document.size()));
    SDL_Surface* surface =
        sx >= sy ? IMG_LoadSizedSVG_RW(rw, side.first, 0) : IMG_LoadSizedSVG_RW(rw, 0, side.second);
    SDL_RWclose(rw);
    if (!surface) return {};
    CachedTexture result = Upload(surface);
    if (!result.texture) return result;
    // Rasters are drawn close to their own size; linear sampling keeps the small rest smooth.
    SDL_SetTextureScaleMode(result.texture, SDL_ScaleModeLinear);
    result.artSize = art.size;
    return result;
}

size_t TextureCache::rasterSizes(const std::string& path) const {
    auto it = vectors_.find(path);
    return it == vectors_.end() ? 0 : it->second.rasters.size();
}

void TextureCache::EndFrame() {
    ++frame_;
    for (auto& [path, art] : vectors_) {
        std::erase_if(art.askedSince, [&](const auto& asked) { return asked.second.second < frame_ - 1; });
        int64_t lastDrawn = 0;
        for (const auto& [side, raster] : art.rasters) lastDrawn = std::max(lastDrawn, raster.lastUsedFrame);
        for (auto it = art.rasters.begin(); it != art.rasters.end();) {
            const int64_t idle = frame_ - it->second.lastUsedFrame;
            if (idle > (it->second.lastUsedFrame == lastDrawn ? kMaxIdleArtFrames : kMaxIdleFrames)) {
                SDL_DestroyTexture(it->second.texture.texture);
                it = art.rasters.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void TextureCache::Clear() {
    for (auto& [path, entry] : textures_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    textures_.clear();
    for (auto& [path, art] : vectors_)
        for (auto& [side, raster] : art.rasters) SDL_DestroyTexture(raster.texture.texture);
    vectors_.clear();
}

}  // namespace engine
