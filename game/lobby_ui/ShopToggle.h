#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Toggle;
}
class ShopWindow;

// One tab of the currency shop: switching it on shows its page.
class ShopToggle : public engine::Behaviour {
public:
    engine::Ref<ShopWindow> shopWindow;
    engine::Ref<engine::Toggle> toggle;

    void Init();
    void Toggling(bool isOn);
    void ActiveToggle();

    static void Describe(engine::TypeBuilder<ShopToggle>& t);

private:
    int listener_ = -1;
};
