#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/stage_ui/StageShop.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
class ShopWindow;

// The currency shop, in the lobby and in a stage. The object stays live; its shade (the image on
// it) and the shop window show only while it is open.
class WinShop : public engine::Behaviour, public StageShop {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<engine::Image> BG;

    void Init() override;
    void OpenWindow(int TapNum) override;
    void CloseWindow();
    bool isOpen() const override;

    static void Describe(engine::TypeBuilder<WinShop>& t);

private:
    bool inited_ = false;
};
