#pragma once
#include "game/lobby_ui/MenuSelectFurnitureButton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// A selection menu button that shows a price: the buy or upgrade cost, or "max" and a cover when
// there is nothing to pay for.
class MenuSelectFntBtnPrice : public MenuSelectFurnitureButton {
public:
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> cost;
    engine::Ref<engine::GameObject> cover;

    void Init(std::function<void()> action) override;
    using MenuSelectFurnitureButton::ShowBtn;
    void ShowBtn(int id);

    static void Describe(engine::TypeBuilder<MenuSelectFntBtnPrice>& t);
};
