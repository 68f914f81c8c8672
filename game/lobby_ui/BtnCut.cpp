/*
 * Fills in one comic entry of the lobby and opens its scene on a press. Init finds the parts,
 * wires the button and puts the cover on; OpenCover takes it off, and BtnPush gives up early while
 * it is on. The chosen number travels to the comic scene through GameData.
 */
#include "game/lobby_ui/BtnCut.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnCut, "BtnCut")

namespace {
constexpr const char* kComicScene = "4Cut";
constexpr const char* kComicAtlas = "Atlas/UI/Comics";
// Comic n's title is text 1210 + 10 (n - 1); its pages follow it.
int TitleTextOf(int id) {
    // Comic 3 has its title at 1230, which leaves 1231 to 1239 before the title of comic 4.
    return 1200 + 10 * id;
}
}  // namespace

void BtnCut::Describe(engine::TypeBuilder<BtnCut>&) {}

void BtnCut::Init(int id) {
    engine::GameObject* self = gameObject();
    btn = self->GetComponent<engine::Button>();
    engine::GameObject* cover = self->Find("Cover");
    coverImg = cover ? cover->GetComponent<engine::Image>() : nullptr;
    if (!coverImg) engine::Log::Error("Can't Find Cover");
    cutID = id;
    if (btn) {
        btn->onClick().RemoveAllListeners();
        engine::Ref<BtnCut> me(this);
        btn->onClick().AddListener([me] {
            if (me) me->BtnPush();
        });
    }
    // Init locks the entry again, so OpenCover has to be called after it.
    if (coverImg) coverImg->gameObject()->SetActive(true);
    if (engine::GameObject* thumb = HudParts::Find(self, "Thumb"))
        if (auto* img = thumb->GetComponent<engine::Image>())
            if (auto* atlas = engine::Resources::Load<engine::SpriteAtlas>(kComicAtlas))
                if (auto* sprite = atlas->GetSprite("cover" + std::to_string(id))) img->SetSprite(sprite);
    if (engine::GameObject* title = HudParts::Find(self, "Title"))
        if (auto* text = title->GetComponent<engine::Text>())
            text->SetText(GameData::Instance()->GetNationLanguage(TitleTextOf(id)));
}

void BtnCut::OpenCover() {
    if (coverImg) coverImg->gameObject()->SetActive(false);
}

bool BtnCut::isCovered() const {
    // An entry without a cover image counts as unlocked.
    return coverImg && coverImg->gameObject()->activeSelf();
}

void BtnCut::BtnPush() {
    if (isCovered()) return;
    // One comic at a time: a press while one is loading or open does nothing.
    const bool loading = load_.valid() && !load_.isDone() && !load_.failed();
    // load_ knows only this entry's own load, so the scene lookup also catches a comic opened by
    // another entry. A failed load does not block the next press.
    if (loading || engine::SceneManager::GetSceneByName(kComicScene)) return;
    engine::Log::Info(std::to_string(cutID));
    GameData* data = GameData::Instance();
    // Written before the load starts, so the values are in place when the scene comes up.
    data->OpenCutNum = cutID;
    // Whatever the last reward chain said, a comic read from the lobby leads back to it.
    data->isLobbyScene = true;
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    load_ = engine::SceneManager::LoadSceneAsync(kComicScene, engine::LoadSceneMode::Additive);
}
