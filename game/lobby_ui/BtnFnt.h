#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/FurnitureInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// A stored furniture in the inventory: its picture at its grade. A press previews it in the
// selected empty slot, or opens its pop-up (sell, upgrade) without one.
class BtnFnt : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Button> BtnInfo;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> text;
    FurnitureInfo fntInfo;

    int instID() const { return fntInfo.instID; }

    void Init(const FurnitureInfo& record);
    // Reads the record again from the profile by its instance ID, so a grade raised there shows.
    void RefreshInfo();
    void BtnPush();
    void infoBtnPush();

    static void Describe(engine::TypeBuilder<BtnFnt>& t);

private:
    void Show();
};
