#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIAlpha.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/Tweener/TweenUIScale.h"

// The comic scene's curtain: cinema bars that close over the screen and part again, with a dark
// middle panel that fades out as they part. Its tweens are authored references of the template:
//   twUpper, twDown             position tweens of the upper and lower bar (open -> closed)
//   twUpperScale, twDownScale   scale tweens of the bars' edges (scale 1 when closed)
//   twMiddleAlpha               alpha tween of the middle panel (shown -> hidden)
class FadeScenema : public engine::Behaviour {
public:
    // The scene's curtain: the registered one, else one placed in the scene, else a new one from
    // the template on top of the scene's canvas. Never null.
    static FadeScenema* Instance();

    // Snaps open (true) or closed (false) without animating.
    void Init(bool isOpen);
    // The bars part to +-350 while the middle panel fades; half a second later they are switched
    // off, whether or not their slides have finished.
    void OpenFade();
    void CloseFade();
    // Switches off the four bar objects.
    void GameObjOff();

    engine::Ref<Tweener::TweenUIPosition> twUpper;
    engine::Ref<Tweener::TweenUIPosition> twDown;
    engine::Ref<Tweener::TweenUIScale> twUpperScale;
    engine::Ref<Tweener::TweenUIScale> twDownScale;
    engine::Ref<Tweener::TweenUIAlpha> twMiddleAlpha;

    static void Describe(engine::TypeBuilder<FadeScenema>& t);

protected:
    void Awake() override;

private:
    static engine::Ref<FadeScenema>& _instance();
    void SetBarsActive(bool active);
};
