#pragma once
#include "engine/resources/ComponentRegistry.h"
#include "game/stage/TouchObject.h"

// An invisible trigger on the map that opens a tutorial window the first time ever the head cat
// runs into it; the profile remembers each window, so it shows once per installation.
class TutorialBox : public TouchObject {
public:
    int winNo = 1;  // the window it opens, 1 or 2

    void OnTriggerEnter2D(engine::Collider2D& other) override;

    static void Describe(engine::TypeBuilder<TutorialBox>& t);
};
