#pragma once
#include <cmath>
#include <concepts>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/resources/ReadContext.h"

namespace engine {

using Json = nlohmann::json;

// How one authored value is read into a field of type T. Specialise for new field types next to
// the type (Color, AnimationCurve and Sprite do). Read returns false after ctx.Error(...).
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, ReadContext& ctx) {
        if (!j.is_boolean()) return ctx.Error("expected true or false");
        out = j.get<bool>();
        return true;
    }
};

namespace detail {
// A JSON number as a whole number of type T; false when it has a fraction or lies outside T, whose
// conversion would be undefined.
template <class T>
bool WholeNumber(const Json& j, T& out) {
    if (j.is_number_unsigned()) {
        const auto v = j.get<unsigned long long>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<long long>();
        if (!std::in_range<T>(v)) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (!j.is_number_float()) return false;
    const double d = j.get<double>();
    // T's limits are powers of two (less one), which a double holds exactly.
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
    if (!(d >= low && d < end) || std::trunc(d) != d) return false;
    out = static_cast<T>(d);
    return true;
}

// A JSON number as a float; false beyond float's range, where the conversion would be undefined.
inline bool FloatNumber(const Json& j, float& out) {
    if (!j.is_number()) return false;
    const double d = j.get<double>();
    if (std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_number()) return ctx.Error("expected a whole number");
        if (j.is_number_float() && std::trunc(j.get<double>()) != j.get<double>())
            return ctx.Error("expected a whole number");
        if (!detail::WholeNumber(j, out)) return ctx.Error("number out of range");
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_number()) return ctx.Error("expected a number");
        if constexpr (std::is_same_v<T, float>) {
            if (!detail::FloatNumber(j, out)) return ctx.Error("number out of range");
        } else {
            out = static_cast<T>(j.get<double>());
        }
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, ReadContext& ctx) {
        if (!j.is_string()) return ctx.Error("expected a text");
        out = j.get<std::string>();
        return true;
    }
};

// Enums are written as their integer value, or by name where the field was registered with names.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static bool Read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_number_integer()) return ctx.Error("expected a whole number");
        std::underlying_type_t<T> v{};
        if (!detail::WholeNumber(j, v)) return ctx.Error("number out of range");
        out = static_cast<T>(v);
        return true;
    }
};

namespace detail {
inline bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* keys,
                       ReadContext& ctx) {
    if (j.is_array()) {
        if (j.size() < minCount || j.size() > maxCount) return ctx.Error("wrong number of components");
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) return ctx.Error("expected numbers");
            if (!FloatNumber(j[i], out[i])) return ctx.Error("number out of range");
        }
        return true;
    }
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            size_t idx = k.size() == 1 ? std::string_view(keys).find(k[0]) : std::string_view::npos;
            if (idx == std::string_view::npos || idx >= maxCount)
                return ctx.Error("unknown component '" + k + "'");
            if (!it->is_number()) return ctx.Error("expected numbers");
            if (!FloatNumber(*it, out[idx])) return ctx.Error("number out of range");
        }
        return true;
    }
    return ctx.Error("expected an array of numbers");
}
}  // namespace detail

template <>
struct FieldCodec<Vector2> {
    static bool Read(const Json& j, Vector2& out, ReadContext& ctx) {
        float v[2] = {out.x, out.y};
        if (!detail::ReadFloats(j, v, 2, 2, "xy", ctx)) return false;
        out = {v[0], v[1]};
        return true;
    }
};

template <>
struct FieldCodec<Vector3> {
    static bool Read(const Json& j, Vector3& out, ReadContext& ctx) {
        float v[3] = {out.x, out.y, out.z};
        if (!detail::ReadFloats(j, v, 2, 3, "xyz", ctx)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) return ctx.Error("expected a list");
        // Elements are built in place so that deferred references inside them stay valid.
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            ReadContext::Scope s(ctx, i);
            if (!FieldCodec<T>::Read(j[i], out[i], ctx)) return false;
        }
        return true;
    }
};

// A reference to an object of the same file, by path ("" for the root, "Body/Face").
template <>
struct FieldCodec<Ref<GameObject>> {
    static bool Read(const Json& j, Ref<GameObject>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string()) return ctx.Error("expected an object path");
        ctx.Defer([&out, path = j.get<std::string>()](ReadContext& c) {
            GameObject* g = c.Resolve(path);
            if (!g) return c.Error("no object at path '" + path + "'");
            out = g;
            return true;
        });
        return true;
    }
};

// A reference to a component: the first component of that type on the object at the path.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool Read(const Json& j, Ref<T>& out, ReadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return true;
        }
        if (!j.is_string()) return ctx.Error("expected an object path");
        ctx.Defer([&out, path = j.get<std::string>()](ReadContext& c) {
            GameObject* g = c.Resolve(path);
            if (!g) return c.Error("no object at path '" + path + "'");
            T* t = g->GetComponent<T>();
            if (!t) return c.Error("the object at '" + path + "' has no such component");
            out = t;
            return true;
        });
        return true;
    }
};

// Names accepted for an enum field, beside its integer values.
using EnumNames = std::vector<std::pair<std::string, int>>;

template <class T>
bool ReadEnum(const Json& j, T& out, const EnumNames& names, ReadContext& ctx) {
    if (j.is_string()) {
        for (auto& [n, v] : names)
            if (n == j.get<std::string>()) {
                out = static_cast<T>(v);
                return true;
            }
        return ctx.Error("unknown value '" + j.get<std::string>() + "'");
    }
    return FieldCodec<T>::Read(j, out, ctx);
}

}  // namespace engine
