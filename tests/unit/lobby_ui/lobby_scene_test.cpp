// The shipped "Lobby" scene on the shipped tables, driven frame by frame with pointer input as a
// player would: scrolling, the switches, the menu by UI level, the currency panels and the stones.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/foundation/AudioManager.h"
#include "game/lobby/LobbyCat.h"
#include "game/lobby/LobbyCatManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby/LobbyObjectManager.h"
#include "game/lobby/MapDrag.h"
#include "game/lobby/Stones.h"
#include "game/lobby_ui/BtnEnterNewShop.h"
#include "game/lobby_ui/BtnFntShop.h"
#include "game/lobby_ui/BtnGatcha.h"
#include "game/lobby_ui/BtnMainPanel.h"
#include "game/lobby_ui/BtnMenuMain.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/BtnWinCatStat.h"
#include "game/lobby_ui/BtnWinCut.h"
#include "game/lobby_ui/BtnWinFntInven.h"
#include "game/lobby_ui/BtnWinFntShop.h"
#include "game/lobby_ui/BtnWinItemInven.h"
#include "game/lobby_ui/BtnWinItemShop.h"
#include "game/lobby_ui/CatJellyPanel.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/MainPanel.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/ShopWindow.h"
#include "game/lobby_ui/WinFntShop.h"
#include "game/lobby_ui/WinPopUpCfm.h"
#include "game/lobby_ui/WinShop.h"
#include "game/profile/UserInfoManager.h"
#include "tests/unit/fresh_folder.h"

