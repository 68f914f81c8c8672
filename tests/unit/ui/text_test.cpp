/*
 * Checks the text pipeline from raw bytes to placed lines: ParseRichText turns markup into runs,
 * DecodeUtf8 and AppendUtf8 convert single code points, and LayoutText breaks runs into lines
 * inside a rectangle. The layout tests feed parsed runs and FixedFontMetrics to LayoutText, so
 * each expected width can be worked out by hand. The last test drives the same path through a Text
 * component in a live canvas, where a changed rectangle, text or rich text flag must show in the
 * next query without a frame being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/FixedFontMetrics.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TextRun Plain(std::string t) {
    return {std::move(t), false, {}};
}
TextRun Tagged(std::string t, Color c) {
    return {std::move(t), true, c};
}

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichText, ColourTagsBecomeRuns) {
    // Markup that fails to parse must come back whole as a single untagged run, not split at the
    // bracket. A tag pair with nothing inside yields no run at all. The alpha byte 80 is 128,
    // hence 128 / 255 in the expected colour.
    const MarkupCase cases[] = {
        {"no markup", "plain", {Plain("plain")}},
        {"one tag", "a<color=#ff0000>b</color>c", {Plain("a"), Tagged("b", kRed), Plain("c")}},
        {"nested tags stack",
         "<color=#ff0000>r<color=#00ff00>g</color>r</color>",
         {Tagged("r", kRed), Tagged("g", kGreen), Tagged("r", kRed)}},
        {"alpha in the tag", "<color=#0000ff80>x</color>", {Tagged("x", {0, 0, 1, 128.0f / 255})}},
        {"unclosed colours to the end", "a<color=#00ff00>b c", {Plain("a"), Tagged("b c", kGreen)}},
        {"bad colour is text", "<color=#12345>x</color>", {Plain("<color=#12345>x</color>")}},
        {"named colour is text", "<color=red>x</color>", {Plain("<color=red>x</color>")}},
        {"other tags are text", "<b>bold</b>", {Plain("<b>bold</b>")}},
        {"stray closing tag is text", "a</color>b", {Plain("a</color>b")}},
        {"unfinished tag is text", "<color=#ff0000 x", {Plain("<color=#ff0000 x")}},
        {"bracket before a tag", "1 <<color=#ff0000>2</color>", {Plain("1 <"), Tagged("2", kRed)}},
        {"empty tagged run", "<color=#ff0000></color>ok", {Plain("ok")}},
        {"Korean inside tags",
         "캣닢 <color=#00ff00>10</color>개",
         {Plain("캣닢 "), Tagged("10", kGreen), Plain("개")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ParseRichText(c.text), c.runs);
    }
}

TEST(Utf8, BrokenBytesDoNotSwallowTheTextAfterThem) {
    // E1 opens a three-byte sequence and 84 continues it, but the third byte is missing. Each of
    // the two stray bytes must give one U+FFFD and leave 'b' intact. The literal is split because
    // a hex escape takes every hex digit that follows, so "\x84b" would be read as one escape.
    const std::string s =
        "가a\xE1\x84"
        "b";
    std::vector<char32_t> cps;
    // DecodeUtf8 moves pos itself; the loop ends only because it advances on broken bytes too.
    for (size_t pos = 0; pos < s.size();) cps.push_back(DecodeUtf8(s, pos));
    EXPECT_EQ(cps, (std::vector<char32_t>{0xAC00, 'a', 0xFFFD, 0xFFFD, 'b'}));
    // Encodes one code point of three bytes and one of four, past U+FFFF, into the same string,
    // which shows that AppendUtf8 adds to what is there.
    std::string back;
    AppendUtf8(back, 0xAC00);
    AppendUtf8(back, 0x1F431);
    EXPECT_EQ(back, "가\xF0\x9F\x90\xB1");
}

// Font size 20 with the fixed metrics: Latin glyphs and spaces 10 wide, Hangul 20, lines 20 apart.
std::vector<std::string> Lines(const std::string& text, float width, Alignment align = Alignment::UpperLeft) {
    TextSettings s;
    s.fontSize = 20;
    s.alignment = align;
    std::vector<std::string> out;
    for (auto& l : LayoutText(ParseRichText(text), s, {0, 0, width, 100}, FixedFontMetrics{}))
        out.push_back(l.Plain());
    return out;
}

using V = std::vector<std::string>;

TEST(TextLayout, LinesBreakAtSpacesAndInsideOverlongWords) {
    // Five Hangul are exactly 100 wide and still fit. The other two words would need 60 + 10 + 40
    // = 110 together, so they part.
    EXPECT_EQ(Lines("안녕하세요 고양이 기차", 100), (V{"안녕하세요", "고양이", "기차"}));
    EXPECT_EQ(Lines("고양이기차놀이", 100), (V{"고양이기차", "놀이"}));  // a word wider than the line
    EXPECT_EQ(Lines("Cat 고양이 train", 80), (V{"Cat", "고양이", "train"}));
    EXPECT_EQ(Lines("猫の列車です", 50), (V{"猫の", "列車", "です"}));  // no spaces: any break will do
    // A final newline opens an empty last line, while a wholly empty text below has no lines at
    // all.
    EXPECT_EQ(Lines("a\nb\n", 100), (V{"a", "b", ""}));
    EXPECT_EQ(Lines("a   b", 30), (V{"a", "b"}));  // spaces at the break vanish
    EXPECT_EQ(Lines("", 100), V{});
}

TEST(TextLayout, ColoursAndPlacesWrappedLines) {
    TextSettings s;
    s.fontSize = 20;
    // "red words" needs 90 of the 50 available, and "words" alone exactly 50. The spaces at both
    // breaks are dropped, so "words" is a single tagged span and the third line starts with the
    // untagged "plain".
    auto lines = LayoutText(ParseRichText("<color=#ff0000>red words</color> plain"), s, {0, 0, 50, 100},
                            FixedFontMetrics{});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].Plain(), "words");
    ASSERT_EQ(lines[1].spans.size(), 1u);
    EXPECT_TRUE(lines[1].spans[0].tagged);
    EXPECT_EQ(lines[1].spans[0].color, kRed);
    EXPECT_FALSE(lines[2].spans[0].tagged);

    // Placement in a 200 x 100 rectangle centred on its pivot: "ab" over "abcd".
    const Rect r{-100, -50, 200, 100};
    struct Place {
        Alignment a;
        float x0, top0, x1, top1;
    };
    for (const Place& p :
         {Place{Alignment::UpperLeft, -100, 50, -100, 30}, Place{Alignment::MiddleCenter, -10, 20, -20, 0},
          Place{Alignment::LowerRight, 80, -10, 60, -30}}) {
        SCOPED_TRACE(static_cast<int>(p.a));
        s.alignment = p.a;
        auto l = LayoutText(ParseRichText("ab\nabcd"), s, r, FixedFontMetrics{});
        ASSERT_EQ(l.size(), 2u);
        EXPECT_FLOAT_EQ(l[0].x, p.x0);
        EXPECT_FLOAT_EQ(l[0].top, p.top0);
        EXPECT_FLOAT_EQ(l[1].x, p.x1);
        EXPECT_FLOAT_EQ(l[1].top, p.top1);
        EXPECT_FLOAT_EQ(l[1].width, 40);
    }
}

class TextComponent : public UITest {};

TEST_F(TextComponent, LaysOutAgainWhenItsRectangleOrTextChanges) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt = MakeBox("Label", canvas->gameObject(), 0, 0, 200, 100);
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("one two three");
    EXPECT_EQ(text->lines().size(), 1u);
    // The box has a point anchor, so the size delta is its size. "one two" takes 70 of the 90 and
    // " three" would bring it to 130, which forces a second line. The preferred width stays at the
    // unwrapped 130, while the preferred height counts the two wrapped lines.
    rt->SetSizeDelta({90, 100});
    ASSERT_EQ(text->lines().size(), 2u);
    EXPECT_EQ(text->lines()[1].Plain(), "three");
    EXPECT_FLOAT_EQ(text->preferredWidth(), 130);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 40);

    text->SetText("<color=#ff000080>hi</color>");
    text->SetColor({1, 1, 1, 0.5f});
    const TextSpan& span = text->lines()[0].spans[0];
    // 128 / 255 * 0.5 is about 0.25098, which only just falls within the tolerance of 0.001.
    EXPECT_NEAR(text->SpanColor(span).a, 0.25f, 1e-3f);  // the tag's alpha, faded by the text's
    EXPECT_EQ(text->plainText(), "hi");
    text->SetRichText(false);
    EXPECT_EQ(text->plainText(), "<color=#ff000080>hi</color>");
}

}  // namespace
}  // namespace uitest
