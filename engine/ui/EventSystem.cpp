#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasUpdate.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIBehaviour.h"

REGISTER_COMPONENT(engine::EventSystem, "EventSystem")

namespace engine {

namespace {

constexpr float kDefaultDragThreshold = 10;

struct State {
    std::vector<EventSystem*> awake;    // every event system component that has woken
    std::vector<EventSystem*> enabled;  // the enabled ones, in enabling order
    bool overUI = false;
    bool pressed = false;  // a press is being followed
    Ref<GameObject> press;
    Ref<GameObject> drag;
    PointerEventData data;
    Vector2 last{};
    Ref<GameObject> focus;
    Ref<GameObject> defaultFocus;
    bool directionsClaimed = false;
};

State& S() {
    static State& s = *new State;
    return s;
}

[[maybe_unused]] const int kHook = [] {
    World::AddResetHook([] {
        auto& s = S();
        s.awake.clear();
        s.enabled.clear();
        s.overUI = s.pressed = false;
        s.press.Reset();
        s.drag.Reset();
        s.data = {};
        s.last = {};
        s.focus.Reset();
        s.defaultFocus.Reset();
        s.directionsClaimed = false;
    });
    // Right after Input (order -1000) has turned the raw pointer into this frame's edges.
    return FrameLoop::AddHook(
        FramePhase::Input, [] { EventSystem::Process(); }, -900);
}();

void Erase(std::vector<EventSystem*>& list, EventSystem* e) {
    list.erase(std::remove(list.begin(), list.end(), e), list.end());
}

// The enabled interface components on obj that take the event.
void Handlers(GameObject* obj, unsigned event, std::vector<Ref<UIBehaviour>>& out) {
    out.clear();
    if (!obj || !obj->alive() || !obj->activeInHierarchy()) return;
    for (auto& c : obj->components())
        if (c->alive())
            if (auto* u = dynamic_cast<UIBehaviour*>(c.get());
                u && u->isActiveAndEnabled() && (u->pointerEvents() & event))
                out.push_back(u);
}

// The nearest object at or above obj with a handler for the event.
GameObject* FindHandler(GameObject* obj, unsigned event) {
    std::vector<Ref<UIBehaviour>> found;
    for (GameObject* g = obj; g; g = g->parent()) {
        Handlers(g, event, found);
        if (!found.empty()) return g;
    }
    return nullptr;
}

void Send(GameObject* obj, unsigned event, PointerEventData& e) {
    std::vector<Ref<UIBehaviour>> handlers;
    Handlers(obj, event, handlers);
    for (auto& h : handlers) {
        UIBehaviour* u = h.get();
        if (!u || !u->isActiveAndEnabled()) continue;  // an earlier handler switched it off
        switch (event) {
            case UIBehaviour::kPointerDown:
                u->OnPointerDown(e);
                break;
            case UIBehaviour::kPointerUp:
                u->OnPointerUp(e);
                break;
            case UIBehaviour::kPointerClick:
                u->OnPointerClick(e);
                break;
            case UIBehaviour::kInitializePotentialDrag:
                u->OnInitializePotentialDrag(e);
                break;
            case UIBehaviour::kBeginDrag:
                u->OnBeginDrag(e);
                break;
            case UIBehaviour::kDrag:
                u->OnDrag(e);
                break;
            case UIBehaviour::kEndDrag:
                u->OnEndDrag(e);
                break;
            default:
                break;
        }
    }
}

// Ends the press being followed: the pointer went up, or a new press came without a release.
void Release(State& s, GameObject* hit) {
    PointerEventData& d = s.data;
    d.hit = hit;
    GameObject* press = s.press.get();
    GameObject* drag = s.drag.get();
    d.pressObject = press;
    d.dragObject = drag;
    if (press) Send(press, UIBehaviour::kPointerUp, d);
    if (press && d.eligibleForClick && FindHandler(hit, UIBehaviour::kPointerClick) == press)
        Send(press, UIBehaviour::kPointerClick, d);
    if (drag && d.dragging) Send(drag, UIBehaviour::kEndDrag, d);
    s.pressed = false;
    s.press.Reset();
    s.drag.Reset();
    d.dragging = false;
    d.eligibleForClick = false;
}

bool ScreenCentre(GameObject* obj, Vector2& out) {
    auto* rt = obj ? dynamic_cast<RectTransform*>(obj->transform()) : nullptr;
    return rt && rt->LocalToScreenPoint(rt->rect().center(), out);
}

// Reading order: top to bottom, then left to right; rows a few pixels apart still read as one row.
// Reading order of two screen points: a row (within a few pixels) left to right, rows downwards.
bool ReadsBefore(Vector2 a, Vector2 b) {
    if (std::abs(a.y - b.y) > 8) return a.y > b.y;
    return a.x < b.x;
}

void SortReading(std::vector<GameObject*>& list) {
    std::vector<std::pair<Vector2, GameObject*>> at;
    for (GameObject* g : list) {
        Vector2 c;
        ScreenCentre(g, c);
        at.push_back({c, g});
    }
    std::stable_sort(at.begin(), at.end(),
                     [](const auto& a, const auto& b) { return ReadsBefore(a.first, b.first); });
    for (size_t i = 0; i < at.size(); ++i) list[i] = at[i].second;
}

// Whether a tap at the object's middle would click it: on screen, interactable, not covered.
bool Reachable(GameObject* obj) {
    if (!obj || !obj->alive() || !obj->activeInHierarchy()) return false;
    if (auto* sel = obj->GetComponent<Selectable>();
        sel && (!sel->isActiveAndEnabled() || !sel->IsInteractable()))
        return false;
    Vector2 c;
    if (!ScreenCentre(obj, c)) return false;
    if (c.x < 0 || c.y < 0 || c.x >= static_cast<float>(Camera::pixelWidth()) ||
        c.y >= static_cast<float>(Camera::pixelHeight()))
        return false;
    return FindHandler(EventSystem::Raycast(c), UIBehaviour::kPointerClick) == obj;
}

// The scroll view whose content holds obj, or null: a view's own buttons (its close button)
// do not scroll with it.
ScrollRect* ListOf(GameObject* obj) {
    for (GameObject* g = obj->parent(); g; g = g->parent())
        if (auto* sr = g->GetComponent<ScrollRect>())
            for (GameObject* c = obj->parent(); c && c != g; c = c->parent())
                if (sr->content() && c == sr->content()->gameObject()) return sr;
    return nullptr;
}

// Whether a tap at the middle of the scroll view's viewport lands in the view, not on a window over it.
bool ViewReachable(ScrollRect* sr) {
    RectTransform* view = sr->viewport();
    Vector2 c;
    if (!view || !view->LocalToScreenPoint(view->rect().center(), c)) return false;
    for (GameObject* g = EventSystem::Raycast(c); g; g = g->parent())
        if (g == sr->gameObject()) return true;
    return false;
}

// Buttons that a reachable list has scrolled out of sight: focus may move to them, scrolling
// them into view, or a keyboard player could never reach the rest of a long list.
std::vector<GameObject*> ScrolledAway() {
    // The lists come from what is drawn; their entries from the lists themselves, since an entry
    // far out of view may not be drawn at all.
    std::vector<ScrollRect*> lists;
    for (Canvas* canvas : Canvas::RootCanvases())
        for (const auto& ref : canvas->drawList()) {
            Graphic* g = ref.get();
            if (!g || !g->IsRaycastable()) continue;
            for (GameObject* o = g->gameObject(); o; o = o->parent())
                if (auto* sr = o->GetComponent<ScrollRect>();
                    sr && sr->isActiveAndEnabled() && sr->content() &&
                    std::find(lists.begin(), lists.end(), sr) == lists.end())
                    lists.push_back(sr);
        }
    std::vector<GameObject*> out;
    for (ScrollRect* sr : lists) {
        if (!ViewReachable(sr)) continue;
        for (Selectable* sel : sr->content()->gameObject()->GetComponentsInChildren<Selectable>(false)) {
            GameObject* h = sel->gameObject();
            if (!sel->isActiveAndEnabled() || !sel->IsInteractable() || ListOf(h) != sr) continue;
            if (std::find(out.begin(), out.end(), h) != out.end() || Reachable(h)) continue;
            out.push_back(h);
        }
    }
    return out;
}

// Moves the list holding obj just far enough to show the whole of it.
void ScrollIntoView(GameObject* obj) {
    ScrollRect* sr = ListOf(obj);
    auto* rt = dynamic_cast<RectTransform*>(obj->transform());
    RectTransform* view = sr ? sr->viewport() : nullptr;
    if (!rt || !view || !sr->content()) return;
    Vector2 a, b;
    if (!rt->LocalToScreenPoint(rt->rect().min(), a) || !rt->LocalToScreenPoint(rt->rect().max(), b)) return;
    Vector2 la, lb;
    if (!view->ScreenPointToLocal(a, la) || !view->ScreenPointToLocal(b, lb)) return;
    const Vector2 lo{std::min(la.x, lb.x), std::min(la.y, lb.y)},
        hi{std::max(la.x, lb.x), std::max(la.y, lb.y)};
    const Rect v = view->rect();
    auto shift = [](float l, float h, float vmin, float vmax) {
        if (h - l > vmax - vmin) return (vmin + vmax) / 2 - (l + h) / 2;
        if (l < vmin) return vmin - l;
        if (h > vmax) return vmax - h;
        return 0.0f;
    };
    Vector2 d{sr->horizontal() ? shift(lo.x, hi.x, v.xMin(), v.xMax()) : 0,
              sr->vertical() ? shift(lo.y, hi.y, v.yMin(), v.yMax()) : 0};
    if (d == Vector2{}) return;
    sr->StopMovement();
    sr->content()->SetAnchoredPosition(sr->content()->anchoredPosition() + d);
    CanvasUpdate::RunIfDirty();
}

// Whether obj can take focus, scrolling its list to show it if need be; a list that scrolled
// in vain goes back, so that trying an entry a cover hides moves nothing.
bool TryReach(GameObject* obj) {
    if (Reachable(obj)) return true;
    ScrollRect* sr = ListOf(obj);
    if (!sr || !sr->content()) return false;
    const Vector2 before = sr->content()->anchoredPosition();
    ScrollIntoView(obj);
    if (Reachable(obj)) return true;
    sr->content()->SetAnchoredPosition(before);
    CanvasUpdate::RunIfDirty();
    return false;
}

// Reachable objects and those a list can scroll to, in reading order. A list's entries stay
// together where the list stands, in their own order, however far it has scrolled: else the
// order would change under a player who steps through it. Where a list stands is judged against
// the objects in sight only, never against another list's entries far off screen.
std::vector<GameObject*> Candidates() {
    const std::vector<GameObject*> inSight = EventSystem::Focusable();
    const std::vector<GameObject*> hidden = ScrolledAway();
    std::vector<ScrollRect*> lists;
    for (GameObject* h : hidden)
        if (ScrollRect* sr = ListOf(h); std::find(lists.begin(), lists.end(), sr) == lists.end())
            lists.push_back(sr);
    struct Block {
        size_t at;  // stands before inSight[at]
        std::vector<GameObject*> members;
    };
    std::vector<Block> blocks;
    std::vector<bool> inBlock(inSight.size(), false);
    for (ScrollRect* sr : lists) {
        Block b{inSight.size(), {}};
        for (size_t i = 0; i < inSight.size(); ++i)
            if (ListOf(inSight[i]) == sr) {
                b.at = std::min(b.at, i);
                b.members.push_back(inSight[i]);
                inBlock[i] = true;
            }
        for (GameObject* h : hidden)
            if (ListOf(h) == sr) b.members.push_back(h);
        SortReading(b.members);
        if (b.at == inSight.size()) {
            // Nothing of it in sight: it stands where its view does.
            Vector2 view;
            ScreenCentre(sr->gameObject(), view);
            b.at = 0;
            for (size_t i = 0; i < inSight.size(); ++i) {
                Vector2 c;
                ScreenCentre(inSight[i], c);
                if (ReadsBefore(c, view)) b.at = i + 1;
            }
        }
        blocks.push_back(std::move(b));
    }
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const Block& a, const Block& b) { return a.at < b.at; });
    std::vector<GameObject*> all;
    size_t next = 0;
    for (size_t i = 0; i <= inSight.size(); ++i) {
        for (; next < blocks.size() && blocks[next].at == i; ++next)
            all.insert(all.end(), blocks[next].members.begin(), blocks[next].members.end());
        if (i < inSight.size() && !inBlock[i]) all.push_back(inSight[i]);
    }
    return all;
}

