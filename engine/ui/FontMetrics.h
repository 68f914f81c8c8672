#pragma once
#include <cstdint>
#include <string_view>

namespace engine {

// How wide glyphs are and how far apart lines sit, for a font (by name) at a size. Texts break
// their lines with the current metrics: the fixed ones headless, the real font's once the SDL
// backend installs them.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(std::string_view font, int size, char32_t cp) const = 0;
    virtual float LineHeight(std::string_view font, int size) const = 0;

    static const FontMetrics& Current();
    // Installs metrics the caller keeps alive; null returns to the fixed metrics.
    static void SetCurrent(const FontMetrics* metrics);
    // Changes with every SetCurrent, so texts lay out again.
    static uint32_t version();
};

}  // namespace engine
