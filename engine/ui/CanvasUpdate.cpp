/*
 * Lays out the canvases by walking each active root depth first, fixing an element's rectangle and
 * matrix before its children need them. Clipping and group state travel down by value, so one
 * branch cannot affect its siblings. Graphics join the root canvas's draw list on the way,
 * including those under nested canvases. A generation number shared by all elements tells whether
 * a cached result is current, while a separate dirty flag tells whether a new pass is due.
 */
#include "engine/ui/CanvasUpdate.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

struct CanvasUpdate::Inherited {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip{};
};

namespace {

struct State {
    uint64_t generation = 1;
    bool dirty = true;
    uint64_t passes = 0;
    // No real screen measures -1, so the first query sees a change and records the size.
    int screenWidth = -1, screenHeight = -1;
    std::vector<RectTransform*> children;  // a layout group's children, reused
};

State& S() {
    // Never destroyed: elements torn down at exit still mark it.
    static State& s = *new State;
    return s;
}

[[maybe_unused]] const int kHook = [] {
    World::AddResetHook([] { CanvasUpdate::MarkDirty(); });
    return FrameLoop::AddHook(FramePhase::AfterLateUpdate, [] { CanvasUpdate::Run(); });
}();

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Affine2 LocalMatrix(Vector2 pos, const Transform& t) {
    Quaternion q = t.localRotation();
    Vector3 s = t.localScale();
    if (q == Quaternion::Identity()) return {s.x, 0, 0, s.y, pos.x, pos.y};
    return Affine2::FromTRS(pos, q, s);
}

}  // namespace

void CanvasUpdate::MarkDirty() {
    auto& s = S();
    ++s.generation;
    s.dirty = true;
}

// Not a plain getter: noticing a new screen size marks the layout dirty, which is why dirty() and
// Run() call it first.
uint64_t CanvasUpdate::generation() {
    auto& s = S();
    // The screen is the backend's; a new size shows here rather than through a setter of ours.
    if (Platform::screenWidth() != s.screenWidth || Platform::screenHeight() != s.screenHeight) {
        s.screenWidth = Platform::screenWidth();
        s.screenHeight = Platform::screenHeight();
        MarkDirty();
    }
    return s.generation;
}

bool CanvasUpdate::dirty() {
    generation();
    return S().dirty;
}

uint64_t CanvasUpdate::passCount() {
    return S().passes;
}

void CanvasUpdate::RunIfDirty() {
    if (dirty()) Run();
}

void CanvasUpdate::Run() {
    auto& s = S();
    generation();
    // Elements are stamped with this number, and Run puts it back at the end. If the stamp is 8
    // and setters called by layout groups push the generation to 11, restoring 8 keeps the fresh
    // rectangles current instead of stale at once.
    const uint64_t stamp = ++s.generation;
    for (Canvas* c : Canvas::RootCanvases()) {
        // Cleared before the activity check, so an inactive root keeps no graphics from an earlier
        // pass.
        c->drawList_.clear();
        RectTransform* rt = c->rectTransform();
        if (!rt || !c->gameObject()->activeInHierarchy()) continue;
        Visit(*rt, Rect{}, Affine2{}, Inherited{}, *c, stamp, true);
    }
    // Layout groups set their children while the pass runs; the pass has taken that in.
    s.generation = stamp;
    s.dirty = false;
    ++s.passes;
}

