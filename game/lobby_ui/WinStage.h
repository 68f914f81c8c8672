#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"
#include "game/Tweener/TweenUIScale.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class StageToggle;
class MiniMapPreview;

// The stage window: a preview of the next story stage (its map pieces, its goal and how many
// targets), the three boosts, the way to the cat window, and the buttons that start the story
// stage or the endless mode. Each start acts once; the scene change resets it. The boosts switched
// on are paid as the run starts.
class WinStage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> BG;
    engine::Ref<engine::GameObject> window;
    engine::Ref<Tweener::TweenUIScale> twScale;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnStageStart;
    engine::Ref<engine::Button> btnEndless;
    std::vector<engine::Ref<engine::Image>> miniSector;
    // The next stage's field, drawn from its own tiles.
    engine::Ref<MiniMapPreview> preview;
    engine::Ref<StageToggle> catTgl;
    engine::Ref<StageToggle> timeTgl;
    engine::Ref<StageToggle> speedTgl;
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::Text> targetNo;
    engine::Ref<engine::Text> stageNo;
    engine::Ref<engine::Button> batCat;
    std::function<void()> act;
    std::function<void()> actEndless;
    bool isPush = false;

    // action starts the next story stage, endless the random mode; OpenCat opens the cat window.
    void Init(std::function<void()> action, std::function<void()> OpenCat,
              std::function<void()> endless = {});
    void SetUILevel(int) {}
    void OpenUILevel(int, bool) {}
    void CheckStartCondition();
    void AddThreeCat(bool on);
    void AddTime(bool on);
    void AddSpeed(bool on);
    void StartStage();
    void StartEndless();
    void MapOpen();
    void OpenWin();
    void CloseWin();
    bool isOpen() const;

    static void Describe(engine::TypeBuilder<WinStage>& t);

private:
    void StartWith(const std::function<void()>& start);
    // Pays the price of every boost switched on, in one save; false (nothing spent) when the
    // player is short of it.
    bool PayBoosts();
};
