#pragma once
#include "engine/core/Ref.h"
#include "game/lobby_ui/iButton.h"

namespace engine {
class Image;
}

// A main menu button with a "new" mark that a press clears.
class iMainButton : public iButton {
public:
    engine::Ref<engine::Image> newMark;

    void Init(std::function<void()> action) override;
    void SetNew(bool isNew) override;

    static void Describe(engine::TypeBuilder<iMainButton>& t);
};
