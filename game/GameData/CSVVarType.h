#pragma once

namespace CSVState {

// The type of one table column, named by the tag in its header cell ("ID_int", "Name_str").
// _UINT, _ULONG and _BYTE are recognised but carry no cell value; no table uses them.
enum class CSVVarType : int {
    _NONE = 0,
    _STRING = 1,
    _INT = 2,
    _UINT = 3,
    _LONG = 4,
    _ULONG = 5,
    _FLOAT = 6,
    _BYTE = 7,
    _VECTOR2 = 8,
};

}  // namespace CSVState
