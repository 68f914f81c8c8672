/*
 * Gives an element a rectangle from anchors, pivot, size delta and anchored position, and maps
 * points between it and the screen. The anchored position lives beside Transform's local position:
 * SyncLocalPosition writes local from anchored, and anchoredPosition() works back when local was
 * changed elsewhere. rect() returns the stored rectangle while its layout stamp is current and
 * otherwise computes one from the parents. Changes mark the canvas dirty.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"

namespace engine {

namespace {
// The initializer does the registration during static initialization; the constant itself is never
// read.
[[maybe_unused]] const bool kRectKey = [] {
    PrefabLoader::RegisterObjectKey("rect", &RectTransform::ReadAuthored);
    return true;
}();
}  // namespace

RectTransform::RectTransform() {
    CanvasUpdate::MarkDirty();
}

RectTransform::~RectTransform() {
    CanvasUpdate::MarkDirty();
}

RectTransform* RectTransform::parentRect() const {
    GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
    return p ? dynamic_cast<RectTransform*>(p->transform()) : nullptr;
}

bool RectTransform::IsRootCanvas() const {
    return canvas_ && !parentRect();
}

bool RectTransform::LayoutCurrent() const {
    // A stamp of 0 never counts as current. The parent check catches an element moved under
    // another parent while its stamp still matches.
    return stamp_ != 0 && stamp_ == CanvasUpdate::generation() && parentAtLayout_ == gameObject()->parent();
}

Rect RectTransform::ParentRect() const {
    RectTransform* p = parentRect();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::ReferencePoint(const Rect& pr) const {
    // The point the anchored position is measured from lies between the anchors at the pivot's
    // fraction: a parent from -200 to 200 with anchors 0.25 and 0.75 gives -100 and 100, and pivot
    // 0.25 gives -50.
    Vector2 lo = pr.min() + Vector2::Scale(anchorMin_, pr.size());
    Vector2 hi = pr.min() + Vector2::Scale(anchorMax_, pr.size());
    return lo + Vector2::Scale(hi - lo, pivot_);
}

Rect RectTransform::LocalRect(const Rect& pr) const {
    // Size is the anchor span plus the size delta: anchors 0 and 1 in a parent 400 wide with delta
    // -20 give 380. The origin is the pivot, so with pivot 0.5 x starts at -190.
    Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, pr.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    if (LayoutCurrent()) return rect_;
    if (IsRootCanvas()) {
        Vector2 s = canvas_->size();
        return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    }
    return LocalRect(ParentRect());
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = localPosition();
    // A local position that differs from the last one written was set through Transform, so the
    // offset is recovered from it: local 80 with reference 50 gives 30.
    if (lp.x != writtenLocal_.x || lp.y != writtenLocal_.y)
        return {lp.x - writtenRef_.x, lp.y - writtenRef_.y};
    return anchoredPosition_;
}

void RectTransform::SyncLocalPosition() {
    Vector3 lp = localPosition();
    if (IsRootCanvas()) {
        // A root canvas ignores its anchored position; its pivot is placed so that its lower left
        // corner is the canvas origin.
        Vector2 p = Vector2::Scale(pivot_, canvas_->size());
        writtenRef_ = p;
        lp.x = p.x, lp.y = p.y;
    } else {
        writtenRef_ = ReferencePoint(ParentRect());
        lp.x = writtenRef_.x + anchoredPosition_.x;
        lp.y = writtenRef_.y + anchoredPosition_.y;
    }
    SetLocalPosition(lp);
    // Remembering what was written is what lets anchoredPosition() tell an outside move from its
    // own.
    writtenLocal_ = {lp.x, lp.y};
}

void RectTransform::SetDriven(Vector2 anchor, Vector2 sizeDelta, Vector2 anchoredPosition) {
    anchorMin_ = anchorMax_ = anchor;
    sizeDelta_ = sizeDelta;
    anchoredPosition_ = anchoredPosition;
    Vector3 lp = localPosition();
    // Unlike the setters, this neither moves the transform nor marks the canvas dirty. Recording
    // the present local position as written makes anchoredPosition() return the new value.
    writtenLocal_ = {lp.x, lp.y};
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    // Takes in any outside move first; SyncLocalPosition would otherwise overwrite it from the old
    // stored value.
    anchoredPosition_ = anchoredPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    SyncLocalPosition();
    CanvasUpdate::MarkDirty();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) return;
    anchoredPosition_ = anchoredPosition();
    pivot_ = v;
    SyncLocalPosition();
    CanvasUpdate::MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    SyncLocalPosition();
    CanvasUpdate::MarkDirty();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) return;
    // No position sync is needed, since ReferencePoint does not depend on the element's own size
    // delta.
    sizeDelta_ = v;
    CanvasUpdate::MarkDirty();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    // Read before the size changes. Moving the lower left by 10 with delta 100 and pivot 0.5 gives
    // delta 90 and position +5, so offsetMax stays at 5 + 45 = 50.
    Vector2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(ap + Vector2::Scale(change, Vector2::one() - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    Vector2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ + change);
    // Only the pivot's share of the growth moves the position, which keeps offsetMin where it was.
    SetAnchoredPosition(ap + Vector2::Scale(change, pivot_));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    // The anchor span already supplies part of the size: 300 wanted in a parent 400 wide with
    // anchors 0 and 0.5 needs a delta of 300 - 200 = 100.
    Rect pr = ParentRect();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal)
        sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
    else
        sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

Affine2 RectTransform::canvasMatrix() const {
    if (IsRootCanvas()) return Affine2::Translation(Vector2::Scale(pivot_, canvas_->size()));
    RectTransform* p = parentRect();
    if (!p) {
        Vector3 lp = localPosition();
        return Affine2::FromTRS({lp.x, lp.y}, localRotation(), localScale());
    }
    // Computed from the anchors because the local position can lag behind, as after SetDriven.
    Vector2 pos = ReferencePoint(p->rect()) + anchoredPosition();
    return p->canvasMatrix() * Affine2::FromTRS(pos, localRotation(), localScale());
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Affine2 m = canvasMatrix();
    Rect r = rect();
    // Corners run lower left, upper left, upper right, lower right in the element's own frame.
    return {m.Apply(r.min()), m.Apply({r.xMin(), r.yMax()}), m.Apply(r.max()), m.Apply({r.xMax(), r.yMin()})};
}

Canvas* RectTransform::canvas() const {
    const RectTransform* t = this;
    while (RectTransform* p = t->parentRect()) t = p;
    // Only the topmost element's canvas counts; one on a nested element is passed over, and the
    // result may be null.
    return t->canvas_;
}

bool RectTransform::ScreenPointToLocal(Vector2 screen, Vector2& local) const {
    Canvas* c = canvas();
    Affine2 inv;
    // Without a canvas or an invertible matrix, local is left untouched.
    if (!c || !canvasMatrix().Invert(inv)) return false;
    local = inv.Apply(c->ScreenToCanvas(screen));
    return true;
}

bool RectTransform::LocalToScreenPoint(Vector2 local, Vector2& screen) const {
    Canvas* c = canvas();
    if (!c) return false;
    screen = c->CanvasToScreen(canvasMatrix().Apply(local));
    return true;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    Vector2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

void RectTransform::CopyFrom(const Transform& other) {
    Transform::CopyFrom(other);
    Vector3 lp = localPosition();
    if (auto* o = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin_ = o->anchorMin_;
        anchorMax_ = o->anchorMax_;
        pivot_ = o->pivot_;
        // Goes through the getter so that an outside move of the source is included.
        anchoredPosition_ = o->anchoredPosition();
        sizeDelta_ = o->sizeDelta_;
        writtenRef_ = o->writtenRef_;
        // These links are copied as pointers, so both transforms refer to the same components.
        canvas_ = o->canvas_;
        graphic_ = o->graphic_;
        group_ = o->group_;
        clipper_ = o->clipper_;
        layout_ = o->layout_;
        selectable_ = o->selectable_;
    } else {
        // A plain object's position becomes its anchored position from the parent's centre.
        anchoredPosition_ = {lp.x, lp.y};
        writtenRef_ = {};
    }
    writtenLocal_ = {lp.x, lp.y};
    CanvasUpdate::MarkDirty();
}

bool RectTransform::ReadAuthored(GameObject& obj, const Json& j, ReadContext& ctx) {
    if (!j.is_object())
        return ctx.Error("expected an object with anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta");
    auto* rt = dynamic_cast<RectTransform*>(obj.transform());
    if (!rt) rt = obj.SetTransformType<RectTransform>();
    // Starting from the current values lets absent keys keep them, and reading into locals means a
    // bad key applies none of the new ones.
    Vector2 amin = rt->anchorMin_, amax = rt->anchorMax_, pivot = rt->pivot_;
    Vector2 pos = rt->anchoredPosition(), size = rt->sizeDelta_;
    for (auto it = j.begin(); it != j.end(); ++it) {
        ReadContext::Scope s(ctx, it.key());
        Vector2* target = it.key() == "anchorMin"          ? &amin
                          : it.key() == "anchorMax"        ? &amax
                          : it.key() == "pivot"            ? &pivot
                          : it.key() == "anchoredPosition" ? &pos
                          : it.key() == "sizeDelta"        ? &size
                                                           : nullptr;
        if (!target) return ctx.Error("unknown key '" + it.key() + "'");
        if (!FieldCodec<Vector2>::Read(*it, *target, ctx)) return false;
    }
    rt->SetAnchors(amin, amax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    // Comes last and syncs even when the value is unchanged, so the local position reflects the
    // final anchors and pivot.
    rt->SetAnchoredPosition(pos);
    return true;
}

}  // namespace engine
