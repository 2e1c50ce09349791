#pragma once
// A draw command's quad resolved to logical screen pixels, and the shapes drawn inside it.
// Points of the quad are addressed in unit coordinates: (0, 0) top-left, (1, 1) bottom-right.
#include <vector>

#include "engine/geometry/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommand.h"

namespace engine {

struct ScreenQuad {
    Vec2 position;  // where the pivot lands
    Vec2 size;
    Vec2 pivot;
    float rotation = 0.f;  // degrees, counter-clockwise on screen

    // World commands go through the camera; their size scales with its pixels per unit.
    static ScreenQuad Of(const DrawCommand& command, const Camera& camera);

    Vec2 Map(Vec2 unit) const;
    // Axis-aligned bounds of the four corners.
    Rect Bounds() const;

    bool operator==(const ScreenQuad&) const = default;
};

// One of the nine parts of a sliced sprite: where it lies in the quad and where it comes from
// in the source, both in unit coordinates.
struct SlicePatch {
    Rect quad;
    Rect source;
};

// The parts of a quad of `size` logical pixels showing art of `artSize` whose `border` (art
// pixels) is drawn `scale` logical pixels per art pixel. A border wider or taller than the quad
// shrinks on both sides alike, so opposite corners meet rather than overlap; parts with no room
// in the quad are left out. The parts always cover the whole quad.
std::vector<SlicePatch> NineSlicePatches(Vec2 size, Vec2 artSize, Insets border, float scale);

// Where a frame `uv` (unit rect of a texture of `texturePixels`) is sampled from. Smooth scaling
// at a frame's very edge blends in the pixels beside it in the atlas (a stray line beside a
// rounded corner, a dark band along a stretched fill), so frames smaller than their texture
// sample from half a texel inside their edges; whole textures and unsmoothed ones as they are.
Rect FrameSampling(Rect uv, Vec2 texturePixels, bool smooth);

// Triangles (three unit points each) that cover the visible part of a radially filled quad:
// a fan from the centre, sweeping from the origin edge's middle. Empty at amount 0.
std::vector<Vec2> RadialFillTriangles(const RadialFill& fill);

}  // namespace engine
