#include <gtest/gtest.h>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "sdl_fixture.h"

namespace sdltest {
namespace {

class Texts : public SdlTest {
protected:
    // A text box with its lower left corner at (x, y), in canvas units.
    Text* MakeText(const std::string& s, float x, float y, float w, float h, int size = 80) {
        if (!canvas) canvas = MakeCanvas();
        auto* t = MakeBox("Text", canvas->gameObject(), x, y, w, h)->gameObject()->AddComponent<Text>();
        t->SetText(s);
        t->SetFontSize(size);
        return t;
    }
    // Pixels of a canvas box (x0, y0, x1, y1) that differ from the background.
    static int Ink(const SdlBackend::Pixels& px, float x0, float y0, float x1, float y1) {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (!Near(AtCanvas(px, {x, y}), kBackground, 0.02f)) ++n;
        return n;
    }
    template <class Pred>
    static int Count(const SdlBackend::Pixels& px, float x0, float y0, float x1, float y1, Pred pred) {
        int n = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (pred(AtCanvas(px, {x, y}))) ++n;
        return n;
    }

    Canvas* canvas = nullptr;
};

TEST_F(Texts, LayoutUsesTheRealFontWhileTheWindowIsOpen) {
    const FontMetrics& m = FontMetrics::Current();
    EXPECT_LT(m.Advance("", 80, 'i'), m.Advance("", 80, 'W')) << "a proportional face, not the fixed metrics";
    EXPECT_GT(m.Advance("", 80, U'한'), 0);
    EXPECT_GT(m.Advance("", 80, U'🐱'), 0);
    EXPECT_EQ(m.Advance("", 80, 0x200D), 0);
    backend.Close();
    EXPECT_EQ(FontMetrics::Current().Advance("", 80, 'i'), FontMetrics::Current().Advance("", 80, 'W'))
        << "closing returns to the fixed metrics";
}

TEST_F(Texts, GlyphsInkTheirLinesAndStayInTheBox) {
    // Latin, Hangul and a symbol only the fallback face has, each alone on its line.
    const char* lines[] = {"Hello", "안녕하세요", "\u2602\u2602"};
    float y = 1500;
    for (const char* s : lines) {
        Text* t = MakeText(s, 100, y, 800, 120);
        t->SetColor(Color::white());
        y -= 300;
    }
    SdlBackend::Pixels px = Frame();
    y = 1500;
    for (const char* s : lines) {
        SCOPED_TRACE(s);
        EXPECT_GT(Ink(px, 100, y, 900, y + 120), 50);
        EXPECT_EQ(Ink(px, 100, y - 150, 900, y - 10), 0) << "nothing below the box";
        EXPECT_EQ(Ink(px, 910, y, 1080, y + 120), 0) << "nothing right of the box";
        y -= 300;
    }
}

TEST_F(Texts, WrappedLinesAreDrawnWhereTheLayoutPutThem) {
    Text* t = MakeText("cats cats cats cats cats cats cats", 100, 1000, 500, 600, 60);
    SdlBackend::Pixels px = Frame();
    const auto& lines = t->lines();
    ASSERT_GE(lines.size(), 2u);
    // Each laid-out line has ink in its own band, and the band below the last is empty.
    for (const TextLine& line : lines) {
        const float top = 1000 + line.top;  // lines are placed in the box's frame, its lower left corner
        SCOPED_TRACE(line.Plain());
        EXPECT_GT(Ink(px, 100, top - line.height, 100 + 500, top), 30);
        EXPECT_LE(line.x + line.width, 500.5f);
    }
    const float lastBottom = 1000 + lines.back().top - lines.back().height;
    EXPECT_EQ(Ink(px, 100, lastBottom - 150, 600, lastBottom - 5), 0);
}

TEST_F(Texts, ColourMarkupColoursItsRunsAndEmojiKeepTheirOwnColours) {
    Text* t = MakeText("<color=#ff0000>RRRR</color><color=#00ff00>GGGG</color>", 100, 1400, 900, 120);
    t->SetColor(Color::white());
    // Drawn in black, the cat must still be a colour glyph, not a black silhouette.
    Text* cat = MakeText("\U0001F431", 100, 900, 300, 300, 200);
    cat->SetColor(Color::black());

    SdlBackend::Pixels px = Frame();
    auto reddish = [](Color c) { return c.r > 0.6f && c.g < 0.3f; };
    auto greenish = [](Color c) { return c.g > 0.6f && c.r < 0.3f; };
    const TextLine& line = t->lines().at(0);
    ASSERT_EQ(line.spans.size(), 2u);
    const float split = 100 + line.spans[1].x;  // where the green run starts
    EXPECT_GT(Count(px, 100, 1400, split, 1520, reddish), 30);
    EXPECT_EQ(Count(px, 100, 1400, split, 1520, greenish), 0);
    EXPECT_GT(Count(px, split, 1400, 1000, 1520, greenish), 30);
    EXPECT_EQ(Count(px, split, 1400, 1000, 1520, reddish), 0);

    // Noto's cat is orange-yellow.
    auto warm = [](Color c) { return c.r > 0.8f && c.g > 0.5f && c.b < 0.4f; };
    EXPECT_GT(Count(px, 100, 900, 400, 1200, warm), 100);
}

}  // namespace
}  // namespace sdltest
