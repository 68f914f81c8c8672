#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/GameData/DataClass/DataShopProduct.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class BtnitemShop;

// The item shop: one button per item product, made once when the window is set up. The object
// stays live; its shade and window show only while it is open.
class WinItemShop : public engine::Behaviour {
public:
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> grid;
    std::vector<engine::Ref<BtnitemShop>> btns;

    void Init(std::function<void()> close);
    void AddBtns(const DataShopProductRow& row);
    void OpenWindow();
    void CloseWindow();
    bool isOpen() const;

    static void Describe(engine::TypeBuilder<WinItemShop>& t);

private:
    std::function<void()> close_;
};