// The nearest focusable object from `from` in direction d, favouring ones straight ahead.
GameObject* Neighbour(GameObject* from, Vector2 d, const std::vector<GameObject*>& skip) {
    Vector2 c;
    if (!ScreenCentre(from, c)) return nullptr;
    GameObject* best = nullptr;
    float bestScore = 0;
    for (GameObject* g : Candidates()) {
        if (g == from || std::find(skip.begin(), skip.end(), g) != skip.end()) continue;
        Vector2 p;
        if (!ScreenCentre(g, p)) continue;
        const Vector2 v = p - c;
        const float along = v.x * d.x + v.y * d.y;
        const float across = std::abs(v.x * d.y - v.y * d.x);
        if (along <= 0.5f) continue;
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = g;
            bestScore = score;
        }
    }
    return best;
}

void Click(GameObject* obj) {
    PointerEventData e;
    ScreenCentre(obj, e.position);
    e.pressPosition = e.position;
    e.hit = e.pressObject = obj;
    e.eligibleForClick = true;
    Send(obj, UIBehaviour::kPointerClick, e);
}

void Navigate(State& s) {
    using K = Input::Key;
    const bool directions = !s.directionsClaimed;
    s.directionsClaimed = false;
    Vector2 dir{};
    if (directions) {
        if (Input::keyDown(K::Up)) dir = {0, 1};
        if (Input::keyDown(K::Down)) dir = {0, -1};
        if (Input::keyDown(K::Left)) dir = {-1, 0};
        if (Input::keyDown(K::Right)) dir = {1, 0};
    }
    const bool next = Input::keyDown(K::Next), previous = Input::keyDown(K::Previous);
    const bool submit = Input::keyDown(K::Submit);
    GameObject* focus = s.focus.get();
    if (focus && !Reachable(focus)) {
        s.focus.Reset();
        focus = nullptr;
    }
    if (dir == Vector2{} && !next && !previous && !submit) return;
    if (!focus) {
        if (GameObject* main = s.defaultFocus.get(); main && Reachable(main)) {
            s.focus = main;
            if (submit) Click(main);
            return;
        }
        std::vector<GameObject*> all = EventSystem::Focusable();
        if (!all.empty()) s.focus = all.front();
        return;
    }
    if (submit) {
        Click(focus);
        return;
    }
    if (next || previous) {
        std::vector<GameObject*> all = Candidates();
        auto at = std::find(all.begin(), all.end(), focus);
        if (at == all.end() || all.empty()) return;
        const size_t i = static_cast<size_t>(at - all.begin());
        // One a list scrolls to may prove covered once in view (a locked entry): go on past it.
        for (size_t step = 1; step < all.size(); ++step) {
            GameObject* g = all[next ? (i + step) % all.size() : (i + all.size() - step) % all.size()];
            if (TryReach(g)) {
                s.focus = g;
                return;
            }
        }
        return;
    }
    std::vector<GameObject*> tried;
    while (GameObject* n = Neighbour(focus, dir, tried)) {
        if (TryReach(n)) {
            s.focus = n;
            return;
        }
        tried.push_back(n);
    }
}

}  // namespace

