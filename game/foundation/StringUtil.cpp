/*
 * Turns table cells into numbers and points by trimming each text and parsing it whole. Failures
 * are logged, not thrown: StrArrToIntArr leaves the bad cell out, while StrArrToVecArr keeps a
 * default point in its place, so its results still line up with the input.
 */
#include "game/foundation/StringUtil.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "engine/platform/Log.h"

using engine::Vector2;

namespace {

// Returns a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);  // from_chars takes no plus sign
    return s;
}

// Whole text or nothing: a cell with trailing rubbish is as wrong as one with no number at all.
template <class T>
bool Parse(std::string_view text, T& out) {
    text = Trim(text);
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::vector<int> StringUtil::StrArrToIntArr(const std::vector<std::string>& strArr) {
    std::vector<int> out;
    for (size_t i = 1; i < strArr.size(); ++i) {
        int value = 0;
        if (!Parse(strArr[i], value)) {
            engine::Log::Error("Not a number : " + strArr[i]);
            continue;
        }
        // With cells "x", "5", "+5", "a", "7" the result is 5, 7: "x" is never read, "+5" repeats
        // 5 and "a" is logged.
        if (std::find(out.begin(), out.end(), value) == out.end()) out.push_back(value);
    }
    return out;
}

Vector2 StringUtil::StrToVec(const std::string& coord) {
    const std::string_view text = coord;
    const size_t cut = text.find('_');
    Vector2 v;
    if (cut == std::string_view::npos) {
        engine::Log::Error("Not a point : " + coord);
        return v;
    }
    // For "3_-2_9", x comes from "3" and rest is "-2_9", of which "-2" is read as y.
    const std::string_view rest = text.substr(cut + 1);
    // Parts after a second "_" are ignored.
    if (!Parse(text.substr(0, cut), v.x) || !Parse(rest.substr(0, rest.find('_')), v.y)) {
        engine::Log::Error("Not a point : " + coord);
        // A fresh point, because v.x may already be filled when y fails.
        return Vector2();
    }
    return v;
}

std::vector<Vector2> StringUtil::StrArrToVecArr(const std::vector<std::string>& strArr) {
    std::vector<Vector2> out;
    for (size_t i = 1; i < strArr.size(); ++i) out.push_back(StrToVec(strArr[i]));
    return out;
}
