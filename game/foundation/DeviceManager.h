#pragma once
#include "game/foundation/Device.h"
#include "game/foundation/MonoSingleton.h"

// Classifies the screen's shape once per installation and keeps the answer in the preference
// "Device", so a later change of screen (an external display, a resize) does not change the layout.
class DeviceManager : public MonoSingleton<DeviceManager> {
public:
    // The stored shape, classified and stored first when there is none.
    Device device();
    // The shape of the current screen.
    Device GetDeviceKey();
    // Long side over short side, times 10, rounded down; the unrounded value is logged.
    int GetScreeenRatio(int num1, int num2);
};
