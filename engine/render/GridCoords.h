#pragma once

#include "engine/core/Vector3.h"

namespace engine {

// A cell of a grid: whole numbers on each axis.
struct Vector3Int {
    int x = 0, y = 0, z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
};

// A box of cells: position is the lowest cell, size the count on each axis, so the cells are
// [position, position + size) and a size of 0 on any axis holds no cell.
struct BoundsInt {
    Vector3Int position{};
    Vector3Int size{};

    constexpr Vector3Int min() const { return position; }
    constexpr Vector3Int max() const { return position + size; }  // one past the last cell
    constexpr int xMin() const { return position.x; }
    constexpr int yMin() const { return position.y; }
    constexpr int xMax() const { return position.x + size.x; }
    constexpr int yMax() const { return position.y + size.y; }
    constexpr bool empty() const { return size.x <= 0 || size.y <= 0 || size.z <= 0; }
    constexpr bool Contains(Vector3Int c) const {
        return c.x >= xMin() && c.x < xMax() && c.y >= yMin() && c.y < yMax() && c.z >= position.z &&
               c.z < position.z + size.z;
    }
    constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
