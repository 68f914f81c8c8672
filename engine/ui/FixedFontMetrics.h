#pragma once
#include "engine/ui/FontMetrics.h"

namespace engine {

// Metrics without a font: every glyph is narrow (half the font size) or wide (the full size,
// for Hangul, CJK and emoji), and lines are the font size apart. Layout is then exact and
// testable headless.
class FixedFontMetrics final : public FontMetrics {
public:
    float Advance(std::string_view font, int size, char32_t cp) const override;
    float LineHeight(std::string_view font, int size) const override;
};

}  // namespace engine