void CanvasUpdate::Visit(RectTransform& rt, const Rect& parentRect, const Affine2& parentMatrix,
                         const Inherited& in, Canvas& canvas, uint64_t stamp, bool root) {
    Rect r;
    Vector2 pos, ref;
    if (root) {
        // The rectangle is relative to the pivot. A 1080 x 1920 canvas with pivot (0.5, 0.5) gets
        // a minimum of (-540, -960) and a position of (540, 960), which puts its lower left corner
        // at canvas (0, 0).
        Vector2 size = canvas.size();
        r = {-rt.pivot_.x * size.x, -rt.pivot_.y * size.y, size.x, size.y};
        pos = ref = Vector2::Scale(rt.pivot_, size);
    } else {
        r = rt.LocalRect(parentRect);
        ref = rt.ReferencePoint(parentRect);
        rt.anchoredPosition_ = rt.anchoredPosition();  // takes in a move made through Transform
        pos = ref + rt.anchoredPosition_;
    }
    Vector3 lp = rt.localPosition();
    if (lp.x != pos.x || lp.y != pos.y) rt.SetLocalPosition({pos.x, pos.y, lp.z});
    rt.writtenLocal_ = pos;
    rt.writtenRef_ = ref;
    // A root's own rotation and scale are left out; its matrix only translates.
    const Affine2 m = root ? Affine2::Translation(pos) : parentMatrix * LocalMatrix(pos, rt);
    rt.rect_ = r;
    rt.matrix_ = m;
    // When the map collapses, Invert leaves inverse_ as it was, so inverse_ may be used only while
    // invertible_ is true.
    rt.invertible_ = m.Invert(rt.inverse_);
    rt.stamp_ = stamp;
    GameObject* go = rt.gameObject();
    rt.parentAtLayout_ = go->parent();

    Inherited state = in;
    // Disabled groups unhook themselves, so no enabled check is needed. Under an inherited alpha
    // of 0.5, a group alpha of 0.4 gives 0.2, or 0.4 if it ignores its parents.
    if (CanvasGroup* g = rt.group_) {
        if (g->ignoreParentGroups()) {
            state.alpha = g->alpha();
            state.interactable = g->interactable();
            state.blocksRaycasts = g->blocksRaycasts();
        } else {
            state.alpha *= g->alpha();
            state.interactable = state.interactable && g->interactable();
            state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts();
        }
    }
    if (Selectable* sel = rt.selectable_) sel->SetGroupInteractable(state.interactable);
    // Listed before the children are visited, so they draw on top. The clip stored here is the one
    // from above: an element's own clipper applies to its children, not to its own graphic.
    if (Graphic* gr = rt.graphic_) {
        gr->inheritedAlpha_ = state.alpha;
        gr->clipped_ = state.clipped;
        gr->clip_ = state.clip;
        gr->groupBlocks_ = state.blocksRaycasts;
        gr->drawn_ = !(rt.clipper_ && rt.clipper_->hidesOwnGraphic());
        canvas.drawList_.push_back(gr);
    }
    if (rt.clipper_) {
        // The clip is an axis-aligned box, so a rotated clipper clips to its bounds rather than
        // its exact outline.
        Rect bounds = m.Bounds(r);
        state.clip = state.clipped ? Intersect(state.clip, bounds) : bounds;
        state.clipped = true;
    }

    // Child rectangles, cast once per new child: ids are never reused, so a match is the same one.
    const auto& kids = go->children();
    auto& cache = rt.children_;
    if (cache.size() != kids.size()) cache.resize(kids.size(), {0, nullptr});
    for (size_t i = 0; i < kids.size(); ++i) {
        Transform* t = kids[i]->transform();
        // A child without a RectTransform is cached as null, which saves repeating the failed cast
        // on each pass.
        if (cache[i].id != t->instanceId()) cache[i] = {t->instanceId(), dynamic_cast<RectTransform*>(t)};
    }
    if (LayoutGroup* lg = rt.layout_) {
        // Nested groups can share this one vector because it is filled and used before any child
        // is visited. Arranging first also lets the visits below read the positions the group has
        // set.
        auto& list = S().children;
        list.clear();
        for (size_t i = 0; i < kids.size(); ++i)
            if (cache[i].rect && kids[i]->alive() && kids[i]->activeInHierarchy())
                list.push_back(cache[i].rect);
        lg->Arrange(r, list);
    }
    for (size_t i = 0; i < kids.size(); ++i) {
        // A plain object under an interface (a world effect) ends the interface below it.
        if (cache[i].rect && kids[i]->alive() && kids[i]->activeInHierarchy())
            Visit(*cache[i].rect, r, m, state, canvas, stamp, false);
    }
}

}  // namespace engine