GameObject* EventSystem::focusedObject() {
    GameObject* f = S().focus.get();
    return f && Reachable(f) ? f : nullptr;
}

void EventSystem::SetFocus(GameObject* obj) {
    S().focus = obj;
}

void EventSystem::SetDefaultFocus(GameObject* obj) {
    S().defaultFocus = obj;
}

GameObject* EventSystem::defaultFocus() {
    return S().defaultFocus.get();
}

bool EventSystem::Press(GameObject* obj) {
    CanvasUpdate::RunIfDirty();
    if (!Reachable(obj)) return false;
    Click(obj);
    return true;
}

void EventSystem::ClaimDirectionKeys() {
    S().directionsClaimed = true;
}

std::vector<GameObject*> EventSystem::Focusable() {
    std::vector<GameObject*> out;
    for (Canvas* canvas : Canvas::RootCanvases())
        for (const auto& ref : canvas->drawList()) {
            Graphic* g = ref.get();
            if (!g || !g->IsRaycastable()) continue;
            GameObject* h = FindHandler(g->gameObject(), UIBehaviour::kPointerClick);
            if (h && std::find(out.begin(), out.end(), h) == out.end() && Reachable(h)) out.push_back(h);
        }
    SortReading(out);
    return out;
}

std::optional<Vector2> EventSystem::FocusablePoint(int index) {
    CanvasUpdate::RunIfDirty();
    const std::vector<GameObject*> all = Focusable();
    Vector2 c;
    if (all.empty() || index < 0 || !ScreenCentre(all[static_cast<size_t>(index) % all.size()], c))
        return std::nullopt;
    return c;
}

