#pragma once
#include <string>

#include "tools/assetbake/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace assetbake {

// The colour emoji font, opened at the size of its bitmap strike so glyphs come out unscaled.
class EmojiFont {
public:
    // Noto Color Emoji carries one 109 ppem strike; any other size makes FreeType refuse the bitmaps.
    static constexpr int kStrikeSize = 109;

    EmojiFont() = default;
    ~EmojiFont();
    EmojiFont(const EmojiFont&) = delete;
    EmojiFont& operator=(const EmojiFont&) = delete;

    // False with error set when the file cannot be opened as a font.
    bool Open(const std::string& file, std::string& error);
    bool isOpen() const { return font_ != nullptr; }

    // The glyph for an emoji (one code point or a sequence with ZWJ and variation selectors), cropped
    // to its drawn pixels. False with a reason when the font lacks it: a code point it does not
    // provide, nothing drawn, or a sequence it does not join into one glyph.
    bool Render(const std::string& emoji, Image& out, std::string& reason);

private:
    TTF_Font* font_ = nullptr;
    int singleWidth_ = 0;  // width of one glyph's line, to tell a joined sequence from a row of glyphs
};

// Code points of a UTF-8 text; false when it is not valid UTF-8.
bool DecodeUtf8(const std::string& text, std::u32string& out);
// "U+1F431 U+200D U+2B1B", for error lines.
std::string CodePoints(const std::u32string& cps);

}  // namespace assetbake
