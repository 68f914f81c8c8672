// The cat window, the stage button and window and the option window in the shipped "Lobby"
// scene, pressed as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GameData/GameData.h"
#include "game/GameData/StageInfo.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnCat.h"
#include "game/lobby_ui/BtnStage.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/MiniMapPreview.h"
#include "game/lobby_ui/PopUpManager.h"
#include "game/lobby_ui/StageToggle.h"
#include "game/lobby_ui/WinCat.h"
#include "game/lobby_ui/WinStage.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/Cat.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/WinOption.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

// A save owning cats 1, 3, 5, 7 and 9, having met cat 11 without owning it.
std::string Save(const std::string& extra = "") {
    // A cat's ID stands at the index equal to its number, with 0 for one not owned, so the 100
    // entries begin 10000,1,0,3,0,5. Index 0 holds 10000, the cat at the head of the train.
    std::string ids = "10000";
    for (int n = 1; n < 100; ++n) ids += "," + std::to_string(n % 2 == 1 && n <= 9 ? n : 0);
    // The extra text lands right before the closing brace, so it has to begin with a comma. With
    // clearStage at 2, the next story stage is 3.
    return R"({"catnip": 300, "UILevel": 2, "clearStage": 2, "catIDs": [)" + ids +
           R"(], "registerCatIDs": [1, 3, 5, 7, 9], "baseCatInfos": [{"id": 1, "heartAmount": 25}, {"id": 11, "heartAmount": 40}])" +
           extra + "}";
}

class CatStageWindowsTest : public LobbySaveTest {
protected:
    // The lobby started on save; the cats in seen are not new to the cat window.
    void StartLobby(const std::string& save, std::vector<int> seen = {1, 3, 5, 7, 9}) {
        ASSERT_TRUE(Boot(save));
        GameData::Instance()->LoadCats();
        // The marks are written before the scene loads, so the window already finds them. An owned
        // cat left out of the list counts as new.
        for (int id : seen) engine::Prefs::SetInt("CatWinSeen" + std::to_string(id), 1);
        // Taken after the save and the cats are loaded, so a later comparison covers only errors
        // from the scene and the windows.
        errorsAtStart = engine::Log::errorCount();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
        Step(120);
        ui = engine::FindObjectOfType<LobbyUIManager>();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(ui->winCat, nullptr);
        ASSERT_NE(ui->winStage, nullptr);
        win = ui->winCat.get();
    }
    BtnCat* Btn(int id) const { return win->GetBtnCats(id); }
    // Fires the click event itself instead of tapping a place on the screen, so any of the cat
    // buttons can be pressed wherever it lies in the window.
    void Press(int id) const { Btn(id)->btn->onClick().Invoke(); }
    std::string No(int id) const { return Btn(id)->lineNo->text(); }
    std::vector<int> Listed() const {
        std::vector<int> out;
        // Follows the order of the buttons, not of the picks: after pressing 5 and then 3 it gives
        // 1, 3, 5. The order of picking shows in No() and GetCatIDLst().
        for (const auto& b : win->btns)
            if (b && b->isListIn()) out.push_back(b->ID());
        return out;
    }
    // Scene loads of "InGame" from now on.
    void CountStageLoads() {
        // A test may call this once per case, so the earlier hook goes first; otherwise one load
        // would be counted twice.
        if (loadHook) engine::SceneManager::RemoveSceneLoaded(loadHook);
        stageLoads = 0;
        loadHook = engine::SceneManager::AddSceneLoaded([this](engine::Scene& s, engine::LoadSceneMode) {
            if (s.name() == "InGame") ++stageLoads;
        });
    }
    void TearDown() override {
        // The hook's lambda holds this fixture, so it must be gone before the fixture is
        // destroyed.
        if (loadHook) engine::SceneManager::RemoveSceneLoaded(loadHook);
        LobbySaveTest::TearDown();
    }

    LobbyUIManager* ui = nullptr;
    WinCat* win = nullptr;
    size_t errorsAtStart = 0;
    int loadHook = 0;
    int stageLoads = 0;
};

