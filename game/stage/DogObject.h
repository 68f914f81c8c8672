#pragma once
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/stage/TouchObject.h"

class DogSearchArea;
namespace Tweener {
class TweenPosition;
}

// A dog of an object sector. Its figure ("DogAvatar") waits at home, the dog's origin, and runs to
// whichever of its zones (the children of "Trigers") the head cat enters; between two zones it
// goes home first.
class DogObject : public TouchObject {
public:
    std::vector<engine::Ref<DogSearchArea>> areas;  // by child index of "Trigers"
    engine::Ref<Tweener::TweenPosition> twPos;      // only its object's local position is used
    std::optional<int> curPosNo;                    // the zone the figure stands at; empty at home

    void Init() override;
    // Starts a run to a zone. Runs do not cancel each other: a second entry while one runs
    // starts another alongside it.
    void EnterCat(int areaID);

private:
    engine::Routine Run(int areaID);
};
