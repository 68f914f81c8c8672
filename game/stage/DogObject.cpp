/*
 * Sends a figure between its home spot and the zones around it. Init finds the figure and gives
 * each zone its child index and a callback to EnterCat, which starts the coroutine Run. Run moves
 * the figure a little each frame and records each arrival in curPosNo, the state that all runs
 * share.
 */
#include "game/stage/DogObject.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Time.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenPosition.h"
#include "game/stage/DogSearchArea.h"

REGISTER_COMPONENT(DogObject, "DogObject")

void DogObject::Init() {
    areas.clear();
    engine::GameObject* avatar = gameObject()->Find("DogAvatar");
    twPos = avatar ? avatar->GetComponent<Tweener::TweenPosition>() : nullptr;
    if (!twPos) engine::Log::Error("Can't Find DogAvatar");

    engine::GameObject* triggers = gameObject()->Find("Trigers");
    if (!triggers) {
        engine::Log::Error("Can't Find Trigers");
        return;
    }
    // The callback keeps a Ref and tests it before use, rather than relying on a plain this.
    engine::Ref<DogObject> self(this);
    for (size_t k = 0; k < triggers->childCount(); ++k) {
        DogSearchArea* area = triggers->GetChild(k)->GetComponent<DogSearchArea>();
        // A child without a zone keeps its slot, so that zone ids stay child indices.
        areas.emplace_back(area);
        if (!area) {
            engine::Log::Error("Can't Find DogSearchArea");
            continue;
        }
        area->id = static_cast<int>(k);
        area->action = [self](int areaID) {
            if (self) self->EnterCat(areaID);
        };
    }
}

void DogObject::EnterCat(int areaID) {
    if (areaID < 0 || areaID >= static_cast<int>(areas.size()) || !areas[areaID] || !twPos) {
        engine::Log::Error("Can't Find DogSearchArea");
        return;
    }
    StartRoutine(Run(areaID));
}

engine::Routine DogObject::Run(int areaID) {
    // Each pass is one leg. From zone 1 to zone 2 the first pass goes home and empties curPosNo,
    // and the second goes from home to 2. From home one pass is enough, and for the zone it
    // already stands at there is none.
    while (curPosNo != areaID) {
        // Checked again for each leg, since frames have passed since EnterCat tested the same
        // things.
        if (!twPos || areaID >= static_cast<int>(areas.size()) || !areas[areaID]) co_return;
        // From a zone the figure always goes home first.
        const engine::Vector3 destination =
            curPosNo ? engine::Vector3{} : areas[areaID]->transform()->localPosition();
        const engine::Vector3 origin = twPos->transform()->localPosition();
        // NPCSpeed is seconds per unit of distance, so a larger value is slower: at 0.5 a distance
        // of 4 takes 2 seconds.
        const float duration = engine::Vector3::Distance(origin, destination) * StaticData::NPCSpeed;
        float progress = 0;
        do {
            // A zero-length run (a zone on the home spot) arrives at once.
            progress += duration > 0 ? engine::Time::deltaTime() / duration : 1.0f;
            if (!twPos) co_return;
            // The last step usually takes progress past 1, and the unclamped lerp would overshoot
            // the destination without the min.
            twPos->transform()->SetLocalPosition(
                engine::Vector3::LerpUnclamped(origin, destination, std::min(progress, 1.0f)));
            co_await engine::Wait::NextFrame();
        } while (progress < 1);
        // Changed only on arrival, so during a leg curPosNo still names the place the figure left.
        if (curPosNo)
            curPosNo.reset();
        else
            curPosNo = areaID;
    }
}