TEST_F(CatStageWindowsTest, TheLineUpHoldsCatLineAmountCatsNumberedInTheOrderTheyWerePicked) {
    StartLobby(Save());
    ui->OpenWinCat();
    Step(30);
    ASSERT_TRUE(win->isOpen());
    EXPECT_EQ(win->btns.size(), 99u) << "a button for every collectable cat";
    EXPECT_EQ(Btn(3)->catBtnState(), BtnCat::CatBtnState::Active);
    EXPECT_EQ(Btn(11)->catBtnState(), BtnCat::CatBtnState::Deactive) << "met, not owned";
    EXPECT_EQ(Btn(13)->catBtnState(), BtnCat::CatBtnState::Unknown);
    EXPECT_TRUE(Btn(13)->catCover->gameObject()->activeSelf());
    // Cat 11 has 40 hearts in the save, and a full gauge stands for 100.
    EXPECT_FLOAT_EQ(Btn(11)->gage->fillAmount(), 0.4f);

    // Cat 1 always goes along as number 1; covered and unowned cats cannot be picked.
    for (int id : {1, 11, 13}) Press(id);
    EXPECT_EQ(Listed(), std::vector<int>{1});
    EXPECT_EQ(No(1), "1");

    // Picked in the order 5, 3, so that number and ID disagree: 5 gets number 2 and 3 gets number
    // 3, behind cat 1.
    Press(5);
    Press(3);
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(No(5), "2");
    EXPECT_EQ(No(3), "3");
    EXPECT_EQ(win->textCurLineCount->text(), "3");

    // Full at catLineAmount 3: a fourth cat plays the count's hint and is not added.
    Press(7);
    EXPECT_FALSE(Btn(7)->isListIn());
    EXPECT_TRUE(win->twCatLineCount->isPlay());

    // Taking the first pick out renumbers the one behind it; the freed place takes the next.
    Press(5);
    EXPECT_EQ(No(3), "2");
    Press(7);
    EXPECT_EQ(No(7), "3");
    EXPECT_EQ(win->GetCatIDLst(), (std::vector<int>{1, 3, 7})) << "cat 1 goes first";

    win->CloseWindow();
    Step(30);
    // Cat 1 is not stored, since it goes along anyway; the two picks are saved in the order they
    // were made.
    EXPECT_EQ(Saved()["catLineIDList"], (std::vector<int>{3, 7}));
    EXPECT_EQ(engine::Log::errorCount(), errorsAtStart);

    // The next visit shows the stored line-up with its numbers.
    engine::World::Reset();
    // The argument is evaluated before StartLobby runs, so the old save is read before Boot puts a
    // new one in place.
    StartLobby(Saved().dump());
    ui->OpenWinCat();
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 7}));
    EXPECT_EQ(No(7), "3");
}

TEST_F(CatStageWindowsTest, ACatWonSinceTheWindowLastOpenedIsMarkedNewAndJoinsWhileThereIsRoom) {
    // 7 and 9 are new; the line-up has room for one of them.
    StartLobby(Save(R"(, "catLineIDList": [3])"), {1, 3, 5});
    ui->OpenWinCat();
    // Cats 1 and 3 fill two of three places. New cat 7 takes the last, and 9, also new, is left
    // out but still marked.
    EXPECT_EQ(Listed(), (std::vector<int>{1, 3, 7}));
    for (int id : {7, 9}) EXPECT_TRUE(Btn(id)->newMark->activeSelf()) << id;
    EXPECT_FALSE(Btn(5)->newMark->activeSelf());
    // The joined cat is saved as soon as the window opens, without waiting for it to close.
    EXPECT_EQ(Saved()["catLineIDList"], (std::vector<int>{3, 7}));
    Press(9);  // full: only the mark goes
    EXPECT_FALSE(Btn(9)->newMark->activeSelf());
    EXPECT_FALSE(Btn(9)->isListIn());

    win->CloseWindow();
    Step(30);
    // The seen marks are written out before the reset, because the next visit passes an empty list
    // and relies on what the window itself stored.
    engine::Prefs::Save();
    engine::World::Reset();
    StartLobby(Saved().dump(), {});
    // The counter-check: with its key removed cat 1 must show the mark again, so the missing mark
    // on 9 comes from its stored key and not from marks being off altogether.
    engine::Prefs::DeleteKey("CatWinSeen1");  // only the window's own marks from here
    ui->OpenWinCat();
    EXPECT_FALSE(Btn(9)->newMark->activeSelf()) << "announced once";
    EXPECT_TRUE(Btn(1)->newMark->activeSelf());
}

