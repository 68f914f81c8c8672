/*
 * Gathers the touch and tic objects below the sector, sets each up and keeps them for the later
 * calls. Init empties the lists before filling them, so running it again does not enter an object
 * twice. The other methods rely on those lists and do nothing before Init.
 */
#include "game/stage/ObjectSector.h"

#include "engine/resources/ComponentRegistry.h"
#include "game/stage/TicObject.h"
#include "game/stage/TouchObject.h"
#include "game/stage/TutorialBox.h"

REGISTER_COMPONENT(ObjectSector, "ObjectSector")

void ObjectSector::Init() {
    grandSlam = gameObject()->Find("GrandSlamEdge");
    // Stays hidden until AcitiveGrandSlamEdge is called.
    if (grandSlam) grandSlam->SetActive(false);

    mapObject.clear();
    tutorialBoxes.clear();
    for (TouchObject* obj : gameObject()->GetComponentsInChildren<TouchObject>(true)) {
        mapObject.emplace_back(obj);
        obj->Init();
        // A tutorial box is in both lists: set up like any touch object, but also hidden by
        // DeactiveTutorial.
        if (dynamic_cast<TutorialBox*>(obj)) tutorialBoxes.emplace_back(obj);
    }
    ticObjects.clear();
    for (TicObject* obj : gameObject()->GetComponentsInChildren<TicObject>(true)) {
        ticObjects.emplace_back(obj);
        obj->Init();
    }
}

void ObjectSector::AcitiveGrandSlamEdge() {
    if (grandSlam) grandSlam->SetActive(true);
}

void ObjectSector::DeactiveTutorial() {
    for (auto& box : tutorialBoxes)
        if (box) box->gameObject()->SetActive(false);
}

void ObjectSector::CheckTic(int tic) {
    // An inactive object misses the tic; nothing is kept for it to catch up on.
    for (auto& obj : ticObjects)
        if (obj && obj->isActive()) obj->CheckTic(tic);
}