void EventSystem::Describe(TypeBuilder<EventSystem>& t) {
    t.Field("dragThreshold", &EventSystem::dragThreshold_);
}

void EventSystem::Awake() {
    S().awake.push_back(this);
}

void EventSystem::OnEnable() {
    S().enabled.push_back(this);
}

void EventSystem::OnDisable() {
    Erase(S().enabled, this);
}

void EventSystem::OnDestroy() {
    Erase(S().awake, this);
}

EventSystem* EventSystem::current() {
    auto& list = S().enabled;
    return list.empty() ? nullptr : list.front();
}

bool EventSystem::IsPointerOverUI() {
    return S().overUI;
}

GameObject* EventSystem::pressedObject() {
    return S().pressed ? S().press.get() : nullptr;
}

GameObject* EventSystem::draggedObject() {
    return S().pressed && S().data.dragging ? S().drag.get() : nullptr;
}

bool EventSystem::isDragging() {
    return S().pressed && S().data.dragging;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> out;
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const Vector2 p = (*c)->ScreenToCanvas(screen);
        const auto& list = (*c)->drawList();
        for (size_t i = list.size(); i-- > 0;) {
            Graphic* g = list[i].get();
            if (g && g->IsRaycastable() && g->Contains(p)) out.push_back(g->gameObject());
        }
    }
    return out;
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    std::vector<Canvas*> canvases = Canvas::RootCanvases();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const Vector2 p = (*c)->ScreenToCanvas(screen);
        const auto& list = (*c)->drawList();
        for (size_t i = list.size(); i-- > 0;) {
            Graphic* g = list[i].get();
            if (g && g->IsRaycastable() && g->Contains(p)) return g->gameObject();
        }
    }
    return nullptr;
}