TEST_F(CatStageWindowsTest, TheStageWindowStartsTheNextStoryStageWithTheLineUpAndTheBoostsOnce) {
    StartLobby(Save(R"(, "catLineIDList": [5, 3])"));
    BtnStage* stageBtn = ui->btnStage.get();
    EXPECT_EQ(stageBtn->text->text(), "3");
    Tap("Canvas/LobbyUI/BtnStage");
    WinStage* stage = ui->winStage.get();
    ASSERT_TRUE(stage->isOpen());
    EXPECT_EQ(stage->stageNo->text(), "3");
    EXPECT_EQ(stage->targetNo->text(), std::to_string(GameData::Instance()->lobbyInfo.targetCount));
    // Kept from the table as the stage's plain time, to compare with the boosted time once the
    // stage runs.
    const int baseTime = GameData::Instance()->dataStage.FindID(3)->StageTime();

    Tap("Canvas/WinStage/Window/Boosts/catTgl");
    Tap("Canvas/WinStage/Window/Boosts/timeTgl");
    Tap("Canvas/WinStage/Window/Boosts/speedTgl");
    Tap("Canvas/WinStage/Window/Boosts/speedTgl");  // and off again
    EXPECT_TRUE(stage->catTgl->isOn());
    EXPECT_TRUE(stage->catTgl->priceCheck->activeSelf());
    EXPECT_FALSE(stage->speedTgl->priceCheck->activeSelf());
    EXPECT_FALSE(stage->speedTgl->newMark->activeSelf()) << "switched once";
    EXPECT_TRUE(stage->speedTgl->toggle->interactable());

    CountStageLoads();
    Tap("Canvas/WinStage/Window/BtnStart");
    // Only the first tap may count. A second start would pay again, and the endless button would
    // change gameMode to RandomMode; the checks below rule out both.
    Tap("Canvas/WinStage/Window/BtnStart");
    Tap("Canvas/WinStage/Window/BtnEndless");
    GameData* data = GameData::Instance();
    EXPECT_EQ(data->gameMode, GameMode::PracticMode);
    EXPECT_EQ(data->inGameCatLst, (std::vector<int>{1, 5, 3}));
    EXPECT_TRUE(data->isThreeCat);
    EXPECT_TRUE(data->isTime);
    EXPECT_FALSE(data->isSpeed);
    // Cat and time boost at 30 each leave 240; the speed boost was switched off again and costs
    // nothing.
    EXPECT_EQ(Saved()["catnip"], 300 - 2 * 30) << "two boosts paid once";

    GameManager* gm = nullptr;
    // Waits at most 600 frames for the stage to be ready. The manager is looked up again after
    // every step, because it appears only once the new scene has loaded.
    for (int i = 0; i < 600 && !(gm && gm->curState == GameManager::State::Ready); ++i) {
        Step();
        gm = engine::FindObjectOfType<GameManager>();
    }
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(gm->stageNum, 3);
    // The time boost adds 15 seconds to the stage's own time.
    EXPECT_FLOAT_EQ(gm->StageTime, static_cast<float>(baseTime + 15));
    EXPECT_FLOAT_EQ(gm->tic, GameManager::maxTic) << "no speed boost";
    EXPECT_EQ(CatManager::Of(*gm->gameObject())->catsList.size(), 1u) << "no cat waits on the head's tile";
    // Gives a second scene load, had one been asked for, time to happen before the loads are
    // counted.
    Step(300);
    EXPECT_EQ(stageLoads, 1);
    // Under way, the picked cats file out behind the head one a tic: the line-up in its order,
    // then the three cats of the boost, with no crash into them.
    engine::Input::SetPointer(true, {540, 1100});
    Step();
    engine::Input::SetPointer(false, {540, 1100});
    // Seven tics are enough for the whole train of seven: the head, three picked cats and three
    // from the boost. The frame limit ends the loop if the run stops early.
    for (int i = 0; i < 600 && gm->ticCount < 7; ++i) Step();
    ASSERT_EQ(gm->curState, GameManager::State::Game);
    std::vector<int> train;
    // An empty entry becomes -1, so it shows up as a mismatch in the list instead of a crash.
    for (const auto& cat : CatManager::Of(*gm->gameObject())->catsList) train.push_back(cat ? cat->ID() : -1);
    EXPECT_EQ(train, (std::vector<int>{10000, 1, 5, 3, 2, 2, 2}));
    EXPECT_EQ(data->inGameCatLst, (std::vector<int>{1, 5, 3})) << "the boost's cats are for one run";
    EXPECT_FALSE(data->isThreeCat);
}

