/*
 * Checks how ShopInfo sorts two tables into groups. Products go to tabs by publish type and are
 * ordered by their order column, while shop lists go to parts by product type and stay in table
 * order. The look-up tests then address a list by part number and saved index, and check how an
 * index outside the part's range is brought back into it.
 */
#include <optional>
#include <vector>

#include "repository_fixture.h"

namespace {

// Reduces rows to their IDs in the order given, so one comparison covers both membership and
// order. It takes any range whose elements have an _ID.
std::vector<int> Ids(const auto& rows) {
    std::vector<int> ids;
    for (const auto& r : rows) ids.push_back(r._ID);
    return ids;
}

class ShopInfoTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // The orders within types 2 and 4 differ from the row order, so a tab left in table order
        // would fail. Row 9 has a type that belongs to none of the four tabs checked.
        Fill(data->dataShopProduct, R"({"list":[
            {"_ID":1,"_PublishType":2,"_Order":3},{"_ID":2,"_PublishType":2,"_Order":1},
            {"_ID":3,"_PublishType":2,"_Order":0},{"_ID":4,"_PublishType":2,"_Order":2},
            {"_ID":5,"_PublishType":1,"_Order":1},{"_ID":6,"_PublishType":3,"_Order":9},
            {"_ID":7,"_PublishType":4,"_Order":2},{"_ID":8,"_PublishType":4,"_Order":1},
            {"_ID":9,"_PublishType":5,"_Order":1}]})");
        // Row 33 stands apart from 31 and 32 to show that grouping keeps table order across other
        // types. Row 71 has a type outside the six parts.
        Fill(data->dataShopList, R"({"list":[
            {"_ID":31,"_ProductType":1,"_ProductNo1":12,"_ProductNo2":0,"_ProductNo3":7},
            {"_ID":32,"_ProductType":1,"_ProductNo1":1,"_ProductNo2":2,"_ProductNo3":3,"_ProductNo4":4,
             "_ProductNo5":5,"_ProductNo6":6},
            {"_ID":41,"_ProductType":4},{"_ID":33,"_ProductType":1},{"_ID":61,"_ProductType":6},
            {"_ID":51,"_ProductType":5},{"_ID":21,"_ProductType":2},{"_ID":11,"_ProductType":3},
            {"_ID":71,"_ProductType":7}]})");
    }
};

TEST_F(ShopInfoTest, TabsHoldVisibleProductsByOrderAndPartsKeepTableOrder) {
    const ShopInfo shop(*data);
    EXPECT_EQ(Ids(shop.catnipProds), (std::vector<int>{2, 4, 1}));  // 3 has Order 0
    EXPECT_EQ(Ids(shop.catJellyProds), std::vector<int>{5});
    EXPECT_EQ(Ids(shop.bellProds), std::vector<int>{6});
    EXPECT_EQ(Ids(shop.ItemProds), (std::vector<int>{8, 7}));

    EXPECT_EQ(Ids(shop.bellProd), (std::vector<int>{31, 32, 33}));
    EXPECT_EQ(Ids(shop.catnipProd), std::vector<int>{21});
    EXPECT_EQ(Ids(shop.catjellyProd), std::vector<int>{11});
    EXPECT_EQ(Ids(shop.itemProd), std::vector<int>{41});
    EXPECT_EQ(Ids(shop.furnitureProd), std::vector<int>{51});
    EXPECT_EQ(Ids(shop.speacialProd), std::vector<int>{61});
}

TEST_F(ShopInfoTest, ListLookUps) {
    const ShopInfo shop(*data);
    EXPECT_EQ(shop.GetShopListID(0, 1), 32);
    EXPECT_EQ(shop.GetShopListID(5, 0), 61);
    // A saved index past a part's lists goes round them, so the part still shows a list.
    EXPECT_EQ(shop.GetShopListID(0, 3), 31);
    // The bell part has three lists, so index 5 becomes 5 - 3 = 2, the list 33.
    EXPECT_EQ(shop.GetShopListID(0, 5), 33);
    // A negative index counts back from the end. In C++ -1 % 3 is -1, so a plain remainder would
    // not be a valid position.
    EXPECT_EQ(shop.GetShopListID(0, -1), 33);
    EXPECT_EQ(shop.GetShopListID(6, 0), 0);

    EXPECT_EQ(shop.GetArrShopList(31), std::vector<int>{12});  // 7 after the 0 is not listed
    EXPECT_EQ(shop.GetArrShopList(32), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // Row 41 has no product columns, which reads as an empty list.
    EXPECT_TRUE(shop.GetArrShopList(41).empty());

    // A refresh moves a part one list on and wraps after its last.
    struct Case {
        int part, value;
        // No value is expected for a part number outside 0 to 5.
        std::optional<int> expected;
    } cases[] = {
        {0, 0, 1},
        {0, 1, 2},
        {0, 2, 0},  // three bell lists
        {0, 4, 2},  // the saved index first goes round
        {1, 1, 0},
        {1, 6, 0},  // one catnip list
        {6, 1, std::nullopt},
        {-1, 1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shop.GetArrAddressValue(c.part, c.value), c.expected) << c.part << "," << c.value;

    // The table is cleared before the second ShopInfo is built, so that one starts without lists.
    // A part with no lists needs its own case, since a remainder by zero is undefined.
    data->dataShopList.Clear();
    const ShopInfo empty(*data);
    EXPECT_EQ(empty.GetArrAddressValue(0, 1), 1);  // no bell list at all: the index stays
    EXPECT_EQ(empty.GetShopListID(0, 1), 0);
}

}  // namespace
