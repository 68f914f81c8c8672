#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "game/foundation/MainManager.h"
#include "game/lobby/LobbyFntActions.h"
#include "game/lobby_ui/WinPopUpInvenFnt.h"
#include "game/lobby_ui/WinPopUpShopFnt.h"
#include "popup_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// Stands in for the lobby manager: what the furniture pop-ups and their deals ask of it.
class FakeLobby : public engine::Behaviour, public LobbyFntActions, public MainManager {
public:
    void SellInvenFnt(int instId) override { calls.push_back("sell " + std::to_string(instId)); }
    void UpgradeInvenFnt(int instId) override { calls.push_back("upgrade " + std::to_string(instId)); }
    void BuyInvenFnt(int id) override { calls.push_back("buy " + std::to_string(id)); }
    void LackOfCost(CostType type) override {
        calls.push_back("lack " + std::to_string(static_cast<int>(type)));
    }
    Strings calls;
};

class PopUpWindowsTest : public PopUpFixture {
protected:
    // The function buttons of a window's list that show.
    Strings ShownFunctions(const std::string& window) const {
        Strings out;
        engine::GameObject* list = Obj(window + "/Panel/BtnFuncList");
        if (list)
            for (auto* b : list->GetComponentsInChildren<engine::Button>(true))
                if (b->gameObject()->activeInHierarchy()) out.push_back(b->gameObject()->name());
        return out;
    }
    FakeLobby* Lobby() { return engine::GameObject::Create("LobbyManager")->AddComponent<FakeLobby>(); }
};

// Each kind shows its own button, text and icon; the button runs the action once and closes, the
// check button closes without it. Kinds of other windows show nothing, though the flag is set.
TEST_F(PopUpWindowsTest, ConfirmWithFunctionByKind) {
    struct Case {
        CfmFuncType type;
        const char* button;
        std::string text;
        const engine::SpriteAtlas* atlas;
        const char* icon;
    } cases[] = {
        {CfmFuncType::LackOfCatnip, "ShopSilverVine", "Give me SilverVine", data->iconCost, "Catnip"},
        {CfmFuncType::LackOfBell, "ShopBell", "Give me Bell", data->iconCost, "Bell"},
        {CfmFuncType::LackOfCatJelly, "ShopCatJelly", "Give me CatJelly", data->iconCost, "CatJelly"},
        {CfmFuncType::AndroidQuit, "AppQuit", data->GetNationLanguage(69), data->iconCommon, "UI_0_fail02"},
    };
    // A cat form first, so every kind must set its own icon.
    pm->OpenPopHaveCat(CfmFuncType::HaveCatNChangeLeader, {}, 5);
    pm->CloseWindowPopUp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        for (bool viaFunction : {true, false}) {
            int runs = 0;
            const size_t mark = SoundMark();
            pm->OpenPopCheckFunc(c.type, [&] { ++runs; });
            EXPECT_TRUE(pm->isPop);
            EXPECT_EQ(Sounds(mark), Strings{"PopUpPup"});
            ASSERT_TRUE(Shown("WinCfmFunc"));
            EXPECT_EQ(ShownFunctions("WinCfmFunc"), Strings{c.button});
            EXPECT_EQ(TextOf("WinCfmFunc/Panel/msg"), c.text);
            EXPECT_EQ(SpriteOf("WinCfmFunc/Panel/Icon"), Atlas(c.atlas, c.icon));
            EXPECT_FALSE(Shown("WinCfmFunc/Panel/BackIcon1"));
            engine::Button* button = HudParts::Get<engine::Button>(pm->gameObject(), c.button);
            if (viaFunction) {
                button->onClick().Invoke();
                button->onClick().Invoke();  // a second tap on the closing window
                EXPECT_EQ(runs, 1);
            } else {
                Press("WinCfmFunc/Panel/BtnCheck");
                EXPECT_EQ(runs, 0);
            }
            EXPECT_FALSE(Shown("WinCfmFunc"));
            EXPECT_TRUE(pm->isPop);
        }
    }
    for (CfmFuncType other : {CfmFuncType::PurchaseItem, CfmFuncType::BestScore}) {
        pm->isPop = false;
        pm->OpenPopCheckFunc(other, [] {});
        EXPECT_TRUE(pm->isPop);
        EXPECT_FALSE(Shown("WinCfmFunc"));
    }
}