namespace {

// Screen pixels of the headless screen (1080 x 1920): 90 to the world unit with the lobby camera.
constexpr float kPixelsPerUnit = 90;
// The music switch on the attic shelf, with the camera at the top limit.
const engine::Vector2 kMusicSwitch{540 + 1.6f * kPixelsPerUnit, 960 + 0.4f * kPixelsPerUnit};

// Runs the real lobby scene without a screen on a save written by the test. Start writes the
// profile, sets up the lasting managers, loads the scene and waits until it rests in lobby mode. A
// test then feeds pointer input or calls handlers, advances time with Step and compares live
// objects with the file that Saved reads back. The pointers lobby, ui, drag and data are set by
// Start, so nothing may use them before it. After a further Start, pointers a test took from the
// earlier scene must be fetched again.
class LobbySceneTest : public ::testing::Test {
protected:
    // The world is reset first because the reset drops the platform's settings; a language or data
    // path set before it would be lost.
    void SetUp() override {
        engine::World::Reset();
        engine::Log::SetEcho(getenv("LOBBY_LOG") != nullptr);
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetLanguage("en");
        folder_ = FreshFolder("purrade-lobby-scene");
        std::filesystem::create_directories(folder_ / "Resources" / "GameData");
        engine::Platform::SetDataPath(folder_.string());
    }
    // Input is reset along with the world, so a pointer that a test left pressed does not reach
    // the next one. The data path is cleared before its folder is deleted.
    void TearDown() override {
        engine::Input::Reset();
        engine::World::Reset();
        engine::Platform::SetLanguage("");
        engine::Platform::SetDataPath("");
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // The members given replace the fresh record's; then the lobby scene runs until its curtain is
    // open and it has settled.
    void Start(const std::string& profileJson = "{}") {
        // A world reset forgets the platform's settings.
        engine::Platform::SetDataPath(folder_.string());
        // English is fixed so that texts compared by the tests do not depend on the machine's
        // language.
        engine::Platform::SetLanguage("en");
        std::ofstream(folder_ / "Resources" / "GameData" / "UserData.json") << profileJson;
        // Set up as the logo does, so the repository outlives the change to the lobby scene.
        data = GameData::Instance();
        // The stream that wrote the save was a temporary, closed at the end of its statement, so
        // the whole file is on disk before Init reads it.
        data->Init();
        ASSERT_FALSE(data->loadFailed()) << data->loadError();
        data->LoadCats();
        UserInfoManager::Instance()->Init();
        AudioManager::Instance()->Init();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
        // The cat templates load first, a frame each.
        Step(180);
        lobby = engine::FindObjectOfType<LobbyManager>();
        ui = engine::FindObjectOfType<LobbyUIManager>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(ui, nullptr);
        drag = lobby->mapDrag.get();
        ASSERT_NE(drag, nullptr);
        // Notices at the start wait in their window until the player confirms each.
        for (int i = 0; i < 8 && lobby->curState != LobbyManager::State::LobbyMode; ++i) {
            // A round in which no notice is shown just lets 40 frames pass. After eight rounds,
            // 320 frames, the loop gives up and the assertion on the state below reports a lobby
            // that is still busy.
            if (WinPopUpCfm* cfm = ui->popUpManager ? ui->popUpManager->popCfm.get() : nullptr;
                cfm && cfm->isShown() && cfm->BtnCfm)
                cfm->BtnCfm->onClick().Invoke();
            Step(40);
        }
        ASSERT_EQ(lobby->curState, LobbyManager::State::LobbyMode);
        // Taken after loading and notices, so a test that compares against it counts only the
        // errors its own actions cause.
        errorsAtStart = engine::Log::errorCount();
    }
    // One frame is a sixtieth of a second of game time whatever the real speed, so frame counts in
    // the tests read as durations: 30 frames are half a second.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Step(1.0 / 60);
    }
    // Down at from, an even move to reach `to` over `frames` frames, up one frame later.
    void Swipe(engine::Vector2 from, engine::Vector2 to, int frames) {
        // The press gets a frame of its own before any movement, so the gesture clearly starts at
        // `from`. A swipe takes frames + 2 steps in all.
        engine::Input::SetPointer(true, from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // Counting from 1 makes the last move land exactly on `to`. From y 500 to 950 in 30
            // frames the finger goes 15 pixels a frame. The cast keeps the division from being cut
            // to whole numbers.
            engine::Input::MovePointer(from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
        engine::Input::SetPointer(false, to);
        Step();
    }
    // Reads the object that carries MapDrag, since that is what the drag moves and what the limits
    // such as upperY apply to.
    float CameraY() const { return drag->transform()->position().y; }
    nlohmann::json Saved() const {
        std::ifstream in(folder_ / "Resources" / "GameData" / "UserData.json");
        return nlohmann::json::parse(in);
    }
    // The path starts below the LobbyUIManager's object, unlike the paths for ScreenPointOf, which
    // start at the canvas: "BtnMenuMain/Btns" here, "Canvas/LobbyUI/BtnStage" there.
    engine::GameObject* Ui(const std::string& path) const { return ui->gameObject()->Find(path); }

    std::filesystem::path folder_;
    GameData* data = nullptr;
    LobbyManager* lobby = nullptr;
    LobbyUIManager* ui = nullptr;
    MapDrag* drag = nullptr;
    size_t errorsAtStart = 0;
};

TEST_F(LobbySceneTest, TheCameraFollowsTheFingerVerticallyFromTheField) {
    Start();
    // 450 pixels up is 5 units down the house, x pinned.
    Swipe({300, 500}, {300, 950}, 30);
    // The camera starts at y -3, and 450 pixels at 90 to the unit are 5 units, which gives -8.
    EXPECT_NEAR(CameraY(), -8, 0.01);
    EXPECT_FLOAT_EQ(drag->transform()->position().x, 2);
    // A drag that starts on the stage button never moves the camera.
    const engine::Vector2 button = *engine::EventSystem::ScreenPointOf("Canvas/LobbyUI/BtnStage");
    // 600 pixels would move the camera by more than 6 units, so a drag leaking through the button
    // could not hide in the tolerance.
    Swipe(button, {button.x, button.y + 600}, 30);
    EXPECT_NEAR(CameraY(), -8, 0.01);
    EXPECT_EQ(engine::Log::errorCount(), errorsAtStart);
}

TEST_F(LobbySceneTest, AFlickPastTheTopStopsDeadAndTheNextReleaseSpringsBack) {
    Start();
    Swipe({300, 500}, {300, 1400}, 30);  // 10 units down
    const float afterDrag = CameraY();
    // The finger travels 800 pixels, about 8.9 units, less than the 10 units dragged before. By
    // itself that would end near -4.1, short of the limit at -3, so only the glide after the
    // release can carry the camera past it.
    Swipe({300, 1400}, {300, 600}, 4);  // a hard flick towards the roof
    Step(60);
    // A full second after the flick the camera still rests beyond the limit, by less than a unit:
    // it has stopped there and does not return without another touch.
    EXPECT_GT(CameraY(), drag->upperY);
    EXPECT_LT(CameraY(), drag->upperY + 1);
    EXPECT_GT(CameraY(), afterDrag);
    // A touch held too long to be a tap, released: the camera eases back onto the limit.
    engine::Input::SetPointer(true, {300, 800});
    // 20 frames are a third of a second, too long for a tap, and the finger stays still, so the
    // return is caused by the release and not by a drag.
    Step(20);
    engine::Input::SetPointer(false, {300, 800});
    Step(16);
    EXPECT_FLOAT_EQ(CameraY(), drag->upperY);
}

TEST_F(LobbySceneTest, TheMusicSwitchFlipsOnAShortTapOnly) {
    Start();
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio->source(Channel::Music), nullptr);
    struct Case {
        const char* what;
        engine::Vector2 release;
        int held;
        bool musicAfter;
    };
    // The cases share one scene and build on each other, so their order matters: the first tap
    // turns the music off, the next two touches must leave it off, and the last tap turns it on
    // again.
    const Case cases[] = {
        {"a tap", kMusicSwitch, 2, false},
        {"exactly 30 pixels apart", {kMusicSwitch.x + 30, kMusicSwitch.y}, 2, false},
        {"held a quarter second", kMusicSwitch, 16, false},
        {"a second tap", kMusicSwitch, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Input::SetPointer(true, kMusicSwitch);
        // 2 frames are about 0.03 seconds, well within a tap; 16 frames are about 0.27 seconds,
        // just over the quarter second.
        Step(c.held);
        engine::Input::SetPointer(false, c.release);
        Step(20);
        // Put the camera back where the switch is, in case the touch dragged it.
        drag->transform()->SetPosition({2, -3, -10});
        // The switch has to agree in three places: the profile in memory, the save on disk and the
        // music source, whose mute is the opposite of the setting.
        EXPECT_EQ(UserInfoManager::Instance()->musicOnOff(), c.musicAfter);
        EXPECT_EQ(Saved()["musicOnOff"], c.musicAfter);
        EXPECT_EQ(audio->source(Channel::Music)->mute(), !c.musicAfter);
    }
}

// Buttons come at levels 3, 4, 5 and 7 and stay from then on, while the new marks belong to the
// visit that carries the level-up. That is why level 4 without a level-up shows its item buttons
// but no mark.
TEST_F(LobbySceneTest, TheMenuUnlocksItsButtonsByUILevel) {
    struct Case {
        int level;
        bool levelUp;
        bool menuShown;
        int unlocked;  // menu buttons in the fan (each shop comes with its inventory)
        bool catStat, fntInven, itemInven, newShop, cut;
        bool fntInvenNew, newShopNew, foldNew;
    };
    const Case cases[] = {
        {0, false, false, 0, false, false, false, false, false, false, false, false},
        {1, false, false, 0, false, false, false, false, false, false, false, false},
        {3, true, true, 4, true, true, false, false, false, true, false, true},
        {4, false, true, 6, true, true, true, false, false, false, false, false},
        {5, true, true, 7, true, true, true, true, false, false, true, true},
        // The comic button stays unlocked after the visit that unlocked it.
        {7, false, true, 8, true, true, true, true, true, false, false, false},
        {7, true, true, 8, true, true, true, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + (c.levelUp ? " up" : ""));
        engine::World::Reset();
        Start("{\"UILevel\": " + std::to_string(c.level) +
              ", \"isUILevelUp\": " + (c.levelUp ? "true" : "false") + "}");
        BtnMenuMain* menu = ui->btnMenuMain.get();
        ASSERT_NE(menu, nullptr);
        auto* btns = menu->twPosSelf.get();
        const engine::Vector2 at =
            dynamic_cast<engine::RectTransform*>(btns->transform())->anchoredPosition();
        // The menu counts as shown when it sits exactly at its tween's start position. The
        // comparison is exact, so the tween must have come to rest by the time Start returns.
        EXPECT_EQ(at.x == btns->_fromPosition.x, c.menuShown);
        EXPECT_EQ(static_cast<int>(menu->mainButtons.size()), c.unlocked);
        // The argument is a typed null pointer that is never dereferenced. It only carries the
        // button class into decltype, so the dynamic_cast can look for that class among the
        // unlocked buttons.
        auto has = [&](auto* kind) {
            for (auto& b : menu->mainButtons)
                if (b && dynamic_cast<decltype(kind)>(b.get())) return true;
            return false;
        };
        EXPECT_EQ(has(static_cast<BtnWinCatStat*>(nullptr)), c.catStat);
        EXPECT_EQ(has(static_cast<BtnWinFntInven*>(nullptr)), c.fntInven);
        EXPECT_EQ(has(static_cast<BtnWinFntShop*>(nullptr)), c.fntInven);
        EXPECT_EQ(has(static_cast<BtnWinItemInven*>(nullptr)), c.itemInven);
        EXPECT_EQ(has(static_cast<BtnWinItemShop*>(nullptr)), c.itemInven);
        EXPECT_EQ(has(static_cast<BtnEnterNewShop*>(nullptr)), c.newShop);
        EXPECT_EQ(has(static_cast<BtnWinCut*>(nullptr)), c.cut);
        EXPECT_EQ(Ui("BtnMenuMain/Btns/BtnWinFntInven/NewMark")->activeSelf(), c.fntInvenNew);
        EXPECT_EQ(Ui("BtnMenuMain/Btns/BtnEnterNewShop/NewMark")->activeSelf(), c.newShopNew);
        EXPECT_EQ(Ui("BtnMenuMain/Btns/BtnFolding/NewMark")->activeSelf(), c.foldNew);
        EXPECT_FALSE(Ui("BtnMenuMain/Btns/BtnWinCatStat/NewMark")->activeSelf());
        UserInfoManager* profile = UserInfoManager::Instance();
        // The flag was true in the save of some cases and reads false here, because the lobby has
        // used it up while starting.
        EXPECT_FALSE(profile->isUILevelUp());  // a level-up is shown once
        const auto& known = profile->registerFntIDs();
        const bool offered = std::find(known.begin(), known.end(), 1) != known.end();
        // Piece 1 is registered by the level-up to 3 itself, not by having passed that level. The
        // saves for higher levels list no registered furniture, so it stays unoffered there
        // although the furniture buttons are unlocked.
        EXPECT_EQ(offered, c.level == 3 && c.levelUp);
        ASSERT_NE(ui->winFntShop, nullptr);
        ASSERT_NE(ui->winFntShop->ButtonOf(1), nullptr);
        EXPECT_EQ(ui->winFntShop->ButtonOf(1)->isOpened(), offered) << "the shop unlocks what is offered";
    }
}

TEST_F(LobbySceneTest, UnfoldingTheMenuTakesTheStageButtonOffAndFoldingBringsItBack) {
    Start("{\"UILevel\": 4}");
    BtnMenuMain* menu = ui->btnMenuMain.get();
    BtnStage* stage = ui->btnStage.get();
    ASSERT_TRUE(menu->isFold());
    // The same button folds and unfolds. The half second after each press lets the move finish
    // before the states are read.
    menu->btn->onClick().Invoke();
    Step(30);
    EXPECT_FALSE(menu->isFold());
    EXPECT_FALSE(stage->isShow);
    // The buttons take presses only while the menu is unfolded; folded, they stay in mainButtons
    // but are not interactable.
    for (auto& b : menu->mainButtons) EXPECT_TRUE(b->button->interactable());
    menu->btn->onClick().Invoke();
    Step(30);
    EXPECT_TRUE(menu->isFold());
    EXPECT_TRUE(stage->isShow);
    for (auto& b : menu->mainButtons) EXPECT_FALSE(b->button->interactable());
}

TEST_F(LobbySceneTest, FurnitureWindowsHoldTheFurnitureModeUntilTheUIOffButton) {
    Start("{\"UILevel\": 4}");
    BtnMenuMain* menu = ui->btnMenuMain.get();
    ui->OpenWinFntInven();
    Step(30);
    EXPECT_EQ(lobby->curState, LobbyManager::State::UImode);
    EXPECT_TRUE(menu->isOut());
    // The second window opens without the first being closed by the test. The mode has to survive
    // that change, and only btnUIOff below hands the lobby back.
    ui->OpenWinItemInven();
    Step(30);
    EXPECT_TRUE(menu->isFold());
    EXPECT_EQ(lobby->curState, LobbyManager::State::UImode);
    menu->btnUIOff->onClick().Invoke();
    Step(30);
    EXPECT_EQ(lobby->curState, LobbyManager::State::LobbyMode);
    EXPECT_FALSE(menu->isOut());
}

TEST_F(LobbySceneTest, TheCurrencyBarShowsTheProfileAndTheRefillTime) {
    Start("{\"catJelly\": 4, \"catnip\": 120, \"bell\": 35}");
    auto text = [&](const std::string& path) { return Ui(path)->GetComponent<engine::Text>()->text(); };
    EXPECT_EQ(text("MainPanel/CatJellyPanel/Text"), "4");
    EXPECT_EQ(text("MainPanel/CatnipPanel/Text"), "120");
    EXPECT_EQ(text("MainPanel/BellPanel/Text"), "35");
    EXPECT_EQ(text("MainPanel/CatAmountPanel/curAmount"), "1");
    EXPECT_EQ(text("MainPanel/CatAmountPanel/maxAmount"), "100");

    CatJellyPanel* jelly = ui->mainPanel->catJellyPanel.get();
    auto* gauge = Ui("MainPanel/CatJellyPanel/TimeGage/Image")->GetComponent<engine::Image>();
    // 125.5 seconds are 2 minutes and 5 seconds: the fraction is dropped and the seconds get no
    // leading zero, hence " 2:5". The gauge is full at 300 seconds, so it shows about 0.42.
    jelly->ShowTime(125.5f);
    EXPECT_EQ(text("MainPanel/CatJellyPanel/TimeGage"), " 2:5");
    EXPECT_NEAR(gauge->fillAmount(), 125.5f / 300, 1e-5);
    // No remaining time means there is nothing to refill, which shows as "MAX" with a full gauge
    // rather than as zero.
    jelly->ShowTime(std::nullopt);
    EXPECT_EQ(text("MainPanel/CatJellyPanel/TimeGage"), "MAX");
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1);

    // One help bubble at a time.
    Ui("MainPanel/CatnipPanel")->GetComponent<engine::Button>()->onClick().Invoke();
    Ui("MainPanel/BellPanel")->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_FALSE(Ui("MainPanel/CatnipPanel")->GetComponent<BtnMainPanel>()->isOpen);
    EXPECT_TRUE(Ui("MainPanel/BellPanel")->GetComponent<BtnMainPanel>()->isOpen);
    EXPECT_EQ(ui->mainPanel->curAnimatorInt, 3);
}

TEST_F(LobbySceneTest, StonesShowTheirNumberInThreeDigitsAndTheirKind) {
    Start();
    // The template the repository preloads for the cat line.
    const auto* prefab = engine::Resources::Load<engine::Prefab>("UI/Stone");
    ASSERT_NE(prefab, nullptr);
    ASSERT_NE(data->numbers, nullptr);
    struct Case {
        int no, type;
        const char* digits;
    };
    // 7 and 42 check the zeros filled in on the left; 42 is also the one with a kind other than 0
    // and so must show "Archive" instead of "Normal".
    for (const Case& c : {Case{7, 0, "007"}, Case{42, 3, "042"}, Case{99, 0, "099"}}) {
        SCOPED_TRACE(c.no);
        Stones* stone = engine::Instantiate(prefab, nullptr)->GetComponent<Stones>();
        ASSERT_NE(stone, nullptr);
        stone->Init(c.no, c.type);
        for (size_t i = 0; i < 3; ++i) {
            ASSERT_TRUE(stone->spriteRenderers[i]);
            // Compares with the sprite the atlas holds under that digit's name: number 42 needs
            // "0", "4" and "2" from left to right.
            EXPECT_EQ(stone->spriteRenderers[i]->sprite(),
                      data->numbers->GetSprite(std::string(1, c.digits[i])));
        }
        EXPECT_EQ(stone->gameObject()->Find("Archive")->activeSelf(), c.type != 0);
        EXPECT_EQ(stone->gameObject()->Find("Normal")->activeSelf(), c.type == 0);
    }
}

}  // namespace

namespace {
// Builds a save in which catIDs has 100 places, one for each stone: place 0 holds the leader,
// place n holds cat n, and 0 means empty. OwningCats({5, 7}, 5) sets places 0, 5 and 7 to 5, 5 and
// 7. Owned ids must lie between 1 and 99, since they are used as indexes. `extra` is JSON members
// without the outer braces; catIDs and registerCatIDs in it would be overwritten.
std::string OwningCats(const std::vector<int>& owned, int leader, const std::string& extra = "") {
    std::vector<int> ids(100, 0);
    ids[0] = leader;
    for (int n : owned) ids[static_cast<size_t>(n)] = n;
    nlohmann::json j = nlohmann::json::parse("{" + extra + "}");
    j["catIDs"] = ids;
    j["registerCatIDs"] = owned;  // already announced
    return j.dump();
}
}  // namespace

TEST_F(LobbySceneTest, LeaderChangesMoveCatsBetweenStonesAndSaveTheLeader) {
    // Finds the stone a cat stands on by its id, or -1 when no cat in the line has that id.
    auto stoneOf = [&](int id) {
        for (auto& c : lobby->lobbyCatManager->myCats)
            if (c && c->ID() == id) return c->stoneNo;
        return -1;
    };
    struct Case {
        int leader, pick;
        int saved, pickStone, naviStone, oldLeaderStone;
    };
    const Case cases[] = {
        {5, 7, 7, 0, 7, 5},          // another cat leads: the old leader goes home, the guide takes its place
        {5, 5, 10000, 5, 0, 5},      // the leader picked again steps down
        {5, 10000, 10000, 0, 0, 5},  // the guide cat picked
        {10000, 7, 7, 0, 7, -1},     // the guide cat on stone 0 swaps with the picked cat
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.leader) + " picks " + std::to_string(c.pick));
        engine::World::Reset();
        Start(OwningCats({5, 7}, c.leader));
        ASSERT_NE(lobby->lobbyCatManager, nullptr);
        ASSERT_EQ(lobby->lobbyCatManager->myCats.size(), 100u);
        // While an owned cat leads, the guide cat 10000 keeps that cat's stone: with leader 5 it
        // starts on stone 5 and stone 0 belongs to 5.
        EXPECT_EQ(stoneOf(10000), c.leader == 10000 ? 0 : c.leader);
        lobby->SwichCats(c.pick);
        // The file is read without a step in between, so SwichCats itself must have written the
        // new leader.
        EXPECT_EQ(Saved()["catIDs"][0], c.saved);
        EXPECT_EQ(stoneOf(c.pick), c.pickStone);
        EXPECT_EQ(stoneOf(10000), c.naviStone);
        // With the guide cat leading there is no separate old leader to look for; its new stone
        // has been checked just above.
        if (c.oldLeaderStone >= 0) {
            EXPECT_EQ(stoneOf(c.leader), c.oldLeaderStone);
        }
        EXPECT_EQ(engine::Log::errorCount(), errorsAtStart);
    }
}

