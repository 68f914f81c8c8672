#pragma once
#include <optional>
#include <vector>

#include "game/GameData/DataClass/DataShopList.h"
#include "game/GameData/DataClass/DataShopProduct.h"

class GameData;

// The shops' contents, built once at start: the products of each currency tab in display order,
// and the product lists of each rotating shop part. A part is numbered 0 bell, 1 catnip,
// 2 cat jelly, 3 item, 4 furniture, 5 special.
class ShopInfo {
public:
    std::vector<DataShopProductRow> catJellyProds;
    std::vector<DataShopProductRow> catnipProds;
    std::vector<DataShopProductRow> bellProds;
    std::vector<DataShopProductRow> ItemProds;

    std::vector<DataShopListRow> bellProd;
    std::vector<DataShopListRow> catnipProd;
    std::vector<DataShopListRow> catjellyProd;
    std::vector<DataShopListRow> itemProd;
    std::vector<DataShopListRow> furnitureProd;
    std::vector<DataShopListRow> speacialProd;

    ShopInfo() = default;
    explicit ShopInfo(const GameData& data);

    // <0, 0 or >0 as a's Order is below, equal to or above b's.
    static int Compare(const DataShopProductRow& a, const DataShopProductRow& b);
    // For a part (address) 0 to 5, the list index that follows addressValue when the part
    // refreshes: one on, back to the first after the last. A part without lists keeps
    // addressValue. Nothing for another part.
    std::optional<int> GetArrAddressValue(int address, int addressValue) const;
    // The ID of part addressValue's list at index addressID, the index taken round the part's
    // lists (a saved index can run past a part with few lists); 0 when the part has none.
    int GetShopListID(int addressValue, int addressID) const;
    // The product numbers of DataShopList row intID, up to the first 0.
    std::vector<int> GetArrShopList(int intID) const;

    // The lists of part 0 to 5; null for another part.
    const std::vector<DataShopListRow>* Part(int part) const;

private:
    // index taken round count (> 0), negative indexes included.
    static int Wrap(int index, int count);

    const DataShopList* shopList_ = nullptr;
};
