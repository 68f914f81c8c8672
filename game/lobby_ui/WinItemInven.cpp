/*
 * Runs the item inventory from button to placed item. Init builds a button for each owned item;
 * StageingItem shows a preview, which Update keeps under the drop button every frame; ChooseItem
 * then spends one item, places a copy of the preview and closes the window. Previews are kept in
 * stagingItems and reused, while stagingItem points at the one now shown, or at nothing. The last
 * computed world position is shared through vec.
 */
#include "game/lobby_ui/WinItemInven.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby/Item.h"
#include "game/lobby_ui/BtnItem.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"

REGISTER_COMPONENT(WinItemInven, "WinItemInven");

void WinItemInven::Describe(engine::TypeBuilder<WinItemInven>&) {}

void WinItemInven::Init(std::function<void()> close) {
    close_ = std::move(close);
    engine::GameObject* self = gameObject();
    Bg = self->GetComponent<engine::Image>();
    window = HudParts::Find(self, "Window");
    grid = HudParts::Find(self, "Grid");
    itemRect = HudParts::Get<engine::Button>(self, "BtnDrop");
    if (auto* closeBtn = HudParts::Get<engine::Button>(self, "BtnClose")) {
        // Old listeners go first, so running Init again leaves one listener and a press closes the
        // window once.
        closeBtn->onClick().RemoveAllListeners();
        engine::Ref<WinItemInven> me(this);
        closeBtn->onClick().AddListener([me] {
            if (me) me->CloseWindow();
        });
    }
    // Entries with a count of zero get no button. When buttons already exist, a second Init keeps
    // them and does not read the profile again.
    if (btns.empty())
        for (const ItemInfo& info : UserInfoManager::Instance()->invenItemInfos())
            if (info.count > 0) AddBtns(info);
    stagingItem = nullptr;
    if (itemRect) {
        itemRect->onClick().RemoveAllListeners();
        engine::Ref<WinItemInven> me(this);
        itemRect->onClick().AddListener([me] {
            if (me) me->ChooseItem();
        });
        // The drop button stays hidden until StageingItem has something to drop.
        itemRect->gameObject()->SetActive(false);
    }
    if (Bg) Bg->SetEnabled(false);
    if (window) window->SetActive(false);
}

void WinItemInven::AddBtns(const ItemInfo& info) {
    const auto* prefab = engine::Resources::Load<engine::Prefab>(StaticData::Path_BtnItem);
    if (!prefab || !grid) {
        engine::Log::Error("Can't Find " + StaticData::Path_BtnItem);
        return;
    }
    engine::GameObject* obj = engine::Instantiate(prefab, grid.get());
    if (auto* btn = obj ? obj->GetComponent<BtnItem>() : nullptr) {
        btn->Init(info);
        btns.emplace_back(btn);
    }
}

BtnItem* WinItemInven::ButtonOf(int id) const {
    for (const auto& b : btns)
        if (b && b->Id() == id) return b.get();
    return nullptr;
}

// An item that already has a button only has its count raised, so there is one button per ID. A
// new ID, or one whose button was removed when it ran out, gets a fresh button.
void WinItemInven::AddItem(int id, int count) {
    if (BtnItem* btn = ButtonOf(id))
        btn->AddItem(count);
    else
        AddBtns(ItemInfo(id, count));
}

// Shows the preview for this ID and hides the others, creating it only the first time. Staging 3,
// then 5, then 3 again makes two objects: the third call finds the first preview in stagingItems
// and reactivates it. If the row, prefab or Item component is missing, nothing is staged and the
// earlier previews are already hidden.
void WinItemInven::StageingItem(int id) {
    stagingItem = nullptr;
    for (const auto& item : stagingItems) {
        if (!item) continue;
        const bool mine = item->id() == id;
        item->gameObject()->SetActive(mine);
        if (mine) stagingItem = item;
    }
    if (!stagingItem) {
        const DataItemRow* row = GameData::Instance()->dataItem.FindID(id);
        // The prefab path is built from the row's name, so an unknown ID must stop at null here
        // before the row is used.
        const auto* prefab =
            row ? engine::Resources::Load<engine::Prefab>(StaticData::Path_ItemResource + row->Name())
                : nullptr;
        engine::GameObject* obj = prefab ? engine::Instantiate(prefab) : nullptr;
        Item* item = obj ? obj->GetComponent<Item>() : nullptr;
        if (!item) {
            engine::Log::Error("Can't Find item " + std::to_string(id));
            return;
        }
        item->Init(id);
        stagingItem = item;
        stagingItems.emplace_back(item);
    }
    if (itemRect) itemRect->gameObject()->SetActive(true);
    FollowDropButton();
}

