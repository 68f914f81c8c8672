/*
 * Runs one timed spot of a stage. Init finds the child objects and starts the clock, TickingTime
 * lowers the flag and picks a colour state from the share of time left, and HitHeadCat reports the
 * head cat's arrival to the TargetManager. isClear, set by that hit, stops both further ticking
 * and repeated hits. Visual children may be absent, so their references are tested before use.
 */
#include "game/stage/Area.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameData/StaticData.h"
#include "game/Tweener/TweenAlpha.h"
#include "game/Tweener/TweenPosition.h"
#include "game/Tweener/TweenScale.h"
#include "game/profile/StatePalette.h"
#include "game/stage/Cat.h"
#include "game/stage/GameManager.h"
#include "game/stage/TargetManager.h"

REGISTER_COMPONENT(Area, "Area")

void Area::Describe(engine::TypeBuilder<Area>&) {}

namespace {
constexpr float kAreaAlpha = 0.25f;

// Replaces the alpha outright, so the alpha of the colour passed in has no influence.
engine::Color Faint(engine::Color c) {
    return {c.r, c.g, c.b, kAreaAlpha};
}

// Passes a missing object on as a null component, which lets Init look up optional children
// without a check at each line.
template <class T>
T* ComponentAt(engine::GameObject* obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}
}  // namespace

// Only the normal colours are stored here; SwitchState asks StatePalette for the colour-blind ones
// at each change, so the setting can be switched during play.
Area::Area()
    : color5(Faint(StaticData::baseColor5)),
      color4(Faint(StaticData::baseColor4)),
      color3(Faint(StaticData::baseColor3)),
      color2(Faint(StaticData::baseColor2)),
      color1(Faint(StaticData::baseColor1)) {}

void Area::Init(int time, float max, int ChangeAniInt, float sortLayerY) {
    Target::Init(sortLayerY);
    changeInt = ChangeAniInt;
    timeSec = static_cast<float>(time);
    // Stored as a reciprocal so that ReturnTime is one multiplication. A time of 30 with a max of
    // 40 gives 0.75, which is state4. A max of 0 makes the share 0 and avoids the division.
    inverseMaxTime = max > 0 ? 1.0f / max : 0.0f;

    col = GetComponentInChildren<engine::CircleCollider2D>(true);
    animator = GetComponentInChildren<engine::Animator>(true);
    engine::GameObject* areaObj = FindUnderTarget("Area");
    areaRend = ComponentAt<engine::SpriteRenderer>(areaObj);
    areaCoreRend = ComponentAt<engine::SpriteRenderer>(FindUnderTarget("Area/Core"));
    areaBrinkingRend = ComponentAt<engine::SpriteRenderer>(FindUnderTarget("Area/Blinking"));
    engine::GameObject* flagObj = FindUnderTarget("Flag");
    flagTrans = flagObj ? flagObj->transform() : nullptr;
    beforeFlag = ComponentAt<engine::SpriteRenderer>(FindUnderTarget("Flag/BeforeFlag"));
    afterFlag = ComponentAt<engine::SpriteRenderer>(FindUnderTarget("Flag/AfterFlag"));
    stickRend = ComponentAt<engine::SpriteRenderer>(FindUnderTarget("Stick"));
    // Emptied first so that a second Init does not collect the same tweens twice.
    twArea.clear();
    if (areaObj)
        for (Tweener::Tween* t : areaObj->GetComponents<Tweener::Tween>()) twArea.emplace_back(t);
    twAreaCore = ComponentAt<Tweener::TweenAlpha>(FindUnderTarget("Area/Core"));
    twAreaBlinking = ComponentAt<Tweener::TweenAlpha>(FindUnderTarget("Area/Blinking"));
    twFlagPos = ComponentAt<Tweener::TweenPosition>(flagObj);
    twFlagScale = ComponentAt<Tweener::TweenScale>(flagObj);
    if (beforeFlag) beforeFlag->SetEnabled(true);
    if (afterFlag) afterFlag->SetEnabled(false);

    // The ground pieces sit a further row block lower so cats on the same row walk over them.
    const int lower = StaticData::sortOrderOffset * SortRow(sortLayerY);
    for (engine::SpriteRenderer* r : {beforeFlag.get(), afterFlag.get(), stickRend.get(), areaRend.get()})
        if (r) r->SetSortingOrder(r->sortingOrder() - lower);

    engine::GameObject* effectObj = gameObject()->Find("Effect");
    // The effect may hang directly under this object or under the target; the first place takes
    // precedence.
    if (!effectObj) effectObj = FindUnderTarget("Effect");
    effect = ComponentAt<engine::ParticleSystem>(effectObj);
    // Has to be reset before the tick below, which returns at once on a cleared area.
    isClear = false;
    if (flagTrans) flagTrans->SetLocalPosition({0, ReturnTime(), 0});
    // A tick of zero draws the first state without using up time. If the area starts with no time,
    // the result dropped here comes back as true on the next tick.
    TickingTime(0);
}

