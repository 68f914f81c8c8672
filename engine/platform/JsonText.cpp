#include "engine/platform/JsonText.h"

#include <algorithm>

namespace engine {

namespace {

using Json = nlohmann::json;

// Finds where a parse stopped when the parser's exception carries no position: the parser hands
// the position to its event handler, which keeps nothing else.
class Locator : public nlohmann::json_sax<Json> {
public:
    size_t byte = 0;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string& token,
                     const nlohmann::detail::exception&) override {
        // The position is the token's last byte; a reader looks for where the token starts.
        byte = position >= token.size() ? position - token.size() + 1 : position;
        return false;
    }
};

std::string WithoutTag(const char* what) {
    std::string s = what;
    size_t tag = s.find("] ");
    return tag == std::string::npos ? s : s.substr(tag + 2);
}

void SetLineAndColumn(std::string_view text, JsonTextError& e) {
    // The byte counts from 1; line and column are those of the byte itself.
    const size_t at = std::min(e.byte > 0 ? e.byte - 1 : 0, text.size());
    const std::string_view before = text.substr(0, at);
    e.line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t newline = before.rfind('\n');
    e.column = newline == std::string_view::npos ? at + 1 : at - newline;
}

}  // namespace

bool ParseJsonText(std::string_view text, Json& out, JsonTextError* error) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const Json::parse_error& e) {
        if (error) {
            error->byte = e.byte;
            SetLineAndColumn(text, *error);
            error->message = WithoutTag(e.what());
        }
    } catch (const Json::exception& e) {
        if (error) {
            Locator locator;
            Json::sax_parse(text, &locator);
            error->byte = locator.byte;
            SetLineAndColumn(text, *error);
            error->message = WithoutTag(e.what()) + " at line " + std::to_string(error->line) + ", column " +
                             std::to_string(error->column);
        }
    }
    out = Json();
    return false;
}

}  // namespace engine
