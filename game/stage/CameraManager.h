#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenPosition.h"

// The stage camera: glides after the head cat inside a fixed box, shakes at a crash, swings to a
// failed area, and frames the view with four edge colliders for the guide marks' ray casts.
class CameraManager : public engine::Behaviour {
public:
    enum class State { Normal = 0, Gameover = 1, Freeze = 2, Shaking = 3 };

    float timeFloat = 0;
    engine::Vector3 startPos{0, 0, -10};
    engine::Vector3 lastPos{0, 0, -10};
    // The camera tree's colliders; the first four are the top, bottom, left and right edges.
    std::vector<engine::Ref<engine::Collider>> colliders;
    // Half the visible height and width in world units.
    float height = 0;
    float width = 0;
    // The box the camera centre stays in, the same for every stage.
    float limitUp = 10.5f;
    float limitDown = 7;
    float limitLeft = 3.5f;
    float limitRight = 12.5f;
    State curState = State::Normal;
    engine::Ref<Tweener::TweenPosition> shaking;

    // After the train exists: jumps onto the head, then glides into the box.
    void Init();
    // Glides to pos and stays there for the rest of the stage.
    void SetPos(engine::Vector3 pos);
    void Shakeing();
    void UpDownShakeing();
    // Restarts the glide from where the camera is toward the head, kept inside the box.
    void SetCameraPos();
    // A point of the box moved so that the view stays on the stage's ground.
    engine::Vector2 FrameStage(engine::Vector2 centre) const;
    void MovingCamera();

    static void Describe(engine::TypeBuilder<CameraManager>& t);

protected:
    void Update() override;

private:
    void SetEdge();
    void StartShake(engine::Vector3 offset);
    // The head's tile centre.
    static engine::Vector2 HeadCenter();

    bool initialized_ = false;
};
