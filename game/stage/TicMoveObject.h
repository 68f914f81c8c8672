#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "game/stage/TicObject.h"

namespace Tweener {
class TweenPosition;
}

// A map object that walks along its path, one leg per action; a repeating one runs back and forth
// between the ends. Tics that fall during a leg are not counted.
class TicMoveObject : public TicObject {
public:
    int ID = 0;  // what reactive objects check
    std::vector<engine::Vector3> locationArr;
    int curPosNo = 0;
    engine::Ref<Tweener::TweenPosition> twPos;
    bool isMoving = false;

    void Init() override;
    void CheckTic(int tick) override;

    void SetNextPos();
    void SetDirPos(bool positive);
    void Moveing();

    static void Describe(engine::TypeBuilder<TicMoveObject>& t);

private:
    void Move();
};
