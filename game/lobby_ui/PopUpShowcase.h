#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
}

// Developer scene: each button opens one pop-up with sample values, so every window can be looked
// at (and shot) in both languages without playing up to it.
class PopUpShowcase : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<std::string> requests;

    // Opens the pop-up of one request name; false for a name it does not know.
    bool Open(const std::string& request);

    static void Describe(engine::TypeBuilder<PopUpShowcase>& t);

protected:
    void Start() override;
};
