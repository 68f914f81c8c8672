/*
 * Supplies text with its metrics and its glyph textures, both through SDL_ttf. A font name
 * resolves to a family, an ordered list of faces, and each character then picks one face from it.
 * Metrics scale from a font kept open at a reference size, while GetGlyph renders at screen size
 * and keeps the textures in a cache. Families, faces, face choices and advances are remembered in
 * mutable members, so const methods can open fonts and change state. Open must come before the
 * first lookup, because a family keeps the fallback faces known when it was built.
 */
#include "engine/backend/sdl/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/platform/Log.h"

namespace engine {

namespace {

const std::string kNanumDir = "/usr/share/fonts/truetype/nanum/";
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kDejaVuBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
constexpr int kEmojiStrike = 109;  // the one size Noto Color Emoji has bitmaps for
constexpr int kReferenceSize = 128;
constexpr int kMaxPixelSize = 512;
constexpr size_t kMaxGlyphs = 4096;  // past this the cache starts over

bool IsPictograph(char32_t cp) {
    // Text faces carry plain outlines of some of these; the colour face is what players expect.
    return cp >= 0x1F000 && cp <= 0x1FAFF;
}

// Packs a glyph's identity into 64 bits: the character in bits 0 to 20, the pixel size from bit
// 21, the face in bits 32 to 39 and the colour from bit 40. The largest pixel size, 512, reaches
// only bit 30, so it stays clear of the face.
uint64_t GlyphKey(int face, int pixelSize, char32_t cp, Uint32 rgb) {
    return static_cast<uint64_t>(rgb) << 40 | static_cast<uint64_t>(face & 0xFF) << 32 |
           static_cast<uint64_t>(pixelSize) << 21 | (cp & 0x1FFFFF);
}

}  // namespace

FontLibrary::FontLibrary(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

FontLibrary::~FontLibrary() {
    // Destroys textures, so the renderer must still be alive here.
    ClearGlyphs();
    for (Face& f : faces_) {
        // The reference font is also listed in sized; skipping it here keeps it from being closed
        // twice.
        for (auto& [size, font] : f.sized)
            if (font != f.reference) TTF_CloseFont(font);
        if (f.reference) TTF_CloseFont(f.reference);
    }
    faces_.clear();
    if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::Open() {
    // TTF_Init counts its calls, so a repeated Open must not start it again: the destructor quits
    // once.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Cannot start the font renderer: ") + TTF_GetError());
            return false;
        }
        ttfStarted_ = true;
    }
    // Both are opened before FamilyIndex, which copies their indexes into each family it builds.
    dejaVu_ = OpenFace(kDejaVu, 0);
    emoji_ = OpenFace(kEmoji, kEmojiStrike);
    if (FamilyIndex("") < 0) {
        Log::Error("No font for texts: neither Nanum Gothic nor DejaVu Sans opens");
        return false;
    }
    return true;
}

// Gives the index of a face, or -1 when its file does not open. A failed face is stored too, with
// a null reference, so the file is tried and logged once.
int FontLibrary::OpenFace(const std::string& file, int fixedSize) const {
    for (size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i].file == file) return faces_[i].reference ? static_cast<int>(i) : -1;
    Face f;
    f.file = file;
    f.fixedSize = fixedSize;
    f.referenceSize = fixedSize > 0 ? fixedSize : kReferenceSize;
    f.reference = TTF_OpenFont(file.c_str(), f.referenceSize);
    if (f.reference) {
        f.ascent = static_cast<float>(TTF_FontAscent(f.reference));
        f.lineSkip = static_cast<float>(TTF_FontLineSkip(f.reference));
        // Lets Sized return this font instead of opening the same size again.
        f.sized[f.referenceSize] = f.reference;
    } else {
        Log::Error("Cannot open font " + file);
    }
    // Growing the vector can move the faces, so an index outlives this call but a reference to a
    // Face does not.
    faces_.push_back(std::move(f));
    return faces_.back().reference ? static_cast<int>(faces_.size() - 1) : -1;
}

