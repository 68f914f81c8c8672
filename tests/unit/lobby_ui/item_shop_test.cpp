// The item shop and the item inventory in the shipped "Lobby" scene, pressed as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/Item.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnItem.h"
#include "game/lobby_ui/BtnitemShop.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/lobby_ui/WinItemShop.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage_ui/HudParts.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

// Both tests boot a save written as a JSON literal, load the scene and then check three views that
// have to agree after each action: the item records in the save, the buttons in the inventory
// window and the live Item objects in the house. The helpers look everything up again on each
// call, so a result reflects the state after the latest press.
class ItemShopTest : public LobbySaveTest {
protected:
    // Passing true also finds a window whose object is inactive, which matters because the tests
    // fetch both windows before opening them.
    static WinItemShop* Shop() { return engine::FindObjectOfType<WinItemShop>(true); }
    static WinItemInven* Inven() { return engine::FindObjectOfType<WinItemInven>(true); }
    // A missing window or rect reads as hidden, so it is the true result after staging that proves
    // the button exists.
    static bool DropShown() {
        WinItemInven* inven = Inven();
        return inven && inven->itemRect && inven->itemRect->gameObject()->activeInHierarchy();
    }
    // An id without a record counts as 0, the same as a record whose count is 0. The list itself
    // must be in the save, because operator[] on a const json cannot add a missing key.
    static int SavedCount(const nlohmann::json& saved, int id) {
        for (const auto& i : saved["invenItemInfos"])
            if (i["id"] == id) return i["count"];
        return 0;
    }
    // Counts active objects only, and a staged preview counts just like a dropped item.
    static int LiveItems() {
        int n = 0;
        for (Item* item : engine::FindObjectsOfType<Item>())
            if (item->gameObject()->activeInHierarchy()) ++n;
        return n;
    }
};

const std::string kMenu = "Canvas/LobbyUI/BtnMenuMain/Btns/";

