/*
 * Sorts the shop tables into per-tab and per-part lists once, then answers lookups on them.
 * Products go by PublishType into four currency tabs ordered by Order; list rows go by ProductType
 * into six parts. For a rotating part, GetArrAddressValue gives the next index, GetShopListID
 * turns an index into a row ID, and GetArrShopList turns that ID into product numbers. The lists
 * are copies, but GetArrShopList reads the table itself, so the GameData must outlive this object.
 */
#include "game/GameData/ShopInfo.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"
#include "game/GameData/GameData.h"

ShopInfo::ShopInfo(const GameData& data) : shopList_(&data.dataShopList) {
    for (const DataShopProductRow& row : data.dataShopProduct.list) {
        if (row.Order() == 0) continue;  // hidden
        // This numbering differs from the parts': 1 is cat jelly here, while part 0 is bell.
        switch (row.PublishType()) {
            case 1:
                catJellyProds.push_back(row);
                break;
            case 2:
                catnipProds.push_back(row);
                break;
            case 3:
                bellProds.push_back(row);
                break;
            case 4:
                ItemProds.push_back(row);
                break;
            default:
                break;
        }
    }
    const auto byOrder = [](const DataShopProductRow& a, const DataShopProductRow& b) {
        return Compare(a, b) < 0;
    };
    // The stable sort keeps products with equal Order in table order.
    for (auto* tab : {&catJellyProds, &catnipProds, &bellProds, &ItemProds})
        std::stable_sort(tab->begin(), tab->end(), byOrder);

    std::vector<DataShopListRow>* parts[] = {&bellProd, &catnipProd,    &catjellyProd,
                                             &itemProd, &furnitureProd, &speacialProd};
    // ProductType starts at 1 and parts at 0, so type 3 goes to part 2, cat jelly. Rows outside 1
    // to 6 are left out.
    for (const DataShopListRow& row : data.dataShopList.list)
        if (row.ProductType() >= 1 && row.ProductType() <= 6) parts[row.ProductType() - 1]->push_back(row);
}

int ShopInfo::Compare(const DataShopProductRow& a, const DataShopProductRow& b) {
    return a.Order() < b.Order() ? -1 : a.Order() > b.Order() ? 1 : 0;
}

int ShopInfo::Wrap(int index, int count) {
    // In C++ the remainder of a negative number is not positive: -1 % 4 is -1, then adding 4 gives
    // 3, the last index. A count of 0 would divide by zero, so callers handle empty parts first.
    return ((index % count) + count) % count;
}

const std::vector<DataShopListRow>* ShopInfo::Part(int part) const {
    switch (part) {
        case 0:
            return &bellProd;
        case 1:
            return &catnipProd;
        case 2:
            return &catjellyProd;
        case 3:
            return &itemProd;
        case 4:
            return &furnitureProd;
        case 5:
            return &speacialProd;
        default:
            return nullptr;
    }
}

std::optional<int> ShopInfo::GetArrAddressValue(int address, int addressValue) const {
    const auto* part = Part(address);
    if (!part) return std::nullopt;
    if (part->empty()) return addressValue;
    const int count = static_cast<int>(part->size());
    // With three lists, 2 leads back to 0, and a saved 7 wraps to 1 and moves on to 2.
    return (Wrap(addressValue, count) + 1) % count;
}

int ShopInfo::GetShopListID(int addressValue, int addressID) const {
    const auto* part = Part(addressValue);
    if (!part || part->empty()) return 0;
    return (*part)[static_cast<size_t>(Wrap(addressID, static_cast<int>(part->size())))]._ID;
}

std::vector<int> ShopInfo::GetArrShopList(int intID) const {
    std::vector<int> out;
    const DataShopListRow* row = shopList_ ? shopList_->FindID(intID) : nullptr;
    if (!row) {
        engine::Log::Error("Can't Find shop list " + std::to_string(intID));
        return out;
    }
    for (int product : {row->ProductNo1(), row->ProductNo2(), row->ProductNo3(), row->ProductNo4(),
                        row->ProductNo5(), row->ProductNo6()}) {
        // The first 0 ends the list, so a number in a later column would not be read.
        if (product == 0) break;
        out.push_back(product);
    }
    return out;
}
