#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"

// The usual scene curtain: cat paws that close in from both sides. Its slides are the position
// tweens under "left" and "right", authored from open (from) to closed (to).
class FadeCatFoot : public engine::Behaviour {
public:
    // The scene's curtain: the registered one, else one placed in the scene, else a new one from
    // the template on top of the scene's canvas. Never null.
    static FadeCatFoot* Instance();

    // Snaps open (true) or closed (false) without animating.
    void Init(bool isOpen);
    void OpenFade();
    void CloseFade();

    const std::vector<engine::Ref<Tweener::TweenUIPosition>>& twLeft() const { return _twLeft; }
    const std::vector<engine::Ref<Tweener::TweenUIPosition>>& twRight() const { return _twRight; }

protected:
    void Awake() override;

private:
    static engine::Ref<FadeCatFoot>& _instance();
    void Gather();
    template <class F>
    void ForEachTween(F&& f);

    std::vector<engine::Ref<Tweener::TweenUIPosition>> _twLeft;
    std::vector<engine::Ref<Tweener::TweenUIPosition>> _twRight;
};
