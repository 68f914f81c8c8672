#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Animator.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/AutoPlayer.h"
#include "game/stage/CatManager.h"
#include "game/stage/GameManager.h"
#include "game/stage/HeadCat.h"
#include "game/stage/ObjectManager.h"
#include "game/stage/ObjectSector.h"
#include "game/stage/TailCat.h"
#include "game/stage/TutorialBox.h"
#include "game/stage_ui/TurialWindow.h"
#include "game/stage_ui/UIManager.h"
#include "tests/unit/fresh_folder.h"
#include "tests/unit/stage/SceneManagers.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The shipped tutorial window on a 1080 x 1920 canvas, with texts "t<id>", a fresh profile in a
// temporary folder and a stage held in its Game state (its own beat switched off).
class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = FreshFolder("purrade-guide");
        engine::Log::SetEcho(false);  // the profile prints its whole record on creation
        StartRun();
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    // A stage scene as a run starts it; the profile comes from the save file, if any.
    void StartRun() {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
        engine::Platform::SetDataPath(folder_.string());
        engine::Platform::SetScreenSize(1080, 1920);
        engine::Platform::SetLanguage("en");
        std::string texts = R"({"list":[)";
        for (int id = 1; id <= 68; ++id)
            texts += (id > 1 ? "," : "") + std::string(R"({"_ID":)") + std::to_string(id) +
                     R"(,"_English":"t)" + std::to_string(id) + R"("})";
        std::string error;
        ASSERT_TRUE(GameData::Instance()->dataText.FromJson(texts + "]}", &error)) << error;
        UserInfoManager::Instance()->Init();

        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SetEnabled(false);
        gm->ChangeStateGame();

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->SetTransformType<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        const auto* prefab = engine::Resources::Load<engine::Prefab>("UI/InGame/TurialWindow");
        ASSERT_NE(prefab, nullptr);
        GameObject* obj = engine::Instantiate(prefab, canvas);
        window = obj->GetComponent<TurialWindow>();
        ASSERT_NE(window, nullptr);
        obj->SetActive(false);  // as the stage interface holds it until a box opens a window
        window->Init();
        SceneManagerOf<UIManager>()->turialWindow = window;
    }

    static void Frames(int n) { engine::FrameLoop::StepFrames(n); }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Presses and releases at the middle of an element, wherever it is shown or not.
    static void Tap(GameObject* g) {
        engine::CanvasUpdate::RunIfDirty();
        auto* rt = dynamic_cast<engine::RectTransform*>(g->transform());
        ASSERT_NE(rt, nullptr);
        Vector2 at;
        ASSERT_TRUE(rt->LocalToScreenPoint(rt->rect().center(), at));
        engine::Input::SetPointer(true, at);
        Frames(1);
        engine::Input::SetPointer(false, at);
        Frames(1);
    }
    GameObject* Part(const char* path) const { return window->gameObject()->Find(path); }
    static std::string TextOf(GameObject* g) {
        auto* text = g ? g->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "<no text>";
    }
    nlohmann::json SavedSeen() const {
        std::ifstream in(folder_ / "Resources/GameData/UserData.json");
        return nlohmann::json::parse(in, nullptr, false).value("listSeenTutorial", nlohmann::json());
    }

    std::filesystem::path folder_;
    GameManager* gm = nullptr;
    TurialWindow* window = nullptr;
};

TEST_F(TutorialTest, WindowOneClosesOnlyOnceItsButtonHasAppeared) {
    GameObject* win1 = Part("window1");
    GameObject* close = window->btnClose1->gameObject();
    EXPECT_FALSE(win1->activeSelf());
    EXPECT_FALSE(Part("window2")->activeSelf());
    EXPECT_EQ(TextOf(Part("window1/Panel/Text")), "t44");

    gm->ChangeStateTutorial(1);
    EXPECT_TRUE(win1->activeInHierarchy());
    EXPECT_FALSE(Part("window2")->activeSelf());
    Seconds(1);
    // The button shows from the start, but waits its two seconds before it can be pressed.
    EXPECT_TRUE(close->activeInHierarchy());
    EXPECT_FALSE(window->btnClose1->IsInteractable());
    Tap(close);
    Seconds(0.8f);
    EXPECT_TRUE(win1->activeSelf());
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);

    Seconds(0.5f);  // past 2 s, and the button has grown in
    EXPECT_TRUE(close->activeInHierarchy());
    Tap(close);
    EXPECT_FALSE(win1->activeSelf());
    EXPECT_EQ(gm->state(), GameManager::State::Game);

    // One window per run: a later close does not end the stage's next pause.
    gm->ChangeStateTutorial(2);
    window->CloseWindow(2);
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);
}

