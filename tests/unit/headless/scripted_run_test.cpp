/*
 * Drives the headless runner with small JSON scripts and compares what game code sees through
 * Input, frame by frame, with a list of expected lines. A start scene is registered with a probe
 * object whose Update calls back into the test, then the runner steps the frames while the script
 * feeds input. Other tests go through the runner's Main, to check exit codes, the JSON report,
 * quits and background pauses. The last ones record a run and play the record back, or crash it in
 * a child process. World, resolvers, the start-up hook and the resource root are shared by the
 * whole process, so the order of set-up and clean-up matters.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <exception>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/RunRecorder.h"
#include "engine/backend/headless/ScriptedInput.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/RunReport.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs a callback in every Update, where game code reads input.
class Probe : public Behaviour {
public:
    std::function<void()> onUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws, so a probe without a callback just does nothing.
        if (onUpdate) onUpdate();
    }
};

// Coordinates are cut to whole numbers, which keeps the expected lines free of float formatting.
std::string Point(Vector2 p) {
    return std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
}

// One line per frame in which something happened: "frame edges [position]".
std::string Edges() {
    // D, H and U stand for down, held and up. The frame of a press reads "DH" because the pointer
    // is already held in it, and the frame of a release reads "U" alone.
    std::string pointer = std::string(Input::pointerDown() ? "D" : "") + (Input::pointerHeld() ? "H" : "") +
                          (Input::pointerUp() ? "U" : "");
    std::string back = std::string(Input::backKeyDown() ? "b" : "") + (Input::backKeyUp() ? "^" : "");
    std::string keys;
    for (int k = 0; k < Input::kKeyCount; ++k) {
        const auto key = static_cast<Input::Key>(k);
        if (Input::keyDown(key)) keys += std::string(Input::KeyName(key)) + "v";
        if (Input::keyUp(key)) keys += std::string(Input::KeyName(key)) + "^";
    }
    std::string frame = std::to_string(Time::frameCount());
    // One kind of input is shown per frame: the pointer hides the back key, and the back key hides
    // the others. Scripts here therefore keep different kinds on different frames, or the line
    // would lose one of them.
    if (!pointer.empty()) return frame + " " + pointer + " " + Point(Input::pointerPosition());
    if (!back.empty()) return frame + " " + back;
    if (!keys.empty()) return frame + " " + keys;
    return "";
}

class ScriptedRun : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::ResetCounters();
        // The folder is named after the running test, so two tests of this fixture do not share
        // files. Removing it first clears what an earlier run that died may have left behind.
        dir = fs::temp_directory_path() /
              ("purrade-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Platform::SetDataPath((dir / "data").string());
    }
    void TearDown() override {
        // The tap resolver and the start-up hook live outside the fixture and would carry over
        // into the next test. The start-up lambda in this file also refers to locals of its test,
        // so it must not outlive them.
        ScriptedInput::SetTapResolver(nullptr);
        HeadlessRunner::SetStartUp(nullptr);
        World::Reset();
        // One test points the root at its empty folder, so the shipped resources are put back
        // before that folder is deleted.
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
        fs::remove_all(dir);
    }
    // A start scene holding a probe that runs `update` every frame.
    void StartScene(const std::string& name, std::function<void()> update) {
        // The callback is copied into the scene's builder and from there into the probe, so it may
        // be a temporary at the call. Locals it captures by reference must still live for as long
        // as frames are stepped.
        SceneManager::RegisterScene(name, [update](Scene&) {
            GameObject::Create("probe")->AddComponent<Probe>()->onUpdate = update;
            return true;
        });
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. Binary mode keeps line ends as written.
    std::string Write(const std::string& file, const std::string& text) {
        std::ofstream(dir / file, std::ios::binary) << text;
        return (dir / file).string();
    }
    fs::path dir;
};

TEST_F(ScriptedRun, BadScriptsNameFileLineAndColumn) {
    struct Case {
        const char* text;
        // Compared as a prefix: line, column, then the start of the message. The rest of the
        // wording is free to change.
        const char* expected;  // after "Bad script s.json:"
    };
    const Case cases[] = {
        {"{\"frame\": 1}", "1:1: a script is a list of events"},
        {"[\n {\"frame\": 1,\n  \"press\": [1 2]}]", "3:15: not valid JSON"},
        {"[{\"frame\": 1, \"press\": [1, 2]},\n {\"frame\": 0, \"press\": [1, 2]}]", "2:2: frame must be"},
        {"[{\"frame\": 1.5, \"back\": true}]", "1:2: frame must be"},
        {"[{\"press\": [1, 2]}]", "1:2: frame must be"},
        {"[\n  {\"frame\": 3, \"tap\": \"\"}\n]", "2:3: tap needs an object name"},
        {"[{\"frame\": 1, \"pres\": [1, 2]}]", "1:2: unknown key 'pres'"},
        {"[{\"frame\": 1, \"press\": [1, 2], \"release\": [1, 2]}]", "1:2: an event has one of"},
        {"[{\"frame\": 1}]", "1:2: an event needs one of"},
        {"[{\"frame\": 1, \"press\": [1]}]", "1:2: press needs a point"},
        {"[{\"frame\": 1, \"release\": \"here\"}]", "1:2: release needs a point"},
        {"[{\"frame\": 1, \"swipe\": {\"from\": [0, 0], \"to\": [1, 1]}}]", "1:2: swipe frames"},
        {"[{\"frame\": 1, \"swipe\": {\"from\": [0, 0], \"to\": [1, 1], \"frames\": 0}}]",
         "1:2: swipe frames"},
        {"[{\"frame\": 1, \"swipe\": {\"from\": [0, 0], \"frames\": 2}}]", "1:2: swipe needs points"},
        {"[{\"frame\": 1, \"swipe\": {\"from\": [0, 0], \"to\": [1, 1], \"frames\": 1000000000}}]",
         "1:2: swipe frames"},
        {"[{\"frame\": 1, \"swipe\": {\"from\": [0, 0], \"to\": [1, 1], \"frames\": 2, \"x\": 1}}]",
         "1:2: unknown swipe key 'x'"},
        {"[{\"frame\": 1, \"back\": \"yes\"}]", "1:2: back must be"},
        {"[{\"frame\": 1, \"quit\": 1}]", "1:2: quit must be"},
        {"[{\"frame\": 1, \"background\": -1}]", "1:2: background needs"},
        {"[{\"frame\": 1, \"background\": 1e9}]", "1:2: background needs"},
        {"[{\"frame\": 1, \"background\": true}]", "1:2: background needs"},
        {"[3]", "1:2: an event must be an object"},
        {"[{\"frame\": 1, \"key\": \"jump\"}]", "1:2: key needs a key"},
        {"[{\"frame\": 1, \"keyDown\": 3}]", "1:2: keyDown needs a key"},
        {"[{\"frame\": 1, \"tapButton\": -1}]", "1:2: tapButton needs a whole number"},
        {"[{\"frame\": 1, \"tapButton\": \"Ok\"}]", "1:2: tapButton needs a whole number"},
        {"[{\"seed\": -1}]", "1:2: seed stands alone"},
        {"[{\"seed\": 4294967296}]", "1:2: seed stands alone"},
        {"[{\"seed\": 7, \"frame\": 1}]", "1:2: seed stands alone"},
        // Brackets and commas inside names do not confuse the position of the next event.
        {"[{\"frame\": 1, \"tap\": \"a]b,{\\\"\"},  {\"frame\": 0, \"back\": true}]", "1:35: frame must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture per case, so the count of exactly one error belongs to this script
        // alone.
        Log::Capture capture;
        EXPECT_FALSE(ScriptedInput::Parse(c.text, "s.json"));
        ASSERT_EQ(capture.errors().size(), 1u);
        // Searching backwards from position 0 can match nowhere but at the start, which makes this
        // a prefix test.
        EXPECT_EQ(capture.errors()[0].rfind(std::string("Bad script s.json:") + c.expected, 0), 0u)
            << capture.errors()[0];
    }

    // Files a fuzzer found: numbers no double holds, or that no screen point takes.
    const Case files[] = {
        {"HugeNumber.json", "2:13: not valid JSON"},
        {"PointBeyondFloat.json", "1:2: press needs a point"},
        {"EndlessSwipes.json", "1:16622: the script's swipes come to more than 1000000 steps"},
    };
    // The same struct serves here, but its text is now the name of a data file. The message has to
    // carry the path as it was given to Load.
    for (const Case& c : files) {
        SCOPED_TRACE(c.text);
        const std::string path = std::string(PURRADE_TEST_DATA_DIR "/headless/") + c.text;
        Log::Capture capture;
        EXPECT_FALSE(ScriptedInput::Load(path));
        ASSERT_EQ(capture.errors().size(), 1u);
        EXPECT_EQ(capture.errors()[0].rfind("Bad script " + path + ":" + c.expected, 0), 0u)
            << capture.errors()[0];
    }

    Log::Capture capture;
    EXPECT_FALSE(ScriptedInput::Load((dir / "missing.json").string()));
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("missing.json"), std::string::npos);
}

TEST_F(ScriptedRun, EventsShowAsInputEdgesOnTheirFrames) {
    // This resolver knows a single object; an empty answer means that no such object can be
    // tapped.
    ScriptedInput::SetTapResolver([](const std::string& name) -> std::optional<Vector2> {
        if (name == "Canvas/Button") return Vector2{100, 200};
        return std::nullopt;
    });
    // The events are deliberately out of order, with frame 16 first and the seed among the others:
    // the script need not be sorted by frame.
    auto script = ScriptedInput::Parse(R"([
        {"frame": 16, "tap": "Missing"},
        {"frame": 2, "tap": "Canvas/Button"},
        {"frame": 5, "swipe": {"from": [0, 0], "to": [30, 60], "frames": 3}},
        {"frame": 12, "back": true},
        {"frame": 14, "press": [5, 5]},
        {"frame": 14, "release": [6, 6]},
        {"frame": 17, "press": [1, 1]},
        {"frame": 18, "move": [2, 3]},
        {"frame": 19, "release": [4, 4]},
        {"seed": 4294967295},
        {"frame": 20, "key": "up"},
        {"frame": 22, "keyDown": "submit"},
        {"frame": 25, "keyUp": "submit"},
        {"frame": 26, "keyDown": "back"},
        {"frame": 27, "keyUp": "back"}
    ])",
                                       "s.json");
    ASSERT_TRUE(script);
    // Frame 27 is the highest in the list, not a count of events, and the run of 28 frames below
    // covers it.
    EXPECT_EQ(script->lastFrame(), 27);
    EXPECT_EQ(script->seed(), 4294967295u);

    std::vector<std::string> seen;
    StartScene("Probe", [&] {
        std::string e = Edges();
        if (!e.empty()) seen.push_back(e);
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Probe"));
    HeadlessRunner runner;
    runner.SetScript(std::move(*script));
    Log::Capture capture;
    EXPECT_EQ(runner.Run(28), 28);

    // The swipe from 0,0 to 30,60 over 3 frames presses at its start in frame 5, moves by 10,20 in
    // each of frames 6, 7 and 8, and lifts in frame 9, two frames more than its length. The press
    // and release both asked for in frame 14 come out in 14 and 15, since a frame that showed both
    // would hide the hold from game code.
    const std::vector<std::string> expected = {
        "2 DH 100,200", "3 U 100,200",                                           // tap
        "5 DH 0,0",     "6 H 10,20",   "7 H 20,40",  "8 H 30,60",  "9 U 30,60",  // swipe over 3 frames
        "12 b",         "13 ^",                                                  // back key
        "14 DH 5,5",    "15 U 6,6",                 // press and release in one frame
        "17 DH 1,1",    "18 H 2,3",    "19 U 4,4",  // 16: "Missing" found no object
        "20 upv",       "21 up^",      "22 submitv", "25 submit^", "26 b",      "27 ^",  // keys
    };
    EXPECT_EQ(seen, expected);
    // The one error is the tap on "Missing" in frame 16; the run goes on after it, and the later
    // events still arrive.
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("Missing"), std::string::npos);
    EXPECT_TRUE(runner.Run(0) == 0);

    // Without a resolver a tap is one error line and no press.
    ScriptedInput::SetTapResolver(nullptr);
    auto tap = ScriptedInput::Parse(R"([{"frame": 21, "tap": "Canvas/Button"}])", "t.json");
    ASSERT_TRUE(tap);
    runner.SetScript(std::move(*tap));
    seen.clear();
    capture.Clear();
    // The first run already went past frame 21, yet the tap is still tried within these three
    // frames.
    runner.Run(3);
    EXPECT_EQ(seen, std::vector<std::string>{});
    ASSERT_EQ(capture.errors().size(), 1u);
    EXPECT_NE(capture.errors()[0].find("resolver"), std::string::npos);
}

// tapButton presses whatever the resolver offers at the time, and nothing when nothing is offered.
TEST_F(ScriptedRun, TapButtonPressesWhereTheResolverSays) {
    std::vector<int> asked;
    // The horizontal position is ten times the index, so the expected lines show which button was
    // asked for: index 7 gives 70,5. Index 0 plays the case where nothing is on offer.
    ScriptedInput::SetButtonResolver([&asked](int index) -> std::optional<Vector2> {
        asked.push_back(index);
        if (index == 0) return std::nullopt;
        return Vector2{10.0f * index, 5};
    });
    auto script = ScriptedInput::Parse(
        R"([{"frame": 2, "tapButton": 7}, {"frame": 5, "tapButton": 0}, {"frame": 8, "tapButton": 3}])",
        "s.json");
    ASSERT_TRUE(script);
    std::vector<std::string> seen;
    StartScene("Probe", [&] {
        std::string e = Edges();
        if (!e.empty()) seen.push_back(e);
    });
    ASSERT_TRUE(SceneManager::LoadSceneNow("Probe"));
    HeadlessRunner runner;
    runner.SetScript(std::move(*script));
    Log::Capture capture;
    runner.Run(10);
    // TearDown does not clear this resolver, and it refers to the local list, so it has to be
    // taken away here.
    ScriptedInput::SetButtonResolver(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"2 DH 70,5", "3 U 70,5", "8 DH 30,5", "9 U 30,5"}));
    EXPECT_EQ(asked, (std::vector<int>{7, 0, 3}));  // asked when due, once a tap
    // An empty answer is not an error for tapButton, unlike a tap by name that finds no object.
    EXPECT_TRUE(capture.errors().empty());
}

TEST_F(ScriptedRun, MainRunsTheStartSceneAndWritesTheReport) {
    int frames = 0;
    StartScene("Start", [&] {
        // This gives the settings something to save. Nothing in the test saves them, so the file
        // checked at the end comes from the run itself.
        if (++frames == 1) Prefs::SetInt("Device", 2);
        // The load is additive so that the start scene and its probe stay alive; otherwise the
        // counter would never reach the quit in frame 4.
        if (frames == 2) SceneManager::LoadScene("Next", LoadSceneMode::Additive);
        if (frames == 4) Platform::Quit();
    });
    SceneManager::RegisterScene("Next", [](Scene&) { return true; });
    RunReport::Set("score", 12);
    // The collector reads the counter when it is called, not when it is added. The report shows 4,
    // the number after the last update, where a plain Set at this point would have stored 0.
    RunReport::AddCollector([&] { RunReport::Set("updates", frames); });

    LaunchOptions o;
    o.scene = "Start";
    o.report = (dir / "report.json").string();
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitOk);  // stops at the quit, not the guard
    std::ifstream in(o.report);
    auto report = nlohmann::json::parse(in);
    EXPECT_EQ(report["scene"], "Start");
    EXPECT_EQ(report["frames"], 4);
    EXPECT_EQ(report["errors"], 0);
    EXPECT_EQ(report["score"], 12);
    EXPECT_EQ(report["updates"], 4);
    EXPECT_EQ(report["scenesLoaded"], nlohmann::json::array({"Start", "Next"}));
    EXPECT_TRUE(fs::exists(Prefs::filePath()));  // settings are saved at exit
}

// A --frames run ends with a quit asked for at the start of its last frame, so that the game's
// quit handlers run in it; a scripted quit ends the run at its frame; a scripted background
// tells the listeners out and back, with the calendar clock moved on between.
TEST_F(ScriptedRun, FramesEndAndScriptedQuitsAreQuitsAndBackgroundsAreTold) {
    std::vector<int> quitSeen;
    int frames = 0;
    StartScene("Start", [&] {
        ++frames;
        if (Platform::quitRequested()) quitSeen.push_back(frames);
    });
    std::vector<std::string> started;
    // The hook notes whether its scene is already the active one, which pins the order: load
    // first, then start-up.
    HeadlessRunner::SetStartUp([&](const std::string& scene) {
        started.push_back(scene + (SceneManager::activeSceneName() == scene ? " loaded" : " not loaded"));
    });
    LaunchOptions o;
    o.scene = "Start";
    o.frames = 5;
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitOk);
    // The counter is raised before the check, so 5 means that the fifth and last update saw the
    // quit, and none before it did.
    EXPECT_EQ(quitSeen, std::vector<int>{5});
    EXPECT_EQ(started, std::vector<std::string>{"Start loaded"});

    World::Reset();
    frames = 0;
    quitSeen.clear();
    std::vector<std::string> told;
    // Far more frames than needed: the report's count of 3 then shows that the scripted quit, not
    // this limit, ended the run.
    o.frames = 20;
    o.script = Write("quit.json", R"([{"frame": 2, "background": 600}, {"frame": 3, "quit": true}])");
    StartScene("Start", [&] {
        ++frames;
        if (Platform::quitRequested()) quitSeen.push_back(frames);
        // Added in the first update alone. A listener added in every frame would tell the same
        // pause several times and break the count of two.
        if (frames == 1)
            Platform::AddPauseListener([&](bool paused) {
                told.push_back(std::string(paused ? "out " : "back ") + std::to_string(Platform::Now()));
            });
    });
    const std::time_t before = Platform::Now();
    o.report = (dir / "report.json").string();
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitOk);
    EXPECT_EQ(quitSeen, std::vector<int>{3});
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(o.report))["frames"], 3);
    ASSERT_EQ(told.size(), 2u);
    const std::time_t out = std::stoll(told[0].substr(4)), back = std::stoll(told[1].substr(5));
    EXPECT_EQ(told[0].substr(0, 4), "out ");
    EXPECT_EQ(told[1].substr(0, 5), "back ");
    // The clock counts whole seconds, so a real second may tick over between two readings. With
    // 1000 before the run, going out may read 1000 or 1001, and the 600 seconds away may come out
    // as 600 or 601.
    EXPECT_LE(out - before, 1);
    EXPECT_GE(back - out, 600);
    EXPECT_LE(back - out, 601);
    EXPECT_FALSE(Platform::inBackground());

    // A start scene that cannot be loaded gets no start-up.
    World::Reset();
    started.clear();
    o = {};
    o.scene = "NoSuchScene";
    o.frames = 1;
    {
        Log::Capture capture;
        // A start scene that is missing does not fail the run: its one frame still passes and the
        // exit code is the good one.
        EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitOk);
    }
    EXPECT_TRUE(started.empty());
}

TEST_F(ScriptedRun, AStartThatFailedEndsAFrameCountedRunAsAFailure) {
    // The start scene finds its data missing, as the repository does with a table.
    StartScene("Start", [] { Platform::SetStartFailed(); });
    LaunchOptions o;
    o.scene = "Start";
    o.frames = 3;
    // The frame count is reached as usual; the flag alone turns the result into a failure.
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitFailed);
    // The flag is lowered by hand, so the second run, with the same frame count and a scene that
    // leaves it alone, shows the good exit code again.
    Platform::SetStartFailed(false);
    World::Reset();
    StartScene("Fine", [] {});
    o.scene = "Fine";
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitOk);
}

TEST_F(ScriptedRun, MainWithoutAStartSceneOrWithABadScript) {
    Resources::SetRoot(dir.string());  // an empty folder: the shipped "Logo" is not there
    LaunchOptions o;
    o.frames = 5;
    o.report = (dir / "report.json").string();
    {
        Log::Capture capture;
        EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitOk);
        EXPECT_EQ(capture.errors().size(), 1u);  // the missing "Logo" scene, then an empty one runs
    }
    std::ifstream in(o.report);
    auto report = nlohmann::json::parse(in);
    EXPECT_EQ(report["frames"], 5);
    // A logged error is counted in the report but does not change the exit code.
    EXPECT_EQ(report["errors"], 1);

    World::Reset();
    // The first run's report is deleted so that its absence below proves something: a bad script
    // stops Main before a report is written.
    fs::remove(o.report);
    o.script = Write("bad.json", "[{\"frame\": -1, \"back\": true}]");
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitUsage);
    EXPECT_FALSE(fs::exists(o.report));

    // A run that never quits ends at the guard as a failure.
    World::Reset();
    // Default options have no frame count and no script, so nothing asks for a quit and the guard
    // is the one thing left to end the run.
    o = {};
    Log::Capture capture;
    EXPECT_EQ(HeadlessRunner::Main(o), HeadlessRunner::kExitFailed);
    EXPECT_EQ(Time::frameCount(), HeadlessRunner::kFrameGuard);
    EXPECT_TRUE(capture.Contains("without a quit"));
}

}  // namespace

namespace {

// What the game saw in every frame of a scripted run, and the record the run wrote.
struct Recorded {
    std::vector<std::string> seen;
    std::string record;
};

class RecordedRun : public ScriptedRun {
protected:
    // Plays a script in a fresh world and returns both views of it. Recording has to start before
    // the first frame and finish before the file is read. The probe writes into the local result,
    // so no frame may be stepped after the return until the world is reset.
    Recorded Run(const std::string& scriptText, int frames, bool record) {
        World::Reset();
        Recorded out;
        auto script = ScriptedInput::Parse(scriptText, "s.json");
        EXPECT_TRUE(script);
        // An ASSERT cannot be used in a function that returns a value, and EXPECT does not stop
        // it, so the empty script is caught by hand before it is dereferenced.
        if (!script) return out;
        StartScene("Probe", [&out] {
            std::string e = Edges();
            if (!e.empty()) out.seen.push_back(e);
        });
        EXPECT_TRUE(SceneManager::LoadSceneNow("Probe"));
        const std::string path = (dir / "rec.json").string();
        if (record) {
            EXPECT_TRUE(RunRecorder::Start(path, 1234));
        }
        HeadlessRunner runner;
        runner.SetScript(std::move(*script));
        runner.Run(frames);
        if (record) RunRecorder::Finish(runner.frame());
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        out.record = text.str();
        return out;
    }
};

// The record is a script that gives the game the same input in the same frames, bursts that
// Input spread over frames included; a replay records the same script again.
TEST_F(RecordedRun, ARecordReplaysTheSameInput) {
    // Frame 9 asks for two presses and two releases at once. Input spreads them over the following
    // frames, and the record must hold them as they were spread, or the replay would differ.
    const std::string script = R"([
        {"frame": 2, "swipe": {"from": [10, 10], "to": [90, 50], "frames": 3}},
        {"frame": 9, "press": [5, 5]}, {"frame": 9, "release": [6, 6]},
        {"frame": 9, "press": [7, 7]}, {"frame": 9, "release": [8, 8]},
        {"frame": 12, "back": true},
        {"frame": 14, "key": "left"}, {"frame": 14, "keyDown": "submit"}, {"frame": 17, "keyUp": "submit"},
        {"frame": 19, "background": 600}
    ])";
    const Recorded first = Run(script, 24, true);
    ASSERT_FALSE(first.seen.empty());
    auto parsed = ScriptedInput::Parse(first.record, "rec.json");
    ASSERT_TRUE(parsed) << first.record;
    EXPECT_EQ(parsed->seed(), 1234u);
    EXPECT_EQ(parsed->lastFrame(), 24);
    EXPECT_NE(first.record.find("\"background\": 600.0"), std::string::npos) << first.record;

    // The replay may run 30 frames, but its record must equal the first, whose last frame is 24.
    // The end of the run is thus part of the record and stops the replay there.
    const Recorded replay = Run(first.record, 30, true);
    EXPECT_EQ(replay.seen, first.seen);
    EXPECT_EQ(replay.record, first.record);
}

// A crash mid-run leaves a record that parses, ending with a quit in the frame it struck.
TEST_F(RecordedRun, ACrashWritesTheRecordSoFar) {
    // Runs inside the child process of a death test. The exit with code 3 keeps a recorder that
    // could not start from passing, since the test expects death by a signal.
    auto crashAfter = [&](const std::string& path, int frames, bool terminate) {
        World::Reset();
        if (!RunRecorder::Start(path, 5)) std::exit(3);
        HeadlessRunner runner;
        runner.SetScript(*ScriptedInput::Parse(R"([{"frame": 3, "key": "up"}])", "s.json"));
        runner.Run(frames);
        if (terminate) std::terminate();
        std::raise(SIGSEGV);
    };
    const std::string segv = (dir / "segv.json").string(), term = (dir / "terminate.json").string();
    // The child must still die by the original signal after the record is written: raise gives
    // SIGSEGV, and terminate ends in abort, which gives SIGABRT. The parent only waits, then reads
    // the files from the folder both share.
    EXPECT_EXIT(crashAfter(segv, 7, false), ::testing::KilledBySignal(SIGSEGV), "");
    EXPECT_EXIT(crashAfter(term, 7, true), ::testing::KilledBySignal(SIGABRT), "");
    for (const std::string& path : {segv, term}) {
        SCOPED_TRACE(path);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = ScriptedInput::Parse(text.str(), path);
        ASSERT_TRUE(parsed) << text.str();
        EXPECT_EQ(parsed->seed(), 5u);
        EXPECT_EQ(parsed->lastFrame(), 7);
        // The script said "key", but the record holds the edges that came of it, so the press
        // stands there as a keyDown in frame 3.
        EXPECT_NE(text.str().find("{\"frame\": 3, \"keyDown\": \"up\"}"), std::string::npos) << text.str();
    }
}

}  // namespace
