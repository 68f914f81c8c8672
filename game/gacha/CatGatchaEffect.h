#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/Tween.h"
#include "game/Tweener/TweenScale.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

// The reveal of the gacha box: the drawn cat's picture and size, and the shine and stars around it.
// It sits on the box's animator, whose opening animation calls Play and the box's sounds by event.
class CatGatchaEffect : public engine::Behaviour, public engine::AnimationEventReceiver {
public:
    std::vector<engine::Ref<Tweener::Tween>> tweens;
    std::vector<engine::Ref<engine::ParticleSystem>> star;
    engine::Ref<Tweener::TweenScale> twScaleCat;    // authored
    engine::Ref<engine::SpriteRenderer> catSprite;  // authored
    // The cat prepared by the last SetScale, 0 before any.
    int preparedCat = 0;
    // Play has run: the cat is out of the box.
    bool revealed = false;

    // Gathers the tweens and particle systems of the child "CatGatchaEffect" and hides the tweens.
    void Init();
    // Dresses the reveal for cat catID: its picture by its first liked flavour, its size by its
    // size class. False, with an error line, when the cat has no row.
    bool SetScale(int catID);
    void Play();

    void SoundBoxThump();
    void SoundBoxLittleThump();
    void SoundCatMeow();
    void SoundHappy();

    // The revealed size of a cat of size class likeActValue.
    static float CatScale(int likeActValue);

    static void Describe(engine::TypeBuilder<CatGatchaEffect>& t);

protected:
    void Awake() override;
};
