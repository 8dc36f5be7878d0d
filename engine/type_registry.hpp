#pragma once
// A registry of types in place of reflection. Each registered type has a full name
// ("Namespace.Name"), a code module with version and key token (together the assembly-qualified
// name "Full.Name, Module, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"), flags, a
// base type, the interfaces it implements, an optional factory, and a table of persisted fields
// and properties read and written as JSON. Only registered types can be created by name.
// Fill it at start-up; afterwards it is read-only and safe to read from any thread.
#include <any>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/json.hpp"

namespace engine {

enum class TypeFlags : unsigned { None = 0, Abstract = 1, Component = 2, Record = 4 };
constexpr TypeFlags operator|(TypeFlags a, TypeFlags b) {
    return static_cast<TypeFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// One persisted field or property. The accessors take the address of an object whose dynamic
// type is `owner`; Get and Set check that and find the object's address themselves.
struct FieldInfo {
    std::string name;
    std::string typeName;  // "int", "long", "float", "double", "bool", "string", or a registered full name
    std::type_index owner = typeid(void);
    std::function<Json(const void*)> read;
    std::function<bool(void*, const Json&)> write;  // false (field unchanged) when the JSON does not fit

    template <class Object>
    Json Get(const Object& object) const {
        return read(AddressOf(object));
    }
    template <class Object>
    bool Set(Object& object, const Json& value) const {
        return write(const_cast<void*>(AddressOf(object)), value);
    }

private:
    template <class Object>
    const void* AddressOf(const Object& object) const {
        if (std::type_index(typeid(object)) != owner)
            throw std::invalid_argument("field '" + name + "' read or written on an object of another type");
        if constexpr (std::is_polymorphic_v<Object>)
            return dynamic_cast<const void*>(&object);
        else
            return &object;
    }
};

struct TypeInfo {
    std::string fullName;
    std::string module;
    std::string version = "0.0.0.0";
    std::string publicKeyToken = "null";
    TypeFlags flags = TypeFlags::None;
    const TypeInfo* base = nullptr;
    std::vector<std::string> interfaces;  // own only; Implements() also asks the bases
    std::vector<FieldInfo> fields;        // the base's fields first, then the type's own, in order
    std::type_index cppType = typeid(void);
    std::any factory;  // a std::function<std::unique_ptr<Root>()> for the root given to Factory<Root>

    std::string Namespace() const;  // "" when the full name has no "."
    std::string Name() const;
    std::string ModuleIdentity() const;  // "Module, Version=..., Culture=neutral, PublicKeyToken=..."
    std::string AssemblyQualifiedName() const;
    bool Has(TypeFlags flag) const { return (static_cast<unsigned>(flags) & static_cast<unsigned>(flag)) != 0; }
    bool DerivesFrom(const TypeInfo& other) const;  // through the base chain, not itself
    bool Implements(std::string_view interfaceName) const;
    const FieldInfo* Field(std::string_view name) const;

    // A new object, or nullptr for an abstract type, a type without a factory, or another root.
    template <class Root>
    std::unique_ptr<Root> Create() const {
        if (Has(TypeFlags::Abstract)) return nullptr;
        auto* make = std::any_cast<std::function<std::unique_ptr<Root>()>>(&factory);
        return make ? (*make)() : nullptr;
    }
};

class TypeRegistry;

// Registration of one type, step by step: registry.Register<Foo>("Ns.Foo", "Module").Base<Bar>().Field(...).
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    TypeBuilder& Version(std::string version, std::string publicKeyToken = "null") {
        info_.version = std::move(version);
        info_.publicKeyToken = std::move(publicKeyToken);
        return *this;
    }
    TypeBuilder& Flags(TypeFlags flags) {
        info_.flags = flags;
        return *this;
    }
    TypeBuilder& Implements(std::string interfaceName) {
        info_.interfaces.push_back(std::move(interfaceName));
        return *this;
    }
    // The base must be registered already, with all its fields; they are inherited here.
    template <class B>
    TypeBuilder& Base();
    template <class Root>
    TypeBuilder& Factory() {
        static_assert(std::is_base_of_v<Root, T> && std::is_default_constructible_v<T>);
        info_.factory = std::function<std::unique_ptr<Root>()>([] { return std::make_unique<T>(); });
        return *this;
    }
    template <class M>
    TypeBuilder& Field(std::string name, M T::*member) {
        return Property<M>(
            std::move(name), [member](const T& o) { return o.*member; },
            [member](T& o, M value) { o.*member = std::move(value); });
    }
    template <class M>
    TypeBuilder& Property(std::string name, std::function<M(const T&)> get, std::function<void(T&, M)> set);

private:
    TypeRegistry& registry_;
    TypeInfo& info_;
};

class TypeRegistry {
public:
    // Throws std::logic_error when the name or the C++ type is registered already.
    template <class T>
    TypeBuilder<T> Register(std::string fullName, std::string module) {
        return TypeBuilder<T>(*this, Add(std::move(fullName), std::move(module), typeid(T)));
    }

