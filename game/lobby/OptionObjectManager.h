#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

class MusicOptionObject;
class SoundOptionObject;
class ControlObject;

// Finds the switches standing in the house and shows the stored settings on them.
class OptionObjectManager : public engine::Behaviour {
public:
    engine::Ref<MusicOptionObject> musicOption;
    engine::Ref<SoundOptionObject> soundOption;
    engine::Ref<ControlObject> controlObject;

    void Init();

    static void Describe(engine::TypeBuilder<OptionObjectManager>& t);
};