TEST_F(LobbySceneTest, OnlyAnAchievementBoxOpensAWindowWhenTapped) {
    Start(OwningCats({}, 10000, "\"highScore\": 40, \"noticeArchiveCatList\": [10]"));
    LobbyCatManager* cats = lobby->lobbyCatManager.get();
    ASSERT_NE(cats, nullptr);
    LobbyCat* plain = cats->myCats[3].get();
    LobbyCat* archive = cats->myCats[10].get();
    // A stone without an owned cat holds a box whose id is 90000 plus the stone's index, while its
    // object's name counts from one: index 3 has id 90003 and name "4".
    ASSERT_EQ(plain->ID(), 90003);
    ASSERT_EQ(plain->gameObject()->name(), "4");
    ASSERT_EQ(archive->ID(), 90010);
    EXPECT_TRUE(archive->archiveCanTap());  // reached, so marked at every start
    EXPECT_FALSE(plain->archiveCanTap());
    // Tap returns true for both boxes, so its result does not tell whether a window opened; isPop
    // does.
    EXPECT_TRUE(cats->Tap(*plain->gameObject()));
    EXPECT_FALSE(ui->isPop());
    EXPECT_TRUE(cats->Tap(*archive->gameObject()));
    EXPECT_TRUE(ui->isPop());
}

