#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/resources/FieldCodec.h"

namespace engine {

struct FieldDesc {
    std::string name;
    std::function<bool(Component&, const Json&, ReadContext&)> read;
};

// A component type that authored files can name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldDesc> fields;

    const FieldDesc* FindField(std::string_view field) const;
};

// Collects the authored fields of T. T::Describe(TypeBuilder<T>&) lists them, one line per field:
//   void Mover::Describe(TypeBuilder<Mover>& t) { t.Field("speed", &Mover::speed_); }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(std::vector<FieldDesc>& fields) : fields_(fields) {}

    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        Add(std::move(name), [member](Component& c, const Json& j, ReadContext& ctx) {
            return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
        });
        return *this;
    }
    // An enum field that also accepts value names.
    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member, EnumNames names) {
        static_assert(std::is_enum_v<M> || std::is_integral_v<M>);
        Add(std::move(name),
            [member, names = std::move(names)](Component& c, const Json& j, ReadContext& ctx) {
                return ReadEnum(j, static_cast<T&>(c).*member, names, ctx);
            });
        return *this;
    }
    // A value passed to a setter: t.Property("enabled", &Behaviour::SetEnabled).
    template <class V, class C>
    TypeBuilder& Property(std::string name, void (C::*setter)(V)) {
        static_assert(std::is_base_of_v<C, T>);
        Add(std::move(name), [setter](Component& c, const Json& j, ReadContext& ctx) {
            std::decay_t<V> v{};
            if (!FieldCodec<std::decay_t<V>>::Read(j, v, ctx)) return false;
            (static_cast<T&>(c).*setter)(std::move(v));
            return true;
        });
        return *this;
    }
    // Anything else: a reader of its own.
    TypeBuilder& Custom(std::string name, std::function<bool(T&, const Json&, ReadContext&)> read) {
        Add(std::move(name), [read = std::move(read)](Component& c, const Json& j, ReadContext& ctx) {
            return read(static_cast<T&>(c), j, ctx);
        });
        return *this;
    }
    // The fields of a base class, as that class describes them.
    template <class Base>
    TypeBuilder& Inherits() {
        static_assert(std::is_base_of_v<Base, T>);
        TypeBuilder<Base> base(fields_);
        Base::Describe(base);
        return *this;
    }

private:
    void Add(std::string name, std::function<bool(Component&, const Json&, ReadContext&)> read) {
        for (auto& f : fields_)
            if (f.name == name) {
                f.read = std::move(read);  // a subclass redefines a base field
                return;
            }
        fields_.push_back({std::move(name), std::move(read)});
    }
    std::vector<FieldDesc>& fields_;
};

template <class T>
concept HasDescribe = requires(TypeBuilder<T>& t) {
    T::Describe(t);
};

// Maps type names used in authored files to factories and field tables. Component classes register
// themselves from their own file with REGISTER_COMPONENT.
class ComponentRegistry {
public:
    static ComponentRegistry& Get();

    template <class T>
    bool Add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType t;
        t.name = name;
        t.type = typeid(T);
        t.make = [] { return std::unique_ptr<Component>(new T()); };
        TypeBuilder<T> b(t.fields);
        if constexpr (std::is_base_of_v<Behaviour, T>) b.Property("enabled", &Behaviour::SetEnabled);
        if constexpr (HasDescribe<T>) T::Describe(b);
        return Insert(std::move(t));
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    bool Insert(ComponentType type);
    std::map<std::string, ComponentType, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

// The name of T as authored files and created objects know it: its registered name, else the
// demangled C++ name with "::" written as ".".
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a component type under a name, from the type's own .cpp file.
#define REGISTER_COMPONENT(Type, Name)                                  \
    namespace {                                                         \
    [[maybe_unused]] const bool ENGINE_CONCAT(kRegistered_, __LINE__) = \
        ::engine::ComponentRegistry::Get().Add<Type>(Name);             \
    }

}  // namespace engine
