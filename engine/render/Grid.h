#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/GridCoords.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// The cell layout tile maps place their tiles on. Cell (i, j) covers [i, i+1) x [j, j+1) cell
// sizes in the object's local space, x right and y up; its centre is the cell's corner plus the
// layout cell centre, half a cell on each axis.
class Grid : public Component {
public:
    Grid() = default;

    Vector3 cellSize() const { return cellSize_; }
    void SetCellSize(Vector3 size) { cellSize_ = size; }

    // (0.5, 0.5) of a unit cell: from a cell's corner to its centre.
    Vector3 GetLayoutCellCenter() const { return cellSize_ * 0.5f; }

    // The cell's lowest corner.
    Vector3 CellToLocal(Vector3Int cell) const;
    Vector3 CellToWorld(Vector3Int cell) const;
    Vector3 GetCellCenterLocal(Vector3Int cell) const { return CellToLocal(cell) + GetLayoutCellCenter(); }
    Vector3 GetCellCenterWorld(Vector3Int cell) const;
    // The cell a point lies in (floor on each axis; z is 0 when cells have no depth).
    Vector3Int LocalToCell(Vector3 local) const;
    Vector3Int WorldToCell(Vector3 world) const;

    // The same rules for any cell size, for tile maps without a grid above them.
    static Vector3 CellToLocal(Vector3Int cell, Vector3 cellSize);
    static Vector3Int LocalToCell(Vector3 local, Vector3 cellSize);

    static void Describe(TypeBuilder<Grid>& t);

private:
    Vector3 cellSize_{1, 1, 0};
};

}  // namespace engine
