/*
 * Turns a draw command into a quad of logical pixels and works out the shapes drawn inside it. Of
 * resolves position and size, Map carries unit points to the screen about the pivot, and Bounds is
 * built on Map. The free functions return unit coordinates and know nothing of position or
 * rotation, so a caller can run their points through Map or scale them into a picture of another
 * size.
 */
#include "engine/render/ScreenQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Where the ray from the quad's centre at `angle` (radians, clockwise on screen from +x)
// leaves the unit square.
Vec2 SquareEdgePoint(float angle) {
    float dx = std::cos(angle), dy = std::sin(angle);
    // Stretches the direction until its longer part is 0.5, which puts the point on an edge: angle
    // 0 gives (1, 0.5) and 45 degrees gives the corner (1, 1).
    float scale = 0.5f / std::max(std::abs(dx), std::abs(dy));
    return {0.5f + dx * scale, 0.5f + dy * scale};
}

}  // namespace

ScreenQuad ScreenQuad::Of(const DrawCommand& command, const Camera& camera) {
    if (command.space == DrawSpace::Screen)
        return {command.position, command.size, command.pivot, command.rotation};
    float ppu = camera.PixelsPerUnit();
    return {camera.WorldToScreen(Vec3{command.position}), command.size * ppu, command.pivot,
            command.rotation};
}

Vec2 ScreenQuad::Map(Vec2 unit) const {
    float ox = (unit.x - pivot.x) * size.x;
    float oy = (unit.y - pivot.y) * size.y;
    if (rotation == 0.f) return {position.x + ox, position.y + oy};
    // Counter-clockwise as seen with y pointing down.
    float a = rotation * kPi / 180.f;
    float c = std::cos(a), s = std::sin(a);
    // At 90 degrees a point 10 to the right of the pivot (ox = 10, oy = 0) lands 10 above it, at
    // position.y - 10.
    return {position.x + ox * c + oy * s, position.y - ox * s + oy * c};
}

Rect ScreenQuad::Bounds() const {
    Vec2 corners[4] = {Map({0, 0}), Map({1, 0}), Map({1, 1}), Map({0, 1})};
    Vec2 lo = corners[0], hi = corners[0];
    for (Vec2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

std::vector<SlicePatch> NineSlicePatches(Vec2 size, Vec2 artSize, Insets border, float scale) {
    std::vector<SlicePatch> patches;
    if (size.x <= 0.f || size.y <= 0.f || artSize.x <= 0.f || artSize.y <= 0.f) return patches;
    // Borders as fractions of the art, never more than all of it.
    auto fit = [](float a, float b, float room) {
        a = std::max(a, 0.f), b = std::max(b, 0.f);
        // Both sides shrink by one factor: borders of 30 and 30 in a room of 40 get k = 40 / 60
        // and become 20 each.
        float k = a + b > room ? room / (a + b) : 1.f;
        return std::pair{a * k, b * k};
    };
    auto [sl, sr] = fit(border.left, border.right, artSize.x);
    auto [st, sb] = fit(border.top, border.bottom, artSize.y);
    // Fitted to the art first and to the quad second, so the source cuts stay put when only the
    // quad is too small.
    auto [ql, qr] = fit(sl * scale, sr * scale, size.x);
    auto [qt, qb] = fit(st * scale, sb * scale, size.y);
    // A quad 200 wide showing art 100 wide with borders of 20 at scale 1 is cut at 0.1 and 0.9,
    // and the art at 0.2 and 0.8.
    const float quadX[4] = {0.f, ql / size.x, 1.f - qr / size.x, 1.f};
    const float quadY[4] = {0.f, qt / size.y, 1.f - qb / size.y, 1.f};
    const float srcX[4] = {0.f, sl / artSize.x, 1.f - sr / artSize.x, 1.f};
    const float srcY[4] = {0.f, st / artSize.y, 1.f - sb / artSize.y, 1.f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            Rect quad = Rect::FromMinMax({quadX[col], quadY[row]}, {quadX[col + 1], quadY[row + 1]});
            Rect source = Rect::FromMinMax({srcX[col], srcY[row]}, {srcX[col + 1], srcY[row + 1]});
            // A border that fills the art leaves a middle of no width: it stretches the seam.
            if (quad.IsEmpty()) continue;
            patches.push_back({quad, source});
        }
    return patches;
}

Rect FrameSampling(Rect uv, Vec2 texturePixels, bool smooth) {
    const bool subRect = uv.x > 0.f || uv.y > 0.f || uv.xMax() < 1.f || uv.yMax() < 1.f;
    if (!smooth || !subRect || texturePixels.x <= 0.f || texturePixels.y <= 0.f) return uv;
    // Half a texel, but at most half the frame, so a frame one texel wide shrinks to its centre
    // instead of getting a negative width.
    const float hx = std::min(0.5f / texturePixels.x, uv.width * 0.5f);
    const float hy = std::min(0.5f / texturePixels.y, uv.height * 0.5f);
    return {uv.x + hx, uv.y + hy, uv.width - 2.f * hx, uv.height - 2.f * hy};
}

std::vector<Vec2> RadialFillTriangles(const RadialFill& fill) {
    std::vector<Vec2> triangles;
    float amount = std::clamp(fill.amount, 0.f, 1.f);
    if (amount <= 0.f) return triangles;
    float start = 0.f;
    switch (fill.origin) {
        case FillOrigin::Bottom:
            start = 0.5f * kPi;
            break;
        case FillOrigin::Right:
            start = 0.f;
            break;
        case FillOrigin::Top:
            start = 1.5f * kPi;
            break;
        case FillOrigin::Left:
            start = kPi;
            break;
    }
    float sweep = amount * 2.f * kPi * (fill.clockwise ? 1.f : -1.f);
    // Break the sweep at every corner it passes, so each triangle has its outer edge on one
    // side of the square.
    std::vector<float> angles{start};
    float step = 0.5f * kPi;
    // Corners lie at 45 degrees plus multiples of 90, and this finds the first one past start.
    // From Bottom (90 degrees) it is 135 clockwise and 45 the other way.
    float corner = fill.clockwise ? std::floor((start - 0.25f * kPi) / step + 1.f) * step + 0.25f * kPi
                                  : std::ceil((start - 0.25f * kPi) / step - 1.f) * step + 0.25f * kPi;
    float end = start + sweep;
    while (fill.clockwise ? corner < end : corner > end) {
        angles.push_back(corner);
        corner += fill.clockwise ? step : -step;
    }
    angles.push_back(end);
    const Vec2 centre{0.5f, 0.5f};
    // Half a fill clockwise from Bottom has the angles 90, 135, 225 and 270, so three triangles.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        triangles.push_back(centre);
        triangles.push_back(SquareEdgePoint(angles[i]));
        triangles.push_back(SquareEdgePoint(angles[i + 1]));
    }
    return triangles;
}

}  // namespace engine
