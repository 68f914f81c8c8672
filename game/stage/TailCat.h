#pragma once
#include "game/stage/Cat.h"

// A follower of the train: reacts with an exclamation mark to the deaths it can see coming.
class TailCat : public Cat {
public:
    void Init(int id, engine::Vector2 startCoord, Direction firstDir, int catLineNo,
              const engine::AnimationCurve& animationCurve) override;
    void SetAniFalling() override;
    void SetAniHitHigh() override;
    void SetAniShocking() override;
};
