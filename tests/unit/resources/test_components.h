#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {
class Prefab;
}

namespace restest {

// Every Awake as "object:target:count", count being the target's Fields::count or -1, so a test
// sees whether references and fields were set when the tree woke.
extern std::vector<std::string> gAwakes;

class Probe : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vector3 awakePosition;
    static void Describe(engine::TypeBuilder<Probe>& t);

protected:
    void Awake() override;
};

enum class Mood { Calm = 0, Happy = 1, Sleepy = 2 };

// A plain component with a field of each kind authored files can set.
class Fields : public engine::Component {
public:
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    engine::Vector2 offset;
    engine::Vector3 target;
    Mood mood = Mood::Calm;
    Mood namedMood = Mood::Calm;
    std::vector<int> list;
    std::vector<engine::Vector2> points;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Probe> probe;
    const engine::Prefab* spawn = nullptr;  // a prefab named by resource path
    static void Describe(engine::TypeBuilder<Fields>& t);
};

// Stands in for an interface rectangle: a transform subclass that an added object key installs.
class TestRect : public engine::Transform {
public:
    engine::Vector2 size;

protected:
    void CopyFrom(const engine::Transform& other) override;
};

}  // namespace restest
