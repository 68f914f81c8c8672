/*
 * Looks up three switch objects by name and initialises each with the setting held in the profile;
 * one that cannot be found is logged and skipped, and the others still get their state.
 */
#include "game/lobby/OptionObjectManager.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "game/lobby/MusicOptionObject.h"
#include "game/lobby/SoundOptionObject.h"
#include "game/profile/UserInfoManager.h"
#include "game/stage/ControlObject.h"

REGISTER_COMPONENT(OptionObjectManager, "OptionObjectManager")

void OptionObjectManager::Describe(engine::TypeBuilder<OptionObjectManager>&) {}

namespace {
// Returns null both when the object is absent and when it lacks the component. The logged message
// is the same for either case, so check both when it appears.
template <class T>
T* Child(engine::GameObject* root, const char* name) {
    engine::GameObject* obj = root->Find(name);
    T* found = obj ? obj->GetComponent<T>() : nullptr;
    if (!found) engine::Log::Error(std::string("Can't Find ") + name);
    return found;
}
}  // namespace

void OptionObjectManager::Init() {
    musicOption = Child<MusicOptionObject>(gameObject(), "MusicObject");
    soundOption = Child<SoundOptionObject>(gameObject(), "SoundObject");
    controlObject = Child<ControlObject>(gameObject(), "ControlObject");
    UserInfoManager* profile = UserInfoManager::Instance();
    if (musicOption) musicOption->Init(profile->musicOnOff());
    if (soundOption) soundOption->Init(profile->soundOnOff());
    if (controlObject) controlObject->Init(profile->isControlPad(), profile->padPositionNo());
}
