#include "engine/geometry/HexGrid.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kSqrt3 = 1.7320508075688772f;

int FloorDiv2(int v) {
    return v >= 0 ? v / 2 : -((-v + 1) / 2);
}

}  // namespace

HexGrid::HexGrid(float cellSize, Vec3 origin) : cellSize_(cellSize), origin_(origin) {}

float HexGrid::ColumnSpacing() const {
    return cellSize_ * kSqrt3 * 0.5f;
}

float HexGrid::CornerRadius() const {
    return cellSize_ / kSqrt3;
}

Vec3 HexGrid::CellToWorld(int column, int row) const {
    float raise = (column % 2 != 0) ? 0.5f : 0.f;
    return {origin_.x + column * ColumnSpacing(), origin_.y + (row + raise) * cellSize_, origin_.z};
}

Vec3 HexGrid::CellToWorld(Vec3 gridPos) const {
    return CellToWorld(static_cast<int>(std::lround(gridPos.x)), static_cast<int>(std::lround(gridPos.y)));
}

HexCell HexGrid::WorldToCell(Vec3 world) const {
    // Fractional axial coordinates (q = column, r = row less half the column), then cube
    // rounding picks the hexagon that holds the point.
    double q = (world.x - origin_.x) / ColumnSpacing();
    double r = (world.y - origin_.y) / cellSize_ - q * 0.5;
    double s = -q - r;
    double rq = std::round(q), rr = std::round(r), rs = std::round(s);
    double dq = std::abs(rq - q), dr = std::abs(rr - r), ds = std::abs(rs - s);
    if (dq > dr && dq > ds) {
        rq = -rr - rs;
    } else if (dr > ds) {
        rr = -rq - rs;
    }
    int column = static_cast<int>(rq);
    // Axial r counts rows from a line that climbs half a cell per column; undo that slope.
    int row = static_cast<int>(rr) + FloorDiv2(column);
    return {column, row};
}

}  // namespace engine
