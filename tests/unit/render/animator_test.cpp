/*
 * Builds animators from JSON controllers, steps frames of a fixed length and checks states, clip
 * time, fired events, written properties and logged errors. A controller gives states, parameters
 * and transitions; a test sets parameters or calls Play, and the following frame acts on them.
 * Events reach a listener that appends their names to one shared log, which the tests compare in
 * order. The last tests turn to loading, where a bad controller yields null and one log line that
 * names the place of the error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"

using namespace engine;

namespace {

// Shared by all listeners in the world, so it is cleared before each test and again wherever a
// test counts from a new point.
std::vector<std::string> gEvents;

// Answers the animation events "Start", "Half" and "End" by logging them.
class Listener : public Behaviour, public AnimationEventReceiver {
protected:
    void Awake() override {
        // The callback captures a pointer to a string literal, which outlives the loop and the
        // component.
        for (const char* name : {"Start", "Half", "End"})
            RegisterAnimationEvent(name, [name] { gEvents.push_back(name); });
    }
};

// Parameters of every kind; from Idle one transition per condition kind, in an order where the
// first that holds is the one named in each case.
const char* kStates = R"({
  "parameters": [
    { "name": "Dir", "type": "int" }, { "name": "Speed", "type": "float", "default": 0 },
    { "name": "Left", "type": "bool" }, { "name": "Jump", "type": "trigger" },
    { "name": "Shock", "type": "trigger" }
  ],
  "states": [
    { "name": "Idle", "clip": { "length": 1, "loop": true,
        "events": [ { "time": 0.5, "function": "Half" }, { "time": 0, "function": "Start" },
                    { "time": 1, "function": "End" } ] } },
    { "name": "Eq" }, { "name": "Gt" }, { "name": "Lt" }, { "name": "Ne" }, { "name": "Fast" },
    { "name": "Back" }, { "name": "LeftWalk" },
    { "name": "Jump", "clip": { "length": 0.5, "events": [ { "time": 0, "function": "Start" } ] } },
    { "name": "Shocked", "clip": { "length": 1 } }
  ],
  "defaultState": "Idle",
  "transitions": [
    { "from": "any", "to": "Shocked", "conditions": [ { "parameter": "Shock" } ] },
    { "from": "Idle", "to": "Eq", "conditions": [ { "parameter": "Dir", "mode": "Equals", "value": 1 } ] },
    { "from": "Idle", "to": "Gt", "conditions": [ { "parameter": "Dir", "mode": "Greater", "value": 5 } ] },
    { "from": "Idle", "to": "Lt", "conditions": [ { "parameter": "Dir", "mode": "Less", "value": -5 } ] },
    { "from": "Idle", "to": "Ne", "conditions": [ { "parameter": "Dir", "mode": "NotEquals", "value": 0 } ] },
    { "from": "Idle", "to": "Fast", "conditions": [ { "parameter": "Speed", "mode": "Greater", "value": 0.5 } ] },
    { "from": "Idle", "to": "Back", "conditions": [ { "parameter": "Speed", "mode": "Less", "value": -0.5 } ] },
    { "from": "Idle", "to": "LeftWalk", "conditions": [ { "parameter": "Left" } ] },
    { "from": "LeftWalk", "to": "Idle", "conditions": [ { "parameter": "Left", "mode": "False" } ] },
    { "from": "Idle", "to": "Jump", "conditions": [ { "parameter": "Jump" } ] },
    { "from": "Jump", "to": "Idle", "hasExitTime": true, "exitTime": 1 },
    { "from": "Shocked", "to": "Idle", "hasExitTime": true, "exitTime": 1 }
  ]
})";

class Animators : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        gEvents.clear();
        Resources::SetRoot(PURRADE_TEST_DATA_DIR "/render/animator");
        Texture* tex = Texture::Create(4, 4);
        // Two separate parts of one texture, registered by name so that sprite keys find them
        // without image files. Tests tell them apart by pointer.
        Resources::Add<Sprite>("Cat/a", std::make_unique<Sprite>(tex, Rect{0, 0, 2, 2}));
        Resources::Add<Sprite>("Cat/b", std::make_unique<Sprite>(tex, Rect{2, 2, 2, 2}));
    }
    void TearDown() override {
        // The animators have to go first: they use controllers owned by the fixture, which is
        // destroyed only after TearDown. The root is put back for tests that run later in the same
        // program.
        World::Reset();
        Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }

    AnimatorController* Controller(const char* json) {
        // The fixture keeps ownership and hands out a plain pointer. It stays valid as the list
        // grows, since only the owning pointers move and not the controllers.
        controllers_.push_back(AnimatorController::Parse(Json::parse(json), "test.controller.json"));
        return controllers_.back().get();
    }
    Animator* Make(const char* json = kStates) {
        // The name appears in every expected log line, as in Animator "Cat". Calling this again
        // adds another object and leaves earlier ones running.
        GameObject* g = GameObject::Create("Cat");
        g->AddComponent<Listener>();
        auto* a = g->AddComponent<Animator>();
        a->SetController(Controller(json));
        return a;
    }
    // An eighth of a second is exact in binary, so sums land precisely on event and exit times.
    // The first frame in a state shows time 0, so n frames reach (n - 1) / 8 seconds: 5 frames
    // give 0.5.
    static void Frames(int n) { FrameLoop::StepFrames(n, 0.125); }

    std::vector<std::unique_ptr<AnimatorController>> controllers_;
};

// Transitions are tried in the order listed. Dir 1 satisfies both Equals 1 and NotEquals 0 and
// goes to Eq, which comes first. Greater and Less exclude the bound: Dir 5 is not greater than 5
// and falls through to Ne, and Speed 0.5 stays in Idle.
TEST_F(Animators, DefaultStateAndEachConditionKind) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> set;
        const char* state;
    } cases[] = {
        {"nothing set", [](Animator&) {}, "Idle"},
        {"int equals", [](Animator& a) { a.SetInteger("Dir", 1); }, "Eq"},
        {"int greater", [](Animator& a) { a.SetInteger("Dir", 6); }, "Gt"},
        {"int at the bound", [](Animator& a) { a.SetInteger("Dir", 5); }, "Ne"},
        {"int less", [](Animator& a) { a.SetInteger("Dir", -6); }, "Lt"},
        {"int not equal", [](Animator& a) { a.SetInteger("Dir", 2); }, "Ne"},
        {"float greater", [](Animator& a) { a.SetFloat("Speed", 0.75f); }, "Fast"},
        {"float at the bound", [](Animator& a) { a.SetFloat("Speed", 0.5f); }, "Idle"},
        {"float less", [](Animator& a) { a.SetFloat("Speed", -0.75f); }, "Back"},
        {"bool true", [](Animator& a) { a.SetBool("Left", true); }, "LeftWalk"},
        {"trigger", [](Animator& a) { a.SetTrigger("Jump"); }, "Jump"},
        {"trigger reset",
         [](Animator& a) {
             a.SetTrigger("Jump");
             a.ResetTrigger("Jump");
         },
         "Idle"},
    };
    for (auto& c : cases) {
        // Clears the previous row's animator, so each row starts from a single one in Idle with
        // default parameters.
        World::Reset();
        Animator* a = Make();
        EXPECT_EQ(a->currentStateName(), "Idle") << c.name;
        Frames(1);
        c.set(*a);
        Frames(1);
        EXPECT_TRUE(a->IsInState(c.state)) << c.name << ": in " << a->currentStateName();
    }

    // Bool false leads back.
    Animator* a = Make();
    a->SetBool("Left", true);
    Frames(1);
    ASSERT_TRUE(a->IsInState("LeftWalk"));
    a->SetBool("Left", false);
    Frames(1);
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(Animators, ExitTimeAndTriggerConsumedOnce) {
    Animator* a = Make();
    Frames(1);
    a->SetTrigger("Jump");
    Frames(1);  // enters Jump at time 0
    ASSERT_TRUE(a->IsInState("Jump"));
    // Taking the transition uses up the trigger, in the same frame.
    EXPECT_FALSE(a->GetTrigger("Jump"));
    EXPECT_EQ(a->normalizedTime(), 0);
    Frames(3);
    EXPECT_TRUE(a->IsInState("Jump"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.75f);
    Frames(1);  // 0.5 s: the clip's end
    EXPECT_TRUE(a->IsInState("Idle"));
    Frames(10);
    EXPECT_TRUE(a->IsInState("Idle")) << "the trigger was used up";

    // A trigger waits until a transition can use it.
    a->SetInteger("Dir", 1);
    Frames(1);
    ASSERT_TRUE(a->IsInState("Eq"));
    // Eq has no transition on Jump, so the trigger stays set for as long as the animator is there.
    a->SetTrigger("Jump");
    Frames(2);
    EXPECT_TRUE(a->GetTrigger("Jump"));
    a->Play("Idle");
    // Dir must return to 0 before the frame, because the transition from Idle to Eq stands before
    // the one to Jump and would win.
    a->SetInteger("Dir", 0);
    Frames(1);
    EXPECT_TRUE(a->IsInState("Jump"));
}

TEST_F(Animators, ExitTimeOnALoopingStateWaitsForThatPointOfALoop) {
    // No default state is named, so the first one listed is entered.
    Animator* a = Make(R"({ "parameters": [ { "name": "Go", "type": "bool" } ],
        "states": [ { "name": "Loop", "clip": { "length": 1, "loop": true } }, { "name": "Done" } ],
        "transitions": [ { "from": "Loop", "to": "Done", "hasExitTime": true, "exitTime": 0.5,
                           "conditions": [ { "parameter": "Go" } ] } ] })");
    Frames(7);  // 0.75: past this loop's half
    // The condition becomes true at 0.75, after the exit point 0.5 of this loop. The animator
    // waits for the same point of the next loop, 1.5, and is still in Loop at 1.375.
    a->SetBool("Go", true);
    Frames(5);
    EXPECT_TRUE(a->IsInState("Loop"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.375f);
    Frames(1);
    EXPECT_TRUE(a->IsInState("Done"));
}

TEST_F(Animators, AnyStateTransitionFromEveryStateButNotIntoItself) {
    for (const char* from : {"Idle", "Jump", "Fast"}) {
        // Animators of earlier rows stay in the world and step along; only the newest is checked.
        Animator* a = Make();
        a->Play(from);
        Frames(1);
        a->SetTrigger("Shock");
        Frames(1);
        EXPECT_TRUE(a->IsInState("Shocked")) << from;
    }
    Animator* a = Make();
    a->SetTrigger("Shock");
    Frames(3);
    ASSERT_TRUE(a->IsInState("Shocked"));
    // Shocked is not entered from itself: its time runs on from 0.25 to 0.375, and the trigger
    // remains set because nothing used it.
    a->SetTrigger("Shock");
    Frames(1);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.375f) << "not restarted";
    EXPECT_TRUE(a->GetTrigger("Shock"));
}

// The clip lists Half before Start, yet events fire by their time. An event at time 0 fires in the
// first frame of the state.
TEST_F(Animators, EventsFireOncePerPassAcrossLoopWraps) {
    Animator* a = Make();
    using V = std::vector<std::string>;
    Frames(1);
    EXPECT_EQ(gEvents, V{"Start"});
    Frames(3);  // up to 0.375
    EXPECT_EQ(gEvents, (V{"Start"}));
    Frames(1);  // 0.5
    EXPECT_EQ(gEvents, (V{"Start", "Half"}));
    Frames(4);  // 1.0: the end and the next loop's start together
    EXPECT_EQ(gEvents, (V{"Start", "Half", "End", "Start"}));
    Frames(1);
    EXPECT_EQ(gEvents.size(), 4u);
    gEvents.clear();
    // One long frame passes only the point 1.5, so Half fires once.
    FrameLoop::Step(0.75);  // 1.125 -> 1.875
    EXPECT_EQ(gEvents, V{"Half"});
    gEvents.clear();
    // The wraps at 2, 3 and 4 each give End and then Start, and 2.5 and 3.5 each give Half, eight
    // events in all. The normalized time keeps counting whole loops and is not cut back to one.
    FrameLoop::Step(2.25);  // 1.875 -> 4.125: three wraps in one frame
    EXPECT_EQ(gEvents, (V{"End", "Start", "Half", "End", "Start", "Half", "End", "Start"}));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 4.125f);
}

TEST_F(Animators, PlayRestartsTheCurrentStateAndItsStartEvent) {
    Animator* a = Make();
    a->Play("Jump");
    Frames(3);
    ASSERT_TRUE(a->IsInState("Jump"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    gEvents.clear();

    // The time returns to 0 at once, but Start fires with the next frame, which still shows time
    // 0. Two more frames make 0.25 s, half of the 0.5 s clip.
    a->Play("Jump");
    EXPECT_EQ(a->normalizedTime(), 0);
    Frames(1);
    EXPECT_EQ(gEvents, std::vector<std::string>{"Start"});
    EXPECT_EQ(a->normalizedTime(), 0);
    Frames(2);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
    EXPECT_EQ(gEvents.size(), 1u);

    Log::Capture log;
    a->Play("Nowhere");
    // Repeating the unknown name adds no second line, and the current state carries on.
    a->Play("Nowhere");
    EXPECT_TRUE(a->IsInState("Jump"));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"Animator \"Cat\": no state \"Nowhere\""});
}

TEST_F(Animators, ParameterMisuseLogsOncePerProblem) {
    Animator* a = Make();
    Log::Capture log;
    // Six bad calls make two lines, one for each distinct problem. A setter of the wrong type
    // writes nothing, so Dir keeps its 0.
    for (int i = 0; i < 3; ++i) {
        a->SetInteger("Missing", 1);
        a->SetFloat("Dir", 1);
    }
    EXPECT_EQ(a->GetInteger("Missing"), 0);
    EXPECT_EQ(a->GetInteger("Dir"), 0);
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"Animator \"Cat\": no parameter \"Missing\"",
                                                      "Animator \"Cat\": parameter \"Dir\" is not a float"}));

    // Hiding the object puts it back to its defaults.
    a->SetInteger("Dir", 1);
    Frames(1);
    ASSERT_TRUE(a->IsInState("Eq"));
    // The reset is checked with no frame in between. Were Dir still 1, the next frame would lead
    // back to Eq.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(a->GetInteger("Dir"), 0);
}

TEST_F(Animators, TracksWriteOntoChildPathsFromAPrefab) {
    // Capturing starts before the load, so a prefab that fails can show its reason, and runs on to
    // the end for the lines about missing paths.
    Log::Capture log;
    auto* prefab = Resources::Load<Prefab>("Cat");
    ASSERT_NE(prefab, nullptr) << (log.errors().empty() ? "" : log.errors()[0]);
    GameObject* cat = Instantiate(prefab);
    auto* body = cat->Find("Body")->GetComponent<SpriteRenderer>();
    auto* face = cat->Find("Body/Face")->GetComponent<SpriteRenderer>();
    GameObject* hat = cat->Find("Hat");
    Sprite* a = Resources::Load<Sprite>("Cat/a");
    Sprite* b = Resources::Load<Sprite>("Cat/b");

    Frames(1);  // time 0
    EXPECT_EQ(body->sprite(), a);
    EXPECT_EQ(face->color(), Color::white());
    // At 0.25 the face colour and the transforms already show values in between, while the sprite,
    // the body's alpha and the hat's active flag hold their earlier value and change in one step
    // by 0.5.
    Frames(2);  // 0.25
    EXPECT_EQ(body->sprite(), a);
    EXPECT_FLOAT_EQ(face->color().r, 0.75f);
    EXPECT_FLOAT_EQ(face->color().a, 0.75f);
    EXPECT_EQ(body->color().a, 1) << "stepped";
    EXPECT_EQ(cat->transform()->localPosition(), (Vector3{1, 0.5f, 5})) << "z is not keyed";
    EXPECT_EQ(body->transform()->localEulerAngles(), (Vector3{10, 0, 22.5f})) << "one angle turns about z";
    EXPECT_EQ(body->transform()->localScale(), (Vector3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(hat->activeSelf());
    Frames(2);  // 0.5
    EXPECT_EQ(body->sprite(), b);
    EXPECT_FLOAT_EQ(face->color().g, 0.5f);
    EXPECT_EQ(body->color().a, 0.25f);
    EXPECT_EQ(body->color().r, 1) << "alpha alone";
    EXPECT_FALSE(hat->activeSelf());
    // These make 13 frames, and a track whose target is missing must not log again in any of them.
    Frames(8);

    EXPECT_EQ(log.errors(),
              (std::vector<std::string>{"Animator \"Cat\": no object at path \"Tail\"",
                                        "Animator \"Cat\": no SpriteRenderer at path \"Plain\""}));
}

TEST_F(Animators, EventWithoutReceiverLogsOnceAndDestroyedReceiversStopAnswering) {
    Animator* a = Make(R"({ "states": [ { "name": "Loop", "clip": { "length": 0.25, "loop": true,
        "events": [ { "time": 0.125, "function": "Ghost" }, { "time": 0.125, "function": "Half" } ] } } ] })");
    Log::Capture log;
    // The frames run from 0 to 0.875 and pass the event point at 0.125, 0.375, 0.625 and 0.875.
    // Half is logged four times, while Ghost fails four times but gives one line.
    Frames(8);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"Animator \"Cat\": no receiver for animation event \"Ghost\""});
    EXPECT_EQ(gEvents.size(), 4u);

    // The animator must drop the receiver with its component. The four frames that follow pass the
    // event point twice more, and nothing is added to the events.
    Destroy(a->GetComponent<Listener>());
    Frames(4);
    EXPECT_EQ(gEvents.size(), 4u);
    EXPECT_EQ(log.errors().size(), 2u);  // Half now has no receiver either, once
}

TEST_F(Animators, BadControllerFilesLogOneLineAndYieldNull) {
    // Every text here is well-formed JSON whose content is wrong. The error gives the file, then
    // the path to the faulty value counted from 0: /keys/1/1 is the value of a track's second key.
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {R"({ "parameters": [] })", "t.controller.json: /states: a controller needs a list of states"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "B", "hasExitTime": true } ] })",
         "t.controller.json: /transitions/0/to: no state 'B'"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A" } ] })",
         "t.controller.json: /transitions/0: a transition needs conditions or an exit time"},
        {R"({ "parameters": [ { "name": "F", "type": "float" } ], "states": [ { "name": "A" } ],
              "transitions": [ { "from": "any", "to": "A",
                                 "conditions": [ { "parameter": "F", "mode": "Equals", "value": 1 } ] } ] })",
         "t.controller.json: /transitions/0/conditions/0/mode: mode does not suit the parameter's type"},
        {R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A",
              "conditions": [ { "parameter": "Nope" } ] } ] })",
         "t.controller.json: /transitions/0/conditions/0/parameter: no parameter 'Nope'"},
        {R"({ "parameters": [ { "name": "P", "type": "string" } ], "states": [ { "name": "A" } ] })",
         "t.controller.json: /parameters/0/type: expected int, float, bool or trigger"},
        {R"({ "states": [ { "name": "A" } ], "defaultState": "B" })",
         "t.controller.json: /defaultState: no state 'B'"},
        {R"({ "states": [ { "name": "A", "clip": "walk" } ] })",
         "t.controller.json: /states/0/clip: no clip 'walk'"},
        {R"({ "states": [ { "name": "A", "clip": { "tracks": [ { "property": "wobble", "keys": [[0, 1]] } ] } } ] })",
         "t.controller.json: /states/0/clip/tracks/0/property: unknown property 'wobble'"},
        {R"({ "states": [ { "name": "A", "clip": { "tracks": [ { "property": "sprite", "keys": [[0, "Cat/zzz"]] } ] } } ] })",
         "t.controller.json: /states/0/clip/tracks/0/keys/0/1: no sprite \"Cat/zzz\""},
        {R"({ "states": [ { "name": "A", "clip": { "tracks": [ { "property": "position",
              "keys": [[0, [0, 0]], [1, [0, 0, 1]]] } ] } } ] })",
         "t.controller.json: /states/0/clip/tracks/0/keys/1/1: every key of a track needs the same "
         "components"},
        {R"({ "states": [ { "name": "A", "clip": { "events": [ { "time": 0 } ] } } ] })",
         "t.controller.json: /states/0/clip/events/0: an event is {\"time\": seconds, \"function\": name}"},
    };
    for (auto& c : cases) {
        Log::Capture log;
        EXPECT_EQ(AnimatorController::Parse(Json::parse(c.json), "t.controller.json"), nullptr) << c.json;
        // Comparing the whole list also proves that parsing stops at one line and does not log
        // follow-on errors.
        EXPECT_EQ(log.errors(), std::vector<std::string>{c.error});
    }
}

// The two numbers fail at different stages. 1e400 is too large even for a double, so reading the
// JSON fails and the error gives a byte position. The other file gets through that and is refused
// when the controller takes the value, so its error gives a path inside the document.
TEST_F(Animators, ControllerFilesWithNumbersPastTheirTypeLogOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"HugeNumber",
         "HugeNumber.controller.json: not valid JSON at byte 96: number overflow parsing '1e400'"},
        {"FloatBeyondFloat",
         "FloatBeyondFloat.controller.json: /states/0/clip/tracks/0/keys/1: number out of range"},
    };
    for (auto [path, line] : cases) {
        Log::Capture log;
        EXPECT_EQ(Resources::Load<AnimatorController>(path), nullptr);
        ASSERT_EQ(log.errors().size(), 1u) << path;
        // Only part of the line is compared, as it may start with the folder of the file.
        EXPECT_NE(log.errors()[0].find(line), std::string::npos) << log.errors()[0];
    }
}

TEST_F(Animators, ControllerFilesLoadThroughResourcesAndTheAuthoredField) {
    Log::Capture log;
    auto* cat = Resources::Load<AnimatorController>("Cat");
    ASSERT_NE(cat, nullptr);
    // A second load returns the same object, so components that name one controller share it.
    EXPECT_EQ(Resources::Load<AnimatorController>("Cat"), cat);
    EXPECT_EQ(cat->states().size(), 2u);
    EXPECT_TRUE(log.errors().empty());

    EXPECT_EQ(Resources::Load<AnimatorController>("Broken"), nullptr);
    EXPECT_EQ(Resources::Load<AnimatorController>("BadTransition"), nullptr);
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_NE(log.errors()[0].find("Broken.controller.json: not valid JSON at byte "), std::string::npos)
        << log.errors()[0];
    // Well-formed JSON with a bad transition fails after reading, so the line ends in a path and
    // not a byte position.
    EXPECT_TRUE(log.errors()[1].ends_with("BadTransition.controller.json: /transitions/0/to: no state 'Run'"))
        << log.errors()[1];

    const ComponentType* type = ComponentRegistry::Get().Find("Animator");
    ASSERT_NE(type, nullptr);
    auto holder = GameObject::CreateDetached("x");
    auto* animator = holder->AddComponent<Animator>();
    ReadContext ctx("x.prefab.json");
    // Reads the field through the component registry, with a plain string that names the
    // controller. The default state is current right away, before any frame.
    EXPECT_TRUE(type->FindField("controller")->read(*animator, Json("Cat"), ctx));
    EXPECT_EQ(animator->controller(), cat);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // An unknown name makes the read return false and leaves the reason in the context. The path
    // is just / because the value was read on its own, not from inside a prefab.
    EXPECT_FALSE(type->FindField("controller")->read(*animator, Json("Nope"), ctx));
    EXPECT_EQ(ctx.error(), "x.prefab.json: /: no animator controller \"Nope\"");
}

}  // namespace
