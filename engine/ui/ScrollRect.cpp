/*
 * Moves the content by writing its anchored position, from two sources: drag events while a finger
 * holds it, and LateUpdate for the spring and the glide after release. Both ask CalculateOffset
 * how far the content lies beyond its limits, which compares ViewBounds and ContentBounds in the
 * viewport's frame. LateUpdate also samples the drag's speed into velocity_, which the glide then
 * uses up, and finally reports changes to listeners.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(engine::ScrollRect, "ScrollRect")

namespace engine {

namespace {

float& At(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Resistance when pulled past an end: the content moves less the further it is pulled, never
// more than a view's length.
float RubberDelta(float overStretch, float viewSize) {
    // A view without length would divide by zero below. The result keeps the sign of the stretch:
    // in a view of 100, a stretch of 100 gives (1 - 1 / 1.55) * 100, about 35.5, and a stretch of
    // -100 gives -35.5.
    if (viewSize <= 0) return 0;
    float d = (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -d : d;
}

// A critically damped spring towards target, reaching it in about smoothTime; never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A rational approximation of exp(-x), which stays between 0 and 1 for positive x, so a long
    // frame cannot make the spring blow up.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The two tests agree when the step has gone past the target, whether it came from below or
    // from above. It then lands on the target with no speed left.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& t) {
    t.Field("content", &ScrollRect::content_);
    t.Field("viewport", &ScrollRect::viewport_);
    t.Field("horizontal", &ScrollRect::horizontal_);
    t.Field("vertical", &ScrollRect::vertical_);
    t.Field("movementType", &ScrollRect::movementType_,
            {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    t.Field("elasticity", &ScrollRect::elasticity_);
    t.Field("inertia", &ScrollRect::inertia_);
    t.Field("decelerationRate", &ScrollRect::decelerationRate_);
}

RectTransform* ScrollRect::viewport() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

Rect ScrollRect::ViewBounds() const {
    RectTransform* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return {};
    Affine2 toView;
    // Without an inverse there is no viewport frame to measure in, so the bounds come back empty.
    if (!v->canvasMatrix().Invert(toView)) return {};
    // Going through canvas space takes in the content's own scale and rotation. The matrices come
    // from the current anchors, so a move made earlier in the frame already counts here.
    Rect b = (toView * c->canvasMatrix()).Bounds(c->rect());
    Rect view = v->rect();
    Vector2 pivot = c->pivot();
    // With a view 100 wide, content 60 wide and pivot.x 0.5, the excess is 40: the box starts 20
    // further left and becomes 100 wide. With pivot.x 0 all the excess goes to the right.
    if (float excess = view.width - b.width; excess > 0) {
        b.x -= excess * pivot.x;
        b.width = view.width;
    }
    if (float excess = view.height - b.height; excess > 0) {
        b.y -= excess * pivot.y;
        b.height = view.height;
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType_ == MovementType::Unrestricted) return offset;
    Rect view = ViewBounds(), content = ContentBounds();
    if (horizontal_) {
        // A negative minOffset is a gap at the left end, a positive maxOffset a gap at the right.
        // For a view from 0 to 100 and content from 0 to 300, a delta of 20 gives -20, and a delta
        // of -250 leaves the content ending at 50 and gives +50. The small tolerance keeps
        // rounding from counting as a gap.
        float minOffset = view.xMin() - (content.xMin() + delta.x);
        float maxOffset = view.xMax() - (content.xMax() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        // The top end wins when the content is too short to reach both.
        float minOffset = view.yMin() - (content.yMin() + delta.y);
        float maxOffset = view.yMax() - (content.yMax() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // An axis that does not scroll keeps its present value, whatever the caller worked out for it.
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (p != now) c->SetAnchoredPosition(p);
}

bool ScrollRect::CursorInViewport(Vector2 screen, Vector2& local) const {
    RectTransform* v = viewport();
    return v && v->ScreenPointToLocal(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};  // a finger on a moving list stops it
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    if (!c || !isActiveAndEnabled()) return;
    // From where the press began, so the threshold's travel is not lost.
    if (!CursorInViewport(e.pressPosition, pointerStart_)) return;
    // OnDrag works from this fixed pair of start points instead of adding up steps, so resistance
    // and rounding do not build up during the drag.
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content_.get();
    Vector2 local;
    if (!dragging_ || !c || !CursorInViewport(e.position, local)) return;
    Vector2 pos = contentStart_ + (local - pointerStart_);
    // CalculateOffset measures the content where it stands now, so it is given the way from there
    // to the wanted position, not the whole drag.
    Vector2 offset = CalculateOffset(pos - c->anchoredPosition());
    // This puts the content exactly on its limit, which is the final answer for Clamped. Elastic
    // then lets part of the pull back in: 40 past the left end of a view of 100 gives an offset of
    // -40, and the content ends about 18 past the limit.
    pos += offset;
    if (movementType_ == MovementType::Elastic) {
        Rect view = ViewBounds();
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect view = ViewBounds(), content = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        float viewMin = axis == 0 ? view.xMin() : view.yMin();
        float contentMin = axis == 0 ? content.xMin() : content.yMin();
        float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
        // With a view from 0 to 100 and content from -50 to 250, 200 units are hidden and 50 of
        // them lie to the left, giving 0.25. Content pulled past an end gives a value outside
        // 0..1. With nothing hidden there is no length to divide by, so the answer is one of the
        // two ends.
        At(out, axis) = hidden <= 0.001f ? (viewMin > contentMin + 0.001f ? 1.0f : 0.0f)
                                         : (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
    RectTransform* c = content_.get();
    if (!c) return;
    Rect view = ViewBounds(), content = ContentBounds();
    float viewMin = axis == 0 ? view.xMin() : view.yMin();
    float contentMin = axis == 0 ? content.xMin() : content.yMin();
    float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
    // The inverse of normalizedPosition: for 0.5 with 200 units hidden the content should start
    // 100 before the view, so from -50 it moves by -50.
    float move = (viewMin - value * hidden) - contentMin;
    if (std::fabs(move) <= 0.01f) return;
    Vector2 pos = c->anchoredPosition();
    At(pos, axis) += move;
    c->SetAnchoredPosition(pos);
    At(velocity_, axis) = 0;  // an explicit position is not to be carried off by a flick
}

void ScrollRect::OnEnable() {
    UIBehaviour::OnEnable();
    // The first LateUpdate after enabling only records the position and size, without calling the
    // listeners.
    havePrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
    UIBehaviour::OnDisable();
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    // Speed is a distance divided by dt, so a frame that took no time skips all motion.
    if (dt > 0) {
        Vector2 offset = CalculateOffset({});
        if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
            Vector2 pos = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                float& v = At(velocity_, axis);
                // The spring comes before inertia and works without it. It starts from the speed
                // the content already has, so a flick into the end runs on into the spring.
                if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                    At(pos, axis) =
                        SmoothDamp(At(pos, axis), At(pos, axis) + At(offset, axis), v, elasticity_, dt);
                    if (std::fabs(v) < 1) v = 0;
                } else if (inertia_) {
                    // Raising the rate to dt makes the slowing independent of frame rate: at
                    // 0.135, half a second leaves about 0.37 of the speed, and two such steps
                    // leave 0.135.
                    v *= std::pow(decelerationRate_, dt);
                    if (std::fabs(v) < 1) v = 0;
                    At(pos, axis) += v * dt;
                } else {
                    v = 0;
                }
            }
            if (movementType_ == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
            SetContentAnchoredPosition(pos);
        }
        if (dragging_ && inertia_) {
            Vector2 moved = (c->anchoredPosition() - prevPosition_) / dt;
            // Blends in the newest speed by ten times dt, 0.2 for a frame of 0.02 seconds, which
            // evens out jitter. A finger held still drains the speed before release, and the cap
            // at 1 stops a long frame from overshooting.
            velocity_ = Vector2::LerpUnclamped(velocity_, moved, std::min(1.0f, dt * 10));
        }
    }
    Vector2 now = c->anchoredPosition();
    Rect bounds = ContentBounds();
    // A change of content size counts too, since it can alter the normalized position while the
    // content stays put.
    if (havePrev_ && (now != prevPosition_ || bounds.size() != prevContentBounds_.size()))
        onValueChanged_.Invoke(normalizedPosition());
    prevPosition_ = now;
    prevContentBounds_ = bounds;
    havePrev_ = true;
}

}  // namespace engine
