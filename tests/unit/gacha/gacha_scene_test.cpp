// The shipped "CatGacha" scene on the shipped tables, driven frame by frame: the free and the paid
// draw, the lack of catnip, achievement cats, "all collected" and the way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/ads/AnalyticsService.h"
#include "game/gacha/CatGachaManager.h"
#include "game/gacha/CatGatchaEffect.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/WinPopUpCfm.h"
#include "unit/lobby_ui/lobby_save_fixture.h"

namespace {

class RecordingAnalytics : public AnalyticsService {
public:
    void CustomEvent(const std::string& name, const Values& values) override {
        events.emplace_back(name, values);
    }
    std::vector<std::pair<std::string, Values>> events;
};

class GachaSceneTest : public LobbySaveTest {
protected:
    // Boots on the save, hands the scene what a caller would, and opens it.
    void Open(const std::string& profileJson, int catGachaID = 0, bool isFullCat = false,
              const std::string& lang = "en") {
        engine::Platform::SetDataPath(folder_.string());
        engine::Platform::SetLanguage(lang);
        std::ofstream(folder_ / "Resources" / "GameData" / "UserData.json") << profileJson;
        GameData* data = GameData::Instance();
        data->Init();
        ASSERT_FALSE(data->loadFailed()) << data->loadError();
        UserInfoManager::Instance()->Init();
        AudioManager::Instance()->Init();
        data->catGachaID = catGachaID;
        data->isFullCat = isFullCat;
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("CatGacha"));
        Step(2);
        gacha = CatGachaManager::Instance();
        ASSERT_NE(gacha, nullptr);
        // The curtain opens before the buttons take presses; the achievement cat waits less long.
        if (catGachaID == 0) Step(60);
    }
    // A save's "catIDs" with the leader and the given cats owned.
    static std::string Cats(std::initializer_list<int> owned) {
        nlohmann::json ids = nlohmann::json::array();
        ids.push_back(10000);
        for (int n = 1; n < 100; ++n)
            ids.push_back(std::find(owned.begin(), owned.end(), n) != owned.end() ? n : 0);
        return "\"catIDs\": " + ids.dump();
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* obj = gacha->gameObject()->Find(path);
        return obj && obj->activeInHierarchy();
    }
    int Owned() const {
        const nlohmann::json saved = Saved();
        int n = 0;
        for (const auto& id : saved["catIDs"]) n += id.get<int>() != 0;
        return n;
    }

    CatGachaManager* gacha = nullptr;
};

