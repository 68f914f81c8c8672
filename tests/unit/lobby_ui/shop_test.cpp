// The currency shop in the shipped "Lobby" and "InGame" scenes, pressed as a player would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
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
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnShop.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/ShopWindow.h"
#include "game/lobby_ui/WinShop.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

class ShopTest : public LobbySaveTest {
protected:
    static WinShop* Shop() { return engine::FindObjectOfType<WinShop>(true); }
    // The product buttons of the page shown.
    static std::vector<BtnShop*> ShownButtons() {
        std::vector<BtnShop*> out;
        for (auto& b : Shop()->shopWindow->buttons)
            if (b && b->gameObject()->activeInHierarchy()) out.push_back(b.get());
        return out;
    }
};

const char* const kLobbyShop = "Canvas/WinShop";
const char* const kStageShop = "Canvas/WinShop";

// From the lobby: one product of each tab, each confirmed in the product pop-up and paid in one save.
TEST_F(ShopTest, TheLobbyBuysOneProductOfEachTab) {
    ASSERT_TRUE(Boot(R"({"catJelly": 2, "catnip": 500, "bell": 100})"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    LobbyUIManager* ui = engine::FindObjectOfType<LobbyUIManager>();
    ASSERT_NE(ui, nullptr);
    WinShop* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isOpen()) << "set up closed";

    struct Case {
        int tab;
        const char* page;
        int jelly, catnip, bell;                 // the save after the page's first product
    } cases[] = {{0, "CatJally", 7, 450, 100},   // 5 jelly for 50 catnip
                 {1, "SilverVine", 7, 550, 88},  // 100 catnip for 12 bells
                 {2, "Bell", 7, 450, 98}};       // 10 bells for 100 catnip
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ui->OpenWinShop(c.tab);
        ASSERT_TRUE(shop->isOpen());
        ASSERT_EQ(shop->shopWindow->shownPage(), c.tab);
        std::vector<BtnShop*> shown = ShownButtons();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0]->gameObject()->parent()->parent()->parent()->name(), c.page);
        const nlohmann::json before = Saved();
        Tap(std::string(kLobbyShop) + "/ShopWindow/ScrollViewGroup/" + c.page + "/Viewport/Content/" +
            shown[0]->gameObject()->name());
        PopUpManager* pm = PopUpManager::Instance();
        ASSERT_NE(pm, nullptr);
        auto* func = HudParts::Get<engine::Button>(pm->gameObject(), "BtnFunc");
        ASSERT_TRUE(func && func->gameObject()->activeInHierarchy()) << "the lobby asks first";
        EXPECT_EQ(Saved(), before) << "nothing paid before the answer";
        func->onClick().Invoke();
        const nlohmann::json saved = Saved();
        EXPECT_EQ(saved["catJelly"], c.jelly);
        EXPECT_EQ(saved["catnip"], c.catnip);
        EXPECT_EQ(saved["bell"], c.bell);
        Tap(std::string(kLobbyShop) + "/ShopWindow/BtnClose");
        EXPECT_FALSE(shop->isOpen());
    }
    // The currency panels show what the save holds.
    engine::GameObject* catnipLabel = ui->gameObject()->Find("MainPanel/CatnipPanel/Text");
    const auto* catnipText = catnipLabel ? catnipLabel->GetComponent<engine::Text>() : nullptr;
    ASSERT_NE(catnipText, nullptr);
    EXPECT_EQ(catnipText->text(), "450");
}