// The leader change shows the cat's own face in white with its name and the leader button.
TEST_F(PopUpWindowsTest, LeaderChangeShowsTheCat) {
    int changes = 0;
    pm->OpenPopHaveCat(
        CfmFuncType::HaveCatNChangeLeader, [&] { ++changes; }, 5);
    ASSERT_TRUE(Shown("WinCfmFunc"));
    const DataCatRow* cat = data->dataCat.FindID(5);
    ASSERT_NE(cat, nullptr);
    EXPECT_EQ(TextOf("WinCfmFunc/Panel/msg"), "Tofu");  // its display name, not the table name
    EXPECT_EQ(SpriteOf("WinCfmFunc/Panel/Icon"), Atlas(data->iconCat, cat->IconName().c_str()));
    EXPECT_EQ(ImageOf("WinCfmFunc/Panel/Icon")->color(), engine::Color::white());
    EXPECT_TRUE(Shown("WinCfmFunc/Panel/BackIcon1"));
    EXPECT_EQ(ShownFunctions("WinCfmFunc"), Strings{"HaveCat"});
    Press("WinCfmFunc/Panel/BtnFuncList/HaveCat");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Shown("WinCfmFunc"));

    // Any other kind in the cat form opens nothing.
    pm->OpenPopHaveCat(
        CfmFuncType::LackOfBell, [&] { ++changes; }, 5);
    EXPECT_FALSE(Shown("WinCfmFunc"));
}

// Below its threshold the box shows a black cat, a red count and no open button; at it the count
// is green and the open button opens once.
TEST_F(PopUpWindowsTest, AchievementBoxByProgress) {
    Profile({{"gameCount", 12}});
    const std::string win = "WinCfmFuncArchiveCat/Panel/";
    for (bool isOpen : {false, true}) {
        SCOPED_TRACE(isOpen);
        int opens = 0;
        pm->OpenPopCheckFuncArchive(
            CfmFuncType::GameCount, [&] { ++opens; }, isOpen, isOpen ? 10 : 50, 90010);
        ASSERT_TRUE(Shown("WinCfmFuncArchiveCat"));
        EXPECT_EQ(SpriteOf(win + "Icon"), Atlas(data->iconCat, data->dataCat.FindID(10)->IconName().c_str()));
        EXPECT_EQ(ImageOf(win + "Icon")->color(), engine::Color::black());
        EXPECT_EQ(SpriteOf(win + "Progress/Icon2"), Atlas(data->iconArchive, "icon_Achievements_05"));
        EXPECT_EQ(TextOf(win + "Progress/msg"),
                  isOpen ? "<color=#00ff00>12</color> / 10" : "<color=#ff0000>12</color> / 50");
        EXPECT_TRUE(Shown(win + "frontIcon") && Shown(win + "backIcon"));
        EXPECT_EQ(ShownFunctions("WinCfmFuncArchiveCat"), isOpen ? Strings{"ShopCatGatcha"} : Strings{});
        if (isOpen) {
            Press(win + "BtnFuncList/ShopCatGatcha");
            Press(win + "BtnFuncList/ShopCatGatcha");
            EXPECT_EQ(opens, 1);
        } else {
            Press(win + "BtnCheck");
            EXPECT_EQ(opens, 0);
        }
        EXPECT_FALSE(Shown("WinCfmFuncArchiveCat"));
        EXPECT_FALSE(Shown(win + "frontIcon"));
    }
    // Each achievement has its own counter.
    Profile({{"highScore", 77}, {"adSeenCount", 3}});
    pm->OpenPopCheckFuncArchive(CfmFuncType::BestScore, {}, true, 70, 90001);
    EXPECT_EQ(TextOf(win + "Progress/msg"), "<color=#00ff00>77</color> / 70");
    pm->OpenPopCheckFuncArchive(CfmFuncType::ADCount, {}, false, 5, 90001);
    EXPECT_EQ(TextOf(win + "Progress/msg"), "<color=#ff0000>3</color> / 5");
    Press(win + "BtnCheck");
    pm->OpenPopCheckFuncArchive(CfmFuncType::LackOfCatnip, {}, true, 5, 90001);
    EXPECT_FALSE(Shown("WinCfmFuncArchiveCat"));
}