// Repeated each frame because the camera or the button's place on screen can change while an item
// is staged.
void WinItemInven::Update() {
    if (stagingItem) FollowDropButton();
}

// Converts the centre of the marker's rectangle to a screen point and then to a world point.
// Without a "Point" child the drop button's own rectangle is used. If the rectangle, the camera or
// the conversion is missing, it returns early, and both vec and the preview keep their last
// position.
void WinItemInven::FollowDropButton() {
    if (!stagingItem || !itemRect) return;
    // The button's "Point" marks where the item goes, so the button never hides the item.
    engine::GameObject* point = HudParts::Find(itemRect->gameObject(), "Point");
    auto* rect = dynamic_cast<engine::RectTransform*>(point ? point->transform() : itemRect->transform());
    engine::Vector2 screen;
    const engine::Camera* camera = engine::Camera::main();
    if (!rect || !camera || !rect->LocalToScreenPoint(rect->rect().center(), screen)) return;
    vec = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // The item belongs on the z = 0 plane, whatever depth the camera conversion gives.
    vec.z = 0;
    stagingItem->transform()->SetPosition(vec);
}

void WinItemInven::ChooseItem() {
    // Nothing staged (a stray press): nothing is spent or placed.
    if (!stagingItem) return;
    const int id = stagingItem->id();
    // Brings vec up to date before it is used below, so the item lands where the button is at the
    // moment of the press.
    FollowDropButton();
    // A false result from UseItem means the button has no further use. Its ref leaves btns before
    // the object is destroyed, so the list keeps no entry for it and OpenWindow can tell an empty
    // inventory by btns.empty().
    if (BtnItem* btn = ButtonOf(id); btn && !btn->UseItem()) {
        btns.erase(std::remove_if(btns.begin(), btns.end(), [btn](const auto& b) { return b.get() == btn; }),
                   btns.end());
        engine::Destroy(btn->gameObject());
    }
    // The placed item is a copy; the preview itself stays in stagingItems for the next staging.
    // CloseWindow below hides only previews, so the copy remains in the house.
    engine::GameObject* copy = engine::Instantiate(stagingItem->gameObject());
    if (Item* item = copy ? copy->GetComponent<Item>() : nullptr) {
        copy->SetActive(true);
        item->transform()->SetPosition(vec);
        // The copy is given its position and ID before UseItem sets it off.
        item->Init(id);
        item->UseItem();
        const auto* col = item->col.get();
        char line[160];
        // snprintf is bounded by the buffer size, so a longer line would be cut off rather than
        // overrun it.
        std::snprintf(line, sizeof line,
                      "Item %d placed at (%.2f, %.2f): flavour %d at strength %d for %.0f s, radius %.2f, "
                      "calls every lobby cat it reaches",
                      id, vec.x, vec.y, Item::kFlavor, Item::kStrength, Item::kLifeSeconds,
                      col ? col->radius() : 0.0f);
        engine::Log::Info(line);
    }
    CloseWindow();
}

void WinItemInven::OpenWindow() {
    if (Bg) Bg->SetEnabled(true);
    if (window) window->SetActive(true);
    // An empty inventory says where items come from instead of showing a blank panel.
    if (engine::GameObject* empty = HudParts::Find(gameObject(), "Empty")) empty->SetActive(btns.empty());
}

void WinItemInven::CloseWindow() {
    // Read before anything is hidden. A staged item counts as open too, so the close callback also
    // runs when the panel is already hidden but a preview still stands. A second call finds
    // neither and does not run it again.
    const bool wasOpen = isOpen() || stagingItem;
    if (itemRect) itemRect->gameObject()->SetActive(false);
    if (Bg) Bg->SetEnabled(false);
    if (window) window->SetActive(false);
    stagingItem = nullptr;
    for (const auto& item : stagingItems)
        if (item) item->gameObject()->SetActive(false);
    if (wasOpen && close_) close_();
}

bool WinItemInven::isOpen() const {
    return window && window->activeSelf();
}
