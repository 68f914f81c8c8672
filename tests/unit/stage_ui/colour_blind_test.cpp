#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/GameData/StaticData.h"
#include "game/profile/StatePalette.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/Area.h"
#include "game/stage_ui/AreaMark.h"
#include "game/stage_ui/BtnColorBlind.h"
#include "game/stage_ui/GameWinOption.h"
#include "game/stage_ui/TargetGuideManager.h"
#include "game/stage_ui/UpPanelTimer.h"
#include "hud_fixture.h"

namespace {

// What a player with protanopia or deuteranopia sees of an sRGB colour (Machado, Oliveira and
// Fernandes' full-severity matrices, applied in linear light).
engine::Color Simulate(engine::Color c, const float (&m)[3][3]) {
    auto lin = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    auto enc = [](float v) {
        v = std::clamp(v, 0.0f, 1.0f);
        return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
    };
    const float l[3] = {lin(c.r), lin(c.g), lin(c.b)};
    float o[3];
    for (int i = 0; i < 3; ++i) o[i] = enc(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    return {o[0], o[1], o[2], 1};
}

constexpr float kProtan[3][3] = {{0.152286f, 1.052583f, -0.204868f},
                                 {0.114503f, 0.786281f, 0.099216f},
                                 {-0.003882f, -0.048116f, 1.051998f}};
constexpr float kDeutan[3][3] = {{0.367322f, 0.860646f, -0.227968f},
                                 {0.280085f, 0.672501f, 0.047413f},
                                 {-0.011820f, 0.042940f, 0.968881f}};

// The smallest distance between two of the five levels as such a player sees them.
float NearestPair(bool colorBlind, const float (&m)[3][3]) {
    float nearest = 10;
    for (int a = 1; a <= 5; ++a)
        for (int b = a + 1; b <= 5; ++b) {
            const engine::Color x = Simulate(StatePalette::Of(a, colorBlind), m);
            const engine::Color y = Simulate(StatePalette::Of(b, colorBlind), m);
            nearest = std::min(nearest, std::hypot(x.r - y.r, x.g - y.g, x.b - y.b));
        }
    return nearest;
}

TEST(StatePalette, SafeLevelsStayApartForRedGreenColourBlindness) {
    // The plain scale's green and yellow all but merge for a protanope; the safe one keeps every
    // pair of levels well apart for both kinds.
    EXPECT_LT(NearestPair(false, kProtan), 0.05f);
    EXPECT_GT(NearestPair(true, kProtan), 0.2f);
    EXPECT_GT(NearestPair(true, kDeutan), 0.2f);
    // Off, the levels are the stage's own colours.
    EXPECT_EQ(StatePalette::Of(5, false), StaticData::baseColor5);
    EXPECT_EQ(StatePalette::Of(1, false), StaticData::baseColor1);
    EXPECT_EQ(StatePalette::Pips(3), "\u25CF\u25CF\u25CF\u25CB\u25CB");
    EXPECT_EQ(StatePalette::Pips(0), StatePalette::Pips(1));
    EXPECT_EQ(StatePalette::Pips(9), StatePalette::Pips(5));
}

using ColourBlindHud = HudFixture;

// The setting changes the timer's colours and adds its pips; the pause window's switch turns it
// on and off during play, saves it, and recolours the gauge at once.
TEST_F(ColourBlindHud, TimerTakesTheSafePaletteAndPipsAndTheSwitchTogglesThemLive) {
    Stage(60001, TargetType::RandomNormal, 100);
    UpPanelTimer* timer = Part<UpPanelTimer>("UpPanelTimer");
    ASSERT_NE(timer, nullptr);
    timer->Init(TargetType::RandomNormal);
    timer->TickingTime(50);  // level 3
    engine::Text* cue = timer->timeCue.get();
    ASSERT_NE(cue, nullptr);
    EXPECT_EQ(timer->timeGage->color(), StaticData::baseColor3);
    EXPECT_FALSE(cue->gameObject()->activeSelf());

    auto* win = Part<GameWinOption>("WinOption");
    ASSERT_NE(win, nullptr);
    win->Init(nullptr, nullptr);
    auto* sw = Part<BtnColorBlind>("BtnColorBlind");
    ASSERT_NE(sw, nullptr);
    engine::GameObject* off = HudParts::Find(sw->gameObject(), "Off");
    ASSERT_NE(off, nullptr);
    EXPECT_TRUE(off->activeSelf());
    EXPECT_EQ(HudParts::Find(sw->gameObject(), "Caption")->GetComponent<engine::Text>()->text(),
              data->GetNationLanguage(1450));
    sw->GetComponent<engine::Button>()->onClick().Invoke();
    EXPECT_TRUE(UserInfoManager::Instance()->isColorBlind());
    EXPECT_EQ(timer->timeGage->color(), StatePalette::Of(3, true));
    EXPECT_TRUE(cue->gameObject()->activeSelf());
    EXPECT_EQ(cue->text(), StatePalette::Pips(3));
    EXPECT_FALSE(off->activeSelf());

    timer->TickingTime(10);  // level 1
    EXPECT_EQ(timer->timeGage->color(), StatePalette::Of(1, true));
    EXPECT_EQ(cue->text(), StatePalette::Pips(1));

    // Saved with the other settings: a restart keeps it.
    ASSERT_TRUE(UserInfoManager::Instance()->LoadUserInfo());
    EXPECT_TRUE(UserInfoManager::Instance()->isColorBlind());
    sw->Toggle();
    EXPECT_EQ(timer->timeGage->color(), StaticData::baseColor1);
    EXPECT_FALSE(cue->gameObject()->activeSelf());
}

// Guide marks of areas and the areas themselves take the same palette and pips.
TEST_F(ColourBlindHud, AreaMarksAndAreasShowTheSafePaletteAndPips) {
    UserInfoManager::Instance()->SetColorBlind(true);
    auto* guide = Part<TargetGuideManager>("TargetGuideManager");
    ASSERT_NE(guide, nullptr);
    guide->Init();
    const auto* prefab = engine::Resources::Load<engine::Prefab>("Target/Area");
    ASSERT_NE(prefab, nullptr);
    auto* area = engine::Instantiate(prefab, nullptr)->GetComponent<Area>();
    ASSERT_NE(area, nullptr);
    area->Init(9, 30, 0, 0);  // 30 %: level 2
    guide->MakeTargetMark({area}, TargetType::AreaBase);
    ASSERT_EQ(guide->targetMarks.size(), 1u);
    auto* mark = dynamic_cast<AreaMark*>(guide->targetMarks[0].get());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->upper->color(), StatePalette::Of(2, true));
    engine::GameObject* cue = HudParts::Find(mark->gameObject(), "Cue");
    ASSERT_TRUE(cue && cue->activeSelf());
    EXPECT_EQ(HudParts::Find(cue, "CueText")->GetComponent<engine::Text>()->text(), StatePalette::Pips(2));

    engine::GameObject* pips = area->gameObject()->Find("Target/Cue");
    ASSERT_TRUE(pips && pips->activeSelf());
    int filled = 0;
    for (int i = 1; i <= 5; ++i) {
        auto* r = pips->Find("Pip" + std::to_string(i))->GetComponent<engine::SpriteRenderer>();
        if (r->color().a == 1) ++filled;
    }
    EXPECT_EQ(filled, 2);
    const engine::Color safe2 = StatePalette::Of(2, true);
    EXPECT_EQ(area->areaBrinkingRend->color().r, safe2.r);

    // Off again: plain colours, no pips, on the next look.
    UserInfoManager::Instance()->SetColorBlind(false);
    BtnColorBlind::RefreshStage();
    EXPECT_EQ(mark->upper->color(), StaticData::baseColor2);
    EXPECT_FALSE(cue->activeSelf());
    EXPECT_FALSE(pips->activeSelf());
    EXPECT_EQ(area->areaBrinkingRend->color().r, StaticData::baseColor2.r);
}

}  // namespace
