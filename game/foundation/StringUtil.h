#pragma once
#include <string>
#include <vector>

#include "engine/core/Vector2.h"

// Converters for table texts. The array forms read from index 1 on: element 0 is never a value.
class StringUtil {
public:
    // Decimal integers from index 1 on, repeats dropped (first occurrence kept, in order).
    static std::vector<int> StrArrToIntArr(const std::vector<std::string>& strArr);
    // "3_-2" -> (3, -2).
    static engine::Vector2 StrToVec(const std::string& coord);
    // StrToVec of each element from index 1 on.
    static std::vector<engine::Vector2> StrArrToVecArr(const std::vector<std::string>& strArr);
};
