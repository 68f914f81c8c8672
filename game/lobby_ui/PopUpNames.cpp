/*
 * Two plain switches map an enum value to a string literal, and a value without a case of its own
 * comes back as "Default", so the result is not null and needs no freeing.
 */
#include "game/lobby_ui/PopUpNames.h"

const char* PopUpNames::Of(CostType type) {
    switch (type) {
        case CostType::CatJelly:
            return "CatJelly";
        case CostType::Catnip:
            return "Catnip";
        case CostType::Bell:
            return "Bell";
        case CostType::Default:
            break;
    }
    return "Default";
}

// The three currencies spell the same as in the CostType overload, so a cost and a reward in one
// currency share a key.
const char* PopUpNames::Of(RewardType type) {
    switch (type) {
        case RewardType::CatJelly:
            return "CatJelly";
        case RewardType::Catnip:
            return "Catnip";
        case RewardType::Bell:
            return "Bell";
        case RewardType::FurnitureShow:
            return "FurnitureShow";
        case RewardType::ItemShow:
            return "ItemShow";
        case RewardType::ExpendArea:
            return "ExpendArea";
        case RewardType::CutComic:
            return "CutComic";
        case RewardType::RegisterCat:
            return "RegisterCat";
        case RewardType::Item:
            return "Item";
        case RewardType::UILevel:
            return "UILevel";
        case RewardType::Default:
            break;
    }
    return "Default";
}
