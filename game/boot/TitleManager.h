#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/GameData/StaticData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Tweener {
class TweenUIAlpha;
class TweenUITextAlpha;
}  // namespace Tweener

// The title scene: loads the cat templates behind a gauge with rotating tips, then waits for a
// press that takes a new player into the first stage and a returning one to the lobby.
// Its parts are found by name under it: the first button (the start button), "btnPress" (the
// blinking prompt), "GageBG" with "Gage" and "LoadingText".
class TitleManager : public engine::Behaviour {
public:
    // Loading is over: the button goes live, the prompt blinks and the gauge goes away.
    void IsDoneLoad();
    // Once: the click, the paw curtain closing and the change of scene.
    void PushBtn();
    // Where a press leads for the profile as it stands.
    static std::string NextScene();

    engine::Ref<engine::Button> btn;
    bool isPush = false;
    bool isLoading = false;
    engine::Ref<Tweener::TweenUIAlpha> tweenBtnPress;
    engine::Ref<Tweener::TweenUITextAlpha> pressTween;  // the prompt's words blink with it
    engine::Ref<engine::Image> gageBg;
    engine::Ref<engine::Image> gage;
    engine::Ref<engine::Text> gageText;
    // One loaded template's share of the gauge.
    float ratioGagePer = 1.0f / (StaticData::balloonMaxCount + 2 * StaticData::catMaxCount);
    float ratioGage = 0;
    float timeTic = 3;  // seconds between tips
    float curTime = 0;

    static void Describe(engine::TypeBuilder<TitleManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowTip();
    // The next scene was refused: open the curtain again and let the player press once more.
    void BackToTitle();

    bool halted_ = false;  // start-up data missing: nothing to load
};
