#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;

// The 2D world: trigger contacts once per frame and point queries. Only colliders that are alive,
// enabled and on objects active in the hierarchy take part.
//
// Contacts: each frame's pass finds the overlapping pairs (at least one trigger, never two
// colliders of one object; shapes that only touch do not overlap), compares them with the last pass and calls
// OnTriggerExit2D for pairs that ended, then OnTriggerEnter2D for new ones, on every active and enabled
// behaviour of both objects, each side getting the other collider. Pairs go in order of the colliders'
// creation. When one side stops taking part (disabled, deactivated, destroyed) the other side gets its exit
// in the next pass and the side that left gets nothing. The exit then carries the collider that
// left; if it was destroyed and already freed, a stand-in: an unattached, dead copy of the same
// type and fields on a dead object of the same name and world position.
class Physics2D {
public:
    // The first collider under a world point (boundary included), in creation order; null if none.
    static Collider2D* OverlapPoint(Vector2 point);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
    static void OverlapPointAll(Vector2 point, std::vector<Collider2D*>& out);

    // The contact pass; the frame loop runs it in its contacts phase.
    static void RunContacts();
    // Pairs in contact after the last pass.
    static size_t contactCount();

private:
    friend class Collider2D;
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static void OnColliderDestroyed(Collider2D* collider);
    static void ResetContacts();
    static bool Install();
    static const bool installed_;
};

}  // namespace engine