TEST_F(LobbySceneTest, FieldCatsAndWalksStopWhereThereIsNoRoomOrNoPath) {
    Start();
    LobbyCatManager* cats = lobby->lobbyCatManager.get();
    ASSERT_NE(cats, nullptr);
    // One open map has ten spots: the eleventh cat and after are left standing, not drawn forever.
    for (int i = 0; i < 12; ++i) {
        engine::GameObject* obj = engine::Instantiate(GameData::Instance()->lobbyCats[1], cats->gameObject());
        LobbyCat* cat = obj->GetComponent<LobbyCat>();
        cat->Init(CatInfo(1, 100));
        cats->fieldCatLst.emplace_back(cat);
    }
    cats->RangeFieldCat();
    // Twelve cats are added for ten spots. Reaching this line also shows that the placing ends
    // when the spots run out.
    EXPECT_LE(cats->catVectors.size(), 10u);

    LobbyCat* cat = cats->fieldCatLst[0].get();
    cat->transform()->SetPosition({0, 3, 0});
    cat->SmellFlavor(1, 1, {0, -1, 0});  // a blocked cell under the house: no path
    // One and a half seconds is longer than a step to the next cell takes, so a cat that had set
    // off would have left its place.
    Step(90);
    EXPECT_FALSE(cat->isMoving);
    EXPECT_EQ(cat->transform()->position(), (engine::Vector3{0, 3, 0}));
    // A reachable item two cells away: the path starts on the cat's own cell, then one cell a
    // second.
    cat->SmellFlavor(1, 1, {2, 3, 0});
    // 125 frames are about 2.08 seconds. The first second goes to the cat's own cell and the
    // second to x 1, so it has only just started towards x 2, within the tolerance of 0.1.
    Step(125);
    EXPECT_NEAR(cat->transform()->position().x, 1, 0.1);
    EXPECT_TRUE(cat->isMoving);
    // Now 195 frames, 3.25 seconds, have passed: the three cells of the path are done and the cat
    // stands on the item's cell.
    Step(70);
    EXPECT_FLOAT_EQ(cat->transform()->position().x, 2);
    EXPECT_FALSE(cat->isMoving);
}

