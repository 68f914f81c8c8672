/*
 * Plays the logo and title scenes frame by frame and checks start-up order, fades, loading,
 * presses and scene changes. Each test begins in a reset world with its own data folder, registers
 * empty scenes for the places it may lead to, then loads the logo or calls StartTitle. From there
 * time passes only through Frames and Seconds, and touches come from Tap, which finds an object on
 * screen and moves the pointer there. Results are read from the managers, the fades, the captured
 * log and the active scene. Screen size, data path, pointer and resource root are shared by the
 * whole process, so they are set or put back around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <tuple>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameData/GameData.h"
#include "game/Tweener/TweenUIAlpha.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/Tweener/TweenUITextAlpha.h"
#include "game/ads/ADManager.h"
#include "game/ads/AdNetworkManager.h"
#include "game/boot/LogoManager.h"
#include "game/boot/StartUp.h"
#include "game/boot/TitleManager.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/Fade.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/profile/EventManager.h"
#include "game/profile/UserInfoManager.h"
#include "tests/unit/fresh_folder.h"
#include "tests/unit/stage/HiddenScene.h"

using namespace engine;

namespace {

// The shipped logo and title scenes over the shipped tables and templates, with a fresh data
// folder. The scenes the title leads to are empty stand-ins unless a test leaves one out.
class TitleScenes : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to exist before Restart, which builds the data path from it.
        folder_ = FreshFolder("purrade-title");
        Restart();
    }
    // A fresh world on this test's data folder (a reset forgets the folder).
    void Restart() {
        World::Reset();
        // Engine log lines are kept out of the test output unless the TITLE_LOG environment
        // variable is set, to any value. TearDown turns them on again.
        Log::SetEcho(getenv("TITLE_LOG") != nullptr);
        Platform::SetScreenSize(1080, 1920);
        Platform::SetDataPath((folder_ / "data").string());
    }
    void TearDown() override {
        World::Reset();
        Input::SetPointer(false, {0, 0});
        // DropTitleScene may have pointed the root into the test's folder, so it goes back to the
        // real resources before that folder is removed.
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
        Platform::SetDataPath("");
        Log::SetEcho(true);
        std::filesystem::remove_all(folder_);
    }

    static void Stub(const std::string& scene) {
        // The name is captured by value because the builder runs later, when the scene is loaded,
        // and by then the caller's string may be gone. Returning true reports the scene as built.
        SceneManager::RegisterScene(scene, [scene](Scene&) {
            GameObject::Create(scene + "Stub");
            return true;
        });
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) FrameLoop::Step(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame. A product such as 2.3 * 60 may fall just under 138
    // in float, and plain truncation would then lose a frame.
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // A press and release on the middle of a named interface object, a frame each.
    static void Tap(const std::string& path) {
        // The position is looked up at each tap, so it follows the current layout. A failed ASSERT
        // leaves just this function; the calling test goes on.
        auto at = EventSystem::ScreenPointOf(path);
        ASSERT_TRUE(at.has_value()) << path;
        Input::SetPointer(true, *at);
        Frames(1);
        Input::SetPointer(false, *at);
        Frames(1);
    }
    // Names of the one-shots still sounding on a channel. A sound that has run out is no longer
    // listed, so counts must be taken soon after it was started.
    static std::vector<std::string> Shots(Channel channel) {
        std::vector<std::string> out;
        for (auto& s : AudioManager::Instance()->source(channel)->oneShots()) out.push_back(s.clip->name());
        return out;
    }
    static int Count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }
    static float FadeAlpha() { return Fade::Instance()->image()->color().a; }

    // Managers as the logo leaves them, then the title scene.
    TitleManager* StartTitle(int gameLevel) {
        // The managers come first because the title scene reads the profile, the tables and the
        // audio from them.
        EXPECT_TRUE(StartUp::InitManagers());
        // Level 0 leaves the new profile untouched, which is how the tests stand for a player who
        // has not played yet.
        if (gameLevel != 0) UserInfoManager::Instance()->SetLevelUpGameLevel(gameLevel);
        EXPECT_TRUE(SceneManager::LoadSceneNow("Title"));
        // One frame lets the scene's objects start before a test looks at them. The result can be
        // null, so callers check it.
        Frames(1);
        return FindObjectOfType<TitleManager>();
    }
    // Frames until the title's loading is over; false if it never ends.
    static bool LoadToTheEnd(TitleManager* title) {
        // Gives up after 600 frames, ten seconds of game time, so a load that hangs fails the test
        // instead of blocking it.
        for (int i = 0; i < 600 && title->isLoading; ++i) Frames(1);
        return !title->isLoading;
    }

    // A copy of the resource folder, by links, without the title scene.
    void DropTitleScene() {
        const std::filesystem::path root = folder_ / "res";
        std::filesystem::create_directories(root / "Scenes");
        // The other entries can be linked whole, but Scenes has to be a real folder here so that
        // single files can be left out of it.
        for (const auto& e : std::filesystem::directory_iterator(PURRADE_RESOURCES_DIR))
            if (e.path().filename() != "Scenes")
                std::filesystem::create_directory_symlink(e.path(), root / e.path().filename());
        const std::filesystem::path scenes = std::filesystem::path(PURRADE_RESOURCES_DIR) / "Scenes";
        // rfind with position 0 is a test for a prefix. With the dot included it drops Title with
        // any extension, but would keep a file whose name merely begins with Title.
        for (const auto& e : std::filesystem::directory_iterator(scenes))
            if (e.path().filename().string().rfind("Title.", 0) != 0)
                std::filesystem::create_symlink(e.path(), root / "Scenes" / e.path().filename());
        Resources::SetRoot(root.string());
    }

private:
    std::filesystem::path folder_;
};

TEST_F(TitleScenes, LogoStartsTheLastingManagersInOrderAndPlaysItsJingleLate) {
    Stub("Title");
    // Capturing begins before the scene is loaded, so errors logged while the managers are set up
    // are caught too.
    Log::Capture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Logo"));
    Frames(1);
    EXPECT_EQ(log.errors(), std::vector<std::string>{}) << "the profile needs the tables loaded first";
    EXPECT_EQ(Time::targetFrameRate(), 60);

    // The managers that last are kept in the order they were set up.
    std::vector<std::string> kept;
    // Objects that outlive scene changes are in the last scene of the list. Roots already
    // destroyed may still be listed there, hence the check for alive.
    for (auto& root : SceneManager::AllScenes().back()->roots())
        if (root->alive()) kept.push_back(root->name());
    EXPECT_EQ(kept, (std::vector<std::string>{"GameData", "UserInfoManager", "AudioManager", "ADManager"}));
    EXPECT_FALSE(GameData::Instance()->dataStage.list.empty());
    EXPECT_TRUE(std::filesystem::exists(UserInfoManager::Instance()->SaveFilePath())) << "a new profile";
    EXPECT_FALSE(AudioManager::Instance()->audioDictionary.empty());
    // The display events and the second advert manager stay in the logo scene; the latter is
    // created with its base set-up only.
    Scene* logo = SceneManager::GetSceneByName("Logo");
    ASSERT_NE(logo, nullptr);
    std::vector<std::string> inLogo;
    for (auto& root : logo->roots()) inLogo.push_back(root->name());
    // Gives a root's place in the logo scene, or the size of the list if it is absent. The second
    // check below relies on that to show that both managers are present and not merely in order.
    auto at = [&](const char* name) {
        return std::find(inLogo.begin(), inLogo.end(), name) - inLogo.begin();
    };
    EXPECT_LT(at("EventManager"), at("AdNetworkManager"));
    EXPECT_LT(at("AdNetworkManager"), static_cast<long>(inLogo.size()));
    EXPECT_EQ(AdNetworkManager::Instance()->rewardCatnip10, nullptr) << "its own set-up is not run";

    LogoManager* manager = FindObjectOfType<LogoManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->btn.get(), nullptr);

    // With the frame already stepped this comes to 106 frames, about 1.77 s, and the jingle must
    // not have begun. Six more frames reach about 1.87 s, so it has to start between the two.
    Seconds(1.75f);
    EXPECT_EQ(Count(Shots(Channel::Sound), "tom"), 0);
    Seconds(0.1f);
    EXPECT_EQ(Count(Shots(Channel::Sound), "tom"), 1);
}

// A run started in another scene gets the logo's lasting managers, in the logo's order, and the
// cat templates start loading for a scene that shows cats; the logo itself is left to set up.
TEST_F(TitleScenes, ADirectStartHasTheManagersOfAStartFromTheLogo) {
    auto kept = [] {
        std::vector<std::string> names;
        for (auto& root : SceneManager::AllScenes().back()->roots())
            if (root->alive()) names.push_back(root->name());
        return names;
    };
    const std::vector<std::string> lasting{"GameData", "UserInfoManager", "AudioManager", "ADManager"};
    for (const char* scene : {"InGame", "Title"}) {
        SCOPED_TRACE(scene);
        // Each scene name gets its own world, so managers made for the first cannot pass for those
        // of the second.
        Restart();
        Stub(scene);
        ASSERT_TRUE(SceneManager::LoadSceneNow(scene));
        Log::Capture log;
        // Called by hand after the scene is loaded and before a frame is stepped, which is the
        // moment a direct start has to fill in the managers.
        StartUp::BeforeFirstFrame(scene);
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
        EXPECT_EQ(kept(), lasting);
        EXPECT_NE(FindObjectOfType<EventManager>(), nullptr);
        EXPECT_NE(FindObjectOfType<AdNetworkManager>(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(UserInfoManager::Instance()->SaveFilePath()));
        // Loading the cat templates must have begun for InGame, which shows cats, and not for the
        // title.
        EXPECT_EQ(GameData::Instance()->isGameCatLoading, std::string(scene) == "InGame");
    }

    Restart();
    Stub("Title");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Logo"));
    StartUp::BeforeFirstFrame("Logo");
    EXPECT_EQ(FindObjectOfType<GameData>(), nullptr) << "the logo's own start sets up";
}

TEST_F(TitleScenes, LogoFadesInThenOutAndChangesToTheTitle) {
    Stub("Title");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Logo"));
    // Two frames in, the fade has hardly begun to clear. Later times in this test add up from
    // here: 0.8 s and then 2.3 s more give 188 frames, just over 3.1 s.
    Frames(2);
    EXPECT_GT(FadeAlpha(), 0.9f) << "from black";
    Seconds(0.8f);
    EXPECT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(Fade::Instance()->image()->raycastTarget()) << "a clear fade lets touches through";

    Seconds(2.3f);  // 3.1 s: the fade to black has begun
    EXPECT_GT(FadeAlpha(), 0.0f);
    EXPECT_LT(FadeAlpha(), 0.5f);
    // Now at about 3.9 s the screen is fully black, but the scene has not changed yet. The last
    // 1.1 s goes past the changer's wait.
    Seconds(0.8f);
    EXPECT_EQ(FadeAlpha(), 1.0f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Logo") << "the changer waits a second";
    Seconds(1.1f);
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");
}

TEST_F(TitleScenes, LogoFadesAndAsksForTheTitleAgainEveryThreeSecondsUntilItArrives) {
    // Has to come before the logo is loaded, so that the request for the title finds no scene
    // file.
    DropTitleScene();
    Log::Capture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Logo"));
    auto refusals = [&] {
        int n = 0;
        // The comparison adds 1 for each matching line. Other errors are not counted here, and the
        // total at the end of the test shows that there were none.
        for (const std::string& e : log.errors()) n += e == "Can't Find Title";
        return n;
    };
    // Five seconds cover one whole round: the fade at about 3 s, a second's wait, then the
    // refusal. The next round begins at about 6 s, so at 8.1 s there must be exactly two refusals.
    Seconds(5.0f);
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(FadeAlpha(), 1.0f);
    Seconds(1.1f);  // 6.1 s: a second fade from clear to black
    EXPECT_LT(FadeAlpha(), 0.5f);
    Seconds(2.0f);
    EXPECT_EQ(refusals(), 2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Logo");
    EXPECT_EQ(log.errors().size(), 2u) << "nothing else goes wrong";
}

TEST_F(TitleScenes, GaugeFillsWithTheTemplatesAndTheButtonGoesLiveOnlyAfterTheLast) {
    Stub("InGame");
    TitleManager* title = StartTitle(0);
    ASSERT_NE(title, nullptr);
    // These are the scene's links to its parts. Checking them together stops the test before an
    // unset one is used.
    ASSERT_TRUE(title->btn && title->gage && title->gageBg && title->gageText && title->tweenBtnPress);
    EXPECT_TRUE(title->isLoading);
    EXPECT_FALSE(title->btn->IsInteractable());
    EXPECT_EQ(Count(Shots(Channel::Music), "LobbyMusic"), 1);
    // The tip is one of eight texts, ids 58 to 65, and the test does not know which. The label has
    // to match exactly one of them.
    std::vector<std::string> tips;
    for (int id = 58; id <= 65; ++id) tips.push_back(GameData::Instance()->GetNationLanguage(id));
    EXPECT_EQ(Count(tips, title->gageText->text()), 1) << title->gageText->text();

    const GameData* data = GameData::Instance();
    // Each balloon counts once and each cat twice, and the gauge shows the share of this sum that
    // has been loaded.
    const int total = StaticData::balloonMaxCount + 2 * StaticData::catMaxCount;
    float lastFill = 0;
    int lastCount = 0;
    while (title->isLoading && lastCount <= total) {
        // The title reads the count before this frame's loading steps.
        const int counted = data->resourceCount;
        Frames(1);
        // On the frame that ends loading the gauge is no longer compared, so lastFill and
        // lastCount keep the values of the last frame still loading.
        if (!title->isLoading) break;
        EXPECT_FALSE(title->btn->IsInteractable());
        EXPECT_FLOAT_EQ(title->gage->fillAmount(), counted / static_cast<float>(total));
        lastFill = title->gage->fillAmount();
        lastCount = counted;
    }
    EXPECT_FALSE(title->isLoading);
    // The count must have reached the total while the title was still loading. The player thus
    // sees a full gauge for a frame before it is hidden and the button takes its place.
    EXPECT_EQ(lastCount, total);
    EXPECT_EQ(lastFill, 1.0f) << "full on the frame the last template is in";
    EXPECT_TRUE(title->btn->IsInteractable());
    EXPECT_TRUE(title->tweenBtnPress->isPlay());
    EXPECT_FALSE(title->gageBg->gameObject()->activeSelf());
}

// The prompt and the subtitle come from the text table in the player's language, and the prompt
// blinks with its button once loading is over.
TEST_F(TitleScenes, PromptAndSubtitleFollowTheLanguage) {
    Stub("InGame");
    for (const auto& [lang, press, subtitle] :
         {std::tuple{"en", "Tap to start", "The cat train parade"},
          std::tuple{"ko", "화면을 터치해서 시작해요", "고양이 기차 퍼레이드"}}) {
        SCOPED_TRACE(lang);
        // Set before the title is loaded, because the texts are looked up when the scene starts.
        // The second pass does not reset the world, so it also loads the title anew over managers
        // that already exist.
        Platform::SetLanguage(lang);
        TitleManager* title = StartTitle(0);
        ASSERT_NE(title, nullptr);
        // A missing object or text gives a marker that matches no expected text, so the test fails
        // with a readable message instead of following a null pointer.
        auto text = [title](const char* path) {
            GameObject* g = title->gameObject()->Find(path);
            auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
            return t ? t->text() : std::string("<missing>");
        };
        EXPECT_EQ(text("btnPress/PressText"), press);
        EXPECT_EQ(text("SubTitle"), subtitle);
        ASSERT_TRUE(title->pressTween);
        // The prompt must be still while templates load and blink once they are in, so the same
        // tween is checked on both sides of the wait.
        EXPECT_FALSE(title->pressTween->isPlay());
        ASSERT_TRUE(LoadToTheEnd(title));
        EXPECT_TRUE(title->pressTween->isPlay());
    }
    Platform::SetLanguage("");
}

TEST_F(TitleScenes, OnlyTheFirstPressAfterLoadingCounts) {
    Stub("InGame");
    int loads = 0;
    TitleManager* title = StartTitle(0);
    ASSERT_NE(title, nullptr);
    // Added after the title is up, so it counts later loads. Each arrival in InGame adds one, and
    // a second press that got through would show as 2.
    SceneManager::AddSceneLoaded([&](Scene& s, LoadSceneMode) { loads += s.name() == "InGame"; });

    Tap("Canvas/Title/BtnStart");
    EXPECT_FALSE(title->isPush) << "not live while loading";
    EXPECT_EQ(Count(Shots(Channel::Sound), "button"), 0);

    ASSERT_TRUE(LoadToTheEnd(title));
    Tap("Canvas/Title/BtnStart");
    EXPECT_TRUE(title->isPush);
    // The press turns its own button off at once, which keeps later taps from reaching it during
    // the curtain.
    EXPECT_FALSE(title->btn->IsInteractable());
    EXPECT_EQ(Count(Shots(Channel::Sound), "button"), 1);
    FadeCatFoot* curtain = FadeCatFoot::Instance();
    ASSERT_FALSE(curtain->twLeft().empty());
    // The first left-hand tween stands for the whole curtain: playing forwards closes it, and
    // backwards opens it.
    EXPECT_TRUE(curtain->twLeft()[0]->isPlay());
    EXPECT_FALSE(curtain->twLeft()[0]->isBackwards()) << "closing";

    // Two ways of pressing again: the tap goes through the button, now switched off, while the
    // direct call goes past it. Neither may play the sound or ask for the scene a second time.
    Tap("Canvas/Title/BtnStart");
    title->PushBtn();
    EXPECT_EQ(Count(Shots(Channel::Sound), "button"), 1);
    Seconds(2.5f);
    EXPECT_EQ(SceneManager::activeSceneName(), "InGame");
    EXPECT_EQ(loads, 1);
}

TEST_F(TitleScenes, ANewPlayerGoesIntoTheFirstStageAndAReturningOneToTheLobby) {
    // Level 0 sets no level on the new profile and leads into the stage. Levels 1 and 4 show that
    // any progress, not just the first step, leads to the lobby.
    const struct {
        int gameLevel;
        const char* scene;
    } cases[] = {{0, "InGame"}, {1, "Lobby"}, {4, "Lobby"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gameLevel);
        // A fresh world forgets the data folder: set it again before clearing it.
        Restart();
        // The rows share one folder, so the profile saved by the row before has to go. Otherwise
        // its level would still be there and the row would not begin as a new player.
        std::filesystem::remove_all(Platform::dataPath());
        Stub("InGame");
        Stub("Lobby");
        TitleManager* title = StartTitle(c.gameLevel);
        ASSERT_NE(title, nullptr);
        ASSERT_TRUE(LoadToTheEnd(title));
        EXPECT_EQ(TitleManager::NextScene(), c.scene);
        // The choice is checked twice, first as the name NextScene gives and then as the scene
        // that is active 1.2 s after the tap.
        Tap("Canvas/Title/BtnStart");
        Seconds(1.2f);
        EXPECT_EQ(SceneManager::activeSceneName(), c.scene);
    }
}

TEST_F(TitleScenes, AMissingLobbyIsReportedAndTheTitleComesBack) {
    Stub("InGame");
    TitleManager* title = StartTitle(1);
    ASSERT_NE(title, nullptr);
    HiddenScene noLobby("Lobby");  // a build whose lobby cannot be loaded
    ASSERT_TRUE(LoadToTheEnd(title));
    // Capturing starts after loading, so the list holds just what the press causes and can be
    // compared whole.
    Log::Capture log;
    Tap("Canvas/Title/BtnStart");
    Seconds(1.5f);
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Can't Find Lobby"});
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");
    FadeCatFoot* curtain = FadeCatFoot::Instance();
    EXPECT_TRUE(curtain->twLeft()[0]->isBackwards()) << "the curtain opens again";
    // After the failed change the title must be usable again: the button is live and the press is
    // forgotten, so the player can try once more.
    EXPECT_TRUE(title->btn->IsInteractable());
    EXPECT_FALSE(title->isPush);
}

}  // namespace
