#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/ItemInfo.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

// One kind of item the player holds: its picture and count. A press stages the item for placing.
class BtnItem : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnitem;
    engine::Ref<engine::Image> iconitem;
    engine::Ref<engine::Text> cntText;

    int Id() const { return _id; }
    int count() const { return _count; }

    void Init(const ItemInfo& info);
    void PushBtn();
    void AddItem(int addnum);
    // Spends one from the profile and saves; false once none is left.
    bool UseItem();

    // The icon of a DataItem row, or null.
    static engine::Sprite* IconOf(int itemID);

    static void Describe(engine::TypeBuilder<BtnItem>& t);

private:
    void ShowCount();

    int _id = 0;
    int _count = 0;
};
