/*
 * Fills rows from JSON parser events with a small state machine. The library's sax_parse calls the
 * handlers in document order; at_ records which level is open (root, list, row or point), field_
 * and axis_ record where the next value belongs, and the handlers write it straight into the last
 * row. Unknown members are passed over by a depth count. A handler that returns false stops the
 * parse, and Read then empties the rows and hands out the first message.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameData/DataClass/DataRowFields.h"

// Reads a table text ({"list": [row, ...]}) straight into rows, without building a JSON tree
// first: the tables are read at every start. Members a row lacks keep its defaults, members the
// row does not have are skipped; a value of the wrong kind fails the read.
template <class Row>
class DataTableReader : public nlohmann::json_sax<nlohmann::json> {
public:
    using Fields = DataRowFields<Row>;

    // Keeps a reference to the caller's vector, which must outlive the reader. State is not reset
    // between reads, so each reader serves one Read.
    explicit DataTableReader(std::vector<Row>& rows) : rows_(rows), fields_(Fields::Get()) {}

    // False with a message naming the position or the row when the text is not a table text.
    bool Read(std::string_view text, std::string* error) {
        rows_.clear();
        const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), this);
        // Valid JSON can still lack a list: {} parses well, and only this check refuses it.
        if (ok && !sawList_) Fail("no \"list\" member");
        if (!ok || failed_) {
            rows_.clear();
            // error is optional and is left untouched on success.
            if (error) *error = message_;
            return false;
        }
        return true;
    }

    bool null() override { return Scalar(Kind::Other); }
    bool boolean(bool) override { return Scalar(Kind::Other); }
    bool number_integer(number_integer_t v) override {
        number_ = static_cast<double>(v);
        return Scalar(v >= INT32_MIN && v <= INT32_MAX ? Kind::Int : Kind::Number);
    }
    bool number_unsigned(number_unsigned_t v) override {
        number_ = static_cast<double>(v);
        // The kind decides which columns a number fits: 2147483648 becomes Number, which a point
        // accepts but an integer column refuses.
        return Scalar(v <= INT32_MAX ? Kind::Int : Kind::Number);
    }
    bool number_float(number_float_t v, const string_t&) override {
        number_ = v;
        // A whole number written with a fraction still fills an integer column.
        const bool whole = std::trunc(v) == v && v >= INT32_MIN && v <= INT32_MAX;
        // 3.0 counts as Int, 3.5 as Number.
        return Scalar(whole ? Kind::Int : Kind::Number);
    }
    bool string(string_t& v) override {
        // The pointer is good only during this callback; SetField copies the text before it
        // returns.
        text_ = &v;
        return Scalar(Kind::Text);
    }
    bool binary(binary_t&) override { return Scalar(Kind::Other); }

    bool start_object(std::size_t) override {
        // Skipping comes first, since a container inside a skipped member must not move at_.
        if (Skipping(+1)) return true;
        switch (at_) {
            case At::Start:
                at_ = At::Root;
                return true;
            case At::Root:
                return Fail("\"list\" is not an array");
            case At::List:
                rows_.emplace_back();
                // Each row starts matching at the first column again, which makes members in
                // column order a single comparison each.
                hint_ = 0;
                at_ = At::InRow;
                return true;
            case At::InRow:
                // field_ is set here: key() either found a field or marked the value for skipping,
                // and that case returned above.
                if (field_->pointField) {
                    at_ = At::InPoint;
                    return true;
                }
                return WrongKind();
            case At::InPoint:
                return Fail(Where() + field_->member + "." + axis_ + ": expected a number");
            default:
                return Fail("expected a table text object");
        }
    }
    bool key(string_t& k) override {
        if (skip_ > 0) return true;
        switch (at_) {
            case At::Root:
                listKey_ = k == "list";
                if (!listKey_) skipNext_ = true;
                return true;
            case At::InRow:
                field_ = fields_.FindMember(k, hint_);
                if (!field_) skipNext_ = true;
                return true;
            case At::InPoint:
                // Other members of a point are skipped, and an axis that never comes keeps its
                // default.
                axis_ = k == "x" ? 'x' : k == "y" ? 'y' : 0;
                if (!axis_) skipNext_ = true;
                return true;
            default:
                return true;
        }
    }
    bool end_object() override {
        if (Skipping(-1)) return true;
        // field_ had to last until now, because x and y are both stored through it.
        if (at_ == At::InPoint) {
            at_ = At::InRow;
            field_ = nullptr;
        } else if (at_ == At::InRow) {
            at_ = At::List;
        } else {
            at_ = At::Done;
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (Skipping(+1)) return true;
        switch (at_) {
            case At::Root:
                // A repeated "list" replaces the earlier one, as in a JSON object.
                rows_.clear();
                sawList_ = true;
                at_ = At::List;
                return true;
            case At::InRow:
                return WrongKind();
            case At::InPoint:
                return Fail(Where() + field_->member + "." + axis_ + ": expected a number");
            case At::List:
                return Fail(Where() + "expected a row object");
            default:
                return Fail("expected a table text object");
        }
    }
    bool end_array() override {
        if (Skipping(-1)) return true;
        // The one array that is not skipped is the list, so its end leads back to the root.
        at_ = At::Root;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        // The library's text names the line and column; drop its "[json.exception...]" tag.
        std::string what = ex.what();
        if (size_t tag = what.find("] "); what.starts_with("[json.exception") && tag != std::string::npos)
            what.erase(0, tag + 2);
        return Fail(what);
    }

private:
    enum class At { Start, Root, List, InRow, InPoint, Done };
    enum class Kind { Int, Number, Text, Other };

    // True while inside a value that is being skipped (depth changes by `step` for containers).
    bool Skipping(int step) {
        // An unknown key arms skipNext_, and a container that follows turns it into depth 1. For
        // "_Old":[1,{"a":2}] skip_ goes 1, 2, 1, 0, after which keys count again.
        if (skipNext_ && step > 0) {
            skipNext_ = false;
            skip_ = 1;
            return true;
        }
        if (skip_ > 0) {
            skip_ += step;
            return true;
        }
        return false;
    }

    bool Scalar(Kind kind) {
        if (skip_ > 0) return true;
        // A scalar after an unknown key is the whole skipped value, so no depth is needed.
        if (skipNext_) {
            skipNext_ = false;
            return true;
        }
        switch (at_) {
            case At::InRow:
                return SetField(kind);
            case At::InPoint: {
                if (kind != Kind::Int && kind != Kind::Number)
                    return Fail(Where() + field_->member + "." + axis_ + ": expected a number");
                engine::Vector2& point = rows_.back().*(field_->pointField);
                (axis_ == 'x' ? point.x : point.y) = static_cast<float>(number_);
                return true;
            }
            case At::Root:
                return Fail("\"list\" is not an array");
            case At::List:
                return Fail(Where() + "expected a row object");
            default:
                return Fail("expected a table text object");
        }
    }

    bool SetField(Kind kind) {
        Row& row = rows_.back();
        const auto* f = field_;
        // Cleared on success; put back below because WrongKind reads the expected kind and the
        // name from it.
        field_ = nullptr;
        if (f->intField && kind == Kind::Int) {
            // A double holds any 32-bit integer exactly, so the cast loses nothing.
            row.*(f->intField) = static_cast<int>(number_);
            return true;
        }
        if (f->textField && kind == Kind::Text) {
            row.*(f->textField) = *text_;
            return true;
        }
        field_ = f;
        return WrongKind();
    }

    bool WrongKind() {
        const char* expected = field_->intField    ? "expected a whole number"
                               : field_->textField ? "expected a text"
                                                   : "expected an object with x and y";
        return Fail(Where() + field_->member + ": " + expected);
    }

    // Rows are named by their index in the list, as GetRow counts them.
    std::string Where() const {
        // At list level the bad element has no row yet: with two rows read, it is list[2]. Inside
        // a row, the last row is the one meant.
        const size_t index = at_ == At::List ? rows_.size() : rows_.size() - 1;
        return "list[" + std::to_string(index) + "]: ";
    }

    bool Fail(std::string message) {
        // Keeps the first message if Fail is called again.
        if (!failed_) message_ = std::move(message);
        failed_ = true;
        return false;
    }

    std::vector<Row>& rows_;
    const Fields& fields_;
    At at_ = At::Start;
    int skip_ = 0;
    bool skipNext_ = false;
    bool listKey_ = false;
    bool sawList_ = false;
    const typename Fields::Field* field_ = nullptr;
    size_t hint_ = 0;
    char axis_ = 0;
    double number_ = 0;
    const string_t* text_ = nullptr;
    bool failed_ = false;
    std::string message_;
};
