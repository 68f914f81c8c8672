// The panel shop in the shipped "Lobby" scene: its lists rotate with the saved refresh times,
// each panel fills only the places its list has, and an offer is bought once per list.
#include <gtest/gtest.h>

#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StaticData.h"
#include "game/lobby_ui/BtnItem.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/BtnNewShop.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/PanNewShop.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinItemInven.h"
#include "game/lobby_ui/WinNewShop.h"
#include "game/profile/DateTime.h"
#include "game/stage_ui/HudParts.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

const DateTime kNow(2026, 12, 20, 14, 0, 0);
const char* const kTimeFields[] = {"lastBellProd", "lastCatnipProd", "lastCatJellyProd",
                                   "lastItemProd", "lastFntProd",    "lastSpeacialProd"};

class PanelShopTest : public LobbySaveTest {
protected:
    void SetUp() override {
        LobbySaveTest::SetUp();
        SetClock(kNow.ToTime());
    }
    void TearDown() override {
        DateTime::SetClock(nullptr);
        LobbySaveTest::TearDown();
    }
    void SetClock(std::time_t at) {
        now_ = at;
        DateTime::SetClock([this] { return now_; });
    }
    // A save at UI level 5 whose parts were all refreshed hoursAgo hours before now, on the list
    // indexes given.
    static nlohmann::json Save(int hoursAgo, std::vector<int> index) {
        nlohmann::json j = {
            {"catJelly", 2}, {"catnip", 1000}, {"bell", 100}, {"UILevel", 5}, {"ShopPartNum", index}};
        const std::string at = DateTime::FromTime(kNow.ToTime() - hoursAgo * 3600).ToString();
        for (const char* field : kTimeFields) j[field] = at;
        return j;
    }
    // The clock goes back to the system's with every world reset.
    void Restart() {
        engine::World::Reset();
        SetClock(now_);
    }
    WinNewShop* StartLobby(const nlohmann::json& save) {
        if (!Boot(save.dump())) return nullptr;
        if (!engine::SceneManager::LoadSceneNow("Lobby")) return nullptr;
        Step(70);
        return engine::FindObjectOfType<WinNewShop>(true);
    }
    static std::vector<int> ListIDs(const WinNewShop& shop) {
        std::vector<int> ids;
        for (int part = 0; part < 6; ++part)
            ids.push_back(shop.PanelOf(part) ? shop.PanelOf(part)->listID : 0);
        return ids;
    }
    static std::vector<int> Shown(const PanNewShop& pan) {
        std::vector<int> shown;
        for (const auto& b : pan.btnNewShop)
            if (b->gameObject()->activeSelf()) shown.push_back(b->prodNum);
        return shown;
    }

    std::time_t now_ = 0;
};

const std::string kMenu = "Canvas/LobbyUI/BtnMenuMain/Btns/";

TEST_F(PanelShopTest, PanelTypesFollowTheProductCountAndHoldAsManyPlaces) {
    struct Case {
        int count, type;
    } cases[] = {{0, 1}, {1, 1}, {2, 5}, {4, 7}, {6, 9}, {7, 1}};
    for (const Case& c : cases) EXPECT_EQ(WinNewShop::GetPanelType(c.count), c.type) << c.count;

    // Every template the shop can pick, with its places; the currency parts' type 4 has three.
    WinNewShop* shop = StartLobby(Save(1, {0, 0, 0, 0, 0, 0}));
    ASSERT_TRUE(shop && shop->content);
    const std::pair<int, size_t> templates[] = {{1, 1}, {4, 3}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {9, 6}};
    for (auto [type, places] : templates) {
        const auto* prefab =
            engine::Resources::Load<engine::Prefab>(StaticData::Path_PanShop + std::to_string(type));
        ASSERT_NE(prefab, nullptr) << type;
        engine::GameObject* pan = engine::Instantiate(prefab, shop->content->gameObject());
        ASSERT_NE(pan, nullptr);
        EXPECT_NE(pan->GetComponent<PanNewShop>(), nullptr) << type;
        EXPECT_EQ(pan->GetComponentsInChildren<BtnNewShop>(true).size(), places) << type;
        engine::Destroy(pan);
    }
}

