/*
 * Splits a header cell into a name and a type once, at construction, and then builds source lines
 * from them on request. The declaration, getter, initialisation and writer all refer to the same
 * field, an underscore followed by the name, so their spelling has to change together. Nothing is
 * written to a file here; LineAdd gathers lines in the caller's string.
 */
#include "game/GameData/CSVCellValue.h"

using CSVState::CSVVarType;

namespace {

constexpr std::string_view kMemberIndent = "        ";
constexpr std::string_view kInitIndent = "            ";

}  // namespace

// "StartPoint_vec2" gives the name StartPoint and the type _VECTOR2. Without an underscore the
// whole text becomes the name and the type is _NONE.
CSVCellValue::CSVCellValue(std::string_view text, int column)
    : _varName(text.substr(0, text.find('_'))), _varType(GetVarType(text)), _varColumn(column) {}

CSVVarType CSVCellValue::GetVarType(std::string_view text) {
    // Order matters only for headers carrying two tags; the first in this list wins.
    static constexpr std::pair<std::string_view, CSVVarType> kTags[] = {
        {"_str", CSVVarType::_STRING}, {"_int", CSVVarType::_INT},      {"_uint", CSVVarType::_UINT},
        {"_long", CSVVarType::_LONG},  {"_ulong", CSVVarType::_ULONG},  {"_float", CSVVarType::_FLOAT},
        {"_byte", CSVVarType::_BYTE},  {"_vec2", CSVVarType::_VECTOR2},
    };
    // The underscore is part of each tag, so "Id_uint" does not match "_int". The search is
    // case-sensitive.
    for (const auto& [tag, type] : kTags)
        if (text.find(tag) != std::string_view::npos) return type;
    return CSVVarType::_NONE;
}

std::string CSVCellValue::GetTypeString(CSVVarType type) {
    switch (type) {
        case CSVVarType::_STRING:
            return "string";
        case CSVVarType::_INT:
            return "int";
        case CSVVarType::_UINT:
            return "uint";
        case CSVVarType::_LONG:
            return "long";
        case CSVVarType::_ULONG:
            return "ulong";
        case CSVVarType::_FLOAT:
            return "float";
        case CSVVarType::_BYTE:
            return "byte";
        case CSVVarType::_VECTOR2:
            return "Vector2";
        case CSVVarType::_NONE:
            break;
    }
    // Reached for _NONE and for a value outside the enumeration.
    return "none";
}

// "Hp_int" gives "protected: int _Hp;" after the indent.
std::string CSVCellValue::GetVarDeclareText() const {
    return std::string(kMemberIndent) + "protected: " + GetTypeString(_varType) + " _" + _varName + ";";
}

std::string CSVCellValue::GetVarPropertyDeclareText() const {
    return std::string(kMemberIndent) + "public: " + GetTypeString(_varType) + " " + _varName +
           "() const { return _" + _varName + "; }";
}

std::string CSVCellValue::GetVarInitText() const {
    std::string value;
    switch (_varType) {
        case CSVVarType::_STRING:
            value = "\"\"";
            break;
        case CSVVarType::_VECTOR2:
            value = "Vector2(0, 0)";
            break;
        case CSVVarType::_NONE:
            value = "{}";
            break;
        // The remaining types are all numeric and start at 0.
        default:
            value = "0";
            break;
    }
    return std::string(kInitIndent) + "_" + _varName + " = " + value + ";";
}

// The argument type comes from the parameter, not from _varType, so the caller can ask for a
// writer of another type. For StartPoint as _VECTOR2 the line is "public: void
// Set_StartPoint(string value) { _StartPoint = StrToVec2(value); }".
std::string CSVCellValue::GetVarSetFuncText(CSVVarType type) const {
    const bool point = type == CSVVarType::_VECTOR2;
    const std::string argType = point ? GetTypeString(CSVVarType::_STRING) : GetTypeString(type);
    const std::string stored = point ? "StrToVec2(value)" : "value";
    return std::string(kMemberIndent) + "public: void " + GetVarSetFuncName() + "(" + argType +
           " value) { _" + _varName + " = " + stored + "; }";
}

// GetVarSetFuncText takes its name from here, so generated calls and definitions match.
std::string CSVCellValue::GetVarSetFuncName() const {
    return "Set_" + _varName;
}

void CSVCellValue::LineAdd(std::string& contents, std::string_view text) {
    contents += text;
    contents += "\r\n";
}
