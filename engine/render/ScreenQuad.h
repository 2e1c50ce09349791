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
};

// Triangles (three unit points each) that cover the visible part of a radially filled quad:
// a fan from the centre, sweeping from the origin edge's middle. Empty at amount 0.
std::vector<Vec2> RadialFillTriangles(const RadialFill& fill);

}  // namespace engine
