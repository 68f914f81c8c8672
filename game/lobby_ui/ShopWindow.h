#pragma once
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
class ScrollRect;
class ToggleGroup;
}  // namespace engine
class BtnShop;
class ShopToggle;

// The currency shop's tabs and pages: one page per currency, filled with product buttons once.
class ShopWindow : public engine::Behaviour {
public:
    engine::Ref<engine::ToggleGroup> toggleGroup;
    engine::Ref<engine::GameObject> scrollviewGroup;
    std::vector<engine::Ref<ShopToggle>> toggles;
    std::vector<engine::Ref<engine::ScrollRect>> scrollRects;
    std::vector<engine::Ref<engine::GridLayoutGroup>> gridLayoutGroup;
    std::vector<engine::Ref<BtnShop>> buttons;

    void Init();
    void OpenScrollview(int n);
    void ChangeToggle(ShopToggle* tab);
    void SelectScrollView(std::optional<int> n);
    // The page shown, or none.
    std::optional<int> shownPage() const;

    static void Describe(engine::TypeBuilder<ShopWindow>& t);
};
