#pragma once
#include <charconv>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "game/GameData/CSVCellValue.h"
#include "game/GameData/CSVParser.h"
#include "game/GameData/CSVValueHandle.h"
#include "game/GameData/DataClass/DataRowFields.h"
#include "game/GameData/DataClass/DataTableReader.h"

// Called by the converter for every refused line of a table file: its number, counted from 1
// for the header, and why.
using CSVRejectLine = std::function<void(int line, const std::string& reason)>;

// A data table: its rows in file order and the look-ups every table shares. A table class is
// `class DataX : public DataTable<DataXRow> {};`, so DataX::Row names its row class.
template <class R>
class DataTable {
public:
    using Row = R;
    using Fields = DataRowFields<Row>;

    std::vector<Row> list;

    void Clear() { list.clear(); }
    void AddList(Row row) { list.push_back(std::move(row)); }

    // Null for an index outside the list.
    const Row* GetRow(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
        return &list[static_cast<size_t>(index)];
    }

    // The first row with the ID; IDs need be neither unique nor sorted.
    const Row* FindID(int ID) const {
        for (const Row& row : list)
            if (row._ID == ID) return &row;
        return nullptr;
    }

    // Replaces the rows with those of a table text. On failure the table is empty and `error`
    // says where the text went wrong.
    bool FromJson(std::string_view text, std::string* error = nullptr) {
        return DataTableReader<Row>(list).Read(text, error);
    }

    // The table text: one row object per line, members in column order.
    std::string ToJson() const {
        const auto& fields = Fields::Get().fields();
        std::string out = "{\"list\":[";
        for (size_t i = 0; i < list.size(); ++i) {
            out += i == 0 ? "\n{" : ",\n{";
            for (size_t c = 0; c < fields.size(); ++c) {
                const auto& f = fields[c];
                if (c > 0) out += ',';
                out += '"';
                out += f.member;
                out += "\":";
                if (f.intField) {
                    out += std::to_string(list[i].*(f.intField));
                } else if (f.textField) {
                    AppendQuoted(out, list[i].*(f.textField));
                } else {
                    const engine::Vector2& p = list[i].*(f.pointField);
                    out += "{\"x\":";
                    AppendNumber(out, p.x);
                    out += ",\"y\":";
                    AppendNumber(out, p.y);
                    out += '}';
                }
            }
            out += '}';
        }
        out += list.empty() ? "]}\n" : "\n]}\n";
        return out;
    }

    // Replaces the rows with those of a table file (header line, then one row per line). Each
    // refused line goes to `reject` with the parser's reason and gives no row; false when any
    // line was refused. A header that does not name this table's columns in order refuses the
    // whole file.
    bool FromCSV(std::string_view text, const CSVRejectLine& reject) {
        list.clear();
        if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // spreadsheets write one
        // The parser states its reasons as log lines; pass them on with the line they are about.
        engine::Log::Capture capture;
        auto rejectLogged = [&](int line) {
            if (capture.lines().empty()) reject(line, "Not Match Column");
            for (const auto& l : capture.lines()) reject(line, l.text);
            capture.Clear();
        };

        const auto header = CSVParser::CSVFirstLine(text);
        std::vector<CSVCellValue> columns;
        if (!header || !CSVValueHandle::GetCSVVarList(*header, columns)) {
            rejectLogged(1);
            return false;
        }
        if (!HeaderMatches(columns, *header, reject)) return false;

        const auto lines = CSVParser::CSV2LinesToString(text);
        bool ok = true;
        for (size_t i = 1; i < lines.size(); ++i) {
            const int lineNo = static_cast<int>(i) + 1;
            // The line after a final LF is not a row.
            if (i + 1 == lines.size() && lines[i].empty()) break;
            const auto cells = CSVParser::CSVLines2Columns(lines[i]);
            if (!cells) {
                rejectLogged(lineNo);
                ok = false;
                continue;
            }
            if (cells->size() != columns.size()) {
                reject(lineNo, "Not Match Column: " + std::to_string(cells->size()) + " cells, expected " +
                                   std::to_string(columns.size()));
                ok = false;
                continue;
            }
            Row row;
            bool rowOk = true;
            for (size_t c = 0; c < columns.size(); ++c) {
                auto value = CSVValueHandle::GetCellData((*cells)[c], columns[c].varType());
                const auto* field = Fields::Get().FindWriter(columns[c].GetVarSetFuncName());
                rowOk = value && field && Fields::Write(row, *field, *value) && rowOk;
            }
            if (!rowOk) {
                rejectLogged(lineNo);
                ok = false;
                continue;
            }
            AddList(std::move(row));
        }
        return ok;
    }

private:
    // The header must name exactly this row's columns, in order, with their types.
    static bool HeaderMatches(const std::vector<CSVCellValue>& columns,
                              const std::vector<std::string>& header, const CSVRejectLine& reject) {
        const auto& fields = Fields::Get().fields();
        bool ok = true;
        if (columns.size() != fields.size()) {
            reject(1, "Not Match Column: " + std::to_string(columns.size()) + " columns, expected " +
                          std::to_string(fields.size()));
            ok = false;
        }
        for (size_t c = 0; c < columns.size() && c < fields.size(); ++c) {
            if (columns[c].varName() == fields[c].column && columns[c].varType() == fields[c].type) continue;
            reject(1, "Not Match Column: " + header[c] + ", expected " + fields[c].column +
                          TypeTag(fields[c].type));
            ok = false;
        }
        return ok;
    }

    static const char* TypeTag(CSVState::CSVVarType type) {
        switch (type) {
            case CSVState::CSVVarType::_INT:
                return "_int";
            case CSVState::CSVVarType::_STRING:
                return "_str";
            default:
                return "_vec2";
        }
    }

    static void AppendNumber(std::string& out, float v) {
        char buf[32];
        auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back the same
        out.append(buf, ec == std::errc() ? end : buf);
    }

    static void AppendQuoted(std::string& out, const std::string& s) {
        out += '"';
        for (char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                out += '\\';
                out += ch;
            } else if (c < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            } else {
                out += ch;
            }
        }
        out += '"';
    }
};
