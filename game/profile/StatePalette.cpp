#include "game/profile/StatePalette.h"

#include <algorithm>

#include "game/GameData/StaticData.h"
#include "game/profile/UserInfoManager.h"

namespace {

// Okabe and Ito's colours, told apart with either kind of red-green colour blindness; from calm
// to urgent they also grow warmer, and blue against yellow and orange is the contrast those
// players keep.
constexpr engine::Color kSafe[StatePalette::kLevels] = {
    {0.835f, 0.369f, 0.0f, 1.0f},    // 1: vermillion
    {0.902f, 0.624f, 0.0f, 1.0f},    // 2: orange
    {0.941f, 0.894f, 0.259f, 1.0f},  // 3: yellow
    {0.337f, 0.706f, 0.914f, 1.0f},  // 4: sky blue
    {0.0f, 0.447f, 0.698f, 1.0f},    // 5: blue
};

int Clamp(int level) {
    return std::clamp(level, 1, StatePalette::kLevels);
}

}  // namespace

bool StatePalette::colorBlind() {
    return UserInfoManager::Instance()->isColorBlind();
}

engine::Color StatePalette::Of(int level) {
    return Of(level, colorBlind());
}

engine::Color StatePalette::Of(int level, bool colorBlind) {
    level = Clamp(level);
    if (colorBlind) return kSafe[level - 1];
    switch (level) {
        case 5:
            return StaticData::baseColor5;
        case 4:
            return StaticData::baseColor4;
        case 3:
            return StaticData::baseColor3;
        case 2:
            return StaticData::baseColor2;
        default:
            return StaticData::baseColor1;
    }
}

std::string StatePalette::Pips(int level) {
    level = Clamp(level);
    std::string out;
    for (int i = 1; i <= kLevels; ++i) out += i <= level ? "\u25CF" : "\u25CB";
    return out;
}
