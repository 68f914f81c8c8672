#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine

// One boost of the stage window (three more cats, more time, speed): a switch with its price.
// A boost whose price row is missing stays covered.
class StageToggle : public engine::Behaviour {
public:
    // The cost row that prices every boost.
    static constexpr int kPriceCostID = 7;

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> tglCover;
    engine::Ref<engine::GameObject> priceCheck;
    engine::Ref<engine::GameObject> priceCover;
    engine::Ref<engine::GameObject> newMark;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<engine::Text> costText;

    bool isOn() const;

    void Init(std::function<void(bool)> action, bool isCover, bool isNew);
    void CoverToggle(bool isCover);
    void ActiveToggle(bool isOn);

    static void Describe(engine::TypeBuilder<StageToggle>& t);

private:
    std::function<void(bool)> action_;
};