TEST_F(CatStageWindowsTest, TheStageWindowDrawsTheNextStagesFieldFromItsTiles) {
    StartLobby(Save());
    using Cell = MiniMapPreview::Cell;
    const MiniMapPreview* preview = ui->winStage->preview.get();
    ASSERT_NE(preview, nullptr);
    const GameData* data = GameData::Instance();
    const DataStageRow* row = data->dataStage.FindID(3);
    const MiniMapPreview::Grid& grid = preview->shown();
    // The field spans the distance between its two limit corners, so the grid's size is their
    // difference on each axis.
    EXPECT_EQ(grid.width, static_cast<int>(row->LimitRightUp().x - row->LimitLeftDown().x));
    EXPECT_EQ(grid.height, static_cast<int>(row->LimitRightUp().y - row->LimitLeftDown().y));
    EXPECT_EQ(grid.At(static_cast<int>(row->StartPoint().x), static_cast<int>(row->StartPoint().y)),
              Cell::Start);
    EXPECT_EQ(grid.Count(Cell::Start), 1);
    EXPECT_EQ(grid.Count(Cell::Target),
              StageInfo::CountTargets(data->dataTarget.FindID(row->TargetDataID())));
    // One drawn cell for every cell the field has.
    int drawn = 0;
    // rfind with position 0 can match only at the start of the name, so this is a prefix test. It
    // leaves out other children and cells that are switched off.
    for (const auto& child : preview->gameObject()->children())
        if (child->activeSelf() && child->name().rfind("Cell_", 0) == 0) ++drawn;
    // Cells of kind None lie outside the field and have no object drawn for them.
    EXPECT_EQ(drawn, grid.width * grid.height - grid.Count(Cell::None));

    // Every story stage reads as a field with its start, and the later ones show their terraces
    // and walls.
    int raised = 0;
    for (int stage = 1; stage <= data->lobbyInfo.maxStage; ++stage) {
        const MiniMapPreview::Grid g = MiniMapPreview::Read(*data, stage);
        // A field misread as mostly empty or wall would fall below a third of floor; a 10 by 10
        // grid needs at least 34 such cells.
        EXPECT_GT(g.Count(Cell::Floor), g.width * g.height / 3) << "stage " << stage;
        EXPECT_EQ(g.Count(Cell::Start), 1) << "stage " << stage;
        raised += g.Count(Cell::High1) + g.Count(Cell::High2) + g.Count(Cell::High3);
    }
    EXPECT_GT(raised, 0);

    engine::Log::Capture log;
    auto& floors = GameData::Instance()->dataFloorMap.list;
    const int floorID = row->FloorMapID();
    // Removes only the floor's row. The stage's row belongs to another table, so the pointer to it
    // stays valid, and Read then finds a stage whose floor is missing: it must return an empty
    // grid and log one error.
    floors.erase(std::remove_if(floors.begin(), floors.end(),
                                [floorID](const DataFloorMapRow& r) { return r._ID == floorID; }),
                 floors.end());
    EXPECT_EQ(MiniMapPreview::Read(*data, 3).width, 0);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find the floor of stage 3"});
}

