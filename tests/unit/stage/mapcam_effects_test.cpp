/*
 * Checks the speech bubble above a cat and the particle bursts played when a target is met, using
 * the shipped templates. A template is instantiated and initialised, one effect is started, and
 * frames are stepped so that pictures, tweens and particles can be compared with the expected
 * timing. The bubble finds its pictures by position, the burst manager finds its children by name,
 * so both depend on how the templates are laid out. Init has to run before an effect is played,
 * since that is where the parts are looked up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Instantiate.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/FrameLoop.h"
#include "game/stage/EffectManager.h"
#include "game/stage/Emotion.h"

namespace {

// The shipped bubble and bursts, frames of 1/60 s.
class StageEffectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Resources::SetRoot(PURRADE_RESOURCES_DIR);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Resources::UnloadAll();
    }
    // Returns null when the template is missing. Fatal assertions need a function returning void,
    // so the failure is only recorded here and the caller has to stop.
    static engine::GameObject* Make(const std::string& path) {
        auto* prefab = engine::Resources::Load<engine::Prefab>(path);
        EXPECT_NE(prefab, nullptr) << path;
        return prefab ? engine::Instantiate(prefab) : nullptr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::FrameLoop::Step(1.0 / 60.0);
    }
    // Hands back an initialised bubble, or null if the template or its Emotion component is
    // absent, which callers assert on before use.
    static Emotion* MakeBubble() {
        engine::GameObject* obj = Make("Effect/SpeechBubble");
        Emotion* e = obj ? obj->GetComponent<Emotion>() : nullptr;
        if (e) e->Init();
        return e;
    }
    static bool Shown(const Emotion* e, EmotionState s) {
        // The enum value doubles as the child's index, so reordering the template's pictures or
        // the enum breaks the match.
        return e->gameObject()->GetChild(static_cast<size_t>(s))->activeSelf();
    }
    static bool Playing(const std::vector<engine::Ref<Tweener::Tween>>& tweens) {
        // Slots can be empty, so each is tested before it is asked. One running tween is enough.
        for (const auto& t : tweens)
            if (t && t->isPlay()) return true;
        return false;
    }
    // Counts over all the children, which reveals a second picture left up that Shown alone would
    // miss.
    static int ShownCount(const Emotion* e) {
        int n = 0;
        for (size_t i = 0; i < e->gameObject()->childCount(); ++i)
            n += e->gameObject()->GetChild(i)->activeSelf();
        return n;
    }
};

TEST_F(StageEffectsTest, EachExpressionPopsItsOwnPictureAndHidesItAfterwards) {
    // In the order of the EmotionState values, which is also the order of the template's children.
    const char* names[8] = {"ExclamationMark", "LoveLove", "QuestionMark", "Groove",
                            "Panic",           "Confuse",  "Ellipsis",     "Flower"};
    for (int i = 0; i < 8; ++i) {
        // A new world for each expression, so a picture or tween from the previous one cannot
        // affect the counts. The bubble pointer is therefore fetched again too.
        engine::World::Reset();
        Emotion* e = MakeBubble();
        ASSERT_NE(e, nullptr);
        ASSERT_EQ(e->emotionTweens.size(), 8u);
        ASSERT_FALSE(e->tweens.empty());
        EXPECT_EQ(ShownCount(e), 0);
        const auto state = static_cast<EmotionState>(i);
        EXPECT_EQ(e->gameObject()->GetChild(static_cast<size_t>(i))->name(), names[i]);

        e->DoEmotion(state);
        Frames(1);
        EXPECT_TRUE(Shown(e, state)) << names[i];
        EXPECT_EQ(ShownCount(e), 1) << names[i];
        EXPECT_TRUE(Playing(e->emotionTweens[static_cast<size_t>(i)])) << names[i];
        // Two sets run together: the picture's own tweens and the shared ones that pop the bubble
        // in and out.
        EXPECT_TRUE(Playing(e->tweens));
        EXPECT_FALSE(e->tweens[0]->isBackwards());
        EXPECT_EQ(e->beforeEmotion, i);

        Frames(80);  // 1.35 s: still up
        // The pop-in may already have finished, so only playing backwards, which is the pop-out,
        // is ruled out.
        EXPECT_FALSE(e->tweens[0]->isPlay() && e->tweens[0]->isBackwards());
        // 91 frames are about 1.52 s. The shared tween now runs in reverse, and the picture stays
        // visible until that ends.
        Frames(10);  // past 1.4 s: popping out
        EXPECT_TRUE(e->tweens[0]->isPlay() && e->tweens[0]->isBackwards()) << names[i];
        EXPECT_TRUE(Shown(e, state));
        // 121 frames are about 2.02 s, past the end of the pop-out, so the picture is switched
        // off.
        Frames(30);  // past 1.9 s
        EXPECT_EQ(ShownCount(e), 0) << names[i];
    }
}

TEST_F(StageEffectsTest, ANewerExpressionCutsTheOlderShortAndLeavesItsPictureUp) {
    Emotion* e = MakeBubble();
    ASSERT_NE(e, nullptr);
    // Groove is value 3 and LoveLove value 1, hence the tween indices used below.
    e->DoEmotion(EmotionState::Groove);
    Frames(5);
    ASSERT_TRUE(Playing(e->emotionTweens[3]));

    // Starting a new expression stops the older one's tweens but does not hide its picture, so
    // both are active at once.
    e->DoEmotion(EmotionState::LoveLove);
    Frames(1);
    EXPECT_FALSE(Playing(e->emotionTweens[3]));
    EXPECT_TRUE(Playing(e->emotionTweens[1]));
    EXPECT_TRUE(Shown(e, EmotionState::Groove));
    EXPECT_TRUE(Shown(e, EmotionState::LoveLove));
    EXPECT_EQ(e->beforeEmotion, 1);

    // Three seconds, well beyond the 1.9 s an expression lasts. Only the latest picture is hidden
    // at the end; the interrupted one stays.
    Frames(180);
    EXPECT_TRUE(Shown(e, EmotionState::Groove));
    EXPECT_FALSE(Shown(e, EmotionState::LoveLove));
}

TEST_F(StageEffectsTest, EachBurstPlaysAloneWhereTheTargetWas) {
    using Play = void (EffectManager::*)(engine::Vector2);
    // Pairs each play method with the child it should start, so one loop covers them all through a
    // member pointer.
    const struct {
        Play play;
        const char* child;
    } cases[] = {{&EffectManager::PlaySpeedUpEff, "SpeedUpCatEffect"},
                 {&EffectManager::PlaySpeedDownEff, "SpeedDownCatEffect"},
                 {&EffectManager::PlayNormalEff, "NormalCatEffect"},
                 {&EffectManager::PlayCatnipEff, "CatnipEffect"}};
    for (const auto& c : cases) {
        engine::World::Reset();
        engine::GameObject* obj = Make("Effect/EffectManager");
        ASSERT_NE(obj, nullptr);
        auto* fx = obj->GetComponent<EffectManager>();
        ASSERT_NE(fx, nullptr);
        fx->Init();
        (fx->*c.play)({4.5f, 7});
        // Goes through all the children, not just the chosen one, so a method that starts a
        // neighbour's burst fails as well.
        for (size_t i = 0; i < obj->childCount(); ++i) {
            engine::GameObject* child = obj->GetChild(i);
            auto* eff = child->GetComponent<TargetEffect>();
            ASSERT_NE(eff, nullptr);
            ASSERT_FALSE(eff->effs.empty());
            ASSERT_FALSE(eff->tweens.empty());
            const bool chosen = child->name() == c.child;
            EXPECT_EQ(eff->effs[0]->isPlaying(), chosen) << c.child << " / " << child->name();
            EXPECT_EQ(eff->tweens[0]->isPlay(), chosen) << c.child << " / " << child->name();
            if (chosen) {
                // The burst moves to the given tile at depth 0.
                EXPECT_EQ(child->transform()->position(), (engine::Vector3{4.5f, 7, 0}));
            }
        }
    }
}

TEST_F(StageEffectsTest, AMissingBurstIsReportedAndTheOthersStillPlay) {
    engine::GameObject* obj = Make("Effect/EffectManager");
    ASSERT_NE(obj, nullptr);
    // Removed before Init, because that is when children are looked up and a missing one is
    // logged.
    engine::Destroy(obj->Find("CatnipEffect"));
    auto* fx = obj->GetComponent<EffectManager>();
    engine::Log::Capture log;
    fx->Init();
    EXPECT_TRUE(log.Contains("Can't Find CatnipEffect"));
    // With no catnip burst to play, this call must do nothing, and the next must still work.
    fx->PlayCatnipEff({1.5f, 1.5f});
    fx->PlayNormalEff({1.5f, 1.5f});
    EXPECT_TRUE(fx->normalCatEff->effs[0]->isPlaying());
}

TEST_F(StageEffectsTest, ShippedEffectTemplatesLoadCleanlyWithThePartsTheirOwnersLookUp) {
    // Opened before the first template loads, so that errors from all of them are gathered for the
    // single check at the end.
    engine::Log::Capture log;
    const struct {
        const char* path;
        // Child names that code searches for at run time; renaming one in a template would
        // otherwise show only during play.
        std::vector<const char*> parts;
    } templates[] = {{"Effect/CatEffect", {"SpeedUp", "SlowDown", "bang", "bangEdge"}},
                     {"Effect/Arrow/Arrow", {}},
                     {"Effect/SpeechBubble", {}},
                     {"Effect/EffectManager",
                      {"SpeedUpCatEffect", "SpeedDownCatEffect", "NormalCatEffect", "CatnipEffect"}}};
    for (const auto& t : templates) {
        engine::GameObject* obj = Make(t.path);
        ASSERT_NE(obj, nullptr) << t.path;
        for (const char* part : t.parts) EXPECT_NE(obj->Find(part), nullptr) << t.path << " / " << part;
    }
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
