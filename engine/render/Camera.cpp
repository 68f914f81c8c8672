/*
 * Converts points between screen pixels, viewport fractions and world space, and finds the live
 * cameras. Screen conversions go through viewport space, so the view's size and the camera's frame
 * are applied only in the two viewport/world functions. A shared list, joined in the constructor
 * and left in the destructor, feeds main() and allCameras(), which drop unusable cameras at query
 * time.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Platform.h"

namespace engine {

REGISTER_COMPONENT(Camera, "Camera")

namespace {

std::vector<Camera*>& Registry() {
    // Never destroyed: cameras torn down at exit still unregister.
    static auto& list = *new std::vector<Camera*>;
    return list;
}

// The camera is tested before its object, so gameObject() is not asked of a camera that is no
// longer alive.
bool Usable(const Camera* c) {
    return c->alive() && c->isActiveAndEnabled() && c->gameObject() && c->gameObject()->alive();
}

struct Frame {
    Vector3 position;
    Quaternion rotation;
};

// Position and rotation only: the transform's scale has no effect on the view. Without a transform
// the default Frame is used.
Frame FrameOf(const Camera& c) {
    const Transform* t = c.transform();
    return t ? Frame{t->position(), t->rotation()} : Frame{};
}

}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

float Camera::aspect() const {
    if (aspect_ > 0) return aspect_;
    int h = pixelHeight();
    // A screen without height gives 1 instead of a division by zero.
    return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

int Camera::pixelWidth() {
    return Platform::screenWidth();
}

int Camera::pixelHeight() {
    return Platform::screenHeight();
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Frame f = FrameOf(*this);
    // Maps 0..1 to -1..1, then to half extents. With size 5 and aspect 2, viewport (0.75, 0.5)
    // becomes local (5, 0).
    Vector3 local{(v.x * 2 - 1) * halfWidth(), (v.y * 2 - 1) * orthographicSize_, v.z};
    return f.position + f.rotation * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Frame f = FrameOf(*this);
    Vector3 local = f.rotation.Inverse() * (world - f.position);
    float hw = halfWidth(), hh = orthographicSize_;
    // A view with no extent on an axis maps every point to that axis's centre, 0.5.
    return {hw != 0 ? local.x / (2 * hw) + 0.5f : 0.5f, hh != 0 ? local.y / (2 * hh) + 0.5f : 0.5f, local.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) {
    float w = static_cast<float>(std::max(pixelWidth(), 1)),
          h = static_cast<float>(std::max(pixelHeight(), 1));
    return {s.x / w, s.y / h, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The caller's z is overwritten, so the ray's origin lies on the near plane whatever depth was
    // passed.
    screen.z = nearClipPlane_;
    return {ScreenToWorldPoint(screen), FrameOf(*this).rotation * Vector3{0, 0, 1}};
}

Rect Camera::worldViewRect() const {
    // All four corners are needed: rolled by 90 degrees, a 20 x 10 view covers 10 x 20.
    const Vector3 c[4] = {ViewportToWorldPoint({0, 0, 0}), ViewportToWorldPoint({1, 0, 0}),
                          ViewportToWorldPoint({0, 1, 0}), ViewportToWorldPoint({1, 1, 0})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector3& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Registry())
        if (c->isMain_ && Usable(c) && (!best || c->instanceId() < best->instanceId())) best = c;
    return best;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (Usable(c)) out.push_back(c);
    // The id breaks depth ties, since std::sort does not keep the order of equal elements.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->instanceId() < b->instanceId();
    });
    return out;
}

void Camera::Describe(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize_);
    t.Field("aspect", &Camera::aspect_);
    t.Field("backgroundColor", &Camera::backgroundColor_);
    t.Field("depth", &Camera::depth_);
    t.Field("isMain", &Camera::isMain_);
    t.Field("nearClipPlane", &Camera::nearClipPlane_);
    t.Field("farClipPlane", &Camera::farClipPlane_);
}

}  // namespace engine