TEST_F(GachaSceneTest, TheFirstDrawIsFreeAndRevealsALowNumberedCatAtItsSize) {
    Open("{}");
    EXPECT_EQ(gacha->mode, CatGachaManager::Mode::Free);
    EXPECT_TRUE(Shown("BtnCatGachaFree"));
    EXPECT_FALSE(Shown("BtnCatGacha"));
    EXPECT_FALSE(Shown("CatnipPanel"));
    EXPECT_FALSE(Shown("Full"));
    EXPECT_FALSE(gacha->sticker->activeSelf());

    Tap("Canvas/BtnCatGachaFree");
    gacha->PushBtnGachaFreeRandom();  // a second press draws nothing
    const int cat = gacha->drawnCat;
    ASSERT_GE(cat, 1);
    ASSERT_LE(cat, 4);
    EXPECT_EQ(Saved()["catIDs"][cat], cat);
    EXPECT_EQ(Saved()["gachaCount"], 1);
    EXPECT_EQ(Saved()["catnip"], 0);
    EXPECT_EQ(Owned(), 2);  // the leader's slot and the new cat

    // The box opens and the animation's event reveals the cat in its picture, at its size.
    Step(150);
    const DataCatRow* row = GameData::Instance()->dataCat.FindID(cat);
    ASSERT_NE(row, nullptr);
    CatGatchaEffect* effect = gacha->catGatchaEffect.get();
    EXPECT_TRUE(gacha->boxAni->IsInState("Opened"));
    const float s = CatGatchaEffect::CatScale(row->LikeActValue());
    EXPECT_FLOAT_EQ(effect->twScaleCat->transform()->localScale().x, s);
    const std::string picture = "Cat/CatGatcha/CUT_00" + std::to_string(row->LikeFlavorID1());
    EXPECT_EQ(effect->catSprite->sprite(), engine::Resources::Load<engine::Sprite>(picture));
    EXPECT_FALSE(gacha->boxAni->gameObject()->Find("Body/Lid")->activeSelf());
    // Once out of the box the cat is named, and the way home is pointed out.
    EXPECT_TRUE(Shown("CatName"));
    EXPECT_NE(gacha->gameObject()
                  ->Find("CatName/Text")
                  ->GetComponent<engine::Text>()
                  ->text()
                  .find(GameData::Instance()->CatDisplayName(cat)),
              std::string::npos);
    EXPECT_TRUE(Shown("HomeHint"));
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(GachaSceneTest, SizeClassesGiveTheirScalesAndOtherValuesATenth) {
    for (auto [value, scale] : {std::pair{1, 0.6f}, {2, 0.8f}, {3, 1.2f}, {5, 0.5f}, {0, 0.0f}})
        EXPECT_FLOAT_EQ(CatGatchaEffect::CatScale(value), scale) << value;
}

TEST_F(GachaSceneTest, APaidDrawSpendsThePriceOnceAndOwnsOneMoreCat) {
    Open(R"({"catnip": 150, "gachaCount": 1, )" + Cats({1}) + "}");
    EXPECT_EQ(gacha->mode, CatGachaManager::Mode::Paid);
    EXPECT_TRUE(Shown("BtnCatGacha"));
    EXPECT_FALSE(Shown("BtnCatGachaFree"));
    EXPECT_TRUE(Shown("CatnipPanel"));
    EXPECT_TRUE(gacha->sticker->activeSelf());
    EXPECT_EQ(gacha->catnipText->text(), "150");
    EXPECT_EQ(gacha->gameObject()->Find("BtnCatGacha/Price")->GetComponent<engine::Text>()->text(), "100");

    Tap("Canvas/BtnCatGacha");
    Tap("Canvas/BtnCatGacha");  // the draw is under way: nothing more is spent or drawn
    const int cat = gacha->drawnCat;
    ASSERT_GE(cat, 2);
    const auto saved = Saved();
    EXPECT_EQ(saved["catnip"], 50);
    EXPECT_EQ(saved["catIDs"][cat], cat);
    EXPECT_EQ(saved["gachaCount"], 2);
    EXPECT_EQ(Owned(), 3);  // the leader, cat 1 and the new one
    EXPECT_FALSE(gacha->btnGacha->interactable());
    // The panel counts down to the new amount within its second.
    Step(70);
    EXPECT_EQ(gacha->catnipText->text(), "50");
    EXPECT_EQ(engine::Log::errorCount(), 0);
}

TEST_F(GachaSceneTest, WithoutEnoughCatnipTheLackPopUpOpensAndNothingIsSpent) {
    Open(R"({"catnip": 99, "gachaCount": 1})");
    engine::Log::Capture log;
    Tap("Canvas/BtnCatGacha");
    EXPECT_TRUE(log.Contains("Lack : Catnip"));
    ASSERT_NE(gacha->popUpManager, nullptr);
    EXPECT_TRUE(gacha->popUpManager->popCfm->isShown());
    const auto saved = Saved();
    EXPECT_EQ(saved["catnip"], 99);
    EXPECT_EQ(Owned(), 1);
    EXPECT_EQ(saved["gachaCount"], 2);  // a failed draw still counts
    EXPECT_EQ(gacha->drawnCat, 0);
    // The window closes and the draw can be tried again.
    gacha->popUpManager->popCfm->BtnCfm->onClick().Invoke();
    Step();
    EXPECT_FALSE(gacha->popUpManager->popCfm->isShown());
    EXPECT_FALSE(gacha->isPushGacha);
    EXPECT_TRUE(gacha->btnGacha->interactable());
}

// Achievement cats were registered by whoever sent the player here; the scene only reveals them,
// also for a late-game player for whom the gacha has nothing left.
TEST_F(GachaSceneTest, AnAdoptedAchievementCatIsRevealedByItselfBeforeAllCollected) {
    for (bool isFullCat : {false, true}) {
        SCOPED_TRACE(isFullCat);
        Open(R"({"gachaCount": 3, )" + Cats({1}) + "}", 90003, isFullCat);
        EXPECT_EQ(gacha->mode, CatGachaManager::Mode::Archive);
        EXPECT_FALSE(Shown("BtnCatGacha"));
        EXPECT_FALSE(Shown("BtnCatGachaFree"));
        EXPECT_FALSE(Shown("CatnipPanel"));
        EXPECT_FALSE(Shown("Full"));
        EXPECT_EQ(gacha->drawnCat, 0);
        Step(12);  // 0.2 s after the scene opened
        EXPECT_EQ(gacha->drawnCat, 3);
        EXPECT_EQ(gacha->catGatchaEffect->preparedCat, 3);
        EXPECT_EQ(Saved()["gachaPickcount"], 1);
        EXPECT_EQ(Saved()["gachaCount"], 3);
        gacha->PushBtnGacha();  // already under way
        EXPECT_EQ(Saved()["gachaPickcount"], 1);
        engine::World::Reset();
    }
}

TEST_F(GachaSceneTest, ABackPressBeforeTheDelayedRevealCancelsIt) {
    Open(R"({"gachaCount": 3})", 90003);
    engine::Log::Capture log;
    Step(5);
    gacha->PushBackBtn();  // the curtain still covers the button; the back key gets here too
    EXPECT_EQ(GameData::Instance()->catGachaID, 0);
    Step(20);
    EXPECT_EQ(gacha->drawnCat, 0);
    EXPECT_EQ(gacha->catGatchaEffect->preparedCat, 0);
    EXPECT_EQ(Saved()["gachaPickcount"], 0);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// The stage says so at its start; a player who drew the last cat since is told the same.
TEST_F(GachaSceneTest, WithEveryCatCollectedOnlyTheNoticeInThePlayersLanguageShows) {
    std::initializer_list<int> allButArchive = {
        1,  2,  3,  4,  5,  6,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25,
        26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51,
        52, 53, 54, 55, 56, 57, 58, 59, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 72, 73, 74, 75, 76,
        77, 78, 79, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92, 93, 94, 95, 96, 97, 98};
    struct Case {
        const char* lang;
        bool isFullCat;
        std::string save;
    };
    for (const Case& c :
         {Case{"en", true, R"({"gachaCount": 40})"}, Case{"ko", true, R"({"gachaCount": 40})"},
          Case{"en", false, R"({"gachaCount": 89, )" + Cats(allButArchive) + "}"}}) {
        SCOPED_TRACE(std::string(c.lang) + (c.isFullCat ? " told" : " owning all"));
        Open(c.save, 0, c.isFullCat, c.lang);
        EXPECT_EQ(gacha->mode, CatGachaManager::Mode::Full);
        EXPECT_FALSE(Shown("BtnCatGacha"));
        EXPECT_FALSE(Shown("BtnCatGachaFree"));
        EXPECT_FALSE(Shown("Hint"));
        EXPECT_TRUE(Shown("Full"));
        EXPECT_EQ(Shown("Full/Kor"), std::string(c.lang) == "ko");
        EXPECT_EQ(Shown("Full/Eng"), std::string(c.lang) == "en");
        EXPECT_EQ(engine::Log::errorCount(), 0);
        engine::World::Reset();
    }
}

TEST_F(GachaSceneTest, TheBackButtonLeadsToTheLobbyOnce) {
    Open("{}");
    Tap("Canvas/Button");
    Tap("Canvas/Button");
    EXPECT_FALSE(gacha->btnBack->interactable());
    Step(200);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Lobby");
}

// The analytics hear of every tenth cat: a draw that leaves nine owned reports ten, one that leaves
// ten reports nothing.
TEST_F(GachaSceneTest, ADrawLeavingNineCatsIsReported) {
    for (const bool nine : {true, false}) {
        SCOPED_TRACE(nine);
        Open("{" + (nine ? Cats({1, 2, 3, 4, 5, 6, 7, 8}) : Cats({1, 2, 3, 4, 5, 6, 7, 8, 9})) + "}");
        auto* sent = AnalyticsService::Install(std::make_unique<RecordingAnalytics>());
        Tap("Canvas/BtnCatGachaFree");
        ASSERT_NE(gacha->drawnCat, 0);
        if (nine) {
            ASSERT_EQ(sent->events.size(), 1u);
            EXPECT_EQ(sent->events[0].first, "GatchaCat");
            EXPECT_EQ(sent->events[0].second, (AnalyticsService::Values{{"CatCount", 10}}));
        } else {
            EXPECT_TRUE(sent->events.empty());
        }
        engine::World::Reset();
    }
}

// The back key (Escape on the desktop) closes an open window first, and else leaves.
TEST_F(GachaSceneTest, TheBackKeyClosesTheLackWindowThenLeaves) {
    Open(R"({"catnip": 10, "gachaCount": 1})");
    Tap("Canvas/BtnCatGacha");
    ASSERT_TRUE(gacha->popUpManager->popCfm->isShown());
    engine::Input::PressBack();
    Step(2);
    EXPECT_FALSE(gacha->popUpManager->popCfm->isShown());
    EXPECT_FALSE(gacha->isPush);
    engine::Input::PressBack();
    Step(2);
    EXPECT_TRUE(gacha->isPush);
}

}  // namespace
