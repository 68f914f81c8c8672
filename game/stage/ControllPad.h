#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine

// The on-screen pad of four arrow buttons; the last pressed arrow stays lit.
class ControllPad : public engine::Behaviour {
public:
    engine::Ref<engine::Button> BtnLeft;
    engine::Ref<engine::Button> BtnRight;
    engine::Ref<engine::Button> BtnUp;
    engine::Ref<engine::Button> BtnDown;
    engine::Ref<engine::Image> imgLeft;
    engine::Ref<engine::Image> imgRight;
    engine::Ref<engine::Image> imgUp;
    engine::Ref<engine::Image> imgDown;
    engine::Ref<engine::RectTransform> temp;
    engine::Color activeColor{1, 0, 0, 0.3f};
    engine::Color deactiveColor{1, 1, 1, 0.3f};

    // posNo 0, 1, 2: bottom left, centre, right; anything else keeps the authored layout.
    void Init(int posNo);
    void GetButtonLeft();
    void GetButtonRight();
    void GetButtonUp();
    void GetButtonDown();

    static void Describe(engine::TypeBuilder<ControllPad>& t);

private:
    void Light(engine::Image* pressed);
};