TEST_F(LobbySceneTest, ALeaderThatIsNoOwnedCatReadsAsTheGuideCat) {
    // The capture begins before Start because the message is logged while the save is being read
    // and the lobby set up.
    engine::Log::Capture log;
    Start(OwningCats({5}, 42));
    const std::vector<std::string> errors = log.errors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& l) { return l.find("leader") != std::string::npos; }),
              1);
    // The profile itself is corrected, not just the display, so the cat line and the profile agree
    // on the guide cat.
    EXPECT_EQ(UserInfoManager::Instance()->catIDs()[0], 10000);
    EXPECT_EQ(lobby->lobbyCatManager->myCats[0]->ID(), 10000);
}

TEST_F(LobbySceneTest, ANoticeWithoutASectorRowSkipsTheFlightAndRunsWhatFollows) {
    Start();
    const float y = CameraY();
    int after = 0;
    const int errors = engine::Log::errorCount();
    lobby->SetCameraTarget(RewardType::ExpendArea, 77);
    // The callback is set after the camera target, so it is picked up by a later frame and not
    // inside SetCameraTarget. Without a flight to wait for, it has run once within two frames.
    GameData::Instance()->lobbyFunc = [&after] { ++after; };
    Step(2);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(engine::Log::errorCount(), errors + 1);
    EXPECT_FLOAT_EQ(CameraY(), y);
    Step(2);
    EXPECT_EQ(lobby->curState, LobbyManager::State::LobbyMode);
}

