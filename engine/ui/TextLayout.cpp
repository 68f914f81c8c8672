/*
 * Lays text out in three steps: the runs are decoded into one flat list of glyphs, the list is cut
 * into index ranges that become lines, and each range is placed in the rectangle and regrouped
 * into coloured spans. Breaking on the flat list lets a word cross a colour change without being
 * split there.
 */
#include "engine/ui/TextLayout.h"

#include <limits>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// One decoded character with its width and the index of its run, through which the colour is found
// again once the lines are known.
struct Glyph {
    char32_t cp;
    uint32_t run;
    float advance;
};

bool IsSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}

}  // namespace

std::string TextLine::Plain() const {
    std::string out;
    for (auto& s : spans) out += s.text;
    return out;
}

std::vector<TextLine> LayoutText(const std::vector<TextRun>& runs, const TextSettings& settings,
                                 const Rect& rect, const FontMetrics& metrics) {
    std::vector<Glyph> glyphs;
    for (uint32_t r = 0; r < runs.size(); ++r) {
        const std::string& t = runs[r].text;
        for (size_t pos = 0; pos < t.size();) {
            char32_t cp = DecodeUtf8(t, pos);
            // Dropping the carriage return makes a CR LF pair count as one line break.
            if (cp == '\r') continue;
            float adv = cp == '\n' ? 0 : metrics.Advance(settings.font, settings.fontSize, cp);
            glyphs.push_back({cp, r, adv});
        }
    }

    // Glyph ranges of the lines, trailing spaces excluded.
    struct Range {
        size_t begin, end;
    };
    std::vector<Range> ranges;
    // Trimming the spaces here keeps them out of the line's width, so centred and right-aligned
    // text lines up by its visible characters.
    auto emit = [&](size_t begin, size_t end) {
        while (end > begin && IsSpace(glyphs[end - 1].cp)) --end;
        ranges.push_back({begin, end});
    };
    // With an infinite limit the overflow test below cannot succeed, which leaves newlines as the
    // only breaks.
    const float maxWidth = settings.wrap ? rect.width : std::numeric_limits<float>::infinity();
    const size_t n = glyphs.size();
    size_t start = 0, i = 0;
    float width = 0;
    size_t breakAt = 0;  // where the line may end and the next begin; 0 while there is none
    bool ink = false;    // the line has more than spaces
    while (i < n) {
        const Glyph& g = glyphs[i];
        if (g.cp == '\n') {
            emit(start, i);
            start = i = i + 1;
            width = 0, breakAt = 0, ink = false;
            continue;
        }
        if (IsSpace(g.cp)) {
            // Spaces may hang past the edge; the line breaks after them.
            width += g.advance;
            breakAt = ++i;
            continue;
        }
        if (i > start && (BreaksAnywhere(g.cp) || BreaksAnywhere(glyphs[i - 1].cp)) &&
            !IsSpace(glyphs[i - 1].cp))
            breakAt = i;
        // Requiring ink puts at least one visible glyph on each wrapped line, so the loop advances
        // even in a rectangle narrower than a glyph. With advances of 10 and a width of 50, "abc
        // defg" overflows at e, goes back to the break after the space and gives "abc" and "defg".
        if (ink && width + g.advance > maxWidth) {
            // Back to the last break, or through the word when it alone is too long.
            size_t end = breakAt > start ? breakAt : i;
            emit(start, end);
            start = end;
            while (start < n && IsSpace(glyphs[start].cp)) ++start;
            // The glyphs after the break are measured again as part of the new line.
            i = start;
            width = 0, breakAt = 0, ink = false;
            continue;
        }
        width += g.advance;
        ink = true;
        ++i;
    }
    // A closing newline leaves an empty last line, as the text's author sees it.
    if (n > 0 && (start < n || glyphs.back().cp == '\n')) emit(start, n);

    std::vector<TextLine> lines;
    lines.reserve(ranges.size());
    const float lineHeight = metrics.LineHeight(settings.font, settings.fontSize) * settings.lineSpacing;
    const float total = lineHeight * static_cast<float>(ranges.size());
    // A factor of 0 puts the first line at the top edge and 1 rests the last line on the bottom
    // edge. At 0.5, a height of 100 and 60 of text start 20 below the top; text taller than the
    // rectangle sticks out equally at both ends.
    const float top = rect.yMax() - (rect.height - total) * AlignmentDown(settings.alignment);
    for (size_t k = 0; k < ranges.size(); ++k) {
        TextLine line;
        line.top = top - lineHeight * static_cast<float>(k);
        line.height = lineHeight;
        // The full width has to be known before the line's starting x can be aligned.
        for (size_t j = ranges[k].begin; j < ranges[k].end; ++j) line.width += glyphs[j].advance;
        line.x = rect.xMin() + (rect.width - line.width) * AlignmentX(settings.alignment);
        float x = line.x;
        for (size_t j = ranges[k].begin; j < ranges[k].end; ++j) {
            const Glyph& g = glyphs[j];
            const TextRun& run = runs[g.run];
            // Compares colours, not run indices, so neighbouring runs that look the same share a
            // span.
            if (line.spans.empty() || line.spans.back().tagged != run.tagged ||
                (run.tagged && !(line.spans.back().color == run.color))) {
                TextSpan span;
                span.tagged = run.tagged;
                span.color = run.color;
                span.x = x;
                line.spans.push_back(std::move(span));
            }
            TextSpan& span = line.spans.back();
            AppendUtf8(span.text, g.cp);
            span.width += g.advance;
            x += g.advance;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace engine
