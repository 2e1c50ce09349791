#pragma once
// Files the render tests draw from and write to, under the build tree.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace rendertest {

// One folder per test: CTest runs the tests of a program in parallel processes.
inline std::filesystem::path OutputDir() {
    std::filesystem::path dir = std::filesystem::path(HEXFEAST_BINARY_DIR) / "test-output" / "render";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        dir /= std::string(info->test_suite_name()) + "." + info->name();
    std::filesystem::create_directories(dir);
    return dir;
}

// A solid PNG of the given size and colour; returns its path.
inline std::string WriteSolidPng(const std::string& name, int w, int h, Uint8 r, Uint8 g, Uint8 b,
                                 Uint8 a = 255) {
    std::string path = (OutputDir() / name).string();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

// A text file (an SVG, an atlas) with the given content; returns its path.
inline std::string WriteText(const std::string& name, const std::string& content) {
    std::string path = (OutputDir() / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

}  // namespace rendertest