TEST_F(TutorialTest, WindowTwoStepsOnceThenCloses) {
    GameObject* win2 = Part("window2");
    GameObject* doOne = Part("window2/Panel/DoOne");
    GameObject* dontTwo = Part("window2/Panel/DontTwo");
    GameObject* next = window->btnNext2->gameObject();
    GameObject* close = window->btnClose2->gameObject();
    engine::Animator* steps = window->win2Ani.get();
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(TextOf(Part("window2/Panel/DoOne/Msg1")), "t45");
    EXPECT_EQ(TextOf(Part("window2/Panel/DontTwo/Msg2")), "t46");
    EXPECT_FALSE(dontTwo->activeSelf());

    gm->ChangeStateTutorial(2);
    EXPECT_TRUE(win2->activeInHierarchy());
    EXPECT_FALSE(Part("window1")->activeSelf());
    Seconds(1.9f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(window->btnNext2->IsInteractable());
    Tap(next);
    EXPECT_TRUE(steps->IsInState("Step1"));
    EXPECT_FALSE(close->activeSelf());
    Seconds(0.6f);
    ASSERT_TRUE(next->activeInHierarchy());
    EXPECT_TRUE(steps->IsInState("Step1"));

    Tap(next);
    EXPECT_TRUE(steps->IsInState("Step2"));
    EXPECT_TRUE(dontTwo->activeSelf());
    window->NextPage();  // a second press of a button on its way out
    Frames(2);
    EXPECT_FALSE(steps->GetTrigger("step"));  // no second step left pending
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);
    Seconds(0.5f);  // the next button has shrunk away; the close button waits in its place
    EXPECT_TRUE(close->activeSelf());
    Tap(close);
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);

    Seconds(2.0f);
    EXPECT_FALSE(next->activeSelf());
    EXPECT_LT(doOne->transform()->localScale().x, 0.01f);  // the first help has shrunk away
    ASSERT_TRUE(close->activeInHierarchy());
    Tap(close);
    EXPECT_FALSE(win2->activeSelf());
    EXPECT_EQ(gm->state(), GameManager::State::Game);
}

// The autoplay bot has no short cut: it waits for each button and taps it on screen.
TEST_F(TutorialTest, AutoplayPressesThroughTheWindows) {
    AutoPlayer::Attach();
    gm->ChangeStateTutorial(2);
    Seconds(2.2f);  // the next button is still growing in
    EXPECT_FALSE(window->isPushBtnNext);
    Seconds(0.5f);
    EXPECT_TRUE(window->isPushBtnNext);
    EXPECT_TRUE(window->win2Ani->IsInState("Step2"));
    EXPECT_EQ(gm->state(), GameManager::State::Tutorial);
    Seconds(2.6f);
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    EXPECT_FALSE(Part("window2")->activeSelf());

    StartRun();
    AutoPlayer::Attach();
    gm->ChangeStateTutorial(1);
    Seconds(2.6f);
    EXPECT_EQ(gm->state(), GameManager::State::Game);
    EXPECT_FALSE(Part("window1")->activeSelf());
    EXPECT_FALSE(engine::Input::pointerHeld());
}

// The tutorial stages' sector data, their boxes, the head cat and the window together, and the
// profile keeping each window to one showing per installation.
TEST_F(TutorialTest, BoxOpensItsWindowForTheHeadOnceEver) {
    // The stage's sectors, as its set-up loads them.
    auto loadSectors = [&](int stage) -> std::vector<TutorialBox*> {
        GameData* data = GameData::Instance();
        EXPECT_TRUE(data->DataLoad()) << data->loadError();
        data->LoadStage(stage);
        auto* objects = GameObject::Create("ObjectManager")->AddComponent<ObjectManager>();
        objects->Init(stage);
        gm->objectManager = objects;
        std::vector<TutorialBox*> boxes;
        for (auto& sector : objects->objectSectors)
            for (auto& box : sector->tutorialBoxes) boxes.push_back(dynamic_cast<TutorialBox*>(box.get()));
        return boxes;
    };
    // A cat parked off the map, apart from the others: cats that touch end the run.
    auto makeCat = [](bool isHead) -> GameObject* {
        GameObject* g = GameObject::Create(isHead ? "Head" : "Tail");
        auto* box = g->AddComponent<engine::BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->SetIsTrigger(true);
        g->transform()->SetPosition({isHead ? 50.0f : 55.0f, 50, 0});
        Cat* cat = isHead ? static_cast<Cat*>(g->AddComponent<HeadCat>()) : g->AddComponent<TailCat>();
        SceneManagerOf<CatManager>()->catsList.emplace_back(cat);
        return g;
    };

    for (int stage : {50001, 50002}) {
        SCOPED_TRACE(stage);
        std::vector<TutorialBox*> boxes = loadSectors(stage);
        ASSERT_EQ(boxes.size(), 1u);
        const int winNo = stage == 50001 ? 1 : 2;
        EXPECT_EQ(boxes[0]->winNo, winNo);
        const char* shown = winNo == 1 ? "window1" : "window2";
        GameObject* head = makeCat(true);
        GameObject* tail = makeCat(false);
        const engine::Vector3 onBox = boxes[0]->transform()->position();
        Frames(1);

        tail->transform()->SetPosition(onBox);
        Frames(1);
        EXPECT_EQ(gm->state(), GameManager::State::Game);
        EXPECT_FALSE(Part(shown)->activeSelf());
        tail->transform()->SetPosition({55, 50, 0});
        Frames(1);

        head->transform()->SetPosition(onBox);
        Frames(1);
        EXPECT_EQ(gm->state(), GameManager::State::Tutorial);
        EXPECT_TRUE(Part(shown)->activeInHierarchy());
        EXPECT_EQ(SavedSeen(), (nlohmann::json{true, winNo == 2}));

        // The tutorial's end takes the box away.
        window->CloseWindow(winNo);
        EXPECT_EQ(gm->state(), GameManager::State::Game);
        EXPECT_FALSE(boxes[0]->gameObject()->activeSelf());

        // A later run on the same installation: the box is there but opens nothing.
        StartRun();
        boxes = loadSectors(stage);
        ASSERT_EQ(boxes.size(), 1u);
        GameObject* again = makeCat(true);
        Frames(1);
        again->transform()->SetPosition(onBox);
        Frames(1);
        EXPECT_EQ(gm->state(), GameManager::State::Game);
        EXPECT_FALSE(Part(shown)->activeSelf());
        StartRun();
    }
    EXPECT_EQ(SavedSeen(), (nlohmann::json{true, true}));
}

}  // namespace
