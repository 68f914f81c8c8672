/*
 * Exercises three scene curtains that share one pattern: Instance finds or builds the curtain,
 * Init snaps it open or closed, and OpenFade and CloseFade move it there over several frames.
 * Typed tests run the shared rules on the three types, and the later tests cover what is special
 * to each. For the sliding parts the from position of a tween is the open place and the to
 * position the closed one, apart from the car, which has fixed places. The tests call a fade, run
 * simulated time, then compare positions, scales, alpha and sounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/TweenUIPosition.h"
#include "game/foundation/AudioManager.h"
#include "game/foundation/FadeCar.h"
#include "game/foundation/FadeCatFoot.h"
#include "game/foundation/FadeScenema.h"

using namespace engine;
using Tweener::TweenUIPosition;

namespace {

// The real curtain templates on a 1080 x 1920 canvas that already holds a HUD, with an audio
// manager whose clips are made here, so the curtains' sounds can be read off the Sound channel.
class Curtain : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Platform::SetScreenSize(1080, 1920);
        GameObject* c = GameObject::Create("Canvas");
        c->SetTransformType<RectTransform>();
        canvas = c->AddComponent<Canvas>();
        // The HUD takes sibling index 0, so a curtain that lands on top has index 1.
        GameObject::Create("Hud", c)->SetTransformType<RectTransform>();

        AudioManager* audio = AudioManager::Instance();
        for (const char* name : {"Wind", "WindWindWind", "CatDrive"}) {
            // The clips must outlast the longest test, since SoundShots lists what is still
            // sounding: the car test expects its first shot after two runs of 1.5 s.
            clips_.push_back(AudioClip::Create(name, 5, 8000, 1));
            // The dictionary gets a bare pointer and clips_ keeps ownership. The fixture's members
            // outlive TearDown, so the clips are still there while the world is reset.
            audio->audioDictionary[name] = clips_.back().get();
        }
        // Builds the channel sources without Init, so that no clips are loaded from resources
        // here.
        audio->CreateChannel();
    }
    void TearDown() override { World::Reset(); }

    static void Run(float seconds) {
        // Rounds to the nearest frame, because a product such as 0.45 * 60 may fall just below 27
        // and would otherwise lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) FrameLoop::Step(1.0 / 60);
    }
    // The cast is valid just for tweens on objects with a RectTransform, which the curtain parts
    // must have.
    static Vector2 At(const Tweener::Tween* t) {
        return static_cast<RectTransform*>(t->transform())->anchoredPosition();
    }
    static Vector2 ScaleOf(const Tweener::Tween* t) { return t->transform()->localScale().xy(); }
    // Names of the clips played once on the Sound channel, oldest first, still sounding.
    static std::vector<std::string> SoundShots() {
        std::vector<std::string> out;
        for (auto& s : AudioManager::Instance()->source(Channel::Sound)->oneShots())
            out.push_back(s.clip->name());
        return out;
    }

    Canvas* canvas = nullptr;

private:
    std::vector<std::unique_ptr<AudioClip>> clips_;
};

template <class T>
class CurtainLookup : public Curtain {};
using CurtainTypes = ::testing::Types<FadeCar, FadeCatFoot, FadeScenema>;
// The bodies run once per listed type, named TypeParam. Their base class depends on that type, so
// inherited members need this-> or Curtain:: in front.
TYPED_TEST_SUITE(CurtainLookup, CurtainTypes);

TYPED_TEST(CurtainLookup, InstantiatesTheTemplateOnceOnTopOfTheCanvas) {
    TypeParam* first = TypeParam::Instance();
    GameObject* obj = first->gameObject();
    EXPECT_EQ(obj->parent(), this->canvas->gameObject());
    EXPECT_EQ(obj->GetSiblingIndex(), 1u) << "after the HUD";
    EXPECT_GT(obj->childCount(), 0u) << "built from the template, not an empty stand-in";
    EXPECT_EQ(TypeParam::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<TypeParam>().size(), 1u);

    // The id is compared instead of the pointer, because the second curtain could be allocated at
    // the first one's address.
    const uint64_t firstId = first->instanceId();
    Destroy(obj);
    // One frame lets the destruction finish before a new curtain is asked for.
    Curtain::Run(1.0f / 60);
    TypeParam* second = TypeParam::Instance();
    EXPECT_NE(second->instanceId(), firstId) << "a destroyed curtain is not returned";
    EXPECT_TRUE(second->alive());
    EXPECT_EQ(FindObjectsOfType<TypeParam>().size(), 1u);
}

// Closed, a curtain hides the whole screen (and takes its touches) on tall and wide screens alike;
// open, it leaves all of it free.
TYPED_TEST(CurtainLookup, ClosedCoversTheWholeScreenAndOpenLeavesItFree) {
    struct Screen {
        int width, height;
    };
    // One 16:9 shape, one taller and one wider. The same curtain instance goes through the three,
    // so it has to adapt to a changed screen.
    for (Screen screen : {Screen{1080, 1920}, Screen{1080, 2340}, Screen{1536, 2048}}) {
        Platform::SetScreenSize(screen.width, screen.height);
        TypeParam* curtain = TypeParam::Instance();
        const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
        // The four corners, one unit inside the edge, and the centre: a gap at a border would show
        // at a corner first.
        const Vector2 points[] = {{1, 1}, {w - 1, 1}, {1, h - 1}, {w - 1, h - 1}, {w / 2, h / 2}};
        // The hit object is usually a part of the curtain, so the walk goes up through the parents
        // until it meets the curtain itself. Hitting nothing counts as outside.
        auto inCurtain = [&](Vector2 p) {
            for (GameObject* g = EventSystem::Raycast(p); g; g = g->parent())
                if (g == curtain->gameObject()) return true;
            return false;
        };
        curtain->Init(false);
        // A frame passes between Init and the hit tests so that the layout can follow the new
        // screen size.
        Curtain::Run(1.0f / 60);
        for (Vector2 p : points)
            EXPECT_TRUE(inCurtain(p))
                << screen.width << "x" << screen.height << " closed at " << p.x << "," << p.y;
        curtain->Init(true);
        Curtain::Run(1.0f / 60);
        for (Vector2 p : points)
            EXPECT_FALSE(inCurtain(p))
                << screen.width << "x" << screen.height << " open at " << p.x << "," << p.y;
    }
}

TEST_F(Curtain, WhenTheRegisteredCurtainIsGoneAPlacedOneIsFoundBeforeInstantiating) {
    // Makes a bare curtain by hand, without the template. Adding the component is enough to
    // register it.
    auto place = [&](const char* name) {
        GameObject* g = GameObject::Create(name, canvas->gameObject());
        g->SetTransformType<RectTransform>();
        return g->AddComponent<FadeCatFoot>();
    };
    FadeCatFoot* first = place("First");
    FadeCatFoot* second = place("Second");
    EXPECT_EQ(FadeCatFoot::Instance(), second) << "the last one created registered itself";
    Destroy(second->gameObject());
    // No frame has run since Destroy, so Instance must already pass over the destroyed curtain and
    // find the other one in the world.
    EXPECT_EQ(FadeCatFoot::Instance(), first);
    EXPECT_EQ(FindObjectsOfType<FadeCatFoot>().size(), 1u);
}

TEST_F(Curtain, CatFootSnapsAndSlidesEveryPawTweenBetweenOpenAndClosed) {
    FadeCatFoot* foot = FadeCatFoot::Instance();
    // Every position tween under both sides, found here independently of the curtain.
    std::vector<TweenUIPosition*> paws;
    for (const char* side : {"left", "right"}) {
        GameObject* g = foot->gameObject()->Find(side);
        ASSERT_NE(g, nullptr) << side;
        auto found = g->GetComponentsInChildren<TweenUIPosition>(true);
        ASSERT_FALSE(found.empty()) << side;
        paws.insert(paws.end(), found.begin(), found.end());
    }
    auto expectAll = [&](bool open, const char* when) {
        for (TweenUIPosition* t : paws) {
            // The paws rest at their from position when open and at their to position when closed.
            Vector3 want = open ? t->_fromPosition : t->_toPosition;
            EXPECT_EQ(At(t), want.xy()) << when << ": " << t->gameObject()->Path();
        }
    };

    foot->Init(false);
    expectAll(false, "Init(false)");
    foot->Init(true);
    expectAll(true, "Init(true)");

    foot->CloseFade();
    // Read before a frame is stepped, so the sound must start within the call.
    EXPECT_EQ(SoundShots(), std::vector<std::string>{"WindWindWind"});
    // One second is enough for the slides to finish. The paws must then stand exactly on their end
    // positions.
    Run(1);
    expectAll(false, "after CloseFade");

    foot->OpenFade();
    EXPECT_EQ(SoundShots(), (std::vector<std::string>{"WindWindWind", "Wind"}));
    Run(1);
    expectAll(true, "after OpenFade");
}

TEST_F(Curtain, CarDrivesInAndThenDownOffTheScreen) {
    FadeCar* car = FadeCar::Instance();
    car->Init(false);
    ASSERT_NE(car->twRoad(), nullptr);
    ASSERT_NE(car->twCar(), nullptr);
    EXPECT_EQ(car->twCar()->gameObject()->parent(), car->twRoad()->gameObject());
    EXPECT_EQ(At(car->twRoad()), car->twRoad()->_toPosition.xy());
    EXPECT_EQ(At(car->twCar()), Vector2(0, 0));

    car->twCar()->_fromPosition = {0, 900, 0};  // whatever the template says, it leaves downwards
    // Starts from a point above the centre, yet the car must end at -1300 below, so the position
    // set on the tween must not decide the way out.
    car->OpenFade();
    EXPECT_EQ(SoundShots(), std::vector<std::string>{"CatDrive"});
    Run(1.5f);
    EXPECT_EQ(At(car->twRoad()), car->twRoad()->_fromPosition.xy());
    EXPECT_EQ(At(car->twCar()), Vector2(0, -1300));

    car->Init(true);
    // Snapping open must give the same place as the finished slide, or a following CloseFade would
    // start elsewhere.
    EXPECT_EQ(At(car->twCar()), Vector2(0, -1300));
    car->CloseFade();
    Run(1.5f);
    EXPECT_EQ(At(car->twRoad()), car->twRoad()->_toPosition.xy());
    EXPECT_EQ(At(car->twCar()), Vector2(0, 0));
    // One shot from OpenFade and one from CloseFade.
    EXPECT_EQ(SoundShots().size(), 2u);
}

TEST_F(Curtain, ScenemaSnapsItsBarsScalesAndMiddlePanel) {
    FadeScenema* s = FadeScenema::Instance();
    ASSERT_TRUE(s->twUpper && s->twDown && s->twUpperScale && s->twDownScale && s->twMiddleAlpha);
    GameObject* middle = s->twMiddleAlpha->gameObject();

    s->Init(false);
    EXPECT_EQ(At(s->twUpper.get()), s->twUpper->_toPosition.xy());
    EXPECT_EQ(At(s->twDown.get()), s->twDown->_toPosition.xy());
    EXPECT_EQ(ScaleOf(s->twUpperScale.get()), Vector2(1, 1));
    EXPECT_EQ(ScaleOf(s->twDownScale.get()), Vector2(1, 1));
    EXPECT_TRUE(middle->activeSelf());
    // The closed panel shows the alpha from which its fade-out starts.
    EXPECT_EQ(middle->GetComponent<Image>()->color().a, s->twMiddleAlpha->_fromColor);

    s->Init(true);
    EXPECT_EQ(At(s->twUpper.get()), s->twUpper->_fromPosition.xy());
    EXPECT_EQ(At(s->twDown.get()), s->twDown->_fromPosition.xy());
    // Open, the panel is switched off altogether, not just made clear.
    EXPECT_FALSE(middle->activeSelf());

    s->CloseFade();
    // Checked before the first frame: CloseFade itself puts the edges at zero height, so they do
    // not flash at full size.
    EXPECT_EQ(ScaleOf(s->twUpperScale.get()).y, 0) << "the edges grow from their from scale";
    Run(1);
    EXPECT_EQ(At(s->twUpper.get()), s->twUpper->_toPosition.xy());
    EXPECT_EQ(At(s->twDown.get()), s->twDown->_toPosition.xy());
    EXPECT_EQ(ScaleOf(s->twUpperScale.get()), Vector2(1, 1));
    EXPECT_EQ(ScaleOf(s->twDownScale.get()), Vector2(1, 1));
    EXPECT_TRUE(SoundShots().empty());
}

TEST_F(Curtain, ScenemaBarsPartAndAreSwitchedOffHalfASecondLaterEvenMidSlide) {
    FadeScenema* s = FadeScenema::Instance();
    s->Init(false);
    // With a 2 s slide, the bars are still moving when the switch-off comes, which shows that the
    // switch-off has its own timer.
    s->twUpper->_duration = 2;  // slower than the switch-off
    s->twDown->_duration = 2;
    std::vector<GameObject*> bars = {s->twUpper->gameObject(), s->twDown->gameObject(),
                                     s->twUpperScale->gameObject(), s->twDownScale->gameObject()};

    s->OpenFade();
    // OpenFade sets these open positions itself, replacing what the tweens held.
    EXPECT_EQ(s->twUpper->_fromPosition, Vector3(0, 350, 0));
    EXPECT_EQ(s->twDown->_fromPosition, Vector3(0, -350, 0));
    // 27 frames, just short of the half second.
    Run(0.45f);
    for (GameObject* g : bars) EXPECT_TRUE(g->activeSelf()) << g->Path();
    const float upper = At(s->twUpper.get()).y, lower = At(s->twDown.get()).y;
    // Strictly between the closed place and 350: the slide has begun and not ended.
    EXPECT_GT(upper, 0);
    EXPECT_LT(upper, 350);
    EXPECT_LT(lower, 0);
    EXPECT_GT(lower, -350);

    // 6 more frames make 33, or 0.55 s, just past the switch-off.
    Run(0.1f);
    for (GameObject* g : bars) EXPECT_FALSE(g->activeSelf()) << g->Path();
    EXPECT_LT(At(s->twUpper.get()).y, 350) << "switched off before the slide ended";
    // About 1.05 s in total, by which time the middle panel is clear. It is not among the
    // switched-off bars.
    Run(0.5f);
    EXPECT_EQ(s->twMiddleAlpha->gameObject()->GetComponent<Image>()->color().a, 0.0f)
        << "the middle fades out";
}

}  // namespace
