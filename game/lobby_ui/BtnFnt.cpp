/*
 * Shows one stored furniture and hands a press on it to the lobby. Init and RefreshInfo both set
 * the record first and then draw it through Show, which looks up the name by furniture ID and the
 * picture by name and grade.
 */
#include "game/lobby_ui/BtnFnt.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnFnt, "BtnFnt")

void BtnFnt::Describe(engine::TypeBuilder<BtnFnt>&) {}

namespace {
constexpr int kGradeText = 1006;
}

void BtnFnt::Init(const FurnitureInfo& record) {
    engine::GameObject* self = gameObject();
    btn = self->GetComponent<engine::Button>();
    BtnInfo = HudParts::Get<engine::Button>(self, "BtnInfo");
    Icon = HudParts::Get<engine::Image>(self, "Icon");
    text = HudParts::Get<engine::Text>(self, "Text");
    fntInfo = record;
    engine::Ref<BtnFnt> me(this);
    if (btn) {
        // Old listeners go first, so a second Init does not make one press act twice.
        btn->onClick().RemoveAllListeners();
        btn->onClick().AddListener([me] {
            if (me) me->BtnPush();
        });
    }
    if (BtnInfo) {
        BtnInfo->onClick().RemoveAllListeners();
        BtnInfo->onClick().AddListener([me] {
            if (me) me->infoBtnPush();
        });
    }
    Show();
}

void BtnFnt::RefreshInfo() {
    // Matches by instance, since two pieces can share a furniture ID. If no record matches, the
    // old copy stays and is drawn again.
    for (const FurnitureInfo& f : UserInfoManager::Instance()->invenFntInfos())
        if (f.instID == fntInfo.instID) fntInfo = f;
    Show();
}

void BtnFnt::Show() {
    GameData* data = GameData::Instance();
    const DataFurnitureRow* row = data->dataFurniture.FindID(fntInfo.id);
    // An unknown ID leaves the picture and text as they were.
    if (!row) {
        engine::Log::Error("Can't Find Furniture " + std::to_string(fntInfo.id));
        return;
    }
    // The sprite name is the row's name with the grade behind it: a row "Sofa" at grade 2 asks for
    // "Sofa2".
    if (Icon && data->iconFnt)
        if (auto* sprite = data->iconFnt->GetSprite(row->Name() + std::to_string(fntInfo.grade)))
            Icon->SetSprite(sprite);
    if (text) text->SetText(data->GetNationLanguage(kGradeText) + std::to_string(fntInfo.grade));
}

void BtnFnt::BtnPush() {
    AudioManager::Instance()->PlayOneShot("button", Channel::Sound);
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->PushBtnFnt(fntInfo, false);
}

void BtnFnt::infoBtnPush() {
    engine::Log::Info("infoBtn");
}
