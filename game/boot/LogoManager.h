#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Button;
}

// The start-up scene: fades in over the maker's logo, brings up the managers that live for the
// whole run (StartUp), and every three seconds fades out and asks for the title (once is enough unless the
// title is slow to arrive).
class LogoManager : public engine::Behaviour {
public:
    // Changes to the title.
    void PushBtn();
    // The logo's jingle.
    void Playsound();

    // The first button under the manager; kept, not hooked.
    engine::Ref<engine::Button> btn;
    float curTime = 0;  // stopwatch towards the next fade to the title
    bool isTest = false;

    static void Describe(engine::TypeBuilder<LogoManager>& t);

protected:
    void Start() override;
    void Update() override;

private:
    bool halted_ = false;  // start-up data missing: stay on the logo
};
