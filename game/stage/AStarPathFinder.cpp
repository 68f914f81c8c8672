/*
 * Finds a path between two cells in one blocking call. SetStartNGoal drops the previous result,
 * creates the end nodes and runs FindingPath, which expands the cheapest open node until the goal
 * is selected, then follows parent links back to fill the stack. Callers empty that stack with
 * PopNextPos.
 */
#include "game/stage/AStarPathFinder.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(AStarPathFinder, "AStarPathFinder")

void AStarPathFinder::Init() {
    neighbourNode.clear();
    openNode.clear();
    closeNode.clear();
    foundPathStack = {};
}

void AStarPathFinder::SetStartNGoal(int startPosX, int startPosY, int goalPosX, int goalPosY) {
    openNode.clear();
    closeNode.clear();
    foundPathStack = {};
    // The null parent marks the start of the chain; the walk back at the end of FindingPath stops
    // there.
    startNode = std::make_shared<Node>(nullptr, startPosX, startPosY);
    engine::Log::Info(std::to_string(startPosX));
    goalNode = std::make_shared<Node>(nullptr, goalPosX, goalPosY);
    FindingPath();
}

engine::Vector2 AStarPathFinder::PopNextPos() {
    std::shared_ptr<Node> top = foundPathStack.top();
    foundPathStack.pop();
    return {static_cast<float>(top->posX), static_cast<float>(top->posY)};
}

void AStarPathFinder::FindingPath() {
    // Nothing can ever open a blocked goal; the search would only comb every cell under the
    // bound before ending with the same empty path.
    if (!IsWalkable(goalNode->posX, goalNode->posY)) return;

    startNode->fValue = 0;
    openNode.push_back(startNode);
    while (true) {
        // Starting at the bound and comparing with a strict less-than rejects an estimate of
        // exactly 1000. An empty open list also leaves bestIndex equal to the size and ends the
        // search.
        int best = kMaxFValue;
        size_t bestIndex = openNode.size();
        for (size_t i = 0; i < openNode.size(); ++i)
            if (openNode[i]->fValue < best) {
                best = openNode[i]->fValue;
                bestIndex = i;
            }
        if (bestIndex == openNode.size()) return;  // no path under the bound
        selectNode = openNode[bestIndex];
        openNode.erase(openNode.begin() + static_cast<std::ptrdiff_t>(bestIndex));

        if (selectNode->Equal(*goalNode)) break;

        GetNeighbourNode(selectNode);
        for (const auto& n : neighbourNode) {
            auto m = std::make_shared<Node>(selectNode, *n);
            m->gValue = selectNode->gValue + ManhattanDistance(*n, *selectNode);
            // For goal (3,0), a step from (0,0) to (1,0) leaves a distance of 2, while one to
            // (-1,0) leaves 4, so the right-hand cell is expanded first.
            m->fValue = m->gValue + ManhattanDistance(*n, *goalNode);
            openNode.push_back(m);
            myPathNode = m;
        }
        closeNode.push_back(selectNode);
    }

    closeNode.push_back(selectNode);
    foundPathStack.push(goalNode);
    engine::Log::Info(std::to_string(goalNode->posX) + "   :   " + std::to_string(goalNode->posY));
    // Begins at the parent because goalNode already stands for the last cell. If start and goal
    // coincide, the stack holds that one cell.
    for (std::shared_ptr<Node> p = selectNode->parent; p; p = p->parent) foundPathStack.push(p);
}

void AStarPathFinder::GetNeighbourNode(const std::shared_ptr<Node>& node) {
    neighbourNode.clear();
    CheckWalkAble(node, node->posX - 1, node->posY);
    CheckWalkAble(node, node->posX + 1, node->posY);
    CheckWalkAble(node, node->posX, node->posY - 1);
    CheckWalkAble(node, node->posX, node->posY + 1);
}

void AStarPathFinder::CheckWalkAble(const std::shared_ptr<Node>& node, int x, int y) {
    // The closed list is not consulted: an expanded cell can be opened again from a neighbour.
    if (IsInOpenList(x, y) || !IsWalkable(x, y)) return;
    neighbourNode.push_back(std::make_shared<Node>(node, x, y));
}

bool AStarPathFinder::IsInOpenList(int x, int y) const {
    return std::any_of(openNode.begin(), openNode.end(), [x, y](const auto& n) { return n->Equal(x, y); });
}

bool AStarPathFinder::IsWalkable(int x, int y) {
    // Nine cells are blocked, so going from (0,0) to (0,-2) means a detour through x = 5 or x =
    // -5: 12 steps instead of 2.
    return !(y == -1 && x >= -4 && x <= 4);
}

int AStarPathFinder::ManhattanDistance(const Node& curNode, const Node& goalNode) {
    // Moves go in four directions at a cost of 1, so this estimate never exceeds the real number
    // of steps left.
    return std::abs(curNode.posX - goalNode.posX) + std::abs(curNode.posY - goalNode.posY);
}

int AStarPathFinder::DiagonalDistance(const Node& curNode, const Node& goalNode) {
    return std::max(std::abs(curNode.posX - goalNode.posX), std::abs(curNode.posY - goalNode.posY));
}

float AStarPathFinder::EuclideanDistance(const Node& curNode, const Node& goalNode) {
    float dx = static_cast<float>(curNode.posX - goalNode.posX);
    float dy = static_cast<float>(curNode.posY - goalNode.posY);
    return std::sqrt(dx * dx + dy * dy);
}
