#pragma once
#include <string>
#include <string_view>

#include "game/GameData/CSVVarType.h"

// One header column of a table: its name, type and index, and the lines of row-class source that
// the column turns into when row classes are generated from a header.
class CSVCellValue {
public:
    // text is the header cell ("StartPoint_vec2"), column its zero-based index.
    CSVCellValue(std::string_view text, int column);

    const std::string& varName() const { return _varName; }
    CSVState::CSVVarType varType() const { return _varType; }
    int varColumn() const { return _varColumn; }

    // The first tag found, in the order _str, _int, _uint, _long, _ulong, _float, _byte, _vec2,
    // anywhere in the text; _NONE when there is none.
    static CSVState::CSVVarType GetVarType(std::string_view text);
    // Type name used in the generated lines: "string", "int", ..., "Vector2", "none".
    static std::string GetTypeString(CSVState::CSVVarType type);

    // One line each of row-class source for the column, in the type names of GetTypeString.
    // Declarations and writers are indented by eight spaces, the constructor's initialisations by
    // twelve. The row classes in DataClass/ are kept by hand in the same layout.
    std::string GetVarDeclareText() const;
    std::string GetVarPropertyDeclareText() const;
    std::string GetVarInitText() const;
    // A point writer takes the cell text and stores StrToVec2 of it; every other writer stores
    // its argument as it is.
    std::string GetVarSetFuncText(CSVState::CSVVarType type) const;
    std::string GetVarSetFuncName() const;

    // Appends text and CR LF.
    static void LineAdd(std::string& contents, std::string_view text);

private:
    std::string _varName;
    CSVState::CSVVarType _varType;
    int _varColumn;
};
