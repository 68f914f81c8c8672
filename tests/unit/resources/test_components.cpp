/*
 * Defines the components that resource tests put into authored files, and makes them known to the
 * loader. The Describe methods tie JSON field names to members, Awake records what was already set
 * when an object woke, and the registrations at the end connect type names and an extra object key
 * to this code. Registration happens during static initialisation, before a test loads anything.
 */
#include "test_components.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/PrefabLoader.h"
#include "engine/resources/Resources.h"

namespace restest {

std::vector<std::string> gAwakes;

void Probe::Describe(engine::TypeBuilder<Probe>& t) {
    t.Field("target", &Probe::target);
}

void Probe::Awake() {
    awakePosition = transform()->position();
    // A target without a Fields component counts as -1, just like a missing target. Manager aiming
    // at a Button whose count is 3 gives "Manager:Button:3".
    const Fields* f = target ? target->GetComponent<Fields>() : nullptr;
    gAwakes.push_back(gameObject()->name() + ":" + (target ? target->name() : "null") + ":" +
                      std::to_string(f ? f->count : -1));
}

void Fields::Describe(engine::TypeBuilder<Fields>& t) {
    t.Field("count", &Fields::count);
    t.Field("speed", &Fields::speed);
    t.Field("flag", &Fields::flag);
    t.Field("label", &Fields::label);
    t.Field("offset", &Fields::offset);
    t.Field("target", &Fields::target);
    t.Field("mood", &Fields::mood);
    t.Field("namedMood", &Fields::namedMood, {{"Calm", 0}, {"Happy", 1}, {"Sleepy", 2}});
    t.Field("list", &Fields::list);
    t.Field("points", &Fields::points);
    t.Field("other", &Fields::other);
    t.Field("probe", &Fields::probe);
    t.Custom("spawn", [](Fields& f, const engine::Json& j, engine::ReadContext& ctx) {
        if (!j.is_string()) return ctx.Error("expected a prefab path");
        f.spawn = engine::Resources::Load<engine::Prefab>(j.get<std::string>());
        // The error is raised only when Load gave null, since the right side of the || runs only
        // then.
        return f.spawn || ctx.Error("no prefab");
    });
}

void TestRect::CopyFrom(const engine::Transform& other) {
    engine::Transform::CopyFrom(other);
    // A plain Transform as the source has no size, so the current one is kept.
    if (auto* r = dynamic_cast<const TestRect*>(&other)) size = r->size;
}

REGISTER_COMPONENT(Probe, "Test.Probe")
REGISTER_COMPONENT(Fields, "Test.Fields")

namespace {
// The lambda runs once as this constant is initialised; the value itself is never read.
[[maybe_unused]] const bool kRectKey = [] {
    engine::PrefabLoader::RegisterObjectKey(
        "testRect", [](engine::GameObject& obj, const engine::Json& j, engine::ReadContext& ctx) {
            if (!j.is_object()) return ctx.Error("expected an object");
            // The transform is swapped for a TestRect first, as size exists only there. Without a
            // "size" entry the rectangle keeps its default.
            auto* rect = obj.SetTransformType<TestRect>();
            if (auto it = j.find("size"); it != j.end()) {
                engine::ReadContext::Scope s(ctx, "size");
                return engine::FieldCodec<engine::Vector2>::Read(*it, rect->size, ctx);
            }
            return true;
        });
    return true;
}();
}  // namespace

}  // namespace restest
