/*
 * Builds the column list from header names and converts cell texts to typed values. One form of
 * GetCellData picks the conversion from a column type and returns a CSVValue; the others pick it
 * from the type of the output argument. Numbers go through ReadNumber, which logs what ParseNumber
 * refuses, so both forms accept the same number texts. A missing cell fails without a log entry,
 * unlike a malformed one.
 */
#include "game/GameData/CSVValueHandle.h"

#include <charconv>
#include <cmath>

#include "engine/platform/Log.h"

using CSVState::CSVVarType;

namespace {

// The whole text must be the number: "12" gives 12, while "12a", " 12", "+12" and an empty text
// give nothing. Values outside the range of T are refused too. from_chars ignores the locale, so
// the decimal separator is a point on every machine.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    // from_chars also accepts "inf" and "nan", which JSON numbers cannot express.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
std::optional<T> ReadNumber(std::string_view cell) {
    auto value = ParseNumber<T>(cell);
    if (!value) engine::Log::Error("Not A Number \"" + std::string(cell) + "\"");
    return value;
}

// Table texts end up in JSON, which must be UTF-8.
bool IsUtf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The high bits of the lead byte give the sequence length. 0 marks a byte that cannot
        // start a character, such as a stray continuation byte.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > s.size()) return false;
        // The shift leaves the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 0x2) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        // The bytes C0 80 decode to 0, below the two-byte minimum of 0x80, and are refused.
        if (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

}  // namespace

// The position in the header becomes the column index. An empty header returns false with out
// empty.
bool CSVValueHandle::GetCSVVarList(const std::vector<std::string>& names, std::vector<CSVCellValue>& out) {
    out.clear();
    for (size_t i = 0; i < names.size(); ++i) out.emplace_back(names[i], static_cast<int>(i));
    if (out.empty()) return false;
    for (size_t i = 0; i < out.size(); ++i) {
        if (out[i].varColumn() != static_cast<int>(i)) {
            engine::Log::Info("Not Match Column");
            return false;
        }
    }
    return true;
}

std::optional<CSVValue> CSVValueHandle::GetCellData(std::optional<std::string_view> cell, CSVVarType type) {
    if (!cell) return std::nullopt;
    switch (type) {
        case CSVVarType::_STRING:
            if (!IsUtf8(*cell)) {
                engine::Log::Error("Not UTF-8 Text");
                return std::nullopt;
            }
            return CSVValue(std::string(*cell));
        case CSVVarType::_VECTOR2:
            // The point is parsed only to check it. The cell text itself is stored, the form that
            // the generated point writers take.
            if (!ParsePoint(*cell)) {
                engine::Log::Error("Not A Point \"" + std::string(*cell) + "\"");
                return std::nullopt;
            }
            return CSVValue(std::string(*cell));
        case CSVVarType::_INT:
            if (auto v = ReadNumber<int32_t>(*cell)) return CSVValue(*v);
            return std::nullopt;
        case CSVVarType::_LONG:
            if (auto v = ReadNumber<int64_t>(*cell)) return CSVValue(*v);
            return std::nullopt;
        case CSVVarType::_FLOAT:
            if (auto v = ReadNumber<float>(*cell)) return CSVValue(*v);
            return std::nullopt;
        // These types have no conversion here and yield nothing, without a log entry.
        case CSVVarType::_NONE:
        case CSVVarType::_UINT:
        case CSVVarType::_ULONG:
        case CSVVarType::_BYTE:
            break;
    }
    return std::nullopt;
}

// An empty cell succeeds with an empty string; only a missing one fails.
bool CSVValueHandle::GetCellData(std::optional<std::string_view> cell, std::string& value) {
    value.clear();
    if (!cell) return false;
    value = std::string(*cell);
    return true;
}

bool CSVValueHandle::GetCellData(std::optional<std::string_view> cell, int32_t& value) {
    // Zeroed first, so a failure never leaves an old value behind. Only the return value tells a
    // cell holding 0 from a failed read; the other numeric overloads work the same way.
    value = 0;
    if (!cell) return false;
    auto v = ReadNumber<int32_t>(*cell);
    if (v) value = *v;
    return v.has_value();
}

bool CSVValueHandle::GetCellData(std::optional<std::string_view> cell, int64_t& value) {
    value = 0;
    if (!cell) return false;
    auto v = ReadNumber<int64_t>(*cell);
    if (v) value = *v;
    return v.has_value();
}

bool CSVValueHandle::GetCellData(std::optional<std::string_view> cell, float& value) {
    value = 0;
    if (!cell) return false;
    auto v = ReadNumber<float>(*cell);
    if (v) value = *v;
    return v.has_value();
}

// "3_-4.5" gives (3, -4.5). The split is at the first underscore, so "1_2_3" leaves "2_3" for y
// and is refused. ParseNumber is used directly because it logs nothing, which leaves the message
// to the caller.
std::optional<engine::Vector2> CSVValueHandle::ParsePoint(std::string_view text) {
    const size_t sep = text.find('_');
    if (sep == std::string_view::npos) return std::nullopt;
    auto x = ParseNumber<float>(text.substr(0, sep));
    auto y = ParseNumber<float>(text.substr(sep + 1));
    if (!x || !y) return std::nullopt;
    return engine::Vector2(*x, *y);
}
