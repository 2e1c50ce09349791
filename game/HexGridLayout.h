#pragma once
// The board's grid geometry on a scene object: turns a cell's grid position into its world
// position (flat-topped cells, odd columns half a cell higher, rows upward), relative to the
// object's own transform.
#include "engine/core/Component.h"
#include "engine/geometry/HexGrid.h"

namespace hexfeast {

class HexGridLayout : public engine::Copyable<HexGridLayout> {
  public:
    engine::HexGrid grid;

    // The world position of the cell at gridPos (column, row as whole-number floats).
    engine::Vec3 HerringboneUpToWorld(engine::Vec3 gridPos) const;
};

}  // namespace hexfeast
