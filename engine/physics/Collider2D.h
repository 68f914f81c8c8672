#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Shape2D.h"

namespace engine {

template <class T>
class TypeBuilder;

// Base of the 2D colliders. The shape sits at the object's world position plus the offset, which
// turns and scales with the transform; the shape itself is scaled by the lossy scale but stays
// axis-aligned (stage objects are flipped and scaled, not rotated).
// Only trigger contacts exist: a pair of overlapping colliders of which at least one is a trigger
// calls OnTriggerEnter2D/OnTriggerExit2D on the behaviours of both objects.
class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }

    // The shape in world space, from the transform as it is now.
    Shape2D worldShape() const;
    Rect bounds() const { return worldShape().bounds(); }
    bool OverlapPoint(Vector2 point) const { return worldShape().Contains(point); }

    static void Describe(TypeBuilder<Collider2D>& t);

protected:
    Collider2D();

    // The shape for a world centre and the transform's absolute lossy scale.
    virtual Shape2D MakeShape(Vector2 center, Vector2 scale) const = 0;
    // An unattached copy with the same fields, the stand-in for this collider once it is freed.
    virtual std::unique_ptr<Collider2D> Clone() const = 0;
    void CopyFieldsTo(Collider2D& to) const;

private:
    friend class Physics2D;
    // Runs before the memory goes away, with the object tree still whole.
    void OnDestroy() final;

    Vector2 offset_{};
    bool isTrigger_ = false;
    uint32_t registryIndex_ = UINT32_MAX;
};

}  // namespace engine
