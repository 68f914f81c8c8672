#pragma once
#include "engine/core/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles are degrees applied in the order z, x, y (roll first),
// so that a 2D rotation is simply an angle about z.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static Quaternion Identity() { return {}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    Vector3 EulerAngles() const;  // each angle in [0, 360)

    Quaternion operator*(const Quaternion& o) const;
    Vector3 operator*(Vector3 v) const;  // rotate a vector
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quaternion&) const = default;
};

}  // namespace engine