// A product shows its price and what it gives; the function button runs the deal once, cancel
// drops it. A reward alone shows no price and leaves the flag alone.
TEST_F(PopUpWindowsTest, ProductAndRewardWindow) {
    const std::string win = "WinFunc/Panel/";
    int deals = 0;
    pm->OpenPopFunc(20, 101, [&] { ++deals; });  // 100 catnip for 30 catnip
    EXPECT_TRUE(pm->isPop);
    ASSERT_TRUE(Shown("WinFunc"));
    EXPECT_EQ(TextOf(win + "BtnFunc/cost"), "100");
    EXPECT_EQ(SpriteOf(win + "BtnFunc/costIcon"), Atlas(data->iconCost, "Catnip"));
    EXPECT_EQ(TextOf(win + "msg"), "x30");
    EXPECT_EQ(SpriteOf(win + "icon"), Atlas(data->iconReward, "Catnip"));
    Press(win + "BtnFunc");
    Press(win + "BtnFunc");
    EXPECT_EQ(deals, 1);
    EXPECT_FALSE(Shown("WinFunc"));

    pm->OpenPopFunc(20, 101, [&] { ++deals; });
    Press(win + "BtnCcl");
    EXPECT_FALSE(Shown("WinFunc"));
    EXPECT_EQ(deals, 1);

    pm->isPop = false;
    pm->OpenPopFunc(9001, [&] { ++deals; });  // the sale of a furniture: 5 bells
    EXPECT_FALSE(pm->isPop);
    EXPECT_FALSE(Shown(win + "BtnFunc/costIcon"));
    EXPECT_EQ(TextOf(win + "BtnFunc/cost"), "OK");
    EXPECT_EQ(TextOf(win + "msg"), "x5");
    EXPECT_EQ(SpriteOf(win + "icon"), Atlas(data->iconReward, "Bell"));
    Press(win + "BtnFunc");
    EXPECT_EQ(deals, 2);
}

// An inventory furniture below its top grade offers the next upgrade's price; at the top grade
// the button reads "max", is disabled and covered. Sell and upgrade go to the lobby.
TEST_F(PopUpWindowsTest, InventoryFurnitureByGrade) {
    FakeLobby* lobby = Lobby();
    const std::string win = "WinInvenFnt/Panel/";
    auto open = [&](int grade) {
        Profile({{"invenFntInfos",
                  {{{"instID", 4}, {"id", 1}, {"mapNum", 0}, {"sectorNum", 0}, {"grade", grade}}}}});
        pm->OpenPopWinInvenFnt(4);
    };
    open(1);
    ASSERT_TRUE(Shown("WinInvenFnt"));
    EXPECT_EQ(TextOf(win + "BtnSell/cost"), "5");
    EXPECT_EQ(SpriteOf(win + "BtnSell/costIcon"), Atlas(data->iconCost, "Bell"));
    EXPECT_EQ(SpriteOf(win + "fntIcon"), Atlas(data->iconFnt, "Bed1"));
    auto* popInven = pm->popInvenFnt.get();
    EXPECT_EQ(popInven->upgradeCostID, 1061);
    EXPECT_EQ(TextOf(win + "BtnUpgrade/cost"), "150");
    EXPECT_EQ(SpriteOf(win + "BtnUpgrade/costIcon"), Atlas(data->iconCost, "Catnip"));
    EXPECT_TRUE(popInven->btnUpgrade->interactable());
    EXPECT_FALSE(Shown(win + "BtnUpgrade/maxCover"));
    Press(win + "BtnSell");
    Press(win + "BtnUpgrade");
    EXPECT_EQ(lobby->calls, (Strings{"sell 4", "upgrade 4"}));

    open(3);
    EXPECT_EQ(TextOf(win + "BtnUpgrade/cost"), "max");
    EXPECT_FALSE(popInven->btnUpgrade->interactable());
    EXPECT_TRUE(Shown(win + "BtnUpgrade/maxCover"));
    EXPECT_EQ(SpriteOf(win + "fntIcon"), Atlas(data->iconFnt, "Bed3"));

    pm->ClosePopWinInvenFnt();
    EXPECT_FALSE(Shown("WinInvenFnt"));
    EXPECT_EQ(popInven->instID, 0);
}

