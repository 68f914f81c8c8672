#pragma once
#include <string>

#include "engine/render/Color.h"

// The colours of the five time states that the stage's timer gauge, its areas and their guide marks
// share, by level: 5 with the most time left down to 1 with the least. The player's colour-blind
// setting swaps the green-to-purple scale, whose middle steps red-green colour blindness merges,
// for one running from blue to vermillion, and adds a cue that needs no colour at all: a row of five
// pips with one filled per level.
class StatePalette {
public:
    static constexpr int kLevels = 5;

    static bool colorBlind();  // the profile's setting
    static engine::Color Of(int level);
    static engine::Color Of(int level, bool colorBlind);
    // "●●●○○" for level 3; levels outside 1..5 are clamped.
    static std::string Pips(int level);
};
