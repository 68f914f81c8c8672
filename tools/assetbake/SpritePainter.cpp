/*
 * Composes one sprite from back to front: back shape, emoji glyph, label. The label's position and
 * relative size are settled before the glyph is drawn, because a label at the top or bottom takes
 * height away from the glyph. Work happens on a local image that is moved to the caller only at
 * the end, so a failure leaves out untouched.
 */
#include "tools/assetbake/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "tools/assetbake/EmojiFont.h"
#include "tools/assetbake/LabelFont.h"

namespace assetbake {

namespace {

void DrawBack(Image& img, const BackSpec& b) {
    const float x = static_cast<float>(b.inset), y = static_cast<float>(b.inset);
    const float w = img.width() - 2.0f * b.inset, h = img.height() - 2.0f * b.inset;
    if (w <= 0 || h <= 0) return;
    // Draws the back shape enlarged by grow pixels on each side, or shrunk when grow is negative.
    // The corner radius changes by the same amount, which keeps the inner and outer corners
    // concentric.
    auto shape = [&](float grow, Rgba c) {
        if (b.shape == "circle") {
            img.FillCircle(img.width() / 2.0f, img.height() / 2.0f, std::min(w, h) / 2 + grow, c);
        } else {
            float r = b.shape == "roundbox" ? b.radius * std::min(w, h) : 0;
            img.FillRoundRect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, std::max(0.0f, r + grow), c);
        }
    };
    if (b.outlineWidth > 0) {
        // The outline is the full shape, and the fill is a smaller one on top: with an outline of
        // 3, the fill starts 3 pixels further in and the ring between them stays visible.
        shape(0, b.outline);
        shape(-static_cast<float>(b.outlineWidth), b.color);
    } else {
        shape(0, b.color);
    }
}

// Largest size of a w x h picture inside a box, keeping its shape.
void Fit(int w, int h, float boxW, float boxH, int& outW, int& outH) {
    // The tighter side decides: 100 x 50 in a 40 x 40 box gives s = 0.4 and a result of 40 x 20.
    // Both sides are kept to at least 1 pixel.
    double s = std::min(boxW / w, boxH / h);
    outW = std::max(1, static_cast<int>(std::lround(w * s)));
    outH = std::max(1, static_cast<int>(std::lround(h * s)));
}

}  // namespace

bool SpritePainter::Paint(const SpriteSpec& spec, Image& out, std::string& reason) {
    Image img(spec.width, spec.height);
    const float W = static_cast<float>(spec.width), H = static_cast<float>(spec.height);
    if (spec.back) DrawBack(img, *spec.back);

    const bool hasEmoji = !spec.emoji.empty();
    std::string position;
    float labelSize = 0;  // inked label height as a share of the sprite's
    if (spec.label) {
        position = !spec.label->position.empty() ? spec.label->position : hasEmoji ? "bottomRight" : "center";
        labelSize = spec.label->size > 0        ? spec.label->size
                    : position == "center"      ? 0.62f
                    : position == "bottomRight" ? 0.36f
                                                : 0.3f;
    }

    if (hasEmoji) {
        Image glyph;
        // Stays as the reason when there is no emoji font at all; otherwise Render is handed it to
        // fill in.
        std::string why = "no emoji font";
        if (!emoji_ || !emoji_->Render(spec.emoji, glyph, why)) {
            reason = "no glyph for \"" + spec.emoji + "\": " + why;
            return false;
        }
        glyph.Tint(spec.tint, spec.saturation);
        const float scale = spec.glyphScale > 0 ? spec.glyphScale : spec.back ? 0.7f : 0.92f;
        // A label above or below the glyph takes its band of the sprite; the glyph is centred in the rest.
        float areaTop = 0, areaH = H;
        if (position == "top" || position == "bottom") {
            // For a sprite 100 high and a label share of 0.3 the band is 32, with 2 pixels as a
            // gap, leaving 68 for the glyph.
            const float band = H * labelSize + 2;
            areaH = H - band;
            if (position == "top") areaTop = band;
        }
        int gw, gh;
        Fit(glyph.width(), glyph.height(), W * scale, std::min(H * scale, areaH), gw, gh);
        Image scaled = glyph.Scaled(gw, gh);
        int bx = 0, by = 0, bw = gw, bh = gh;
        // A standing glyph is cropped to its visible pixels so that its drawn bottom, not
        // transparent padding, rests on the lower edge of the area. Alpha of 8 or less does not
        // count as visible.
        if (spec.glyphStand && scaled.OpaqueBounds(bx, by, bw, bh, 8)) {
            scaled = scaled.Crop(bx, by, bw, bh);
            gw = bw;
            gh = bh;
        }
        const int gx = static_cast<int>(std::lround((W - gw) / 2));
        const int gy = spec.glyphStand ? static_cast<int>(std::lround(areaTop + areaH - gh))
                                       : static_cast<int>(std::lround(areaTop + (areaH - gh) / 2));
        img.Draw(scaled, gx, gy);
    }

    if (spec.label) {
        const LabelSpec& l = *spec.label;
        int height = std::max(4, static_cast<int>(std::lround(H * labelSize)));
        // A negative width asks for an automatic outline: a label 62 high gets 62 / 14 = 4 pixels,
        // and small ones still get 1.
        int outline = l.outlineWidth >= 0 ? l.outlineWidth : std::max(1, height / 14);
        Image text;
        if (!label_) {
            reason = "no label font";
            return false;
        }
        if (!label_->Render(l.text, height, l.color, l.outline, outline, text, reason)) return false;
        const float pad = std::max(2.0f, W * 0.04f);
        // Only the height was chosen above, so a long text can be too wide. The finished picture
        // is shrunk to fit, and its outline gets thinner with it.
        if (text.width() > W - 2 * pad || text.height() > H - 2 * pad) {
            int tw, th;
            Fit(text.width(), text.height(), W - 2 * pad, H - 2 * pad, tw, th);
            text = text.Scaled(tw, th);
        }
        int tx = static_cast<int>(std::lround((W - text.width()) / 2));
        int ty = static_cast<int>(std::lround((H - text.height()) / 2));
        if (position == "top") ty = static_cast<int>(pad);
        if (position == "bottom" || position == "bottomRight") ty = static_cast<int>(H - pad) - text.height();
        if (position == "bottomRight") tx = static_cast<int>(W - pad) - text.width();
        img.Draw(text, tx, ty);
    }
    out = std::move(img);
    return true;
}

}  // namespace assetbake
