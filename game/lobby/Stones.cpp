/*
 * Sets up a stone by showing either its archive or its normal object, depending on the type, and
 * by drawing its number with three digit sprites from the shared atlas.
 */
#include "game/lobby/Stones.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameData/GameData.h"

REGISTER_COMPONENT(Stones, "Stones")

void Stones::Describe(engine::TypeBuilder<Stones>& t) {
    t.Field("catPos", &Stones::catPos);
}

void Stones::Init(int no, int type) {
    id = no;
    if (engine::GameObject* number = gameObject()->Find("Number")) {
        auto found = number->GetComponentsInChildren<engine::SpriteRenderer>(true);
        // The renderers are taken in the order the search returns them, so the children of
        // "Number" must stand hundreds first. Slots without a renderer become null and are passed
        // over when the digits are drawn.
        for (size_t i = 0; i < spriteRenderers.size(); ++i)
            spriteRenderers[i] = i < found.size() ? found[i] : nullptr;
    }
    engine::GameObject* archive = gameObject()->Find("Archive");
    engine::GameObject* normal = gameObject()->Find("Normal");
    archiveStone = archive ? archive->GetComponent<engine::SpriteRenderer>() : nullptr;
    normalStone = normal ? normal->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (archive) archive->SetActive(type != 0);
    if (normal) normal->SetActive(type == 0);

    // Numbers from 0 to 999 split into single digits with leading zeros kept: 47 gives 0, 4 and 7.
    const int digits[3] = {no / 100, (no % 100) / 10, no % 10};
    const engine::SpriteAtlas* atlas = GameData::Instance()->numbers;
    for (size_t i = 0; i < 3; ++i)
        if (spriteRenderers[i] && atlas)
            spriteRenderers[i]->SetSprite(atlas->GetSprite(std::to_string(digits[i])));
}
