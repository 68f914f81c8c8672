#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class GameObject;

// Fades and switches a whole subtree: alpha multiplies down the tree, and so do interactable
// and blocksRaycasts (any group above that says no wins) until a group ignores its parents.
class CanvasGroup : public UIBehaviour {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    // Whether the enabled groups on obj and above allow interaction; asked at event time.
    static bool AllowsInteraction(const GameObject* obj);

    static void Describe(TypeBuilder<CanvasGroup>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
