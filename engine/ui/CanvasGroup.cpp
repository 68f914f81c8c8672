/*
 * Holds the fade and input switches of a subtree and marks the layout dirty when a setter changes
 * them. An enabled group hangs itself on its RectTransform, where the layout pass finds it and
 * carries its state down to the elements below. AllowsInteraction instead climbs the live
 * hierarchy, so its answer does not wait for a layout.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::CanvasGroup, "CanvasGroup")

namespace engine {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Property("alpha", &CanvasGroup::SetAlpha);
    t.Property("interactable", &CanvasGroup::SetInteractable);
    t.Property("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
    t.Property("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
}

void CanvasGroup::SetAlpha(float a) {
    alpha_ = std::clamp(a, 0.0f, 1.0f);
    CanvasUpdate::MarkDirty();
}

void CanvasGroup::SetInteractable(bool on) {
    interactable_ = on;
    CanvasUpdate::MarkDirty();
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
    blocksRaycasts_ = on;
    CanvasUpdate::MarkDirty();
}

void CanvasGroup::SetIgnoreParentGroups(bool on) {
    ignoreParentGroups_ = on;
    CanvasUpdate::MarkDirty();
}

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
    for (const GameObject* g = obj; g; g = g->parent()) {
        const CanvasGroup* group = g->GetComponent<CanvasGroup>();
        if (!group || !group->isActiveAndEnabled()) continue;
        // Tested before ignoreParentGroups_, so a group that ignores its parents can still refuse
        // for itself; if it allows, the climb ends there and groups higher up are not asked.
        if (!group->interactable_) return false;
        if (group->ignoreParentGroups_) return true;
    }
    return true;
}

void CanvasGroup::OnEnable() {
    UIBehaviour::OnEnable();
    if (RectTransform* rt = rectTransform()) rt->group_ = this;
}

void CanvasGroup::OnDisable() {
    // Leaves the link alone if another group has taken it.
    if (RectTransform* rt = rectTransform(); rt && rt->group_ == this) rt->group_ = nullptr;
    UIBehaviour::OnDisable();
}

}  // namespace engine
