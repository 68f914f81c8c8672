#include "engine/ui/FixedFontMetrics.h"

#include "engine/ui/Utf8.h"

namespace engine {

float FixedFontMetrics::Advance(std::string_view, int size, char32_t cp) const {
    // Combining marks, joiners and variation selectors take no room of their own.
    if ((cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x200B && cp <= 0x200D) || (cp >= 0xFE00 && cp <= 0xFE0F))
        return 0;
    return static_cast<float>(size) * (IsWideCodePoint(cp) ? 1.0f : 0.5f);
}

float FixedFontMetrics::LineHeight(std::string_view, int size) const {
    return static_cast<float>(size);
}

}  // namespace engine
