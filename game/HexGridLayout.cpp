/*
 * Maps the cell to the grid's own space first, then through the object's transform.
 */
#include "game/HexGridLayout.h"

#include "engine/core/Transform.h"

namespace hexfeast {

engine::Vec3 HexGridLayout::HerringboneUpToWorld(engine::Vec3 gridPos) const {
    return transform().TransformPoint(grid.CellToWorld(gridPos));
}

}  // namespace hexfeast
