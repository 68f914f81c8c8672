#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

// The sliding sheet both furniture windows are: a strip along the bottom of the screen over a
// horizontal list, so the house above stays in view and its slots can be tapped.
class FntWindow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> window;
    engine::Ref<engine::GameObject> grid;

    void OpenWindow();
    void CloseWindow();
    bool isOpen() const;

    static void Describe(engine::TypeBuilder<FntWindow>&) {}

protected:
    // Finds the parts and wires the close button; close runs after the window has closed.
    void InitWindow(std::function<void()> close);
    // The list's content as wide as its count of cells.
    void FitGrid(size_t cells);

private:
    std::function<void()> close_;
};
