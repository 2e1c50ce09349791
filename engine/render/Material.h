#pragma once
// What a renderer draws its picture with: a tint and the offset of the main texture, in texture
// units (one unit is the texture's whole width or height; the texture repeats).
#include "engine/geometry/Color.h"
#include "engine/geometry/Vector.h"

namespace engine {

struct Material {
    Color color = Color::White();
    Vec2 mainTextureOffset;
};

}  // namespace engine
