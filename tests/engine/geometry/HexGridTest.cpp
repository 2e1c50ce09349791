/*
 * Checks the mapping between cell coordinates and world positions on a grid of flat-topped
 * hexagons. Odd columns sit half a cell higher than even ones, and the expected positions and the
 * neighbour table both rest on that. The tests compare centres with worked positions, confirm that
 * the table's neighbours are the touching cells, and map points inside each hexagon back to its
 * cell.
 */
#include "engine/geometry/HexGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using engine::HexCell;
using engine::HexGrid;
using engine::Vec3;

namespace {

constexpr float kSqrt3 = 1.7320508075688772f;

// The board's neighbour rule: even and odd column offsets for the six directions.
HexCell Neighbour(HexCell c, int direction) {
    // In C++ the remainder of a negative odd number is -1, so comparing with zero also works for
    // columns left of the origin.
    bool odd = c.column % 2 != 0;
    // An odd column's side neighbours are in its own row and the one above, an even column's in
    // its own row and the one below. For example, the upper right of (1, 0) is (2, 1), but that of
    // (2, 0) is (3, 0).
    switch (direction) {
        case 0:
            return {c.column + 1, odd ? c.row + 1 : c.row};  // upper right
        case 1:
            return {c.column + 1, odd ? c.row : c.row - 1};  // lower right
        case 2:
            return {c.column - 1, odd ? c.row + 1 : c.row};  // upper left
        case 3:
            return {c.column - 1, odd ? c.row : c.row - 1};  // lower left
        case 4:
            return {c.column, c.row + 1};  // up
        default:
            return {c.column, c.row - 1};  // down
    }
}

}  // namespace

namespace engine {
// It sits in the namespace of HexCell because GoogleTest looks it up by argument type.
void PrintTo(const HexCell& c, std::ostream* os) {
    *os << "(" << c.column << ", " << c.row << ")";
}
}  // namespace engine

TEST(HexGridTest, CentresFollowTheHerringboneLayout) {
    // With a cell size of 2, columns are 2 * sqrt(3) / 2 = sqrt(3) apart and rows 2 apart. Cell
    // (3, 5) is thus 5 * 2 + 1 = 11 above the origin.
    HexGrid grid(2.f, {10.f, -4.f, 3.f});
    struct Case {
        int column, row;
        float x, y;
    } cases[] = {
        {0, 0, 10.f, -4.f},
        {0, 1, 10.f, -2.f},           // rows grow upward
        {1, 0, 10.f + kSqrt3, -3.f},  // odd column half a cell higher
        {2, 0, 10.f + 2 * kSqrt3, -4.f},
        {3, 5, 10.f + 3 * kSqrt3, -4.f + 11.f},
        {-1, 0, 10.f - kSqrt3, -3.f},
    };
    for (const Case& c : cases) {
        Vec3 p = grid.CellToWorld(c.column, c.row);
        EXPECT_NEAR(p.x, c.x, 1e-4f) << c.column << "," << c.row;
        EXPECT_NEAR(p.y, c.y, 1e-4f) << c.column << "," << c.row;
        EXPECT_EQ(p.z, 3.f);
    }
    // The board keeps grid positions as whole-number floats.
    EXPECT_EQ(grid.CellToWorld(Vec3{3.f, 5.f, 0.f}), grid.CellToWorld(3, 5));
}

TEST(HexGridTest, TheSixBoardNeighboursAreTheTouchingCells) {
    HexGrid grid(0.7f);
    for (int col = 0; col < 7; ++col) {
        for (int row = 0; row < 6; ++row) {
            HexCell cell{col, row};
            Vec3 centre = grid.CellToWorld(col, row);
            std::set<std::pair<int, int>> neighbours;
            for (int d = 0; d < 6; ++d) {
                HexCell n = Neighbour(cell, d);
                neighbours.insert({n.column, n.row});
                // Hexagons that share an edge have centres exactly one cell size apart.
                EXPECT_NEAR(Vec3::Distance(centre, grid.CellToWorld(n.column, n.row)), 0.7f, 1e-5f)
                    << col << "," << row << " dir " << d;
            }
            EXPECT_EQ(neighbours.size(), 6u);
            // Nothing else is as close: the table names exactly the touching cells.
            for (int c = col - 3; c <= col + 3; ++c) {
                for (int r = row - 3; r <= row + 3; ++r) {
                    if ((c == col && r == row) || neighbours.count({c, r})) continue;
                    // The next nearest centres are sqrt(3), about 1.73, cell sizes away, so 1.5
                    // separates them clearly from the touching ones.
                    EXPECT_GT(Vec3::Distance(centre, grid.CellToWorld(c, r)), 0.7f * 1.5f)
                        << col << "," << row << " vs " << c << "," << r;
                }
            }
        }
    }
}

TEST(HexGridTest, WorldToCellInvertsCellToWorldInsideEachHexagon) {
    HexGrid grid(1.3f, {-2.f, 5.f, 0.f});
    const float inner = 1.3f * 0.5f;  // centre to edge
    // Negative columns and rows are included because rounding and the odd-column test behave
    // differently below zero.
    for (int col = -3; col < 8; ++col) {
        for (int row = -2; row < 7; ++row) {
            Vec3 centre = grid.CellToWorld(col, row);
            EXPECT_EQ(grid.WorldToCell(centre), (HexCell{col, row}));
            // Flat-topped: corners at multiples of 60 degrees, edge middles in between. Probe
            // just inside both.
            for (int k = 0; k < 12; ++k) {
                float a = k * 3.14159265f / 6.f;
                // Even k points at a corner and odd k at the middle of an edge. The factors keep
                // each probe off the border, where rounding could give it to the neighbouring
                // cell.
                float radius = (k % 2 == 0) ? grid.CornerRadius() * 0.97f : inner * 0.98f;
                Vec3 p = centre + Vec3{std::cos(a) * radius, std::sin(a) * radius, 0.f};
                EXPECT_EQ(grid.WorldToCell(p), (HexCell{col, row})) << col << "," << row << " k " << k;
            }
        }
    }
}

TEST(HexGridTest, CellSizeCanChange) {
    HexGrid grid;
    grid.SetCellSize(4.f);
    // Row 1 lies 4 above the origin and the odd column adds half a cell, 4 + 2 = 6.
    EXPECT_NEAR(grid.CellToWorld(1, 1).y, 6.f, 1e-5f);
    EXPECT_NEAR(grid.ColumnSpacing(), 2.f * kSqrt3, 1e-5f);
    EXPECT_EQ(grid.WorldToCell({2.f * kSqrt3, 6.f, 0.f}), (HexCell{1, 1}));
}