// Each part moves one list on when its saved time is two days old and wraps after its last list;
// an index past a part's lists shows the lists it has.
TEST_F(PanelShopTest, ListsRotateEveryTwoDaysAndWrap) {
    struct Case {
        const char* what;
        int hoursAgo;
        std::vector<int> index;
        std::vector<int> lists;  // bell, catnip, jelly, item, furniture, special
    } cases[] = {
        {"fresh", 1, {0, 0, 0, 0, 0, 0}, {1100, 1102, 1104, 1106, 1108, 1110}},
        {"47 hours", 47, {0, 0, 0, 0, 0, 0}, {1100, 1102, 1104, 1106, 1108, 1110}},
        {"two days", 48, {0, 0, 0, 0, 0, 0}, {1101, 1103, 1105, 1107, 1109, 1111}},
        {"wraps", 50, {1, 1, 1, 1, 1, 2}, {1100, 1102, 1104, 1106, 1108, 1110}},
        {"past the lists", 1, {3, 2, 5, 7, 4, 7}, {1101, 1102, 1105, 1107, 1108, 1111}},
        {"first start", 24 * 365 * 20, {1, 2, 3, 4, 5, 6}, {1100, 1103, 1104, 1107, 1108, 1111}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        WinNewShop* shop = StartLobby(Save(c.hoursAgo, c.index));
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(ListIDs(*shop), c.lists);
        const bool refreshed = c.hoursAgo >= 48;
        EXPECT_EQ(Saved()["lastBellProd"],
                  refreshed ? kNow.AtHour(9).ToString()
                            : DateTime::FromTime(kNow.ToTime() - c.hoursAgo * 3600).ToString());
    }
}

// A lobby left running: the window checks the lists each time it opens, from the menu button.
TEST_F(PanelShopTest, AnOpenLobbyShowsTheNewListWhenTheShopOpensAgain) {
    WinNewShop* shop = StartLobby(Save(1, {0, 0, 0, 0, 0, 0}));
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isOpen());
    LobbyUIManager* ui = engine::FindObjectOfType<LobbyUIManager>();
    ASSERT_NE(ui, nullptr);
    Tap(kMenu + "BtnFolding");
    Step(40);
    EXPECT_FALSE(ui->btnStage->isShow) << "the open menu takes the stage button off";
    Tap(kMenu + "BtnEnterNewShop");
    ASSERT_TRUE(shop->isOpen());
    EXPECT_TRUE(ui->btnMenuMain->isFold());
    Step(40);
    // The special offer stands on top; panels follow by part, each its template's height apart.
    std::vector<std::string> order;
    for (const auto& pan : shop->listPan) order.push_back(pan->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"PanShop5", "PanShop4", "PanShop3", "PanShop2", "PanShop1",
                                               "PanShop0"}));
    EXPECT_EQ(Shown(*shop->PanelOf(5)), std::vector<int>{1146});
    EXPECT_EQ(Shown(*shop->PanelOf(4)), (std::vector<int>{1140, 1141, 1142, 1143}));
    EXPECT_EQ(shop->PanelOf(4)->btnNewShop.size(), 4u) << "four products: the template of four places";

    const std::vector<int> first = ListIDs(*shop);
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        Tap("Canvas/WinNewShop/scrollView/BtnClose");
        EXPECT_FALSE(shop->isOpen());
        EXPECT_TRUE(ui->btnStage->isShow) << "closing brings the stage button back";
        SetClock(kNow.ToTime() + step * 48 * 3600 + 3600);
        shop->OpenWindow();
        Step();
        const std::vector<int> lists = ListIDs(*shop);
        EXPECT_EQ(lists[0], step % 2 ? 1101 : 1100);  // two bell lists
        EXPECT_EQ(lists[5], 1110 + step % 3);         // three special lists
        EXPECT_TRUE(shop->PanelOf(0)->isCovered()) << "a new list comes wrapped";
    }
    EXPECT_EQ(ListIDs(*shop)[0], first[0] + 1);
}

