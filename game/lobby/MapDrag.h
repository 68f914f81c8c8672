#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"

// The lobby camera rig: follows the finger vertically, keeps a flick's momentum, springs back when
// released past its limits, flies to notice targets, and turns short touches into taps on the map.
class MapDrag : public engine::Behaviour {
public:
    enum class State { MovePhase = 0, ControllPhase = 1 };

    float leftX = 0;
    float rightX = 5;
    float upperY = -3;
    float downY = -43;
    engine::Vector3 StartPos;
    engine::Vector3 MovePos;
    engine::Vector3 tapStart;
    engine::Vector3 tapEnd;
    float tapingTime = 0;
    float forcingValue = 0;
    float distanceValue = 0;
    engine::Vector3 edgeStartPos;
    engine::Vector3 edgeEndPos;
    engine::Vector3 directionVec;
    bool isOver = false;
    State curState = State::MovePhase;
    int pointerID = 0;
    bool isthatStartField = false;
    engine::Vector3 targetPos;
    engine::Vector3 originPos;

    void Init();
    void DoUpdate();
    void SetTarget(engine::Vector3 pos);
    // False once the flight has ended.
    bool MovingTarget();

    engine::Vector3 GetEdgeVector(engine::Vector3 v) const;
    float GetLimitPosX(float x) const;
    float GetLimitPosY(float y) const;
    bool CheckLimitOver(float measure, bool isX) const;

    static void Describe(engine::TypeBuilder<MapDrag>& t);

private:
    void TouchHandling();
    void Tap(engine::Vector3 worldPoint);
    void MoveToLimit();
    void MoveNormal();
    engine::Vector3 PointerWorld() const;
};