// The tabs switch pages by a press, and a price the player cannot pay opens the lack question.
TEST_F(ShopTest, TabsSwitchPagesAndALackPaysNothing) {
    ASSERT_TRUE(Boot(R"({"catJelly": 1, "catnip": 10, "bell": 0})"));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(70);
    LobbyUIManager* ui = engine::FindObjectOfType<LobbyUIManager>();
    ASSERT_NE(ui, nullptr);
    ui->OpenWinShop(-1);  // no tab named
    WinShop* shop = Shop();
    ASSERT_EQ(shop->shopWindow->shownPage(), 0);
    Tap(std::string(kLobbyShop) + "/ShopWindow/Tabs/TabBell");
    EXPECT_EQ(shop->shopWindow->shownPage(), 2);
    Tap(std::string(kLobbyShop) + "/ShopWindow/Tabs/TabCatnip");
    EXPECT_EQ(shop->shopWindow->shownPage(), 1);

    // The catnip panel's help bubble leads to the catnip page.
    shop->CloseWindow();
    Tap("Canvas/LobbyUI/MainPanel/BellPanel");
    Step(30);  // the bubble grows
    Tap("Canvas/LobbyUI/MainPanel/BellPanel/Help/BtnShop");
    ASSERT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->shopWindow->shownPage(), 2);
    Tap("Canvas/LobbyUI/MainPanel/CatnipPanel");
    Step(30);
    Tap("Canvas/LobbyUI/MainPanel/CatnipPanel/Help/BtnShop");
    EXPECT_EQ(shop->shopWindow->shownPage(), 2) << "the open shop covers the panels";
    shop->CloseWindow();
    Tap("Canvas/LobbyUI/MainPanel/CatnipPanel");
    Step(30);
    Tap("Canvas/LobbyUI/MainPanel/CatnipPanel/Help/BtnShop");
    EXPECT_EQ(shop->shopWindow->shownPage(), 1);

    engine::Log::Capture log;
    ShownButtons().front()->BtnPush();  // 12 bells, the player has none
    EXPECT_TRUE(log.Contains("asdfgh"));
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["catnip"], 10);
    EXPECT_EQ(saved["bell"], 0);
}

// In a stage: the lack question's shop button opens the shop on that currency's tab, and a
// purchase there goes through the stage's product pop-up and redraws the stage's catnip at once.
TEST_F(ShopTest, TheStageOpensTheShopFromALackAndBuysThere) {
    ASSERT_TRUE(Boot(R"({"catJelly": 3, "catnip": 0, "bell": 50})"));
    GameData::Instance()->LoadCats();
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InGame"));
    GameManager* gm = nullptr;
    for (int i = 0; i < 600 && !(gm && gm->state() == GameManager::State::Ready); ++i) {
        Step();
        gm = engine::FindObjectOfType<GameManager>();
    }
    ASSERT_NE(gm, nullptr);
    ASSERT_EQ(gm->state(), GameManager::State::Ready);
    WinShop* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->isOpen());

    gm->LackOfCost(CostType::Catnip);
    PopUpManager* pm = PopUpManager::Instance();
    ASSERT_NE(pm, nullptr);
    auto* shopButton = HudParts::Get<engine::Button>(pm->gameObject(), "ShopSilverVine");
    ASSERT_NE(shopButton, nullptr);
    shopButton->onClick().Invoke();
    ASSERT_TRUE(shop->isOpen());
    EXPECT_EQ(shop->shopWindow->shownPage(), 1);

    auto* catnipText =
        HudParts::Get<engine::Text>(gm->gameObject()->scene()->roots().back().get(), "CatnipText");
    for (auto& root : gm->gameObject()->scene()->roots())
        if (auto* t = HudParts::Get<engine::Text>(root.get(), "CatnipText")) catnipText = t;
    ASSERT_NE(catnipText, nullptr);
    engine::Log::Capture log;
    ShownButtons().front()->BtnPush();  // 100 catnip for 12 bells
    auto* func = HudParts::Get<engine::Button>(pm->gameObject(), "BtnFunc");
    ASSERT_NE(func, nullptr);
    ASSERT_TRUE(func->gameObject()->activeInHierarchy()) << "the stage asks first";
    func->onClick().Invoke();
    EXPECT_EQ(UserInfoManager::Instance()->catnip(), 100);
    EXPECT_EQ(UserInfoManager::Instance()->bell(), 38);
    EXPECT_EQ(catnipText->text(), "100");
    EXPECT_EQ(Saved()["catnip"], 100);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
