/*
 * Renders a text label to a cropped image whose inked height, outline included, comes close to the
 * requested pixel height. Open has to succeed first, since it stores the path from which FontAt
 * opens the font at further sizes. Render checks the text, draws it once at a probe size to
 * measure its ink, then draws it again at the size worked out from that. Opened fonts stay cached
 * by size until the destructor closes them.
 */
#include "tools/assetbake/LabelFont.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "tools/assetbake/EmojiFont.h"

namespace assetbake {

namespace {

constexpr int kProbeSize = 100;

// The outline goes back to 0 because the font is a cached handle that later runs share. Only the
// red, green and blue of c are used; the text is drawn at full alpha.
Image RenderRun(TTF_Font* font, const std::string& text, Rgba c, int outline) {
    TTF_SetFontOutline(font, outline);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{c.r, c.g, c.b, 255});
    TTF_SetFontOutline(font, 0);
    Image img = Image::FromSurface(s);
    SDL_FreeSurface(s);
    return img;
}

}  // namespace

LabelFont::~LabelFont() {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
}

bool LabelFont::Open(const std::string& file, std::string& error) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error = TTF_GetError();
        return false;
    }
    file_ = file;
    // FontAt reads file_, so the path is stored before this trial and cleared again on failure,
    // which keeps isOpen() false.
    if (!FontAt(kProbeSize)) {
        error = "cannot open font \"" + file + "\": " + TTF_GetError();
        file_.clear();
        return false;
    }
    return true;
}

TTF_Font* LabelFont::FontAt(int size) {
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file_.c_str(), size);
    // Only successful opens are cached, so a size that failed is tried again next time.
    if (f) fonts_[size] = f;
    return f;
}

bool LabelFont::Render(const std::string& text, int height, Rgba fill, Rgba outline, int outlineWidth,
                       Image& out, std::string& reason) {
    TTF_Font* probe = FontAt(kProbeSize);
    if (!probe) {
        reason = "no label font";
        return false;
    }
    std::u32string cps;
    if (!DecodeUtf8(text, cps)) {
        reason = "label is not UTF-8 text";
        return false;
    }
    for (char32_t cp : cps)
        if (cp != ' ' && !TTF_GlyphIsProvided32(probe, cp)) {
            reason = "no glyph for \"" + text + "\" in the label font (" + CodePoints({cp}) + ")";
            return false;
        }
    // Measure the inked height at a probe size, then render at the size that gives the wanted height,
    // so the outline keeps its width in output pixels.
    Image measure = RenderRun(probe, text, fill, 0);
    int x, y, w, h;
    if (measure.empty() || !measure.OpaqueBounds(x, y, w, h)) {
        reason = "text \"" + text + "\" draws nothing in the label font";
        return false;
    }
    int inner = std::max(1, height - 2 * outlineWidth);
    // With height 40 and outline 2, inner is 36; ink 72 high at size 100 then gives size 50. The
    // clamp to 4..400 wins over the wanted height.
    int size = std::clamp(static_cast<int>(std::lround(kProbeSize * static_cast<double>(inner) / h)), 4, 400);
    TTF_Font* font = FontAt(size);
    if (!font) {
        reason = std::string("cannot size the label font: ") + TTF_GetError();
        return false;
    }
    Image body = RenderRun(font, text, fill, 0);
    Image composed;
    if (outlineWidth > 0) {
        composed = RenderRun(font, text, outline, outlineWidth);
        // TTF's outlined run is the plain run grown by the outline width on every side.
        composed.Draw(body, outlineWidth, outlineWidth);
    } else {
        composed = body;
    }
    if (!composed.OpaqueBounds(x, y, w, h)) {
        reason = "text \"" + text + "\" draws nothing in the label font";
        return false;
    }
    out = composed.Crop(x, y, w, h);
    return true;
}

}  // namespace assetbake
