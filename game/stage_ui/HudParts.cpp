/*
 * Searches children in order, going down into each before its next sibling; a dead child is
 * skipped with its whole subtree, and the root's own name is not compared.
 */
#include "game/stage_ui/HudParts.h"

engine::GameObject* HudParts::Find(const engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (const auto& child : root->children()) {
        if (!child->alive()) continue;
        if (child->name() == name) return child.get();
        if (engine::GameObject* found = Find(child.get(), name)) return found;
    }
    return nullptr;
}
