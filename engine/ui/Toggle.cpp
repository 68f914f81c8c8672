/*
 * Keeps an on/off state that clicks and code change through Set, which asks the group for
 * permission, stores the state, redraws the graphic, has the group switch the others off and then
 * fires the event. group_ is the group wanted, while registeredIn_ is the one whose list holds
 * this toggle, and it is set only from enabling to disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

REGISTER_COMPONENT(engine::Toggle, "Toggle")

namespace engine {

void Toggle::Describe(TypeBuilder<Toggle>& t) {
    t.Inherits<Selectable>();
    t.Field("isOn", &Toggle::isOn_);
    t.Field("group", &Toggle::group_);
    t.Field("graphic", &Toggle::graphic_);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = registeredIn_;
    // A dead, inactive or disabled group imposes no rule, so its toggles then switch freely.
    const bool ruled = g && g->alive() && g->isActiveAndEnabled();
    // With A on and B off, switching A off finds no other on and returns, with no redraw and no
    // event.
    if (!on && ruled && !g->allowSwitchOff()) {
        bool otherOn = false;
        for (auto& t : g->toggles_)
            if (t && t.get() != this && t->isOn_) otherOn = true;
        if (!otherOn) return;  // the last one on stays on
    }
    isOn_ = on;
    ShowGraphic();
    // The others' off events fire before this toggle's own on event.
    if (on && ruled) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged_.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (registeredIn_ && registeredIn_ != group) {
        if (registeredIn_->alive()) registeredIn_->Unregister(this);
        registeredIn_ = nullptr;
    }
    group_ = group;
    // While disabled only group_ is stored; OnEnable calls again and registers.
    if (group && isActiveAndEnabled() && registeredIn_ != group) {
        // Set before Register, because a started group may at once switch this toggle on, and Set
        // reads registeredIn_.
        registeredIn_ = group;
        group->Register(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    // The old graphic goes back to opaque, or it would stay invisible after being released by an
    // off toggle.
    if (Graphic* old = graphic_.get(); old && old != g) old->SetRendererColor(Color::white());
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get())
        g->SetRendererColor(isOn_ ? Color::white() : Color::white().WithAlpha(0));
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    SetGroup(group_.get());
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (registeredIn_ && registeredIn_->alive()) registeredIn_->Unregister(this);
    // group_ is kept, so enabling again rejoins the same group.
    registeredIn_ = nullptr;
    Selectable::OnDisable();
}

void Toggle::Start() {
    // A group reference resolved after enabling still takes effect.
    if (group_ && registeredIn_ != group_.get()) SetGroup(group_.get());
}

}  // namespace engine