// A room and a piece won in stages are announced at the next visit; confirmed, the room's cover
// lifts for good and the piece joins the shop. The first room comes with the house, unannounced.
TEST_F(LobbySceneTest, RoomsAndFurnitureWonInStagesAreAnnouncedOnceAndStayOpen) {
    // Finds a room's cover by its object name, "Sector" plus the number, and skips empty entries;
    // null means the room has no such cover.
    auto screen = [&](int sector) -> engine::GameObject* {
        for (auto& s : lobby->lobbyObjectManager->sectorScreen)
            if (s && s->gameObject()->name() == "Sector" + std::to_string(sector)) return s->gameObject();
        return nullptr;
    };
    Start();
    EXPECT_EQ(Saved()["newSectorNo"], 0) << "a new player's first room";

    // Owns rooms 1 and 2 with room 2 and piece 3 still to be announced. Start confirms the notices
    // on its way to lobby mode, so the save read next is the one after the announcements.
    Start(R"({"UILevel": 3, "sectors": [1, 2], "newSectorNo": 2, "newFntLst": [3]})");
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved["newSectorNo"], 0);
    EXPECT_EQ(saved["newFntLst"], nlohmann::json::array());
    EXPECT_NE(std::find(saved["registerFntIDs"].begin(), saved["registerFntIDs"].end(), 3),
              saved["registerFntIDs"].end());

    // Starts again from what the game itself saved, which shows that the opened room comes from
    // the stored profile and not from the notice.
    Start(saved.dump());
    ASSERT_NE(screen(2), nullptr);
    ASSERT_NE(screen(3), nullptr);
    EXPECT_FALSE(screen(2)->activeSelf()) << "an opened room keeps no cover";
    EXPECT_TRUE(screen(3)->activeSelf()) << "a room still closed keeps its cover";
}

