#pragma once
#include <string_view>

#include "engine/core/Vector2.h"

// What every table row has: the public ID column first, -1 until set.
class DataRow {
public:
    int _ID = -1;

    void Set_ID(int value) { _ID = value; }

    // "12_-3" -> (12, -3): the parts between underscores, x first. A missing or unreadable part
    // reads as 0; the converter has checked point cells before they get here.
    static engine::Vector2 StrToVec2(std::string_view text);
};
