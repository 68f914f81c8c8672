/*
 * Places a pad of four arrow buttons and turns their clicks into steering. Init positions the pad,
 * connects the buttons and looks up their images. From then on a click runs one of the GetButton
 * methods, which calls Controller and then Light to recolour the arrows.
 */
#include "game/stage/ControllPad.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/stage/Controller.h"

REGISTER_COMPONENT(ControllPad, "ControllPad")

void ControllPad::Describe(engine::TypeBuilder<ControllPad>& t) {
    t.Field("BtnLeft", &ControllPad::BtnLeft);
    t.Field("BtnRight", &ControllPad::BtnRight);
    t.Field("BtnUp", &ControllPad::BtnUp);
    t.Field("BtnDown", &ControllPad::BtnDown);
}

namespace {

// Gives null for a missing button, child or Image, and Light skips null images.
engine::Image* ImageOf(engine::Button* button) {
    engine::GameObject* obj = button ? button->gameObject()->Find("Image") : nullptr;
    return obj ? obj->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void ControllPad::Init(int posNo) {
    engine::GameObject* location = gameObject()->Find("location");
    temp = location ? dynamic_cast<engine::RectTransform*>(location->transform()) : nullptr;
    if (temp && posNo >= 0 && posNo <= 2) {
        // Both tables are indexed by posNo. The two anchors are the same point, so the position is
        // a fixed offset from it: 0 lies 300 right of the left edge, 2 lies 300 left of the right
        // edge.
        static constexpr engine::Vector2 kAnchors[] = {{0, 0}, {0.5f, 0}, {1, 0}};
        static constexpr engine::Vector2 kPositions[] = {{300, 500}, {0, 500}, {-300, 500}};
        temp->SetAnchors(kAnchors[posNo], kAnchors[posNo]);
        temp->SetPivot({0.5f, 0.5f});
        temp->SetAnchoredPosition(kPositions[posNo]);
    }
    // The listeners hold a plain this, so the pad must still exist whenever a button can be
    // clicked.
    if (BtnLeft) BtnLeft->onClick().AddListener([this] { GetButtonLeft(); });
    if (BtnRight) BtnRight->onClick().AddListener([this] { GetButtonRight(); });
    if (BtnUp) BtnUp->onClick().AddListener([this] { GetButtonUp(); });
    if (BtnDown) BtnDown->onClick().AddListener([this] { GetButtonDown(); });
    imgLeft = ImageOf(BtnLeft.get());
    imgRight = ImageOf(BtnRight.get());
    imgUp = ImageOf(BtnUp.get());
    imgDown = ImageOf(BtnDown.get());
}

void ControllPad::Light(engine::Image* pressed) {
    // Recolours all four, which is how the previously lit arrow goes dark. If the pressed button
    // has no image, pressed is null and none is lit.
    for (engine::Image* img : {imgLeft.get(), imgRight.get(), imgUp.get(), imgDown.get()})
        if (img) img->SetColor(img == pressed ? activeColor : deactiveColor);
}

void ControllPad::GetButtonLeft() {
    // The arrow lights for each click, even when the train keeps its course.
    Controller::GoLeft();
    Light(imgLeft.get());
}

void ControllPad::GetButtonRight() {
    Controller::GoRight();
    Light(imgRight.get());
}

void ControllPad::GetButtonUp() {
    Controller::GoUp();
    Light(imgUp.get());
}

void ControllPad::GetButtonDown() {
    Controller::GoDown();
    Light(imgDown.get());
}