// A list shorter than its template leaves the other places empty; an offer is uncovered, bought
// through the product pop-up in one action, and stays sold after the lobby starts again.
TEST_F(PanelShopTest, AnOfferIsBoughtOnceAndOnlyListedPlacesShow) {
    ASSERT_TRUE(Boot(Save(1, {0, 0, 0, 0, 0, 0}).dump()));
    // The first bell list with two products on the three places of its template.
    for (auto& row : GameData::Instance()->dataShopList.list)
        if (row._ID == 1100) row.Set_ProductNo3(0);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    LobbyUIManager* ui = engine::FindObjectOfType<LobbyUIManager>();
    WinNewShop* shop = engine::FindObjectOfType<WinNewShop>(true);
    ASSERT_TRUE(ui && shop);
    ui->OpenWinShop();
    Step(40);
    PanNewShop* bells = shop->PanelOf(0);
    ASSERT_NE(bells, nullptr);
    ASSERT_EQ(bells->btnNewShop.size(), 3u);
    EXPECT_EQ(Shown(*bells), (std::vector<int>{1100, 1101}));
    EXPECT_EQ(bells->btnNewShop[0]->text->text(), "x5");
    EXPECT_EQ(bells->btnNewShop[0]->costText->text(), "45");

    // The bell panel is the last one: scrolled to the bottom of the view.
    auto* scroll = HudParts::Get<engine::ScrollRect>(shop->gameObject(), "scrollView");
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    const std::string pan = "Canvas/WinNewShop/scrollView/Viewport/Content/PanShop0";
    ASSERT_TRUE(bells->isCovered());
    Tap(pan + "/BtnCover");
    EXPECT_FALSE(bells->isCovered());
    EXPECT_EQ(Saved()["ShopPartIsOpen"][0], true);

    const nlohmann::json before = Saved();
    bells->btnNewShop[0]->BuyProduct();
    PopUpManager* popUps = PopUpManager::Instance();
    ASSERT_NE(popUps, nullptr);
    auto* confirm = HudParts::Get<engine::Button>(popUps->gameObject(), "BtnFunc");
    ASSERT_TRUE(confirm && confirm->gameObject()->activeInHierarchy()) << "the pop-up asks first";
    EXPECT_EQ(Saved(), before);
    confirm->onClick().Invoke();
    nlohmann::json saved = Saved();
    EXPECT_EQ(saved["catnip"], 955);
    EXPECT_EQ(saved["bell"], 105);
    EXPECT_EQ(saved["ShopProdIsBuy"][0], true);
    EXPECT_TRUE(bells->btnNewShop[0]->isSold());
    EXPECT_TRUE(bells->btnNewShop[0]->panSold->activeSelf());

    bells->btnNewShop[0]->BuyProduct();  // sold: no second purchase
    EXPECT_EQ(Saved()["catnip"], 955);

    // An item offer joins the inventory window at once.
    PanNewShop* toys = shop->PanelOf(3);
    ASSERT_NE(toys, nullptr);
    toys->ClicktoFirst();
    toys->btnNewShop[0]->BuyProduct();  // 5 fish for 80 catnip
    confirm->onClick().Invoke();
    saved = Saved();
    EXPECT_EQ(saved["catnip"], 875);
    EXPECT_EQ(saved["invenItemInfos"], nlohmann::json::parse(R"([{"id": 1, "count": 5}])"));
    ASSERT_NE(ui->winItemInven->ButtonOf(1), nullptr);
    EXPECT_EQ(ui->winItemInven->ButtonOf(1)->count(), 5);

    Restart();
    ASSERT_TRUE(Boot(saved.dump()));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    shop = engine::FindObjectOfType<WinNewShop>(true);
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->PanelOf(0)->isCovered()) << "the tap is remembered";
    EXPECT_TRUE(shop->PanelOf(0)->btnNewShop[0]->isSold());
    EXPECT_FALSE(shop->PanelOf(0)->btnNewShop[1]->isSold());
    EXPECT_TRUE(shop->PanelOf(3)->btnNewShop[0]->isSold());
}

}  // namespace
