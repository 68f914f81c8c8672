/*
 * Turns the string into coloured runs and the runs into placed lines, keeping both results in
 * mutable caches that the const getters refill on demand. Changing the string or the markup switch
 * drops both caches, while the setters for font, size, alignment, wrap and spacing drop just the
 * lines, since the runs do not depend on them.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::Text, "Text")

namespace engine {

void Text::Describe(TypeBuilder<Text>& t) {
    t.Inherits<Graphic>();
    t.Property("text", &Text::SetText);
    t.Property("font", &Text::SetFont);
    t.Property("fontSize", &Text::SetFontSize);
    t.Field("alignment", &Text::alignment_, AlignmentNames());
    t.Property("wrap", &Text::SetWrap);
    t.Property("richText", &Text::SetRichText);
    t.Property("lineSpacing", &Text::SetLineSpacing);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

void Text::SetFont(std::string font) {
    if (font == font_) return;
    font_ = std::move(font);
    linesValid_ = false;
}

void Text::SetFontSize(int size) {
    // Clamped before the comparison, so asking for 0 when the size is already 1 changes nothing.
    size = std::max(1, size);
    if (size == fontSize_) return;
    fontSize_ = size;
    linesValid_ = false;
}

void Text::SetAlignment(Alignment a) {
    alignment_ = a;
    linesValid_ = false;
}

void Text::SetWrap(bool on) {
    wrap_ = on;
    linesValid_ = false;
}

void Text::SetRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    Invalidate();
}

void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    linesValid_ = false;
}

TextSettings Text::Settings() const {
    return {font_, fontSize_, alignment_, wrap_, lineSpacing_};
}

// The reference points into the cache, whose contents are replaced by the first call after a
// change.
const std::vector<TextRun>& Text::runs() const {
    if (!runsValid_) {
        if (richText_)
            runs_ = ParseRichText(text_);
        else
            runs_ = text_.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text_, false, {}}};
        runsValid_ = true;
    }
    return runs_;
}

const std::vector<TextLine>& Text::lines() const {
    RectTransform* rt = cachedRect();
    Rect r = rt ? rt->rect() : Rect{};
    // The rectangle and the font metrics can change without any setter here being called, so the
    // values used last time are compared on each call.
    if (!linesValid_ || !(r == linesRect_) || linesMetrics_ != FontMetrics::version()) {
        lines_ = LayoutText(runs(), Settings(), r, FontMetrics::Current());
        linesRect_ = r;
        linesMetrics_ = FontMetrics::version();
        linesValid_ = true;
    }
    return lines_;
}

std::string Text::plainText() const {
    std::string out;
    for (auto& r : runs()) out += r.text;
    return out;
}

float Text::preferredWidth() const {
    TextSettings s = Settings();
    // Works on a copy with wrapping off and leaves the cached lines alone. The empty rectangle
    // does no harm, because only the widths are read.
    s.wrap = false;
    float w = 0;
    for (auto& l : LayoutText(runs(), s, Rect{}, FontMetrics::Current())) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    const auto& l = lines();
    // LayoutText gives its lines one common height, so the first stands for the rest.
    return l.empty() ? 0 : l.front().height * static_cast<float>(l.size());
}

Color Text::SpanColor(const TextSpan& span) const {
    // The text's alpha multiplies the tag's, so 0.5 on both gives 0.25, while its red, green and
    // blue do not touch a tagged span.
    Color c = span.tagged ? span.color.WithAlpha(span.color.a * color_.a) : color_;
    c = c * rendererColor();
    c.a *= inheritedAlpha();
    return c;
}

}  // namespace engine
