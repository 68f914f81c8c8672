#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/boot/StartUp.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/profile/DealManager.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/HudParts.h"
#include "game/stage_ui/UIManager.h"
#include "tests/unit/fresh_folder.h"

namespace {

// The shipped stage scene, which places the pop-up prefab, on a fresh profile.
class StagePopUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(false);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetLanguage("en");
        folder_ = FreshFolder("purrade-stagepop");
        engine::Platform::SetDataPath(folder_.string());
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Platform::SetLanguage("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    GameManager* ReadyStage() {
        if (!StartUp::InitManagers()) return nullptr;
        GameData::Instance()->LoadCats();
        if (!engine::SceneManager::LoadSceneNow("InGame")) return nullptr;
        for (int i = 0; i < 600; ++i) {
            engine::FrameLoop::StepFrames(1);
            GameManager* gm = engine::FindObjectOfType<GameManager>();
            if (gm && gm->state() == GameManager::State::Ready) return gm;
        }
        return nullptr;
    }
    // By name anywhere below the window "WinCfmFunc" or the manager.
    static engine::GameObject* Part(const char* name, const char* window = nullptr) {
        PopUpManager* pm = PopUpManager::Instance();
        engine::GameObject* root = pm ? pm->gameObject() : nullptr;
        if (root && window) root = HudParts::Find(root, window);
        return root ? HudParts::Find(root, name) : nullptr;
    }
    template <class T>
    static T* In(const char* window, const char* name) {
        engine::GameObject* obj = Part(name, window);
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    static bool Shown(const char* name) {
        engine::GameObject* obj = Part(name);
        return obj && obj->activeInHierarchy();
    }

    std::filesystem::path folder_;
};

// The stage manager's lack of each currency opens its pop-up in the stage; its shop button closes
// it and opens the currency shop on that tab, the check button just closes.
TEST_F(StagePopUpTest, LackOfEachCurrencyOpensItsPopUp) {
    GameManager* gm = ReadyStage();
    ASSERT_NE(gm, nullptr);
    PopUpManager* pm = PopUpManager::Instance();
    ASSERT_NE(pm, nullptr);
    EXPECT_FALSE(Shown("WinCfmFunc")) << "set up hidden";

    struct Case {
        CostType type;
        const char* button;
        const char* text;
        int tab;
    } cases[] = {{CostType::CatJelly, "ShopCatJelly", "Give me CatJelly", 0},
                 {CostType::Catnip, "ShopSilverVine", "Give me SilverVine", 1},
                 {CostType::Bell, "ShopBell", "Give me Bell", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        engine::Log::Capture log;
        gm->LackOfCost(c.type);
        ASSERT_TRUE(Shown("WinCfmFunc"));
        EXPECT_TRUE(Shown(c.button));
        EXPECT_EQ(In<engine::Text>("WinCfmFunc", "msg")->text(), c.text);
        In<engine::Button>("WinCfmFunc", c.button)->onClick().Invoke();
        EXPECT_FALSE(Shown("WinCfmFunc"));
        EXPECT_TRUE(log.Contains("OpenWinShop : " + std::to_string(c.tab)));

        gm->LackOfCost(c.type);
        In<engine::Button>("WinCfmFunc", "BtnCheck")->onClick().Invoke();
        EXPECT_FALSE(Shown("WinCfmFunc"));
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    }
    // Unknown currencies open nothing.
    gm->LackOfCost(CostType::Default);
    EXPECT_FALSE(Shown("WinCfmFunc"));
}

// A deal the player cannot pay in a stage ends in the stage's lack pop-up; the product pop-up of
// the stage buys through the same deal once paid.
TEST_F(StagePopUpTest, DealsInTheStageReachThePopUps) {
    GameManager* gm = ReadyStage();
    ASSERT_NE(gm, nullptr);
    UserInfoManager* profile = UserInfoManager::Instance();
    ASSERT_EQ(profile->userInfo().catnip, 0);
    DealManager::RequestDeal(gm, 20, [] { ADD_FAILURE() << "paid without catnip"; });
    ASSERT_TRUE(Shown("WinCfmFunc"));
    EXPECT_TRUE(Shown("ShopSilverVine"));
    PopUpManager::Instance()->CloseWindowPopUp();

    profile->EarnReward(RewardType::Catnip, 100, 0);
    UIManager::Instance()->PopUpperShopProd(20, 101);  // 100 catnip for 30
    ASSERT_TRUE(Shown("WinFunc"));
    In<engine::Button>("WinFunc", "BtnFunc")->onClick().Invoke();
    EXPECT_FALSE(Shown("WinFunc"));
    EXPECT_EQ(profile->userInfo().catnip, 30);
}

// An interface without a pop-up manager in its scene says so and carries on.
TEST_F(StagePopUpTest, WithoutAPopUpManagerTheRequestIsLogged) {
    GameData* data = GameData::Instance();
    ASSERT_TRUE(data->DataLoad()) << data->loadError();
    UserInfoManager::Instance()->Init();
    // A scene manager is never made by its lookup: the scene holds it.
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>()->SetEnabled(false);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->SetTransformType<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* ui = engine::Instantiate(engine::Resources::Load<engine::Prefab>("UI/InGame/InGameUI"), canvas)
                   ->GetComponent<UIManager>();
    ASSERT_NE(ui, nullptr);
    engine::Log::Capture log;
    ui->Init(false, 0);
    ui->PopLackBellWindow();
    EXPECT_TRUE(log.Contains("Can't Find PopUpManager"));
}

}  // namespace
