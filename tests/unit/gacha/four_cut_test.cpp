// The comic viewer in the shipped scenes: opened from the lobby's comic list on top of the lobby,
// and on its own after a stage, pressed as a player would.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/boot/StartUp.h"
#include "game/gacha/FourCutManager.h"
#include "game/lobby/LobbyManager.h"
#include "game/lobby_ui/BtnCut.h"
#include "game/lobby_ui/LobbyUIManager.h"
#include "game/lobby_ui/WinCut.h"
#include "game/profile/DealManager.h"
#include "game/stage/GameManager.h"
#include "game/stage_ui/WinResultSuccess.h"
#include "tests/unit/lobby_ui/lobby_save_fixture.h"

namespace {

const std::string kSave = R"({"catJelly": 5, "catnip": 300, "bell": 20, "UILevel": 7})";
const std::string kMenu = "Canvas/LobbyUI/BtnMenuMain/Btns/";
const std::string kList = "Canvas/WinCut/scrollView/Grid/";
const std::string kNext = "CutCanvas/FourCutManager/BtnNext";

class FourCutTest : public LobbySaveTest {
protected:
    // The lobby at rest with its comic list open.
    LobbyManager* LobbyWithListOpen() {
        if (!Boot(kSave) || !engine::SceneManager::LoadSceneNow("Lobby")) return nullptr;
        Step(120);
        Tap(kMenu + "BtnFolding");
        Step(40);
        Tap(kMenu + "BtnWinCut");
        Step(30);
        WinCut* list = engine::FindObjectOfType<WinCut>(true);
        return list && list->isOpen() ? engine::FindObjectOfType<LobbyManager>() : nullptr;
    }
    static bool ComicLoaded() { return engine::SceneManager::GetSceneByName("4Cut") != nullptr; }
    static FourCutManager* Viewer() { return engine::FindObjectOfType<FourCutManager>(); }
    static float StripX() {
        FourCutManager* v = Viewer();
        return v && v->cutRect ? v->cutRect->anchoredPosition().x : 1e9f;
    }
    static std::string NextLabel() {
        FourCutManager* v = Viewer();
        auto* text =
            v && v->NextBtn ? v->NextBtn->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
        return text ? text->text() : "";
    }
    static int CutCount() {
        FourCutManager* v = Viewer();
        return v && v->curAnimator ? v->curAnimator->GetInteger("cutCount") : -1;
    }
};

TEST_F(FourCutTest, ComicOneOpensOnTopOfTheLobbyStepsAndLeavesTheLobbyAsItWas) {
    LobbyManager* lobby = LobbyWithListOpen();
    ASSERT_NE(lobby, nullptr);
    engine::Ref<LobbyManager> sameLobby(lobby);
    const auto stateBefore = lobby->curState;
    const engine::Vector3 cameraBefore = engine::Camera::main()->transform()->position();
    const int catnipBefore = UserInfoManager::Instance()->catnip();
    // Whatever the last reward chain left, a comic from the list leads back to the lobby.
    GameData::Instance()->isLobbyScene = false;
    engine::Log::Capture log;

    Tap(kList + "BtnCut1");
    ASSERT_TRUE(ComicLoaded());
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Lobby");
    EXPECT_TRUE(GameData::Instance()->isLobbyScene);
    Step(30);
    FourCutManager* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isOnTop());
    EXPECT_EQ(viewer->maxPage, 4);
    EXPECT_EQ(viewer->curPage, 1);
    EXPECT_FLOAT_EQ(StripX(), 0);
    // The lobby beneath takes no input while the comic covers it.
    EXPECT_EQ(lobby->curState, LobbyManager::State::Intermission);