TEST_F(CatStageWindowsTest, ShortOfTheBoostsPriceNothingIsSpentAndTheWindowStays) {
    StartLobby(R"({"catnip": 70, "UILevel": 1, "clearStage": 1})", {});
    // Cat 1 not owned yet: not along, and no number on its button.
    EXPECT_FALSE(win->GetBtnCats(1)->isListIn());
    EXPECT_TRUE(win->GetCatIDLst().empty());
    CountStageLoads();
    Tap("Canvas/LobbyUI/BtnStage");
    // Three boosts cost 90 and the save holds 70, so the start must fail as a whole: no catnip
    // taken, no boost flag set, no scene loaded.
    for (const char* t : {"catTgl", "timeTgl", "speedTgl"})
        Tap(std::string("Canvas/WinStage/Window/Boosts/") + t);
    Tap("Canvas/WinStage/Window/BtnEndless");
    EXPECT_TRUE(ui->popUpManager->isPop) << "the lack of catnip pop-up";
    EXPECT_EQ(UserInfoManager::Instance()->catnip(), 70);
    EXPECT_FALSE(GameData::Instance()->isThreeCat);
    ui->ClosePopUp();
    Step(30);
    ASSERT_TRUE(ui->winStage->isOpen());
    // One boost fewer is affordable: the run starts and pays for two.
    Tap("Canvas/WinStage/Window/Boosts/catTgl");
    Tap("Canvas/WinStage/Window/BtnEndless");
    // Two boosts cost 60 of the 70. The time and speed boosts were still on from the first try, so
    // switching the cat boost off is enough.
    EXPECT_EQ(Saved()["catnip"], 10);
    EXPECT_EQ(GameData::Instance()->gameMode, GameMode::RandomMode);
    Step(300);
    EXPECT_EQ(stageLoads, 1);
    GameManager* gm = engine::FindObjectOfType<GameManager>();
    ASSERT_NE(gm, nullptr);
    // A shorter tic means a faster train; the boost takes three steps off the longest one.
    EXPECT_NEAR(gm->tic, GameManager::maxTic - 3 * GameManager::ticStep, 1e-6) << "the speed boost";
}

// Before UI level 1 the stage button plays the lessons of the random mode, then the first story
// stage, whose clear opens the stage window; a double press loads one scene.
TEST_F(CatStageWindowsTest, BeforeUILevelOneTheStageButtonPlaysTheLessonsThenTheFirstStoryStageOnce) {
    struct Case {
        int gameLevel;
        GameMode mode;
    };
    // At game level 1 the button leads to the lesson in the random mode, at level 2 to the first
    // story stage.
    for (const Case c : {Case{1, GameMode::RandomMode}, Case{2, GameMode::PracticMode}}) {
        SCOPED_TRACE(c.gameLevel);
        engine::World::Reset();
        StartLobby(R"({"UILevel": 0, "gameLevel": )" + std::to_string(c.gameLevel) + "}", {});
        CountStageLoads();
        Tap("Canvas/LobbyUI/BtnStage");
        // The second tap comes before the first one's scene has loaded and must not ask for
        // another load.
        Tap("Canvas/LobbyUI/BtnStage");
        EXPECT_FALSE(ui->winStage->isOpen());
        EXPECT_EQ(GameData::Instance()->gameMode, c.mode);
        Step(300);
        EXPECT_EQ(stageLoads, 1);
    }
}

