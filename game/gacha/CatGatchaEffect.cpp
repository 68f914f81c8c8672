/*
 * Readies and plays the moment a drawn cat appears. Awake ties named animation events to the
 * methods here, Init gathers the tweens and particle systems, and SetScale loads one cat's picture
 * and sets its target size. Play only starts what those two prepared, so both have to run before
 * the animation reaches its event.
 */
#include "game/gacha/CatGatchaEffect.h"

#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/foundation/AudioManager.h"

REGISTER_COMPONENT(CatGatchaEffect, "CatGatchaEffect")

void CatGatchaEffect::Describe(engine::TypeBuilder<CatGatchaEffect>& t) {
    t.Field("twScaleCat", &CatGatchaEffect::twScaleCat);
    t.Field("catSprite", &CatGatchaEffect::catSprite);
}

void CatGatchaEffect::Awake() {
    RegisterAnimationEvent("Play", [this] { Play(); });
    RegisterAnimationEvent("SoundBoxThump", [this] { SoundBoxThump(); });
    RegisterAnimationEvent("SoundBoxLittleThump", [this] { SoundBoxLittleThump(); });
    RegisterAnimationEvent("SoundCatMeow", [this] { SoundCatMeow(); });
    RegisterAnimationEvent("SoundHappy", [this] { SoundHappy(); });
}

// The lists are emptied first, so a second call doesn't add the same parts twice. If the child is
// missing they stay empty, and Play then has only the cat's own tween to start.
void CatGatchaEffect::Init() {
    tweens.clear();
    star.clear();
    engine::GameObject* root = gameObject()->Find("CatGatchaEffect");
    if (!root) {
        engine::Log::Error("Can't Find CatGatchaEffect");
        return;
    }
    for (Tweener::Tween* t : root->GetComponentsInChildren<Tweener::Tween>(true)) tweens.emplace_back(t);
    for (engine::ParticleSystem* p : root->GetComponentsInChildren<engine::ParticleSystem>(true))
        star.emplace_back(p);
    for (auto& t : tweens)
        if (t) t->gameObject()->SetActive(false);
}

// Only 1 to 3 have hand-set sizes; another value is multiplied by 0.1, so 10 gives 1.0 and 0 gives
// 0.
float CatGatchaEffect::CatScale(int likeActValue) {
    switch (likeActValue) {
        case 1:
            return 0.6f;
        case 2:
            return 0.8f;
        case 3:
            return 1.2f;
        default:
            return static_cast<float>(likeActValue) * 0.1f;
    }
}

// A cat without a row returns before anything is changed, so the picture, size and preparedCat of
// the previous cat stay.
bool CatGatchaEffect::SetScale(int catID) {
    const DataCatRow* row = GameData::Instance()->dataCat.FindID(catID);
    if (!row) {
        engine::Log::Error("Can't Find " + std::to_string(catID));
        return false;
    }
    char flavour[16];
    // Two digits with a leading zero: flavour 3 becomes "03" at the end of the path.
    std::snprintf(flavour, sizeof flavour, "%02d", row->LikeFlavorID1());
    const std::string path = StaticData::Path_IconCatGatcha + flavour;
    if (catSprite)
        if (engine::Sprite* sprite = engine::Resources::Load<engine::Sprite>(path))
            catSprite->SetSprite(sprite);
    const float s = CatScale(row->LikeActValue());
    if (twScaleCat) twScaleCat->_toScale = {s, s, 0};
    preparedCat = catID;
    return true;
}

void CatGatchaEffect::Play() {
    revealed = true;
    if (twScaleCat) twScaleCat->Play();
    for (auto& p : star)
        if (p) p->Play();
    for (auto& t : tweens)
        if (t) {
            // Init left these objects inactive, so each is switched on before its tween starts.
            t->gameObject()->SetActive(true);
            t->Play();
        }
}

void CatGatchaEffect::SoundBoxThump() {
    AudioManager::Instance()->PlayOneShot("BoxThump", Channel::Sound);
}

void CatGatchaEffect::SoundBoxLittleThump() {
    AudioManager::Instance()->PlayOneShot("BoxThump1", Channel::Sound);
}

void CatGatchaEffect::SoundCatMeow() {
    AudioManager::Instance()->PlayOneShot("Meow1", Channel::Sound);
}

void CatGatchaEffect::SoundHappy() {
    AudioManager::Instance()->PlayOneShot("MusicHappy", Channel::Sound);
}