int FontLibrary::FamilyIndex(std::string_view font) const {
    if (auto it = familyByName_.find(font); it != familyByName_.end()) return it->second;
    std::string primary;
    bool bold = false;
    if (font.empty() || font == "NanumGothic") {
        primary = kNanumDir + "NanumGothic.ttf";
    } else if (font == "Bold" || font == "NanumGothicBold") {
        primary = kNanumDir + "NanumGothicBold.ttf";
        bold = true;
    } else if (std::filesystem::exists(kNanumDir + std::string(font) + ".ttf")) {
        primary = kNanumDir + std::string(font) + ".ttf";
        // back() needs a non-empty name, which the first branch ensures.
        bold = font.back() == 'B' || font.ends_with("Bold");
    }

    int index = -1;
    if (primary.empty()) {
        Log::Error("Unknown font '" + std::string(font) + "': using Nanum Gothic");
        // Cannot recurse further: the empty name takes the first branch, which sets primary.
        index = FamilyIndex("");
    } else {
        Family fam;
        if (int p = OpenFace(primary, 0); p >= 0) fam.faces.push_back(p);
        // The bold fallback is opened when the first bold family needs it; the regular one stands
        // in if that fails.
        if (bold && dejaVuBold_ < 0) dejaVuBold_ = OpenFace(kDejaVuBold, 0);
        int fallback = bold && dejaVuBold_ >= 0 ? dejaVuBold_ : dejaVu_;
        if (fallback >= 0) fam.faces.push_back(fallback);
        if (emoji_ >= 0) {
            fam.faces.push_back(emoji_);
            fam.emoji = emoji_;
        }
        // The front face sets line metrics and is the default for characters, so a family with
        // nothing but emoji is rejected. Other names then use the default family; the default
        // itself stays at -1.
        if (!fam.faces.empty() && fam.faces.front() != emoji_) {
            families_.push_back(std::move(fam));
            index = static_cast<int>(families_.size() - 1);
        } else if (!font.empty()) {
            index = FamilyIndex("");
        }
    }
    // Fallbacks and failures are stored as well, so an unknown name is reported once.
    familyByName_.emplace(std::string(font), index);
    return index;
}

// Needs a valid family index; FamilyIndex stores no family without a face. If no face has the
// character, the primary one is kept.
int FontLibrary::FaceFor(int family, char32_t cp) const {
    Family& fam = families_[family];
    if (auto it = fam.faceOf.find(cp); it != fam.faceOf.end()) return it->second;
    int face = fam.faces.front();
    // The emoji face is last in the list, so it must be asked first for pictographs or a text face
    // could win.
    if (IsPictograph(cp) && fam.emoji >= 0 && TTF_GlyphIsProvided32(faces_[fam.emoji].reference, cp)) {
        face = fam.emoji;
    } else {
        for (int f : fam.faces)
            if (TTF_GlyphIsProvided32(faces_[f].reference, cp)) {
                face = f;
                break;
            }
    }
    fam.faceOf.emplace(cp, face);
    return face;
}

bool FontLibrary::IsInvisible(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200D) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp == '\n' || cp == '\r';
}

