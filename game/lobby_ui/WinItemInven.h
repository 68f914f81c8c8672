#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/ItemInfo.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class BtnItem;
class Item;

// The player's items. Pressing one stages it: a preview of the item stands in the house under the
// drop button (at the centre of the lobby's view) until the drop button places it or the window
// closes. Placing spends one item in one save and sets the item's smell off.
class WinItemInven : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> grid;
    engine::Ref<engine::Button> itemRect;
    std::vector<engine::Ref<BtnItem>> btns;
    engine::Ref<Item> stagingItem;
    std::vector<engine::Ref<Item>> stagingItems;
    engine::Vector3 vec;

    void Init(std::function<void()> close);
    void AddBtns(const ItemInfo& info);
    void AddItem(int id, int count);
    void StageingItem(int id);
    void ChooseItem();
    void OpenWindow();
    void CloseWindow();
    bool isOpen() const;
    BtnItem* ButtonOf(int id) const;

    static void Describe(engine::TypeBuilder<WinItemInven>& t);

protected:
    void Update() override;

private:
    void FollowDropButton();

    std::function<void()> close_;
};