bool Area::TickingTime(float time) {
    if (isClear) return false;
    timeSec -= time;
    const float f = ReturnTime();
    if (flagTrans) flagTrans->SetLocalPosition({0, f, 0});
    if (timeSec <= 0) {
        // The flag's tween follows after a delay, while the caller hears of the run-out
        // immediately. Returning here skips the state choice, so the last colour stays.
        Invoke([this] { GameOverTw(); }, 0.7f, "GameOverTw");
        return true;
    }
    State state;
    // The bounds are strict and are tested from the top: 20 of 40 left gives 0.5, which fails 0.8
    // and 0.6 and passes 0.4, so state3. A share above 1 also counts as state5.
    if (f > 0.8f)
        state = State::state5;
    else if (f > 0.6f)
        state = State::state4;
    else if (f > 0.4f)
        state = State::state3;
    else if (f > 0.2f)
        state = State::state2;
    else
        state = State::state1;
    SwitchState(state);
    return false;
}

void Area::SwitchState(State state) {
    // TickingTime calls this on each running tick; leaving early keeps the blink tween from being
    // restarted while the state is unchanged.
    if (state == curState) return;
    curState = state;
    engine::Color color;
    float blink = 1;
    switch (state) {
        case State::state5:
            color = color5, blink = 1.0f;
            break;
        case State::state4:
            color = color4, blink = 0.7f;
            break;
        case State::state3:
            color = color3, blink = 0.5f;
            break;
        case State::state2:
            color = color2, blink = 0.3f;
            break;
        case State::state1:
            color = color1, blink = 0.05f;
            break;
        case State::noState:
            return;
    }
    // The enum counts against the names: state5 has the value 1 and becomes level 5, state1 has
    // the value 5 and becomes level 1.
    if (StatePalette::colorBlind()) color = Faint(StatePalette::Of(6 - static_cast<int>(state), true));
    // Reads curState, so it must come after the assignment above.
    ShowCue();
    // In the last two bands the steady area sprite gives way to the blinking one, so only one of
    // them is visible at a time.
    const bool blinking = state == State::state2 || state == State::state1;
    if (blinking) {
        if (twAreaBlinking) twAreaBlinking->Play();
        if (areaRend) areaRend->SetEnabled(false);
        if (areaBrinkingRend) {
            areaBrinkingRend->SetEnabled(true);
            areaBrinkingRend->SetColor(color);
        }
    } else {
        if (areaRend) {
            areaRend->SetEnabled(true);
            areaRend->SetColor(color);
        }
        if (areaBrinkingRend) areaBrinkingRend->SetEnabled(false);
    }
    if (areaCoreRend) areaCoreRend->SetColor(color);
    if (twAreaBlinking) twAreaBlinking->_duration = blink;
}

void Area::RefreshPalette() {
    const State state = curState;
    // Clearing the state first gets past the early return in SwitchState. An area that has no
    // state yet still matches and is left alone.
    curState = State::noState;
    SwitchState(state);
}

void Area::ShowCue() {
    engine::GameObject* cue = gameObject()->Find("Target/Cue");
    if (!cue) return;
    const bool on = StatePalette::colorBlind() && curState != State::noState && !isClear;
    cue->SetActive(on);
    if (!on) return;
    // state4 has the value 2, giving level 4: four pips are white and the fifth is dark.
    const int level = 6 - static_cast<int>(curState);
    const int order = areaRend ? areaRend->sortingOrder() + 5 : 5;
    for (int i = 1; i <= StatePalette::kLevels; ++i) {
        engine::GameObject* pip = cue->Find("Pip" + std::to_string(i));
        auto* r = pip ? pip->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!r) continue;
        // Filled pips for the time left, hollow-looking dark ones for the rest.
        r->SetColor(i <= level ? engine::Color{1, 1, 1, 1} : engine::Color{0.1f, 0.08f, 0.06f, 0.45f});
        r->SetSortingOrder(order);
    }
}

void Area::GameOverTw() {
    if (twFlagScale) twFlagScale->Play();
}

void Area::GameoverProcess() {
    if (twAreaBlinking) twAreaBlinking->Stop();
}

// Changes only the looks and the collider; isClear is set by HitHeadCat.
void Area::ClearTarget() {
    if (engine::GameObject* cue = gameObject()->Find("Target/Cue")) cue->SetActive(false);
    for (auto& t : twArea)
        if (t) t->Play();
    if (twAreaCore) twAreaCore->Play();
    if (col) col->SetEnabled(false);
    if (twFlagPos && flagTrans) {
        // Starts the flag's movement at the height the countdown left it, so it does not jump.
        twFlagPos->_fromPosition = flagTrans->localPosition();
        twFlagPos->Play();
    }
    if (beforeFlag) beforeFlag->SetEnabled(false);
    if (afterFlag) afterFlag->SetEnabled(true);
    if (animator) animator->SetTrigger("Clear");
    if (effect) effect->gameObject()->SetActive(false);
    if (areaBrinkingRend) areaBrinkingRend->SetEnabled(false);
}

void Area::HitHeadCat(engine::Collider2D& other) {
    Cat* head = HeadCatOf(other);
    if (!head || isClear) return;
    TargetManager* targets = TargetManager::Of(*gameObject());
    // Without a manager the area stays uncleared, so a later hit can still count.
    if (!targets) return;
    head->EmotionExpression(EmotionState::Groove);
    targets->MeetArea(*this);
    // Zero means that reaching this area triggers no object change.
    if (changeInt != 0)
        if (auto* gm = GameManager::Of(*gameObject())) gm->ObjectChange(changeInt);
    // Set last, so the flag is still false while MeetArea and ObjectChange run; code called from
    // them must not rely on it.
    isClear = true;
}