float FontLibrary::Advance(std::string_view font, int size, char32_t cp) const {
    if (IsInvisible(cp)) return 0;
    if (cp == '\t') return 4 * Advance(font, size, ' ');
    int fam = FamilyIndex(font);
    if (fam < 0) return 0;
    // Taken after FamilyIndex, which can open faces and move the vector.
    Face& f = faces_[FaceFor(fam, cp)];
    auto it = f.advances.find(cp);
    if (it == f.advances.end()) {
        int minx, maxx, miny, maxy, advance = 0;
        if (TTF_GlyphMetrics32(f.reference, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
        it = f.advances.emplace(cp, static_cast<float>(advance)).first;
    }
    // An advance of 64 at reference size 128 gives 10 for size 20.
    return it->second * static_cast<float>(size) / static_cast<float>(f.referenceSize);
}

float FontLibrary::LineHeight(std::string_view font, int size) const {
    int fam = FamilyIndex(font);
    if (fam < 0) return static_cast<float>(size);
    // The primary face alone sets the line height, so a fallback character in a line does not
    // change it.
    const Face& f = faces_[families_[fam].faces.front()];
    return f.lineSkip * static_cast<float>(size) / static_cast<float>(f.referenceSize);
}

float FontLibrary::Ascent(std::string_view font, int size) const {
    int fam = FamilyIndex(font);
    if (fam < 0) return static_cast<float>(size);
    const Face& f = faces_[families_[fam].faces.front()];
    return f.ascent * static_cast<float>(size) / static_cast<float>(f.referenceSize);
}

TTF_Font* FontLibrary::Sized(Face& face, int pixelSize) {
    if (face.fixedSize > 0) return face.reference;
    auto it = face.sized.find(pixelSize);
    if (it != face.sized.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(face.file.c_str(), pixelSize);
    face.sized.emplace(pixelSize, font);  // null is remembered too: the face opened before, so rarely
    return font;
}

// The reference and its texture last until a later call empties the cache, so use or copy them
// before asking for another glyph.
const FontLibrary::Glyph& FontLibrary::GetGlyph(std::string_view font, int size, float pixelsPerUnit,
                                                char32_t cp, SDL_Color color) {
    int fam = FamilyIndex(font);
    if (fam < 0 || IsInvisible(cp) || cp == ' ' || cp == '\t' || cp == 0x3000) return none_;
    const int faceIndex = FaceFor(fam, cp);
    Face& face = faces_[faceIndex];
    // Size 20 at 1.5 pixels per unit renders at 30. Size 400 at 2 is held to 512, and the drawer
    // stretches the rest by means of pixelSize.
    const int pixelSize =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)), 1, kMaxPixelSize);
    // Colour glyphs are never tinted; others carry their colour on the software renderer.
    const bool tinted = software_ && faceIndex != emoji_;
    // White ink lets one texture serve each colour by modulation; tinted glyphs get one cache
    // entry per colour. Alpha stays out of the key, so fading text reuses its bitmaps.
    const SDL_Color ink = tinted ? SDL_Color{color.r, color.g, color.b, 255} : SDL_Color{255, 255, 255, 255};
    const uint64_t key = GlyphKey(faceIndex, pixelSize, cp,
                                  static_cast<Uint32>(ink.r) << 16 | static_cast<Uint32>(ink.g) << 8 | ink.b);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    // Runs before the insertion, so the new glyph survives.
    if (glyphs_.size() >= kMaxGlyphs) ClearGlyphs();

    Glyph g;
    g.color = faceIndex == emoji_;
    g.tinted = tinted;
    // A bitmap face renders at its strike size; the bitmap is scaled here, once, to the size shown.
    const int renderSize = face.fixedSize > 0 ? face.fixedSize : pixelSize;
    g.pixelSize = renderSize;
    TTF_Font* f = Sized(face, renderSize);
    SDL_Surface* s = f ? TTF_RenderGlyph32_Blended(f, cp, ink) : nullptr;
    if (s && s->w > 0 && s->h > 0) {
        // The bitmap starts at the pen unless the glyph reaches left of it.
        int minx = 0, maxx, miny, maxy, advance;
        TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &advance);
        g.left = static_cast<float>(std::min(minx, 0));
        g.top = static_cast<float>(TTF_FontAscent(f));
        if (renderSize != pixelSize) {
            // From strike 109 to 30 pixels k is about 0.275, so a bitmap 109 wide becomes 30 wide.
            const float k = static_cast<float>(pixelSize) / static_cast<float>(renderSize);
            const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->w) * k)));
            const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->h) * k)));
            SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
            if (scaled && SDL_SoftStretchLinear(s, nullptr, scaled, nullptr) == 0) {
                SDL_FreeSurface(s);
                s = scaled;
                // Offsets shrink with the bitmap, and pixelSize must match it. If scaling fails,
                // all three keep the strike size and the drawer does the scaling.
                g.left *= k;
                g.top *= k;
                g.pixelSize = pixelSize;
            } else if (scaled) {
                SDL_FreeSurface(scaled);  // shown unscaled: the renderer stretches it
            }
        }
        g.texture = SDL_CreateTextureFromSurface(renderer_, s);
        if (g.texture) {
            SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(g.texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        g.width = s->w;
        g.height = s->h;
    }
    if (s) SDL_FreeSurface(s);
    // A glyph without a texture is stored too, so it is not rendered again at each draw.
    return glyphs_.emplace(key, g).first->second;
}

void FontLibrary::ClearGlyphs() {
    for (auto& [key, g] : glyphs_)
        if (g.texture) SDL_DestroyTexture(g.texture);
    glyphs_.clear();
}

}  // namespace engine
