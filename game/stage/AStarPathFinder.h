#pragma once
#include <memory>
#include <stack>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "game/stage/Node.h"

// Grid A* over integer cells for the lobby cats. The grid is unbounded; only a short strip of
// cells below the house is blocked. The open list is a plain list in insertion order, so equal
// costs go to the cell opened first, and the neighbour order (left, right, down, up) decides
// between paths of the same length.
class AStarPathFinder : public engine::Behaviour {
public:
    std::shared_ptr<Node> startNode;
    std::shared_ptr<Node> goalNode;
    std::shared_ptr<Node> selectNode;
    std::shared_ptr<Node> myPathNode;
    std::vector<std::shared_ptr<Node>> neighbourNode;
    std::vector<std::shared_ptr<Node>> openNode;
    std::vector<std::shared_ptr<Node>> closeNode;
    std::stack<std::shared_ptr<Node>> foundPathStack;  // start on top, goal at the bottom

    // Selection never takes a node at or above this estimate: a search that finds nothing cheaper
    // ends without a path.
    static constexpr int kMaxFValue = 1000;

    void Init();
    // Runs a fresh search; the path is left in foundPathStack (empty when there is none).
    void SetStartNGoal(int startPosX, int startPosY, int goalPosX, int goalPosY);
    bool IsStactOver() const { return foundPathStack.empty(); }
    // The next cell of the path; the first call after a search gives the start cell itself.
    // Check IsStactOver() first.
    engine::Vector2 PopNextPos();

    void FindingPath();
    void GetNeighbourNode(const std::shared_ptr<Node>& node);
    void CheckWalkAble(const std::shared_ptr<Node>& node, int x, int y);
    bool IsInOpenList(int x, int y) const;
    static bool IsWalkable(int x, int y);

    static int ManhattanDistance(const Node& curNode, const Node& goalNode);
    static int DiagonalDistance(const Node& curNode, const Node& goalNode);
    static float EuclideanDistance(const Node& curNode, const Node& goalNode);
};
