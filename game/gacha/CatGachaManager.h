#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/Tweener/Tween.h"
#include "game/foundation/MainManager.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace engine
class CatGatchaEffect;
class PopUpManager;

// The "CatGacha" scene: a box on the floor that opens on a draw and reveals a new cat. The first
// draw is free, later ones cost catnip; a cat adopted elsewhere (an achievement cat) is revealed by
// itself. One draw at most per visit; the back button returns to the lobby.
class CatGachaManager : public MonoSingleton<CatGachaManager, SingletonScope::Scene>, public MainManager {
public:
    // What the visit offers, as SetIsRandom decided it.
    enum class Mode { None = 0, Full = 1, Archive = 2, Paid = 3, Free = 4 };

    engine::Ref<engine::Button> btnBack;
    engine::Ref<engine::Button> btnGacha;
    engine::Ref<engine::Button> btnGachaFree;
    bool isPush = false;
    bool isPushGacha = false;
    engine::Ref<engine::GameObject> catnipPanel;
    engine::Ref<engine::Text> catnipText;
    int curCatnipInt = 0;
    std::vector<engine::Ref<Tweener::Tween>> effect;
    engine::Ref<engine::GameObject> fullRect;
    engine::Ref<engine::GameObject> korImg;
    engine::Ref<engine::GameObject> engImg;
    engine::Ref<engine::Animator> boxAni;     // authored
    engine::Ref<engine::GameObject> sticker;  // authored
    engine::Ref<PopUpManager> popUpManager;
    float waitingTime = 3;
    float curTime = 0;
    engine::Ref<CatGatchaEffect> catGatchaEffect;
    Mode mode = Mode::None;
    // The cat this visit revealed, 0 before a draw.
    int drawnCat = 0;

    void Init() override;
    void SetIsRandom();

    void PushBtnGachaRandom();
    void PushBtnGachaFreeRandom();
    void PushBtnGacha();
    void PushBackBtn();

    void RandomCatGacha(int id);
    void BuyCatGacha(int id);
    engine::Routine CountCatnip();

    void LackOfCost(CostType costType) override;

    static void Describe(engine::TypeBuilder<CatGachaManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void ShowFull();
    // Names the revealed cat and points the way home.
    void ShowCatName();
    void OpenBox(int id);
    void SetCatnip(int value);

    bool halted_ = false;
    bool nameShown_ = false;
};
