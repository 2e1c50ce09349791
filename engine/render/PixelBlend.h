#pragma once
// Copying and blending blocks of 32-bit pixels (blue, green, red, alpha in memory order: SDL's
// ARGB8888) into a memory surface, four or eight pixels at a time. SDL's software blitter blends
// one pixel at a time and falls back to a generic loop under an alpha mod, several times slower;
// a frame of large see-through art (glows, lights, patterns) spends most of its time there.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// A picture's pixels kept in memory beside its texture, row after row with no padding.
struct PixelPlane {
    std::vector<uint32_t> pixels;
    int width = 0;
    int height = 0;
    // False: the top byte means nothing and every pixel is opaque (SDL's RGB888).
    bool alpha = true;

    const uint32_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

enum class PixelOp {
    Copy,   // the source replaces what is there, its alpha too (opaque for a plane without alpha)
    Blend,  // the source over what is there, by its alpha scaled by the alpha mod
};

// Draws the w x h block starting at src over the one starting at dst; pitches in pixels. The
// destination keeps an alpha channel: blending leaves a + d·(1 − a) in it. Colours are exact to
// within one step of 255 (the rounding of a division by 255).
void BlendPixels(const uint32_t* src, int srcPitch, bool srcAlpha, uint32_t* dst, int dstPitch, int w, int h,
                 PixelOp op, uint8_t alphaMod);

}  // namespace engine
