#pragma once
// Files the render tests draw from and write to, under the build tree.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/render/SdlRenderer.h"

namespace rendertest {

// One folder per test: CTest runs the tests of a program in parallel processes.
inline std::filesystem::path OutputDir() {
    std::filesystem::path dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "render";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        dir /= std::string(info->test_suite_name()) + "." + info->name();
    std::filesystem::create_directories(dir);
    return dir;
}

// One rect of a written PNG in one colour; no rect fills the whole picture.
struct PngFill {
    std::optional<SDL_Rect> rect;
    SDL_Color color;
};

// A PNG of the given size, clear but for its fills in turn; returns its path, empty when it cannot
// be saved.
inline std::string WritePng(const std::string& name, int w, int h, std::initializer_list<PngFill> fills) {
    std::string path = (OutputDir() / name).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (const PngFill& fill : fills)
        SDL_FillRect(s, fill.rect ? &*fill.rect : nullptr,
                     SDL_MapRGBA(s->format, fill.color.r, fill.color.g, fill.color.b, fill.color.a));
    const bool saved = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved ? path : std::string();
}

// A solid PNG of the given size and colour; returns its path.
inline std::string WriteSolidPng(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b,
                                 Uint8 a = 255) {
    return WritePng(name, w, h, {{std::nullopt, {r, g, b, a}}});
}

// A text file (an SVG, an atlas) with the given content; returns its path.
inline std::string WriteText(const std::string& name, const std::string& content) {
    std::string path = (OutputDir() / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

struct Rgb {
    int r, g, b;
};

// The frame drawn so far, captured to a PNG under the test's folder and read back.
class Capture {
  public:
    Capture(engine::SdlRenderer& renderer, const std::string& name) {
        std::string path = (rendertest::OutputDir() / name).string();
        EXPECT_TRUE(renderer.CapturePng(path));
        if (SDL_Surface* s = IMG_Load(path.c_str())) {
            surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
        }
    }
    ~Capture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return surface_ != nullptr; }
    Rgb At(int x, int y) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
    bool IsRed(int x, int y) const { return At(x, y).r > 240 && At(x, y).g < 15 && At(x, y).b < 15; }
    bool IsBlue(int x, int y) const { return At(x, y).b > 240 && At(x, y).r < 15 && At(x, y).g < 15; }
    bool IsBlack(int x, int y) const { return At(x, y).r + At(x, y).g + At(x, y).b < 15; }
    // Pixels of a row between x0 and x1 that are neither background nor red: the soft edge.
    int EdgeWidth(int y, int x0, int x1) const {
        int n = 0;
        for (int x = x0; x < x1; ++x) n += !IsBlack(x, y) && !IsRed(x, y) ? 1 : 0;
        return n;
    }

  private:
    SDL_Surface* surface_ = nullptr;
};

}  // namespace rendertest