// From the menu: an item product bought with one press, then one of its items dropped in the house.
TEST_F(ItemShopTest, BuysAnItemAndDropsItInTheHouse) {
    // The save lists no items, so the count of 3 checked later comes from the purchase alone.
    ASSERT_TRUE(Boot(R"({"catJelly": 2, "catnip": 500, "bell": 100, "UILevel": 10})"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    WinItemShop* shop = Shop();
    WinItemInven* inven = Inven();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(inven, nullptr);
    EXPECT_FALSE(shop->isOpen());
    EXPECT_FALSE(inven->isOpen());

    // The menu is unfolded first, and the 40 steps give it time to open before one of its buttons
    // is tapped.
    Tap(kMenu + "BtnFolding");
    Step(40);
    Tap(kMenu + "BtnWinItemShop");
    ASSERT_TRUE(shop->isOpen());

    // The count is how many items a product gives, not which item.
    struct Case {
        int item;
        const char* cnt;
    } products[] = {{1, "x3"}, {2, "x2"}, {3, "x5"}};
    // The sizes must match before the loop, which indexes the shop's buttons by the table's
    // length.
    ASSERT_EQ(shop->btns.size(), std::size(products));
    for (size_t i = 0; i < std::size(products); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(shop->btns[i]->cnt, nullptr);
        EXPECT_EQ(shop->btns[i]->cnt->text(), products[i].cnt);
    }
    EXPECT_EQ(shop->btns[0]->costText->text(), "60");

    const nlohmann::json before = Saved();
    Tap("Canvas/WinItemShop/Window/Grid/" + shop->btns[0]->gameObject()->name());
    // The product pop-up asks first; nothing is paid until it is answered.
    PopUpManager* popUps = PopUpManager::Instance();
    ASSERT_NE(popUps, nullptr);
    auto* confirm = HudParts::Get<engine::Button>(popUps->gameObject(), "BtnFunc");
    ASSERT_TRUE(confirm && confirm->gameObject()->activeInHierarchy());
    EXPECT_EQ(Saved(), before);
    // Invoke runs the handler without a pointer press, so the check above that the button is
    // active stands in for its being visible.
    confirm->onClick().Invoke();
    nlohmann::json saved = Saved();
    // 500 catnip less the price of 60 leaves 440, and the bells stay untouched.
    EXPECT_EQ(saved["catnip"], 440);
    EXPECT_EQ(saved["bell"], 100);
    EXPECT_EQ(SavedCount(saved, 1), 3);
    ASSERT_NE(inven->ButtonOf(1), nullptr) << "the bought items join the inventory at once";
    EXPECT_EQ(inven->ButtonOf(1)->count(), 3);

    Tap("Canvas/WinItemShop/Window/BtnClose");
    EXPECT_FALSE(shop->isOpen());
    Tap(kMenu + "BtnFolding");
    Step(40);
    Tap(kMenu + "BtnWinItemInven");
    ASSERT_TRUE(inven->isOpen());

    // Nothing staged: no drop button, and a stray drop spends and places nothing.
    EXPECT_FALSE(DropShown());
    // Called directly because the drop button is hidden and cannot be tapped.
    inven->ChooseItem();
    EXPECT_EQ(SavedCount(Saved(), 1), 3);
    EXPECT_EQ(LiveItems(), 0);

    Tap("Canvas/WinItemInven/Window/Grid/" + inven->ButtonOf(1)->gameObject()->name());
    EXPECT_TRUE(DropShown());
    ASSERT_NE(inven->stagingItem, nullptr);
    EXPECT_EQ(inven->stagingItem->id(), 1);
    EXPECT_EQ(LiveItems(), 1) << "the preview stands in the house";

    Tap("Canvas/WinItemInven/BtnDrop");
    saved = Saved();
    // One of the three is used up at the drop, not at staging; the catnip stays at 440 because the
    // product was already paid for.
    EXPECT_EQ(SavedCount(saved, 1), 2);
    EXPECT_EQ(saved["catnip"], 440);
    EXPECT_EQ(inven->ButtonOf(1)->count(), 2);
    EXPECT_FALSE(inven->isOpen());
    EXPECT_FALSE(DropShown());
    // Gathers the pointers rather than a count, since the collider of the surviving item is
    // inspected next.
    std::vector<Item*> live;
    for (Item* item : engine::FindObjectsOfType<Item>())
        if (item->gameObject()->activeInHierarchy()) live.push_back(item);
    ASSERT_EQ(live.size(), 1u) << "the dropped item, not the preview";
    ASSERT_NE(live[0]->col, nullptr);
    EXPECT_TRUE(live[0]->col->enabled()) << "its smell reaches cats";
    // Lifetime in seconds times 60 steps, plus 10 to cover the truncated fraction and the frame in
    // which the item ends.
    Step(static_cast<int>(Item::kLifeSeconds * 60) + 10);
    EXPECT_EQ(LiveItems(), 0) << "the item ends after its life";
}

// The last item of a kind takes its button away; a second staging replaces the first, and closing
// leaves nothing staged in the house.
TEST_F(ItemShopTest, StagingClosingAndTheLastItem) {
    // With no currency at all, staging and dropping still work. The two records give the two
    // buttons expected below.
    ASSERT_TRUE(Boot(R"({"catJelly": 2, "catnip": 0, "bell": 0, "UILevel": 10,
                        "invenItemInfos": [{"id": 2, "count": 1}, {"id": 3, "count": 2}]})"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    LobbyUIManager* ui = engine::FindObjectOfType<LobbyUIManager>();
    WinItemInven* inven = Inven();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(inven, nullptr);
    ASSERT_EQ(inven->btns.size(), 2u);

    ui->OpenWinItemInven();
    inven->ButtonOf(2)->PushBtn();
    // Staging item 3 over item 2 must leave one live object, now with id 3.
    inven->ButtonOf(3)->PushBtn();
    EXPECT_EQ(LiveItems(), 1);
    EXPECT_EQ(inven->stagingItem->id(), 3);
    inven->CloseWindow();
    EXPECT_EQ(LiveItems(), 0);
    EXPECT_EQ(inven->stagingItem, nullptr);
    EXPECT_FALSE(DropShown());

    ui->OpenWinItemInven();
    inven->ButtonOf(2)->PushBtn();
    EXPECT_EQ(LiveItems(), 1) << "the preview made before is reused";
    Tap("Canvas/WinItemInven/BtnDrop");
    EXPECT_EQ(inven->ButtonOf(2), nullptr);
    EXPECT_EQ(inven->btns.size(), 1u);
    const nlohmann::json saved = Saved();
    EXPECT_EQ(SavedCount(saved, 2), 0);
    EXPECT_EQ(SavedCount(saved, 3), 2);
    // The list size shows that the record of item 2 was removed, which SavedCount alone could not
    // tell from a record left at 0.
    EXPECT_EQ(saved["invenItemInfos"].size(), 1u);
    EXPECT_EQ(LiveItems(), 1) << "the last one still spreads its smell";

    engine::GameObject* empty =
        engine::FindObjectOfType<WinItemInven>(true)->gameObject()->Find("Window/Empty");
    ASSERT_NE(empty, nullptr);
    ui->OpenWinItemInven();
    EXPECT_FALSE(empty->activeSelf()) << "one kind left";
    // Item 3 goes from 2 to 1 to 0 over two drops. Its button is looked up again for the second,
    // since a drop updates the inventory.
    inven->ButtonOf(3)->PushBtn();
    Tap("Canvas/WinItemInven/BtnDrop");
    inven->ButtonOf(3)->PushBtn();
    Tap("Canvas/WinItemInven/BtnDrop");
    EXPECT_TRUE(inven->btns.empty());
    // Opened again before the check, so that the marker is read with the window showing no items.
    ui->OpenWinItemInven();
    EXPECT_TRUE(empty->activeSelf()) << "the empty inventory points to the shop";
}

}  // namespace
