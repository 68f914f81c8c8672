#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine
namespace Tweener {
class TweenUIAlpha;
class TweenUIColor;
}  // namespace Tweener

// Base of the guide marks shown at the edge of the view for an off-screen target: an arrow
// (child "Arrow") turned towards the target, and whatever the kind adds.
class TargetMark : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> guideArrow;
    engine::Ref<Tweener::TweenUIColor> twColor;
    // Authored on some templates; no mark reads them.
    engine::Ref<engine::Image> alarmRend;
    engine::Ref<Tweener::TweenUIAlpha> twAlarm;
    // The disc and icon, kept behind the arrow: a mark sits at the view's edge with its arrow
    // pointing out, so the body is drawn this far back towards the middle to stay on screen.
    engine::Ref<engine::Transform> body;
    float bodyInset = 0;

    // Finds "Arrow" and its colour tween; a template may bind both already.
    virtual void Init();
    virtual void DoUpdate() {}
    virtual void ChangeGage(float ratio) { (void)ratio; }
    // angleFloat: the game-convention angle from the target towards the head cat. The arrow is
    // drawn pointing right, so +270 turns it from the head towards the target.
    virtual void SetDirection(float angleFloat);
    virtual void GameoverProcess() {}

    static void Describe(engine::TypeBuilder<TargetMark>& t);

protected:
    // The first image of that name below the mark, depth first, or null with one error line.
    engine::Image* ChildImage(const char* name) const;
};
