// Meshes from the immediate-mode interface: upright rects in one colour are filled as rects, the
// rest drawn as triangles, all in their order and in the colours the triangles would give.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "RenderTestFiles.h"
#include "engine/render/Mesh.h"
#include "engine/render/SdlRenderer.h"

using namespace engine;

namespace {

uint32_t Rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t v = 0;
    std::memcpy(&v, bytes, 4);
    return v;
}

// Corners in the order rects are emitted, with indices k, k+1, k+2 and k, k+2, k+3.
void AddRect(std::vector<MeshVertex>& v, std::vector<uint16_t>& i, Rect r, Vec2 uv, uint32_t color) {
    const auto k = static_cast<uint16_t>(v.size());
    v.push_back({{r.x, r.y}, uv, color});
    v.push_back({{r.xMax(), r.y}, uv, color});
    v.push_back({{r.xMax(), r.yMax()}, uv, color});
    v.push_back({{r.x, r.yMax()}, uv, color});
    for (int n : {0, 1, 2, 0, 2, 3}) i.push_back(static_cast<uint16_t>(k + n));
}

}  // namespace

TEST(MeshDrawTest, PlainRectsAndTrianglesDrawInTheirOrderAndColours) {
    auto r = SdlRenderer::CreateOffscreen(100, 50);
    ASSERT_TRUE(r);
    // Texel 0 opaque white, texel 1 half see-through red.
    const uint8_t pixels[8] = {255, 255, 255, 255, 255, 0, 0, 128};
    const int texture = r->CreateMeshTexture(2, 1, pixels);
    ASSERT_GT(texture, 0);
    const Vec2 white{0.25f, 0.5f}, red{0.75f, 0.5f};
    std::vector<MeshVertex> v;
    std::vector<uint16_t> i;
    AddRect(v, i, {0, 0, 40, 40}, white, Rgba(0, 255, 0, 255));     // green
    AddRect(v, i, {20, 0, 40, 40}, red, Rgba(255, 255, 255, 255));  // half red over it and the black
    // A triangle, then a rect over it: still in their order.
    const auto k = static_cast<uint16_t>(v.size());
    const uint32_t blue = Rgba(0, 0, 255, 255);
    v.push_back({{70, 0}, white, blue});
    v.push_back({{100, 0}, white, blue});
    v.push_back({{70, 40}, white, blue});
    for (int n : {0, 1, 2}) i.push_back(static_cast<uint16_t>(k + n));
    AddRect(v, i, {72, 2, 6, 6}, white, Rgba(255, 255, 0, 255));  // yellow

    r->BeginFrame(Color::Black());
    r->DrawMesh(MeshBatch{v, i, texture, std::nullopt});
    rendertest::Capture shot(*r, "mesh_rects.png");
    r->EndFrame();
    ASSERT_TRUE(shot.ok());
    struct Expect {
        int x, y, r, g, b;
        const char* what;
    };
    const Expect expects[] = {
        {10, 20, 0, 255, 0, "green rect"},
        {30, 20, 128, 127, 0, "half red over green"},
        {50, 20, 128, 0, 0, "half red over black"},
        {90, 3, 0, 0, 255, "the triangle"},
        {75, 5, 255, 255, 0, "the rect drawn after the triangle"},
        {65, 45, 0, 0, 0, "nothing drawn"},
    };
    for (const Expect& e : expects) {
        const rendertest::Rgb p = shot.At(e.x, e.y);
        EXPECT_NEAR(p.r, e.r, 3) << e.what;
        EXPECT_NEAR(p.g, e.g, 3) << e.what;
        EXPECT_NEAR(p.b, e.b, 3) << e.what;
    }
}
