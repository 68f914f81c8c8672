#pragma once
#include <string>
#include <vector>

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

// A text in its rectangle, UTF-8, with optional colour markup (see ParseRichText). Colour tags
// set a run's colour; the Text's own alpha (and any canvas group's) still fades tagged runs.
// Runs and lines are worked out when first asked for after a change.
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string text);
    const std::string& font() const { return font_; }
    void SetFont(std::string font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    Alignment alignment() const { return alignment_; }
    void SetAlignment(Alignment a);
    bool wrap() const { return wrap_; }
    void SetWrap(bool on);
    bool richText() const { return richText_; }
    void SetRichText(bool on);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    const std::vector<TextRun>& runs() const;
    // Lines in the current rectangle with the current font metrics.
    const std::vector<TextLine>& lines() const;
    // The text without markup.
    std::string plainText() const;
    // Size the text takes unwrapped: the widest line and the lines' total height.
    float preferredWidth() const;
    float preferredHeight() const;
    // The colour a span is drawn in: its tag's colour (faded by this text's alpha) or the
    // text's colour, with the renderer colour and inherited alpha applied.
    Color SpanColor(const TextSpan& span) const;

    static void Describe(TypeBuilder<Text>& t);

private:
    TextSettings Settings() const;
    void Invalidate() {
        runsValid_ = false;
        linesValid_ = false;
    }

    std::string text_;
    std::string font_;
    int fontSize_ = 40;
    Alignment alignment_ = Alignment::UpperLeft;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1;

    mutable std::vector<TextRun> runs_;
    mutable bool runsValid_ = false;
    mutable std::vector<TextLine> lines_;
    mutable bool linesValid_ = false;
    mutable Rect linesRect_{};
    mutable uint32_t linesMetrics_ = 0;
};

}  // namespace engine
