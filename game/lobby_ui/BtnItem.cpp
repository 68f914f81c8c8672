/*
 * Shows one kind of item with its count and stages it for placing on a press. The count here is a
 * copy of the profile's: Init takes it from the record, AddItem changes the copy alone, and
 * UseItem lowers both.
 */
#include "game/lobby_ui/BtnItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/lobby/LobbyManager.h"
#include "game/profile/ProfileEdit.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(BtnItem, "BtnItem");

void BtnItem::Describe(engine::TypeBuilder<BtnItem>&) {}

namespace {
// Item pictures share the lobby item atlas, so the icon is the very sprite placed in the house.
const std::string kItemAtlas = "Atlas/Lobby/Items#";
}  // namespace

engine::Sprite* BtnItem::IconOf(int itemID) {
    const DataItemRow* row = GameData::Instance()->dataItem.FindID(itemID);
    if (!row) return nullptr;
    // A row with the icon name "Lamp" loads "Atlas/Lobby/Items#Lamp".
    return engine::Resources::TryLoad<engine::Sprite>(kItemAtlas + row->IconName());
}

void BtnItem::Init(const ItemInfo& info) {
    engine::GameObject* self = gameObject();
    _id = info.id;
    _count = info.count;
    btnitem = self->GetComponent<engine::Button>();
    iconitem = HudParts::Get<engine::Image>(self, "icon");
    cntText = HudParts::Get<engine::Text>(self, "cnt");
    if (iconitem)
        if (auto* sprite = IconOf(_id)) iconitem->SetSprite(sprite);
    ShowCount();
    if (btnitem) {
        btnitem->onClick().RemoveAllListeners();
        engine::Ref<BtnItem> me(this);
        btnitem->onClick().AddListener([me] {
            if (me) me->PushBtn();
        });
    }
}

void BtnItem::PushBtn() {
    if (LobbyManager* lobby = LobbyManager::Of(*gameObject())) lobby->MakePreviewItem(_id);
}

// Does not touch the profile, so the caller has to add the item there itself.
void BtnItem::AddItem(int addnum) {
    _count += addnum;
    ShowCount();
}

bool BtnItem::UseItem() {
    UserInfoManager* profile = UserInfoManager::Instance();
    {
        // The edit lives only in this block, so it ends after the save and before the shown count
        // changes.
        ProfileEdit edit(profile);
        profile->SpendItem(_id);
        profile->SaveUserInfo();
    }
    --_count;
    // Going from 2 to 1 redraws and returns true. Going from 1 to 0 returns false with the text
    // still at 1, so the caller has to deal with the used-up button.
    if (_count < 1) return false;
    ShowCount();
    return true;
}

void BtnItem::ShowCount() {
    if (cntText) cntText->SetText(std::to_string(_count));
}
