#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIPosition.h"

namespace engine {
class Button;
class Image;
class RectTransform;
}  // namespace engine
class PanNewShop;

// The panel shop: one panel per shop part, stacked in a scroll view, each showing its part's
// current list. Lists rotate every two days; the window checks on every opening, so a game left
// running across the change shows the new lists too.
class WinNewShop : public engine::Behaviour {
public:
    engine::Ref<PanNewShop> panNewShop;
    std::vector<engine::Ref<PanNewShop>> listPan;
    engine::Ref<engine::RectTransform> content;
    float coordFloat = 0;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<Tweener::TweenUIPosition> twPosUI;
    engine::Ref<engine::Button> resetBtn;
    engine::Ref<engine::Image> shade;

    // close runs each time the open window closes.
    void Init(std::function<void()> close = {});
    void SetUIlevel(int level);
    void OpenUILevel(int level, bool isNew);
    void CreatePanel(int prodAddress);
    void MakeNewShopBtn(int prodAddress, int typeNo);
    // 3 + count for 2 to 6 products, else 1.
    static int GetPanelType(int itemCount);
    void OpenWindow();
    void CloseWindow();
    bool isOpen() const { return _isOpen; }
    // The panel of a shop part, or null.
    PanNewShop* PanelOf(int part) const;

    static void Describe(engine::TypeBuilder<WinNewShop>& t);

private:
    void BuildPanels();
    // Rotates the parts whose time has come and rebuilds the panels when any list changed.
    void Refresh();

    bool _isOpen = false;
    std::function<void()> close_;
};
