/*
 * Builds path nodes; the constructor taking another node copies only its coordinates, not its
 * costs, direction or parent.
 */
#include "game/stage/Node.h"

#include <utility>

Node::Node(std::shared_ptr<Node> parentNode, int x, int y)
    : parent(std::move(parentNode)), posX(x), posY(y) {}

Node::Node(std::shared_ptr<Node> parentNode, const Node& cell)
    : parent(std::move(parentNode)), posX(cell.posX), posY(cell.posY) {}
