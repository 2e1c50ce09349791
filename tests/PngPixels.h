#pragma once
// A PNG a test has drawn, read back: how many of its pixels pass a test of their colour.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

namespace hexfeast::testing {

// The pixels inside the rect (the whole picture without one) whose red, green and blue bytes,
// in that order, pass `test`; -1 when the file cannot be read.
inline int CountPixels(const std::string& file, std::optional<SDL_Rect> rect,
                       const std::function<bool(const Uint8* rgb)>& test) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return -1;
    const SDL_Rect r = rect.value_or(SDL_Rect{0, 0, rgb->w, rgb->h});
    int n = 0;
    for (int y = std::max(r.y, 0); y < std::min(r.y + r.h, rgb->h); ++y)
        for (int x = std::max(r.x, 0); x < std::min(r.x + r.w, rgb->w); ++x)
            n += test(static_cast<const Uint8*>(rgb->pixels) + y * rgb->pitch + x * 3);
    SDL_FreeSurface(rgb);
    return n;
}

}  // namespace hexfeast::testing
