/*
 * Binds the parts of a target mark and turns its arrow. Init or the template supplies the arrow,
 * and SetDirection rotates it and shifts the optional body the opposite way, so it must be called
 * again whenever the angle changes.
 */
#include "game/stage_ui/TargetMark.h"

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/TweenUIAlpha.h"
#include "game/Tweener/TweenUIColor.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(TargetMark, "TargetMark");

void TargetMark::Describe(engine::TypeBuilder<TargetMark>& t) {
    t.Field("guideArrow", &TargetMark::guideArrow);
    t.Field("twColor", &TargetMark::twColor);
    t.Field("alarmRend", &TargetMark::alarmRend);
    t.Field("twAlarm", &TargetMark::twAlarm);
    t.Field("body", &TargetMark::body);
    t.Field("bodyInset", &TargetMark::bodyInset);
}

void TargetMark::Init() {
    if (engine::GameObject* arrow = gameObject()->Find("Arrow")) {
        guideArrow = arrow->transform();
        twColor = arrow->GetComponent<Tweener::TweenUIColor>();
    }
    // Checked after the lookup, so a template that binds both itself raises no error even without
    // an "Arrow" child.
    if (!guideArrow || !twColor) engine::Log::Error("No Arrow on the target mark");
}

void TargetMark::SetDirection(float angleFloat) {
    // An angle of 90 gives a turn of 360, so the arrow points right. The cosine is then 1 and the
    // sine about 0, and with a bodyInset of 40 the body moves to about (-40, 0), behind the arrow.
    const float turn = angleFloat + 270;
    if (guideArrow) guideArrow->SetLocalEulerAngles({0, 0, turn});
    if (!body) return;
    const float rad = turn * std::numbers::pi_v<float> / 180;
    const engine::Vector2 back{-std::cos(rad) * bodyInset, -std::sin(rad) * bodyInset};
    // An interface element is placed relative to its anchors; a plain transform has none and takes
    // a local position.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(body.get()))
        rect->SetAnchoredPosition(back);
    else
        body->SetLocalPosition({back.x, back.y, 0});
}

engine::Image* TargetMark::ChildImage(const char* name) const {
    engine::GameObject* child = HudParts::Find(gameObject(), name);
    engine::Image* image = child ? child->GetComponent<engine::Image>() : nullptr;
    if (!image) engine::Log::Error(std::string("No ") + name + " on the target mark");
    return image;
}
