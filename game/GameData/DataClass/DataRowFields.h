#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Vector2.h"
#include "game/GameData/CSVValueHandle.h"
#include "game/GameData/CSVVarType.h"

// The columns of a row class in column order: what the table text and the converter walk. A row
// lists its columns in `static void Describe(DataRowFields<Row>&)`, one line each; the ID column
// comes first without being listed.
template <class Row>
class DataRowFields {
public:
    struct Field {
        std::string column;  // "StartPoint"
        std::string member;  // "_StartPoint", the member in the table text
        std::string writer;  // "Set_StartPoint"
        CSVState::CSVVarType type = CSVState::CSVVarType::_NONE;  // _INT, _STRING or _VECTOR2
        int Row::*intField = nullptr;
        std::string Row::*textField = nullptr;
        engine::Vector2 Row::*pointField = nullptr;
        void (Row::*intWriter)(int) = nullptr;
        void (Row::*textWriter)(const std::string&) = nullptr;  // text and point columns
    };

    static const DataRowFields& Get() {
        static const DataRowFields fields = [] {
            DataRowFields f;
            f.Int("ID", &Row::_ID, &Row::Set_ID);
            Row::Describe(f);
            return f;
        }();
        return fields;
    }

    void Int(std::string column, int Row::*field, void (Row::*writer)(int)) {
        Field& f = Add(std::move(column), CSVState::CSVVarType::_INT);
        f.intField = field;
        f.intWriter = writer;
    }
    void Text(std::string column, std::string Row::*field, void (Row::*writer)(const std::string&)) {
        Field& f = Add(std::move(column), CSVState::CSVVarType::_STRING);
        f.textField = field;
        f.textWriter = writer;
    }
    void Point(std::string column, engine::Vector2 Row::*field, void (Row::*writer)(const std::string&)) {
        Field& f = Add(std::move(column), CSVState::CSVVarType::_VECTOR2);
        f.pointField = field;
        f.textWriter = writer;
    }

    const std::vector<Field>& fields() const { return fields_; }

    // The field whose table-text member is `member`. Rows list their members in field order, so
    // the one after the last match (`hint`) is tried first.
    const Field* FindMember(std::string_view member, size_t& hint) const {
        if (hint < fields_.size() && fields_[hint].member == member) return &fields_[hint++];
        for (size_t i = 0; i < fields_.size(); ++i) {
            if (fields_[i].member == member) {
                hint = i + 1;
                return &fields_[i];
            }
        }
        return nullptr;
    }

    const Field* FindWriter(std::string_view writer) const {
        for (const Field& f : fields_)
            if (f.writer == writer) return &f;
        return nullptr;
    }

    // Passes a converter value to the field's writer; false when the value is not of its kind.
    static bool Write(Row& row, const Field& f, const CSVValue& value) {
        if (f.intWriter) {
            if (const auto* v = std::get_if<int32_t>(&value)) {
                (row.*f.intWriter)(*v);
                return true;
            }
        } else if (f.textWriter) {
            if (const auto* v = std::get_if<std::string>(&value)) {
                (row.*f.textWriter)(*v);
                return true;
            }
        }
        return false;
    }

private:
    Field& Add(std::string column, CSVState::CSVVarType type) {
        Field& f = fields_.emplace_back();
        f.member = "_" + column;
        f.writer = "Set_" + column;
        f.column = std::move(column);
        f.type = type;
        return f;
    }

    std::vector<Field> fields_;
};