    // "Full.Name, Module[, Version=..][, Culture=neutral][, PublicKeyToken=..]"; the parts given must match.
    const TypeInfo* FindByAssemblyQualifiedName(std::string_view name) const;
    const TypeInfo* FindByFullName(std::string_view module, std::string_view fullName) const;
    const TypeInfo* FindByNamespaceAndName(std::string_view module, std::string_view nameSpace,
                                           std::string_view name) const;
    const TypeInfo* Find(std::type_index cppType) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(typeid(T));
    }
    // Every registered type in registration order.
    std::vector<const TypeInfo*> Types() const;
    // Every type deriving from base, in registration order (abstract ones included, base itself not).
    std::vector<const TypeInfo*> DerivedFrom(const TypeInfo& base) const;

    template <class Root>
    std::unique_ptr<Root> Create(std::string_view assemblyQualifiedName) const {
        const TypeInfo* type = FindByAssemblyQualifiedName(assemblyQualifiedName);
        return type ? type->Create<Root>() : nullptr;
    }

private:
    TypeInfo& Add(std::string fullName, std::string module, std::type_index cppType);
    std::deque<TypeInfo> types_;  // a deque keeps addresses stable as it grows
};

namespace detail {
template <class M>
std::string BuiltInTypeName() {
    if constexpr (std::is_same_v<M, bool>) return "bool";
    else if constexpr (std::is_same_v<M, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<M, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<M, float>) return "float";
    else if constexpr (std::is_same_v<M, double>) return "double";
    else if constexpr (std::is_same_v<M, std::string>) return "string";
    else return "";
}

// Reads a JSON value into M: the checked getters for the plain kinds, nlohmann's conversion for
// anything else (structures with from_json, lists, enumerations by number).
template <class M>
std::optional<M> FromJson(const Json& value) {
    if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t> ||
                  std::is_same_v<M, float> || std::is_same_v<M, double> || std::is_same_v<M, std::string>) {
        return JsonAs<M>(value);
    } else {
        try {
            return value.get<M>();
        } catch (const Json::exception&) {
            return std::nullopt;
        }
    }
}
}  // namespace detail

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    const TypeInfo* base = registry_.template Find<B>();
    if (!base) throw std::logic_error("base type of " + info_.fullName + " is not registered");
    info_.base = base;
    for (const FieldInfo& inherited : base->fields) {
        FieldInfo field = inherited;
        field.owner = typeid(T);
        field.read = [read = inherited.read](const void* p) {
            return read(static_cast<const B*>(static_cast<const T*>(p)));
        };
        field.write = [write = inherited.write](void* p, const Json& value) {
            return write(static_cast<B*>(static_cast<T*>(p)), value);
        };
        info_.fields.push_back(std::move(field));
    }
    return *this;
}

template <class T>
template <class M>
TypeBuilder<T>& TypeBuilder<T>::Property(std::string name, std::function<M(const T&)> get,
                                         std::function<void(T&, M)> set) {
    FieldInfo field;
    field.name = std::move(name);
    field.typeName = detail::BuiltInTypeName<M>();
    if (field.typeName.empty()) {
        const TypeInfo* registered = registry_.template Find<M>();
        field.typeName = registered ? registered->fullName : typeid(M).name();
    }
    field.owner = typeid(T);
    field.read = [get](const void* p) { return Json(get(*static_cast<const T*>(p))); };
    field.write = [set](void* p, const Json& value) {
        std::optional<M> converted = detail::FromJson<M>(value);
        if (converted) set(*static_cast<T*>(p), std::move(*converted));
        return converted.has_value();
    };
    info_.fields.push_back(std::move(field));
    return *this;
}

}  // namespace engine
