/*
 * Holds the registered toggles and enforces the one-on rule among them. A toggle going on calls
 * NotifyToggleOn to clear the others, and EnsureValidState repairs the set at Start and at each
 * later registration. Until Start, registrations only collect, so no toggle is switched on before
 * the others have had a chance to join.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(engine::ToggleGroup, "ToggleGroup")

namespace engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void ToggleGroup::Register(Toggle* t) {
    for (auto& r : toggles_)
        if (r.get() == t) return;
    toggles_.push_back(t);
    if (groupStarted_) EnsureValidState();
}

void ToggleGroup::Unregister(Toggle* t) {
    // References whose toggle is gone are dropped in the same pass.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [t](const Ref<Toggle>& r) { return !r || r.get() == t; }),
                   toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    for (auto& t : toggles_)
        if (t && t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.get());
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (auto& r : toggles_) {
        Toggle* t = r.get();
        if (!t || t == on || !t->isOn_) continue;
        // Written directly, not through Set, so the last-one-on check and a further call into the
        // group are bypassed.
        t->isOn_ = false;
        t->ShowGraphic();
        if (notify) t->onValueChanged_.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool keep = allowSwitchOff_;
    // Lifted during the loop, since Set would otherwise refuse to switch off the last one on.
    allowSwitchOff_ = true;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) t->Set(false, notify);
    allowSwitchOff_ = keep;
}

// With A off and B and C on, B stays on and C is switched off, because registration order decides.
void ToggleGroup::EnsureValidState() {
    if (allowSwitchOff_) return;
    std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        for (auto& r : toggles_)
            if (Toggle* t = r.get()) {
                t->Set(true, true);
                return;
            }
    } else if (on.size() > 1) {
        NotifyToggleOn(on.front());
    }
}

void ToggleGroup::Start() {
    groupStarted_ = true;
    EnsureValidState();
}

}  // namespace engine
