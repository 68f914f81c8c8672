#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/time/Routine.h"
#include "game/foundation/MonoSingleton.h"

namespace engine {
class Animator;
class Button;
class RectTransform;
}  // namespace engine

// The "4Cut" scene: one comic strip, slid one page per press of the next button. Loaded on top
// of another scene (the lobby's comic list) it closes by unloading itself, so what lies beneath
// stands as it was; loaded on its own (after a stage) it changes to the lobby or the stage.
class FourCutManager : public MonoSingleton<FourCutManager, SingletonScope::Scene> {
public:
    engine::Ref<engine::Button> btn;      // close: the first button under the manager
    engine::Ref<engine::Button> NextBtn;  // authored
    engine::Ref<engine::RectTransform> cutRect;
    engine::Ref<engine::Animator> curAnimator;
    int curPage = 1;
    int maxPage = 0;
    engine::Vector2 pageTerm{1500, 0};
    bool isPush = false;
    int testCut = 0;

    void OpenCut();
    void MoveNext();
    void Close();

    bool isOnTop() const { return onTop_; }
    bool isClosing() const { return closing_; }

    static void Describe(engine::TypeBuilder<FourCutManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine MoveNextPage(engine::Vector2 beforePos, engine::Vector2 nextPos);
    engine::Routine UnloadWhenShut();
    void PauseBeneath();
    void ResumeBeneath();

    bool onTop_ = false;
    bool closing_ = false;
    bool beneathPaused_ = false;
    int beneathState_ = 0;
};