// The shop furniture costs its buy price: paid, it goes to the inventory; unpaid, the lobby hears
// of the lacking currency. Without a furniture the buy button does nothing.
TEST_F(PopUpWindowsTest, ShopFurnitureBuys) {
    FakeLobby* lobby = Lobby();
    const std::string win = "WinShopFnt/Panel/";
    Profile({{"catnip", 150}});
    pm->OpenPopWinShopFnt(1);
    ASSERT_TRUE(Shown("WinShopFnt"));
    EXPECT_EQ(SpriteOf(win + "fntIcon"), Atlas(data->iconFnt, "Bed1"));
    EXPECT_EQ(TextOf(win + "BtnBuy/cost"), "100");
    EXPECT_EQ(SpriteOf(win + "BtnBuy/costIcon"), Atlas(data->iconCost, "Catnip"));
    Press(win + "BtnBuy");
    EXPECT_EQ(lobby->calls, Strings{"buy 1"});
    EXPECT_EQ(UserInfoManager::Instance()->userInfo().catnip, 50);
    EXPECT_FALSE(Shown("WinShopFnt"));
    EXPECT_EQ(pm->popShopFnt->fntID, 0);

    pm->OpenPopWinShopFnt(1);
    Press(win + "BtnBuy");
    EXPECT_EQ(lobby->calls, (Strings{"buy 1", "lack 2"}));
    EXPECT_EQ(UserInfoManager::Instance()->userInfo().catnip, 50);

    pm->popShopFnt->BuyFnt();  // closed: no furniture, no price
    EXPECT_EQ(lobby->calls.size(), 2u);
}

// Setting the manager up again (a scene whose interface starts twice) leaves one listener per
// button: a press still acts once.
TEST_F(PopUpWindowsTest, SecondInitDoesNotDoubleThePresses) {
    pm->Init();
    int runs = 0;
    pm->OpenPopCheckFunc(CfmFuncType::LackOfBell, [&] { ++runs; });
    const size_t mark = SoundMark();
    Press("WinCfmFunc/Panel/BtnFuncList/ShopBell");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Sounds(mark), (Strings{"button", "button"}));
    int confirms = 0;
    PopUpManager::PopUpEnqueuePop(PopUpType::Cfm, CfmType::UILevel, 2, "", [&] { ++confirms; });
    pm->PopUpQueuePop();
    const size_t closing = SoundMark();
    Press("WinCfm/Panel/BtnCheck");
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(Sounds(closing), Strings{"button"}) << "the window closed once";
}

TEST_F(PopUpWindowsTest, CatWindowOpensAndCloses) {
    pm->OpenPopWinCat();
    EXPECT_TRUE(Shown("WinCat"));
    EXPECT_EQ(TextOf("WinCat/Panel/Text"), "The cats are waiting for you");
    Press("WinCat/Panel/BtnCcl");
    EXPECT_FALSE(Shown("WinCat"));
}

}  // namespace
