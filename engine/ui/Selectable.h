#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// Base of the widgets a player presses (Button, Toggle): interactable, with a colour tint of its
// target graphic for the normal, pressed and disabled states. It is interactable when its own
// flag is set and no canvas group above forbids it; a non-interactable widget still catches the
// pointer but ignores it.
class Selectable : public UIBehaviour {
public:
    enum class Transition { None = 0, ColorTint = 1 };

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g);
    Transition transition() const { return transition_; }
    void SetTransition(Transition t);
    Color normalColor() const { return normalColor_; }
    void SetNormalColor(Color c);
    Color pressedColor() const { return pressedColor_; }
    void SetPressedColor(Color c);
    Color disabledColor() const { return disabledColor_; }
    void SetDisabledColor(Color c);

    unsigned pointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    Selectable() = default;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyTint();

private:
    friend class CanvasUpdate;
    void SetGroupInteractable(bool on);  // from the layout pass

    bool interactable_ = true;
    bool groupInteractable_ = true;
    bool pressed_ = false;
    Ref<Graphic> targetGraphic_;
    Transition transition_ = Transition::ColorTint;
    Color normalColor_ = Color::white();
    Color pressedColor_{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
