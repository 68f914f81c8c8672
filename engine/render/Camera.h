#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Ray.h"  // a plain value type; render does not link physics
#include "engine/render/Color.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// An orthographic view centred on its object. The camera looks along its transform's +z, so an
// unrotated camera at z = -10 sees objects at z = 0; its up is the transform's +y.
//
// Coordinates: screen points are pixels with the origin at the bottom left and y up, over the whole
// screen (engine::Platform's screen size); viewport points run 0..1 over the same area. The z of a
// screen or viewport point is a distance in front of the camera, so ScreenToWorldPoint({x, y, 0})
// lies in the camera's own plane and WorldToScreenPoint returns the point's depth as z.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    // Half the view's height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height: the set value, else the screen's.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0; }
    // Half the view's width in world units.
    float halfWidth() const { return orthographicSize_ * aspect(); }

    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    // Cameras draw in rising depth order.
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Whether Camera::main() may pick this camera; true unless authored otherwise.
    bool isMain() const { return isMain_; }
    void SetIsMain(bool isMain) { isMain_ = isMain; }
    // Rays start this far in front of the camera.
    float nearClipPlane() const { return nearClipPlane_; }
    void SetNearClipPlane(float d) { nearClipPlane_ = d; }
    float farClipPlane() const { return farClipPlane_; }
    void SetFarClipPlane(float d) { farClipPlane_ = d; }

    static int pixelWidth();
    static int pixelHeight();

    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    static Vector3 ScreenToViewportPoint(Vector3 screen);
    static Vector3 ViewportToScreenPoint(Vector3 viewport);
    // From the near plane at the screen point, along the camera's view direction (+z unrotated).
    Ray ScreenPointToRay(Vector3 screen) const;
    // The world rectangle the view covers in the plane z = const (its bounding box if rotated).
    Rect worldViewRect() const;

    // The first created enabled camera with isMain on an active object, or null.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    static void Describe(TypeBuilder<Camera>& t);

private:
    float orthographicSize_ = 5;
    float aspect_ = 0;  // 0 or less: from the screen
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1};
    float depth_ = 0;
    bool isMain_ = true;
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
};

}  // namespace engine
