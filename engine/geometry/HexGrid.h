#pragma once
// Flat-topped hexagonal grid in herringbone offset coordinates: columns are vertical, odd
// columns sit half a cell higher than even ones, and rows grow upward (+y). Cell (0, 0)'s
// centre is the origin. The six touching cells of (c, r) are (c, r±1) and, in each
// neighbouring column c±1, rows r and r-1 for an even c, rows r and r+1 for an odd c.
#include "engine/geometry/Vector.h"

namespace engine {

struct HexCell {
    int column = 0;
    int row = 0;
    constexpr bool operator==(const HexCell&) const = default;
};

class HexGrid {
  public:
    // cellSize is the distance between the centres of two touching cells (the hexagon's
    // flat-to-flat height), so every neighbour lies exactly that far away.
    explicit HexGrid(float cellSize = 1.f, Vec3 origin = {});

    void SetCellSize(float cellSize) { cellSize_ = cellSize; }
    float cellSize() const { return cellSize_; }
    void SetOrigin(Vec3 origin) { origin_ = origin; }
    Vec3 origin() const { return origin_; }

    // Horizontal distance between column centres (cellSize * sqrt(3) / 2); rows are cellSize apart.
    float ColumnSpacing() const;

    Vec3 CellToWorld(int column, int row) const;
    // Grid position as the board keeps it: whole numbers in x (column) and y (row) floats;
    // they are rounded to the nearest integer. The result's z is the origin's.
    Vec3 CellToWorld(Vec3 gridPos) const;
    // The cell whose hexagon holds the point (z is ignored). Exact on the hexagon's
    // outline, not the bounding rectangle, so it inverts CellToWorld everywhere.
    HexCell WorldToCell(Vec3 world) const;
    // Outer radius of the hexagon (centre to corner).
    float CornerRadius() const;

  private:
    float cellSize_;
    Vec3 origin_;
};

}  // namespace engine
