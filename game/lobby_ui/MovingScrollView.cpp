/*
 * Opens and closes a sliding list window and sizes its grid. Init must come first: it finds the
 * slide tween, wires the close button and looks up the grid. OpenWindow and CloseWindow play the
 * tween forwards and back, and _isOpen makes a repeated call do nothing.
 */
#include "game/lobby_ui/MovingScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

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
    button = nullptr;
    if (view->childCount() > 3)
        if (engine::GameObject* fourth = view->GetChild(3))
            button = fourth->GetComponentInChildren<engine::Button>(true);
    if (button) {
        button->onClick().RemoveAllListeners();
        engine::Ref<MovingScrollView> self(this);
        // Virtual, so a derived window's own closing runs.
        button->onClick().AddListener([self] {
            if (self) self->CloseWindow();
        });
    } else {
        engine::Log::Error("Can't Find BtnClose");
    }
    gridLayout = gameObject()->GetComponentInChildren<engine::GridLayoutGroup>(true);
    gridRect = gridLayout ? gridLayout->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

void MovingScrollView::OpenWindow() {
    if (_isOpen) return;
    if (twPosUI) twPosUI->Play();
    _isOpen = true;
}

void MovingScrollView::CloseWindow() {
    if (!_isOpen) return;
    if (twPosUI) twPosUI->PlayBack();
    // Runs before _isOpen is cleared, so the callbacks still see isOpen() as true. Empty entries
    // are skipped.
    for (const auto& act : ActClose)
        if (act) act();
    _isOpen = false;
}

void MovingScrollView::FitGrid(int count) {
    if (!gridLayout || !gridRect || compontSize.y <= 0) return;
    // At least 1, so the division below cannot be by zero; a grid without a fixed column count is
    // treated as a single column.
    const int columns = gridLayout->constraint() == engine::GridLayoutGroup::Constraint::FixedColumnCount
                            ? std::max(1, gridLayout->constraintCount())
                            : 1;
    // Rounds up to whole rows: 7 buttons in 3 columns give (7 + 2) / 3 = 3 rows, so a
    // compontSize.y of 120 makes the grid 360 high. A negative count is taken as 0 and gives no
    // rows.
    const int rows = (std::max(0, count) + columns - 1) / columns;
    engine::Vector2 size = gridRect->sizeDelta();
    size.y = compontSize.y * static_cast<float>(rows);
    gridRect->SetSizeDelta(size);
}
