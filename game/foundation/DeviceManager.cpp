/*
 * Sorts the screen into one of four shapes and remembers the answer. device() reads the stored
 * preference; when the key is missing it first runs GetDeviceKey, which buckets the whole number
 * that GetScreeenRatio makes from the screen's two sides.
 */
#include "game/foundation/DeviceManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Prefs.h"
#include "engine/resources/ComponentRegistry.h"

REGISTER_COMPONENT(DeviceManager, "DeviceManager")

namespace {
constexpr const char* kDeviceKey = "Device";
}

Device DeviceManager::device() {
    if (!engine::Prefs::HasKey(kDeviceKey))
        engine::Prefs::SetInt(kDeviceKey, static_cast<int>(GetDeviceKey()));
    return static_cast<Device>(engine::Prefs::GetInt(kDeviceKey));
}

Device DeviceManager::GetDeviceKey() {
    const int ratio = GetScreeenRatio(engine::Platform::screenWidth(), engine::Platform::screenHeight());
    // Stays the answer for ratios no branch names: 12 or less, 22 or more, and the 0 of an unset
    // screen.
    Device shape = Device::Classic16by9;
    if (ratio == 13)
        shape = Device::Classic4by3;
    else if (ratio >= 14 && ratio <= 19)
        shape = Device::Classic16by9;
    else if (ratio == 20)
        shape = Device::LGg6;
    else if (ratio == 21)
        shape = Device::IPhoneX;
    engine::Log::Info(std::string("Your device is : ") + DeviceName(shape));
    return shape;
}

int DeviceManager::GetScreeenRatio(int num1, int num2) {
    const int longSide = std::max(num1, num2);
    const int shortSide = std::min(num1, num2);
    if (shortSide <= 0) {
        // No usable screen size: the default shape is the safe answer.
        engine::Log::Error("Screen size is not set");
        return 0;
    }
    // Orientation does not matter: 1080 x 1920 and 1920 x 1080 both give 17.78, floored to 17, so
    // Classic16by9; 1024 x 768 gives 13.33, so Classic4by3.
    const float ratio = static_cast<float>(longSide) / static_cast<float>(shortSide) * 10.0f;
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", ratio);
    engine::Log::Info(text);
    return static_cast<int>(std::floor(ratio));
}
