#pragma once
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/resources/Asset.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

class Texture;

// Edges of a sprite kept unstretched when it is drawn sliced (nine-patch), in texture pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
    bool empty() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A region of a texture placed in the world: rect in texture pixels (origin at the image's top
// left, as image files and the atlas baker count), pivot normalised over the rect with (0, 0) at its
// bottom left, and pixels per unit fixing its world size.
//
// By path: Resources::Load<Sprite>("Icons/cat") is the whole of "Icons/cat.png";
// "Atlas/Stage/Targets#box" is the sprite "box" of the atlas "Atlas/Stage/Targets", the same object
// as that atlas's GetSprite("box").
class Sprite : public Asset {
public:
    Sprite(Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100,
           SpriteBorder border = {});

    // A run-time sprite; the engine keeps it until World::Reset. A null texture or a rect outside
    // it logs one error and yields null; pixelsPerUnit <= 0 is taken as 100.
    static Sprite* Create(Texture* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100, SpriteBorder border = {});

    Texture* texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }

    // World units at scale 1: rect size / pixels per unit.
    Vector2 size() const { return rect_.size() / pixelsPerUnit_; }
    // The drawn area in the renderer's local space, the pivot at the origin.
    Rect bounds() const;

private:
    Texture* texture_ = nullptr;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100;
    SpriteBorder border_;
};

// Authored as a resource path ("Icons/cat", "Atlas/Stage/Targets#box") or null. A path that names
// no sprite is an error of the file being read.
template <>
struct FieldCodec<Sprite*> {
    static bool Read(const Json& j, Sprite*& out, ReadContext& ctx);
};

// Authored as [x, y, width, height] or {"x", "y", "width", "height"}.
template <>
struct FieldCodec<Rect> {
    static bool Read(const Json& j, Rect& out, ReadContext& ctx);
};

}  // namespace engine
