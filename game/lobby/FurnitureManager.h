#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/profile/FurnitureInfo.h"

class Furniture;

// Builds the house's slot objects (placed furniture and blanks) from the lobby layout, finds them,
// shows another furniture as a preview in a selected slot, turns the preview into the slot's
// furniture when the player confirms or pays, and swaps a furniture back to a blank when it goes
// into the inventory.
class FurnitureManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<Furniture>> furnitures;
    // Made on first use and kept, hidden while unused.
    std::vector<engine::Ref<Furniture>> previewFnts;
    FurnitureInfo selectedFntInfo;
    engine::Ref<Furniture> selectedFnt;

    int selectedFntMapNum() const;
    int selectedFntSectorNum() const;
    int selectedFntInfoID() const { return selectedFntInfo.id; }

    void Init();
    Furniture* SearchFntByType(int Type) const;
    Furniture* SearchFntByID(int id) const;
    Furniture* SearchFntByInstID(int instid) const;
    void SwitchToBlankFnt(Furniture& furniture);
    void CallPreviewFnt(Furniture& SelectFnt, const FurnitureInfo& SelectInfo);
    void OffPreview();
    // The instance ID now in the selected slot; 0 when nothing was placed.
    int ConfirmPreviewFnt(int instIDByShop);
    void RangeFurnitureCat();
    void SetFntUiMode(bool isOn);
    bool isPreviewFnt(const Furniture& fnt) const;

    static void Describe(engine::TypeBuilder<FurnitureManager>& t);

private:
    Furniture* Make(const std::string& resource, const FurnitureInfo& record, engine::Vector2 at,
                    bool isFirstSeting);
};
