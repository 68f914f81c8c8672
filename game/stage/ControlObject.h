/*
 * Declares a switch whose whole state is isOn plus posNo, both changed by Toggling.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/OptionObject.h"

namespace engine {
class GameObject;
}
namespace Tweener {
class TweenScale;
}

// The lobby's pad switch: each tap steps off -> right -> middle -> left -> off.
class ControlObject : public OptionObject {
public:
    bool isOn = false;
    // 0 is left, 1 middle, 2 right; Toggling counts it down and switches off after 0.
    int posNo = 0;
    bool isLeft = false;
    engine::Ref<engine::GameObject> onSprite;
    engine::Ref<engine::GameObject> offSprite;
    engine::Ref<engine::GameObject> dotSprite;
    engine::Ref<Tweener::TweenScale> tweenScale;
    // Local x and y of the stick for posNo 0; the next two serve 1 and 2.
    engine::Vector2 leftPos{-0.738f, 1.009f};
    engine::Vector2 middlePos{0.074f, 1.009f};
    engine::Vector2 rightPos{0.829f, 1.009f};

    using OptionObject::Init;
    // Overloads the inherited Init, which the using declaration keeps visible.
    void Init(bool isOn, int no);
    void Toggling() override;
    void SetOnOff(bool isOn);
    void SetPosition(int no);

    static void Describe(engine::TypeBuilder<ControlObject>& t);
};
