/*
 * Keeps the pressed and interactable state of a widget and turns it into one colour on its target
 * graphic. Changes to the state, the colours or the target end in ApplyTint, which picks the
 * colour. The canvas groups' verdict is read on enabling and afterwards handed in through
 * SetGroupInteractable, so tinting needs no walk up the hierarchy.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Property("interactable", &Selectable::SetInteractable);
    t.Field("targetGraphic", &Selectable::targetGraphic_);
    t.Field("transition", &Selectable::transition_, {{"None", 0}, {"ColorTint", 1}});
    t.Property("normalColor", &Selectable::SetNormalColor);
    t.Property("pressedColor", &Selectable::SetPressedColor);
    t.Property("disabledColor", &Selectable::SetDisabledColor);
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::SetTargetGraphic(Graphic* g) {
    // The graphic being let go would otherwise keep the last tint.
    if (Graphic* old = targetGraphic_.get(); old && old != g) old->SetRendererColor(Color::white());
    targetGraphic_ = g;
    ApplyTint();
}

void Selectable::SetTransition(Transition t) {
    transition_ = t;
    if (t == Transition::None) {
        if (Graphic* g = targetGraphic_.get()) g->SetRendererColor(Color::white());
    }
    ApplyTint();
}

void Selectable::SetNormalColor(Color c) {
    normalColor_ = c;
    ApplyTint();
}

void Selectable::SetPressedColor(Color c) {
    pressedColor_ = c;
    ApplyTint();
}

void Selectable::SetDisabledColor(Color c) {
    disabledColor_ = c;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Asks the groups afresh, not through the cached flag, so a press obeys a change the layout
    // pass has not yet delivered.
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::Awake() {
    UIBehaviour::Awake();
    // A target that is already set wins over the object's own graphic.
    if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    UIBehaviour::OnEnable();
    if (RectTransform* rt = rectTransform()) rt->selectable_ = this;
    groupInteractable_ = CanvasGroup::AllowsInteraction(gameObject());
    ApplyTint();
}

void Selectable::OnDisable() {
    // The slot is cleared only while it still points here, so another selectable that has since
    // taken it stays registered.
    if (RectTransform* rt = rectTransform(); rt && rt->selectable_ == this) rt->selectable_ = nullptr;
    pressed_ = false;
    if (Graphic* g = targetGraphic_.get(); g && transition_ == Transition::ColorTint)
        g->SetRendererColor(Color::white());
    UIBehaviour::OnDisable();
}

void Selectable::SetGroupInteractable(bool on) {
    if (on == groupInteractable_) return;
    groupInteractable_ = on;
    // Dropping the press here keeps the widget from showing as pressed when the group allows it
    // again.
    if (!on) pressed_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic_.get();
    if (!g || transition_ != Transition::ColorTint || !isActiveAndEnabled()) return;
    const bool usable = interactable_ && groupInteractable_;
    // Disabled outranks pressed.
    g->SetRendererColor(!usable ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
}

}  // namespace engine