// The gacha button shows from the first UI level and leads to the gacha scene once, however often
// it is pressed.
TEST_F(LobbySceneTest, TheGachaButtonShowsFromTheFirstLevelAndChangesSceneOnce) {
    Start(R"({"UILevel": 0})");
    ASSERT_NE(ui->btnGatcha, nullptr);
    EXPECT_FALSE(ui->btnGatcha->gameObject()->activeSelf());

    Start(R"({"UILevel": 1, "catnip": 300})");
    ASSERT_TRUE(ui->btnGatcha->gameObject()->activeSelf());
    int loads = 0;
    // The hook holds a reference to the local counter, so it must be removed before the test
    // returns. It counts only loads of "CatGacha".
    const auto hook = engine::SceneManager::AddSceneLoaded([&loads](engine::Scene& s, engine::LoadSceneMode) {
        if (s.name() == "CatGacha") ++loads;
    });
    ui->btnGatcha->button->onClick().Invoke();
    // The second press comes in the same frame, before the scene change can have happened, which
    // is when a double load would start.
    ui->btnGatcha->button->onClick().Invoke();
    Step(240);
    engine::SceneManager::RemoveSceneLoaded(hook);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "CatGacha");
}

TEST_F(LobbySceneTest, EachShortCurrencyOpensItsOwnLackWindow) {
    struct Case {
        CostType cost;
        const char* button;
        int page;  // the currency shop's page of that currency
    };
    // The pages run opposite to this list, and the catnip button goes by the name
    // "ShopSilverVine".
    const Case cases[] = {{CostType::Bell, "ShopBell", 2},
                          {CostType::Catnip, "ShopSilverVine", 1},
                          {CostType::CatJelly, "ShopCatJelly", 0}};
    Start();
    WinShop* shop = engine::FindObjectOfType<WinShop>(true);
    ASSERT_NE(shop, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        lobby->LackOfCost(c.cost);
        ASSERT_TRUE(ui->isPop());
        engine::GameObject* list = ui->popUpManager->gameObject()->Find("WinCfmFunc/Panel/BtnFuncList");
        ASSERT_NE(list, nullptr);
        // Goes through the five buttons of the shared window, so one left on by the previous
        // currency would fail as well as a missing one.
        for (const char* name : {"ShopBell", "ShopSilverVine", "ShopCatJelly", "HaveCat", "AppQuit"})
            EXPECT_EQ(list->Find(name)->activeSelf(), std::string(name) == c.button) << name;
        ui->ClosePopUp();
        Step(30);
        EXPECT_FALSE(ui->isPop());

        // The button itself leads to the currency shop on the missing currency's page.
        EXPECT_FALSE(shop->isOpen());
        // The first window was closed unused, so it is raised again here to follow its button.
        lobby->LackOfCost(c.cost);
        list->Find(c.button)->GetComponent<engine::Button>()->onClick().Invoke();
        Step(30);
        ASSERT_TRUE(shop->isOpen());
        EXPECT_EQ(shop->shopWindow->shownPage(), c.page);
        // The shop is closed again because the next currency begins by expecting it closed.
        shop->CloseWindow();
    }
    EXPECT_EQ(engine::Log::errorCount(), errorsAtStart);
}
