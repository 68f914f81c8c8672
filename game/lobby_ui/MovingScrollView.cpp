#include "game/lobby_ui/MovingScrollView.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Tweener/TweenUIPosition.h"

REGISTER_COMPONENT(MovingScrollView, "MovingScrollView")

void MovingScrollView::Describe(engine::TypeBuilder<MovingScrollView>& t) {
    t.Field("compontSize", &MovingScrollView::compontSize);
}

void MovingScrollView::Init() {
    engine::GameObject* view = gameObject()->Find("scrollView");
    if (!view) {
        engine::Log::Error("Can't Find scrollView");
        return;
    }
    twPosUI = view->GetComponent<Tweener::TweenUIPosition>();
    // Starts out of sight; a window is closed until it is opened.
    if (twPosUI) twPosUI->Stop();
    _isOpen = false;
    if (view->childCount() > 3)
        if (engine::GameObject* fourth = view->GetChild(3))
            button = fourth->GetComponentInChildren<engine::Button>(true);
    if (button) {
        button->onClick().RemoveAllListeners();
        engine::Ref<MovingScrollView> self(this);
        // Through the virtual close, so a derived window's own closing runs.
        button->onClick().AddListener([self] {
            if (self) self->CloseWindow();
        });
    } else {
        engine::Log::Error("Can't Find the close button of " + gameObject()->name());
    }
    gridLayout = view->GetComponentInChildren<engine::GridLayoutGroup>(true);
    if (gridLayout) gridRect = dynamic_cast<engine::RectTransform*>(gridLayout->transform());
}

void MovingScrollView::OpenWindow() {
    if (_isOpen) return;
    if (twPosUI) twPosUI->Play();
    _isOpen = true;
}

void MovingScrollView::CloseWindow() {
    if (!_isOpen) return;
    if (twPosUI) twPosUI->PlayBack();
    if (ActClose) ActClose();
    _isOpen = false;
}
