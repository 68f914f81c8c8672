#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"

// The curtain of trips to and from the gacha: a road slides over the screen and a cat car drives
// onto it. "Road" and its child "Car" each carry a position tween, authored from open to closed.
class FadeCar : public engine::Behaviour {
public:
    // The scene's curtain: the registered one, else one placed in the scene, else a new one from
    // the template on top of the scene's canvas. Never null.
    static FadeCar* Instance();

    // Snaps open (true) or closed (false) without animating.
    void Init(bool isOpen);
    // The road slides away and the car drives from the centre down off the screen.
    void OpenFade();
    void CloseFade();

    Tweener::TweenUIPosition* twRoad() const { return _twRoad.get(); }
    Tweener::TweenUIPosition* twCar() const { return _twCar.get(); }

protected:
    void Awake() override;

private:
    static engine::Ref<FadeCar>& _instance();
    void Bind();

    engine::Ref<Tweener::TweenUIPosition> _twRoad;
    engine::Ref<Tweener::TweenUIPosition> _twCar;
};