TEST_F(CatStageWindowsTest, TheStageNumberReadsFinalAtTheLastStoryStageAndNoMorePastIt) {
    // The shipped table's story stages, the tutorial and random ones left out.
    ASSERT_TRUE(Boot("{}"));
    const auto& stages = GameData::Instance()->dataStage.list;
    const int maxStage = static_cast<int>(
        std::count_if(stages.begin(), stages.end(), [](const DataStageRow& r) { return r._ID < 50000; }));
    ASSERT_GT(maxStage, 1);
    struct Case {
        int cleared;
        const char* label;
        bool startable;
    };
    // Clearing all but two stages leaves the last but one as next, whose number is known only at
    // run time, hence the null label. One more cleared gives the last stage, and all cleared
    // leaves nothing to start.
    for (const Case c : {Case{maxStage - 2, nullptr, true}, Case{maxStage - 1, "Final", true},
                         Case{maxStage, "No More", false}}) {
        const std::string label = c.label ? c.label : std::to_string(maxStage - 1);
        SCOPED_TRACE(label);
        engine::World::Reset();
        StartLobby(R"({"UILevel": 1, "clearStage": )" + std::to_string(c.cleared) + "}", {});
        EXPECT_EQ(ui->btnStage->text->text(), label);
        EXPECT_EQ(ui->winStage->stageNo->text(), label);
        EXPECT_EQ(ui->winStage->btnStageStart->interactable(), c.startable);
        EXPECT_TRUE(ui->winStage->btnEndless->interactable()) << "the endless mode is always there";
        // With no story stage left the window says so instead of showing an empty field and goal.
        engine::GameObject* window = ui->winStage->window.get();
        EXPECT_EQ(window->Find("MapBack/AllClear")->activeSelf(), !c.startable);
        EXPECT_EQ(window->Find("Target")->activeSelf(), c.startable);
        EXPECT_EQ(ui->winStage->preview->shown().width > 0, c.startable);
    }
}

TEST_F(CatStageWindowsTest, AMissingBoostPriceCoversTheBoostsWithOneErrorAndTheLobbyStillStarts) {
    // StartLobby cannot be used here: the price row has to be removed after the tables load and
    // before the scene reads them.
    ASSERT_TRUE(Boot(Save()));
    GameData::Instance()->LoadCats();
    auto& costs = GameData::Instance()->dataCost.list;
    costs.erase(std::remove_if(costs.begin(), costs.end(),
                               [](const DatacostRow& r) { return r._ID == StageToggle::kPriceCostID; }),
                costs.end());
    engine::Log::Capture log;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(120);
    ui = engine::FindObjectOfType<LobbyUIManager>();
    ASSERT_NE(ui, nullptr);
    // One line for the missing row, however many boosts it prices.
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find Datacost 7"});
    WinStage* stage = ui->winStage.get();
    for (StageToggle* t : {stage->catTgl.get(), stage->timeTgl.get(), stage->speedTgl.get()}) {
        EXPECT_FALSE(t->toggle->interactable());
        EXPECT_TRUE(t->tglCover->activeSelf());
    }
    // The missing price must not stop the lobby's own start-up, so its state is checked as well as
    // the windows.
    EXPECT_EQ(LobbyManager::Of(*ui->gameObject())->curState, LobbyManager::State::LobbyMode);
    Tap("Canvas/LobbyUI/BtnStage");
    Tap("Canvas/WinStage/Window/Boosts/catTgl");
    EXPECT_FALSE(stage->catTgl->isOn());
    // A stage can still be started without boosts, and the tap on the covered toggle must leave no
    // trace in the run's settings.
    Tap("Canvas/WinStage/Window/BtnStart");
    EXPECT_EQ(GameData::Instance()->gameMode, GameMode::PracticMode);
    EXPECT_FALSE(GameData::Instance()->isThreeCat);
}

TEST_F(CatStageWindowsTest, TheOptionWindowSwitchesTheMusicAndClosesWithItsFirstButton) {
    StartLobby(Save(), {});
    WinOption* option = ui->winOption.get();
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isOpen());
    ui->OpenWinOption();
    Step(20);
    ASSERT_TRUE(option->isOpen());
    Tap("Canvas/WinOption/Window/Panel/Rows/RowMusic/BtnMusic");
    // The choice is in the save right after the tap, while the window is still open, and the sound
    // setting next to it stays as it was.
    EXPECT_FALSE(Saved()["musicOnOff"].get<bool>());
    EXPECT_TRUE(Saved()["soundOnOff"].get<bool>());
    Tap("Canvas/WinOption/Window/Panel/BtnClose");
    EXPECT_FALSE(option->isOpen());
}

}  // namespace