    for (int page = 2; page <= 4; ++page) {
        SCOPED_TRACE(page);
        Tap(kNext);
        // A press during the slide is ignored.
        Tap(kNext);
        Step(40);
        EXPECT_EQ(viewer->curPage, page);
        EXPECT_FLOAT_EQ(StripX(), -1500.0f * (page - 1));
        EXPECT_EQ(CutCount(), page - 1);
        EXPECT_EQ(NextLabel(), page < 4 ? "Next" : "Close");
    }
    // On the last page the next press closes, and the button says so.
    Tap(kNext);
    EXPECT_TRUE(viewer->isClosing());
    Step(60);
    EXPECT_FALSE(ComicLoaded());
    ASSERT_TRUE(sameLobby);  // the lobby was never reloaded
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "Lobby");
    EXPECT_EQ(lobby->curState, stateBefore);
    EXPECT_TRUE(engine::FindObjectOfType<WinCut>(true)->isOpen());
    const engine::Vector3 cameraAfter = engine::Camera::main()->transform()->position();
    EXPECT_FLOAT_EQ(cameraAfter.y, cameraBefore.y);
    EXPECT_EQ(UserInfoManager::Instance()->catnip(), catnipBefore);
    EXPECT_EQ(GameData::Instance()->OpenCutNum, 0);
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();

    // The list works again: comic 2 opens.
    Tap(kList + "BtnCut2");
    Step(5);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Viewer()->maxPage, 4);
}

TEST_F(FourCutTest, ComicButtonsActOnceAndCoveredOnesNotAtAll) {
    ASSERT_NE(LobbyWithListOpen(), nullptr);
    WinCut* list = engine::FindObjectOfType<WinCut>(true);
    ASSERT_EQ(list->btns.size(), 9u);
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(list->ButtonOf(id)->isCovered(), id > 2) << id;

    Tap(kList + "BtnCut3");
    EXPECT_FALSE(ComicLoaded());
    EXPECT_EQ(GameData::Instance()->OpenCutNum, 0);

    // Two presses before the scene has come in, and one of another comic once it has.
    BtnCut* first = list->ButtonOf(1);
    first->BtnPush();
    first->BtnPush();
    Step();
    list->ButtonOf(2)->BtnPush();
    Step(5);
    int comics = 0;
    for (size_t i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::SceneManager::GetSceneAt(i)->name() == "4Cut") ++comics;
    EXPECT_EQ(comics, 1);
    EXPECT_EQ(engine::FindObjectsOfType<FourCutManager>().size(), 1u);
    EXPECT_EQ(GameData::Instance()->OpenCutNum, 1);
}

// A comic won through a reward stays readable from the list, across restarts.
TEST_F(FourCutTest, AWonComicOpensInTheListForGood) {
    const std::string save = R"({"catJelly": 5, "catnip": 300, "bell": 20, "UILevel": 7, "wonCutNums": [4]})";
    ASSERT_TRUE(Boot(save));
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Lobby"));
    Step(120);
    DealManager::EarnReward(1205);  // comic 5's reward row
    EXPECT_EQ(Saved()["wonCutNums"], (nlohmann::json{4, 5}));
    Tap(kMenu + "BtnFolding");
    Step(40);
    Tap(kMenu + "BtnWinCut");
    Step(30);
    WinCut* list = engine::FindObjectOfType<WinCut>(true);
    ASSERT_TRUE(list && list->isOpen());
    for (int id = 1; id <= 9; ++id)
        EXPECT_EQ(list->ButtonOf(id)->isCovered(), id != 1 && id != 2 && id != 4 && id != 5) << id;
}

TEST_F(FourCutTest, TheBackKeyClosesTheComicNotTheLobby) {
    LobbyManager* lobby = LobbyWithListOpen();
    ASSERT_NE(lobby, nullptr);
    Tap(kList + "BtnCut1");
    Step(30);
    engine::Input::PressBack();
    Step(60);
    EXPECT_FALSE(ComicLoaded());
    EXPECT_FALSE(LobbyUIManager::Of(*lobby->gameObject())->isPop());
}

