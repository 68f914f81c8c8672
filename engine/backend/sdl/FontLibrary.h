#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/ui/FontMetrics.h"

namespace engine {

// The faces texts are drawn with, and the metrics their layout uses, so lines break where the
// glyphs really end. A font name picks a family: "" (Nanum Gothic), "Bold" (Nanum Gothic Bold) or
// the file name of any Nanum face ("NanumSquareRoundB"). Each family falls back to DejaVu Sans for
// glyphs Nanum lacks and takes pictographs from Noto Color Emoji.
//
// Metrics come from each face at one reference size, scaled linearly, so a text lays out the
// same whatever the screen; glyphs are rendered at the pixel size they are shown at.
class FontLibrary final : public FontMetrics {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null for glyphs that show nothing
        int width = 0, height = 0;       // texture pixels
        float left = 0;                  // bitmap left edge from the pen, pixels
        float top = 0;                   // bitmap top above the baseline, pixels
        int pixelSize = 1;               // pixels per em of the bitmap
        bool color = false;              // colour emoji: a tint changes only its alpha
        bool tinted = false;             // rendered in the colour asked for: only alpha is left
    };

    // software: the renderer draws in memory, where tinting while drawing is slow, so glyphs are
    // rendered in their colour instead (and scaled unfiltered).
    FontLibrary(SDL_Renderer* renderer, bool software);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False, after one error line, when not even the fallback face opens.
    bool Open();

    float Advance(std::string_view font, int size, char32_t cp) const override;
    float LineHeight(std::string_view font, int size) const override;
    // Baseline below the top of a line, text units.
    float Ascent(std::string_view font, int size) const;
    // cp of a text of `size` units shown at pixelsPerUnit screen pixels per unit, in colour.
    const Glyph& GetGlyph(std::string_view font, int size, float pixelsPerUnit, char32_t cp, SDL_Color color);

    // Joiners and variation selectors: no room, nothing drawn.
    static bool IsInvisible(char32_t cp);
    size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Face {
        std::string file;
        int fixedSize = 0;  // a bitmap font opens only at its strike size
        TTF_Font* reference = nullptr;
        int referenceSize = 0;
        float ascent = 0, lineSkip = 0;  // at the reference size
        std::map<int, TTF_Font*> sized;
        std::unordered_map<char32_t, float> advances;  // at the reference size
    };
    struct Family {
        std::vector<int> faces;  // primary first
        int emoji = -1;
        std::unordered_map<char32_t, int> faceOf;
    };

    int OpenFace(const std::string& file, int fixedSize) const;
    int FamilyIndex(std::string_view font) const;
    int FaceFor(int family, char32_t cp) const;
    TTF_Font* Sized(Face& face, int pixelSize);
    void ClearGlyphs();

    SDL_Renderer* renderer_;
    bool software_;
    bool ttfStarted_ = false;
    mutable std::vector<Face> faces_;
    mutable std::vector<Family> families_;
    mutable std::map<std::string, int, std::less<>> familyByName_;
    mutable int dejaVu_ = -1, dejaVuBold_ = -1, emoji_ = -1;
    std::unordered_map<uint64_t, Glyph> glyphs_;
    Glyph none_;
};

}  // namespace engine
