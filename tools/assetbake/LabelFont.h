#pragma once
#include <map>
#include <string>

#include "tools/assetbake/Image.h"

typedef struct _TTF_Font TTF_Font;

namespace assetbake {

// The outline text font for number and letter sprites (Korean and Latin).
class LabelFont {
public:
    LabelFont() = default;
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;

    bool Open(const std::string& file, std::string& error);
    bool isOpen() const { return !file_.empty(); }

    // The text with its height scaled to about `height` pixels (its inked part, not the line box),
    // filled with fill and ringed by outlineWidth pixels of outline. Cropped to its drawn pixels.
    bool Render(const std::string& text, int height, Rgba fill, Rgba outline, int outlineWidth, Image& out,
                std::string& reason);

private:
    TTF_Font* FontAt(int size);

    std::string file_;
    std::map<int, TTF_Font*> fonts_;
};

}  // namespace assetbake
