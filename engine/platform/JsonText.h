#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Where and why a JSON text could not be parsed.
struct JsonTextError {
    size_t byte = 0;  // from 1, as the parser counts
    size_t line = 0;  // from 1
    size_t column = 0;
    // The parser's reason without its exception tag; it names line and column where the parser
    // does ("parse error at line 4, column 1: ..."), and is followed by " at line L, column C"
    // where it does not (a number too large for a double).
    std::string message;
};

// Parses a whole text. Never throws: every fault of the text (syntax, a number out of range) comes
// back as false with error filled.
bool ParseJsonText(std::string_view text, nlohmann::json& out, JsonTextError* error = nullptr);

}  // namespace engine
