#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/TouchObject.h"

// A map spot that opens a tutorial window the first time the head cat walks onto it.
class TutorialBox : public TouchObject {
public:
    int winNo = 1;  // the window it opens, 1 or 2

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Describe(engine::TypeBuilder<TutorialBox>& t);
};
