#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/Tween.h"
#include "game/Tweener/TweenUIScale.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// The window of a cleared stage: the reward of a story stage, or the result of a random-mode
// clear, and one way on.
class WinResultSuccess : public engine::Behaviour {
public:
    engine::Ref<engine::Button> btnLobby;
    engine::Ref<engine::Button> btnGame;
    engine::Ref<engine::Button> btnCut;
    engine::Ref<engine::Image> rewardIcon;  // authored
    engine::Ref<engine::Text> rewardText;
    std::vector<engine::Ref<Tweener::TweenUIScale>> tweenWin;  // the stars
    std::vector<engine::Ref<Tweener::Tween>> tweens;
    bool isPush = false;

    void Init();
    void OpenSuccessWin(int rewardID);
    // no is the profile's game level: the two tutorial stages, then the random stages.
    void OpenClearWin(int no);

    void PushBtnLobby();
    void PushBtnGame();
    void PushBtnGacha();
    void PushBtn4Cut();

    static void Describe(engine::TypeBuilder<WinResultSuccess>& t);

private:
    void ShowButtons(bool lobby, bool game, bool cut);
};
