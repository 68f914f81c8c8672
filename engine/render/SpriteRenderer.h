#pragma once
#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Simple draws the sprite at its own size; Sliced stretches it to `size`, keeping the sprite's
// border unstretched (a sprite without a border simply stretches).
enum class SpriteDrawMode { Simple = 0, Sliced = 1 };

// Draws one sprite at its object's transform, tinted by colour, mirrored about the pivot by the
// flips.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;

    Sprite* sprite() const { return sprite_; }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }
    SpriteDrawMode drawMode() const { return drawMode_; }
    // Switching to Sliced with no size yet takes the sprite's size.
    void SetDrawMode(SpriteDrawMode mode);
    // Drawn size in local units when sliced.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    // The drawn area in the object's local space (pivot at the origin), flips applied.
    Rect localBounds() const;

    bool hasContent() const override { return sprite_ != nullptr; }
    Rect worldBounds() const override;

    static void Describe(TypeBuilder<SpriteRenderer>& t);

private:
    Sprite* sprite_ = nullptr;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{};
};

}  // namespace engine
