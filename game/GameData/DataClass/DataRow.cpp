/*
 * Cuts a point cell's text at its underscores and reads each piece with from_chars, which ignores
 * the locale.
 */
#include "game/GameData/DataClass/DataRow.h"

#include <charconv>

namespace {

float ReadPart(std::string_view part) {
    float value = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return ec == std::errc() ? value : 0.0f;
}

}  // namespace

engine::Vector2 DataRow::StrToVec2(std::string_view text) {
    const size_t sep = text.find('_');
    if (sep == std::string_view::npos) return {ReadPart(text), 0};
    std::string_view rest = text.substr(sep + 1);
    // Text after a second underscore is dropped: "1_2_3" gives (1, 2).
    return {ReadPart(text.substr(0, sep)), ReadPart(rest.substr(0, rest.find('_')))};
}