TEST_F(FourCutTest, AComicWithoutPagesClosesAtOnceWithOneErrorLine) {
    ASSERT_NE(LobbyWithListOpen(), nullptr);
    for (int cut : {0, 42}) {
        SCOPED_TRACE(cut);
        engine::Log::Capture log;
        GameData::Instance()->OpenCutNum = cut;
        engine::SceneManager::LoadSceneAsync("4Cut", engine::LoadSceneMode::Additive);
        Step(2);
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_TRUE(Viewer()->isClosing());
        Step(60);
        EXPECT_FALSE(ComicLoaded());
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_EQ(log.errors()[0], "Can't Find 4Cut/Cut" + std::to_string(cut));
    }
}

// The stage flow: a clear whose reward chain wins a comic shows the comic button, which plays the
// comic on its own; closing it changes to the scene the chain chose.
TEST_F(FourCutTest, AComicWonInAStageOpensAloneAndChangesSceneBack) {
    struct Case {
        int clearReward;
        bool lobbyAfter;
        int comic;
        const char* then;
    };
    const Case cases[] = {{102, true, 3, "Lobby"}, {102, false, 3, "InGame"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then);
        engine::World::Reset();
        ASSERT_TRUE(Boot(kSave));
        GameData::Instance()->LoadCats();
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("InGame"));
        Step(120);
        DealManager::EarnReward(c.clearReward);
        GameData* data = GameData::Instance();
        ASSERT_EQ(data->OpenCutNum, c.comic);
        data->isLobbyScene = c.lobbyAfter;
        WinResultSuccess* win = engine::FindObjectOfType<WinResultSuccess>(true);
        ASSERT_NE(win, nullptr);
        win->OpenSuccessWin(c.clearReward);
        ASSERT_TRUE(win->btnCut->gameObject()->activeSelf());
        win->btnCut->onClick().Invoke();
        win->btnCut->onClick().Invoke();
        Step(120);
        ASSERT_EQ(engine::SceneManager::activeSceneName(), "4Cut");
        FourCutManager* viewer = Viewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_FALSE(viewer->isOnTop());
        EXPECT_EQ(viewer->cutRect->gameObject()->name(), "Cut3");
        for (int press = 0; press < 4; ++press) {
            viewer->MoveNext();
            Step(40);
        }
        EXPECT_TRUE(viewer->isClosing());
        // Alone, it stays up behind its curtain until the next scene replaces it.
        EXPECT_TRUE(ComicLoaded());
        Step(120);
        EXPECT_EQ(engine::SceneManager::activeSceneName(), c.then);
        EXPECT_FALSE(ComicLoaded());
        EXPECT_EQ(data->OpenCutNum, 0);
    }
}

// Every comic can be read: the list's first two from the start, the others won by a clear; each
// has its four pages and its texts in both languages.
TEST_F(FourCutTest, EveryComicIsReachableAndComplete) {
    ASSERT_TRUE(Boot(kSave));
    GameData* data = GameData::Instance();
    for (int stage : {2, 4, 6, 8, 10, 12, 14}) {
        data->OpenCutNum = 0;
        data->isLobbyScene = false;
        DealManager::EarnReward(100 + stage);
        EXPECT_EQ(data->OpenCutNum, stage / 2 + 2) << stage;
        EXPECT_TRUE(data->isLobbyScene) << stage;
    }
    for (int cut = 1; cut <= 9; ++cut) {
        SCOPED_TRACE(cut);
        engine::Log::Capture log;
        const auto* strip = engine::Resources::Load<engine::Prefab>("4Cut/Cut" + std::to_string(cut));
        ASSERT_NE(strip, nullptr);
        engine::GameObject* pages = engine::Instantiate(strip);
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->childCount(), 4u);
        EXPECT_TRUE(log.errors().empty());
        for (int text = 1200 + 10 * cut; text <= 1204 + 10 * cut; ++text) {
            const DataTextRow* row = data->dataText.FindID(text);
            ASSERT_NE(row, nullptr) << text;
            EXPECT_FALSE(row->Korean().empty() || row->English().empty()) << text;
        }
        EXPECT_NE(data->dataCut.FindID(cut), nullptr);
    }
    // Selling furniture in the lobby keeps the way back to the lobby.
    data->isLobbyScene = true;
    DealManager::EarnReward(9001);
    EXPECT_TRUE(data->isLobbyScene);
}

}  // namespace
