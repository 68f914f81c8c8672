/*
 * Maps between cells and points by scaling with the cell size; the world versions add the object's
 * transform, and the static pair holds the arithmetic for the rest.
 */
#include "engine/render/Grid.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

REGISTER_COMPONENT(Grid, "Grid")

namespace {

int CellOf(float v, float size) {
    // Floor, not truncation, keeps cells left of the origin distinct: -0.5 with size 1 lies in
    // cell -1, where a plain cast gives 0. An axis without size yields cell 0 and avoids the
    // division.
    return size > 0 ? static_cast<int>(std::floor(v / size)) : 0;
}

}  // namespace

Vector3 Grid::CellToLocal(Vector3Int cell, Vector3 cellSize) {
    return {static_cast<float>(cell.x) * cellSize.x, static_cast<float>(cell.y) * cellSize.y,
            static_cast<float>(cell.z) * cellSize.z};
}

Vector3Int Grid::LocalToCell(Vector3 local, Vector3 cellSize) {
    return {CellOf(local.x, cellSize.x), CellOf(local.y, cellSize.y), CellOf(local.z, cellSize.z)};
}

Vector3 Grid::CellToLocal(Vector3Int cell) const {
    return CellToLocal(cell, cellSize_);
}

Vector3 Grid::CellToWorld(Vector3Int cell) const {
    return transform()->TransformPoint(CellToLocal(cell));
}

Vector3 Grid::GetCellCenterWorld(Vector3Int cell) const {
    return transform()->TransformPoint(GetCellCenterLocal(cell));
}

Vector3Int Grid::LocalToCell(Vector3 local) const {
    return LocalToCell(local, cellSize_);
}

Vector3Int Grid::WorldToCell(Vector3 world) const {
    return LocalToCell(transform()->InverseTransformPoint(world));
}

void Grid::Describe(TypeBuilder<Grid>& t) {
    t.Field("cellSize", &Grid::cellSize_);
}

}  // namespace engine
