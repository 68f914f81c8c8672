#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Runs its click listeners when pressed and released on it while interactable.
class Button : public Selectable {
public:
    UIEvent<>& onClick() { return onClick_; }

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerClick(PointerEventData& e) override;

    static void Describe(TypeBuilder<Button>& t) { t.Inherits<Selectable>(); }

private:
    UIEvent<> onClick_;
};

}  // namespace engine
