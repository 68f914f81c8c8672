#pragma once
#include <memory>

#include "game/foundation/Direction.h"

// One cell of a path search, linked back to the cell it was reached from.
class Node {
public:
    std::shared_ptr<Node> parent;
    int posX = 0;
    int posY = 0;
    int fValue = 0;  // estimated total cost through this cell
    int gValue = 0;  // cost from the start
    Direction dirInt = Direction::Default;

    Node(std::shared_ptr<Node> parentNode, int x, int y);
    // A node on another node's cell.
    Node(std::shared_ptr<Node> parentNode, const Node& cell);

    bool Equal(const Node& other) const { return Equal(other.posX, other.posY); }
    bool Equal(int x, int y) const { return posX == x && posY == y; }
    void SetDir(Direction dir) { dirInt = dir; }
};
