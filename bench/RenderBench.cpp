// bench-deps: engine_render
// Submitting and drawing a frame of 2,000 sprite commands offscreen (software renderer).
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/HeadlessRenderer.h"
#include "engine/render/PixelBlend.h"
#include "engine/render/SdlRenderer.h"

namespace {

constexpr int kSprites = 2000;

std::string SpriteTexture() {
    std::filesystem::path dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "bench-output";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "sprite64.png").string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 120, 40, 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A board-like spread of 48x48 sprites over a 720x1280 screen, some tinted, rotated and faded.
std::vector<engine::DrawCommand> Sprites(const std::string& texture, bool plain = false) {
    std::vector<engine::DrawCommand> commands;
    for (int i = 0; i < kSprites; ++i) {
        engine::DrawCommand c = engine::DrawCommand::Sprite(
            texture, {static_cast<float>((i * 37) % 720), static_cast<float>((i * 53) % 1280)}, {48.f, 48.f});
        if (!plain) {
            c.color = engine::Color(1.f, (i % 5) / 4.f, 1.f, i % 3 == 0 ? 0.5f : 1.f);
            c.rotation = (i % 4 == 0) ? static_cast<float>(i % 360) : 0.f;
        } else {
            c.size = {64.f, 64.f};
        }
        commands.push_back(std::move(c));
    }
    return commands;
}

void BM_OffscreenFrameOf2000Sprites(benchmark::State& state) {
    auto renderer = engine::SdlRenderer::CreateOffscreen(720, 1280);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    std::vector<engine::DrawCommand> commands = Sprites(SpriteTexture(), state.range(0) == 1);
    for (auto _ : state) {
        renderer->BeginFrame(engine::Color::Black());
        renderer->Submit(commands);
        renderer->EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
// Arg 0: a mix of tinted, faded and rotated 48 px sprites; arg 1: plain upright 64 px sprites
// at their texture's size.
BENCHMARK(BM_OffscreenFrameOf2000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same frame recorded by the headless renderer: the cost of submission alone.
void BM_HeadlessFrameOf2000Sprites(benchmark::State& state) {
    engine::HeadlessRenderer renderer({720.f, 1280.f});
    std::vector<engine::DrawCommand> commands = Sprites(SpriteTexture());
    for (auto _ : state) {
        renderer.BeginFrame(engine::Color::Black());
        renderer.Submit(commands);
        renderer.EndFrame();
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_HeadlessFrameOf2000Sprites)->Unit(benchmark::kMillisecond);

// A 660 px soft glow (alpha falling from the middle outwards, clear corners) blended over an
// opaque screen. Arg 0: SDL's software blitter; arg 1: the renderer's own four-at-a-time blend.
void BM_BlendSoftGlow(benchmark::State& state) {
    constexpr int kSide = 660;
    SDL_Surface* glow = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<uint32_t*>(glow->pixels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double dx = x - kSide / 2.0, dy = y - kSide / 2.0;
            const double a = std::max(0.0, 1.0 - std::sqrt(dx * dx + dy * dy) / (kSide / 2.0));
            pixels[y * glow->pitch / 4 + x] = static_cast<uint32_t>(a * 200) << 24 | 0xffd060u;
        }
    SDL_FillRect(screen, nullptr, 0xff203040u);
    SDL_SetSurfaceBlendMode(glow, SDL_BLENDMODE_BLEND);
    SDL_Rect to{30, 300, kSide, kSide};
    for (auto _ : state) {
        if (state.range(0) == 0) {
            SDL_Rect where = to;
            SDL_BlitSurface(glow, nullptr, screen, &where);
        } else {
            engine::BlendPixels(pixels, glow->pitch / 4, true,
                                static_cast<uint32_t*>(screen->pixels) + to.y * screen->pitch / 4 + to.x,
                                screen->pitch / 4, kSide, kSide, engine::PixelOp::Blend, 255);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
    SDL_FreeSurface(glow);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_BlendSoftGlow)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
