#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

// Base of interface components. Gives its object a RectTransform when it first wakes, marks the
// canvas layout out of date when it is enabled or disabled, and receives pointer events: a
// component lists the events it takes in pointerEvents() and overrides their handlers.
// Subclasses that override Awake, OnEnable or OnDisable call the base version.
class UIBehaviour : public Behaviour {
public:
    enum PointerEvent : unsigned {
        kPointerDown = 1u << 0,
        kPointerUp = 1u << 1,
        kPointerClick = 1u << 2,
        kInitializePotentialDrag = 1u << 3,  // at the press, on the object that would take a drag
        kBeginDrag = 1u << 4,
        kDrag = 1u << 5,
        kEndDrag = 1u << 6,
    };
    virtual unsigned pointerEvents() const { return 0; }

    virtual void OnPointerDown(PointerEventData&) {}
    virtual void OnPointerUp(PointerEventData&) {}
    virtual void OnPointerClick(PointerEventData&) {}
    virtual void OnInitializePotentialDrag(PointerEventData&) {}
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData&) {}
    virtual void OnEndDrag(PointerEventData&) {}

    RectTransform* rectTransform() const;

protected:
    UIBehaviour() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
