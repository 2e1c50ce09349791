#pragma once
// Triangles in screen space, as an immediate-mode interface produces them: every vertex has its
// own colour and texture coordinate, and a batch is drawn with one texture (or none) inside one clip.
#include <cstdint>
#include <optional>
#include <span>

#include "engine/geometry/Rect.h"
#include "engine/geometry/Vector.h"

namespace engine {

struct MeshVertex {
    Vec2 position;   // logical pixels, origin top-left, y down
    Vec2 uv;         // 0..1 across the texture
    uint32_t color;  // bytes R, G, B, A in memory order
};

struct MeshBatch {
    std::span<const MeshVertex> vertices;
    std::span<const uint16_t> indices;  // three a triangle, into `vertices`
    int texture = 0;                    // from Renderer::CreateMeshTexture; 0 for plain colour
    std::optional<Rect> clip;
};

}  // namespace engine
