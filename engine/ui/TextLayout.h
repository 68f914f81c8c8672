#pragma once
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Color.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

namespace engine {

class FontMetrics;

// Part of a line in one colour. x is in the text's rectangle frame.
struct TextSpan {
    std::string text;  // UTF-8
    bool tagged = false;
    Color color;
    float x = 0;
    float width = 0;
};

// One laid-out line: top left corner (x, top) in the rectangle's frame, y up.
struct TextLine {
    std::vector<TextSpan> spans;
    float x = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    std::string Plain() const;  // the line's text without colours
};

struct TextSettings {
    std::string font;
    int fontSize = 40;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width
    float lineSpacing = 1;
};

// Breaks runs into lines and places them in rect. Lines break at '\n'; when wrapping, at the
// last space that fits (the space is dropped), between characters of scripts written without
// spaces, and inside a word only when the word alone is wider than the line. Spaces at a wrapped
// line's start are dropped too. Lines taller than the rectangle overflow it.
std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, const TextSettings& settings,
                                 const Rect& rect, const FontMetrics& metrics);

}  // namespace engine
