/*
 * Renders an emoji through SDL_ttf into a cropped image, and turns each failure into a reason
 * text. Open must succeed first, because Render uses the font and the single-glyph width it
 * stores. Render then narrows down in steps: decodable UTF-8, each code point present, a drawn
 * width of about one glyph, and at least some visible pixels.
 */
#include "tools/assetbake/EmojiFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>

namespace assetbake {

namespace {

// These only change how neighbouring code points combine or appear, so a font may lack glyphs for
// them and still draw the emoji.
bool IsJoinerOrSelector(char32_t cp) {
    return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F;
}

bool TtfReady(std::string& error) {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    error = TTF_GetError();
    return false;
}

}  // namespace

bool DecodeUtf8(const std::string& text, std::u32string& out) {
    out.clear();
    for (size_t i = 0; i < text.size();) {
        auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many continuation bytes follow; -1 marks a byte that
        // cannot lead.
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) return false;
        // The mask keeps the lead byte's payload bits. For the bytes C3 A9, extra is 1, C3 & 1F is
        // 3, and 3 << 6 | 29 gives U+00E9.
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

std::string CodePoints(const std::u32string& cps) {
    std::string out;
    for (char32_t cp : cps) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%sU+%04X", out.empty() ? "" : " ", static_cast<unsigned>(cp));
        out += buf;
    }
    return out;
}

EmojiFont::~EmojiFont() {
    if (font_) TTF_CloseFont(font_);
}

bool EmojiFont::Open(const std::string& file, std::string& error) {
    if (!TtfReady(error)) return false;
    font_ = TTF_OpenFont(file.c_str(), kStrikeSize);
    if (!font_) {
        error = "cannot open font \"" + file + "\": " + TTF_GetError();
        return false;
    }
    // A glyph every emoji font has, as the measure of one glyph's width.
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, "\xF0\x9F\x98\x80", &w, &h) != 0 || w <= 0) {
        error = "\"" + file + "\" is not a colour emoji font";
        // Closed and cleared here so that isOpen() stays false and the destructor does not close
        // it again.
        TTF_CloseFont(font_);
        font_ = nullptr;
        return false;
    }
    singleWidth_ = w;
    return true;
}

bool EmojiFont::Render(const std::string& emoji, Image& out, std::string& reason) {
    std::u32string cps;
    if (emoji.empty() || !DecodeUtf8(emoji, cps)) {
        reason = "not an emoji text";
        return false;
    }
    for (char32_t cp : cps)
        if (!IsJoinerOrSelector(cp) && !TTF_GlyphIsProvided32(font_, cp)) {
            reason = "not in the emoji font (" + CodePoints({cp}) + ")";
            return false;
        }
    SDL_Surface* s = TTF_RenderUTF8_Blended(font_, emoji.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) {
        reason = std::string("cannot be drawn: ") + TTF_GetError();
        return false;
    }
    // A sequence the font does not join is laid out as a row of glyphs.
    bool joined = s->w < singleWidth_ * 3 / 2;
    Image full = Image::FromSurface(s);
    SDL_FreeSurface(s);
    // With a single width of 100 the limit is 150, so two glyphs side by side, about 200, are
    // refused.
    if (!joined) {
        reason = "not one glyph in the emoji font (" + CodePoints(cps) + ")";
        return false;
    }
    int x, y, w, h;
    if (!full.OpaqueBounds(x, y, w, h)) {
        reason = "draws nothing (" + CodePoints(cps) + ")";
        return false;
    }
    out = full.Crop(x, y, w, h);
    return true;
}

}  // namespace assetbake
