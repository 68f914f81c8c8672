#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/GameData/CSVCellValue.h"
#include "game/GameData/CSVVarType.h"

// The value a column's writer takes: the text for text and point columns, the number otherwise.
using CSVValue = std::variant<std::string, int32_t, int64_t, float>;

// Turns header cells into column descriptors and cells into writer values.
class CSVValueHandle {
public:
    // One descriptor per header name, its index as the column. False (and "Not Match Column") when
    // a descriptor's column is not its position; false for an empty header.
    static bool GetCSVVarList(const std::vector<std::string>& names, std::vector<CSVCellValue>& out);

    // The cell's value for a column of the type, or nothing: for a missing cell, for the types that
    // carry no value, and for a cell that does not hold what its type needs (logged).
    static std::optional<CSVValue> GetCellData(std::optional<std::string_view> cell,
                                               CSVState::CSVVarType type);

    // Typed forms: the empty text or 0 and false when the cell is missing or unreadable.
    static bool GetCellData(std::optional<std::string_view> cell, std::string& value);
    static bool GetCellData(std::optional<std::string_view> cell, int32_t& value);
    static bool GetCellData(std::optional<std::string_view> cell, int64_t& value);
    static bool GetCellData(std::optional<std::string_view> cell, float& value);

    // "12_-3" -> (12, -3): exactly two decimal numbers joined by one underscore.
    static std::optional<engine::Vector2> ParsePoint(std::string_view text);
};
