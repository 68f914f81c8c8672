#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff exactly one (the first registered
// is switched on when none is).
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    void SetAllTogglesOff(bool notify = true);
    // Switches every other toggle off after t went on.
    void NotifyToggleOn(Toggle* t, bool notify = true);
    void EnsureValidState();

    static void Describe(TypeBuilder<ToggleGroup>& t);

protected:
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);

    bool allowSwitchOff_ = false;
    bool groupStarted_ = false;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