std::optional<Vector2> EventSystem::ScreenPointOf(const std::string& path) {
    CanvasUpdate::RunIfDirty();
    for (Scene* scene : SceneManager::AllScenes()) {
        GameObject* g = scene->Find(path);
        if (!g || !g->alive() || !g->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        Vector2 screen;
        if (rt) {
            if (rt->LocalToScreenPoint(rt->rect().center(), screen)) return screen;
            continue;
        }
        const Camera* camera = Camera::main();
        if (!camera) continue;
        const Vector3 at = camera->WorldToScreenPoint(g->transform()->position());
        // In front of the camera and inside the screen, or a press there would miss it.
        if (at.z >= 0 && at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(Camera::pixelWidth()) &&
            at.y < static_cast<float>(Camera::pixelHeight()))
            return Vector2{at.x, at.y};
    }
    return std::nullopt;
}

void EventSystem::Process() {
    auto& s = S();
    PointerEventData& d = s.data;
    if (!s.awake.empty() && s.enabled.empty()) {
        // Every event system is switched off: the interface takes no input.
        if (s.pressed) Release(s, nullptr);
        s.overUI = false;
        return;
    }
    const float threshold = s.enabled.empty() ? kDefaultDragThreshold : s.enabled.front()->dragThreshold_;
    CanvasUpdate::RunIfDirty();

    const Vector2 pos = Input::pointerPosition();
    GameObject* hit = Raycast(pos);
    s.overUI = hit != nullptr;

    if (Input::pointerDown()) {
        s.focus.Reset();  // a pointer player needs no focus mark
        if (s.pressed) Release(s, hit);
        d = {};
        d.position = d.pressPosition = pos;
        d.hit = hit;
        d.eligibleForClick = true;
        GameObject* press = FindHandler(hit, UIBehaviour::kPointerDown);
        d.pressObject = press;
        if (press)
            Send(press, UIBehaviour::kPointerDown, d);
        else
            press = FindHandler(hit, UIBehaviour::kPointerClick);  // a click-only object still takes it
        GameObject* drag = FindHandler(hit, UIBehaviour::kDrag);
        s.press = press;
        s.drag = drag;
        s.pressed = true;
        d.pressObject = press;
        d.dragObject = drag;
        if (drag) Send(drag, UIBehaviour::kInitializePotentialDrag, d);
    } else if (s.pressed) {
        d.delta = pos - s.last;
        d.position = pos;
        d.hit = hit;
        GameObject* drag = s.drag.get();
        d.dragObject = drag;
        d.pressObject = s.press.get();
        if (drag && !d.dragging && Vector2::Distance(pos, d.pressPosition) >= threshold) {
            d.dragging = true;
            Send(drag, UIBehaviour::kBeginDrag, d);
            // A drag is not a tap: no click follows, and another object holding the press lets go.
            d.eligibleForClick = false;
            if (GameObject* press = s.press.get(); press != drag) {
                if (press) Send(press, UIBehaviour::kPointerUp, d);
                s.press.Reset();
                d.pressObject = nullptr;
            }
        }
        if (drag && d.dragging && d.delta != Vector2{}) Send(drag, UIBehaviour::kDrag, d);
    }
    if (Input::pointerUp() && s.pressed) {
        d.position = pos;
        Release(s, hit);
    }
    s.last = pos;
    Navigate(s);
}

}  // namespace engine
