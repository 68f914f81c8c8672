#pragma once

// Screen shapes the layout cares about; the value is kept in the preference "Device".
enum class Device : int { IPhoneX = 0, LGg6 = 1, Classic16by9 = 2, Classic4by3 = 3 };

inline const char* DeviceName(Device device) {
    switch (device) {
        case Device::IPhoneX:
            return "IPhoneX";
        case Device::LGg6:
            return "LGg6";
        case Device::Classic16by9:
            return "Classic16by9";
        case Device::Classic4by3:
            return "Classic4by3";
    }
    return "Unknown";
}
