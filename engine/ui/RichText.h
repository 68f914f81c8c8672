#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

// A stretch of text in one colour. Untagged text takes the Text's own colour.
struct TextRun {
    std::string text;
    bool tagged = false;
    Color color;  // the tag's colour when tagged
    bool operator==(const TextRun&) const = default;
};

// Splits colour markup into runs: <color=#rrggbb> or <color=#rrggbbaa> ... </color>. Tags nest
// (a closing tag returns to the enclosing colour); a tag left open colours to the end. Anything
// else in angle brackets (other tags, a bad colour, a stray closing tag) stays as literal text.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace engine
