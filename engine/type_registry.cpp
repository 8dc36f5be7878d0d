/*
 * Takes type names apart, walks base chains and finds registered types by scanning the deque from
 * the front. Each lookup by name ends in FindByFullName, where module and full name must both
 * match exactly, and Add runs the same scans before it stores anything. Types are handed out as
 * pointers into the deque, and DerivesFrom compares those addresses, so a copied TypeInfo does not
 * count as the type it was copied from.
 */
#include "engine/type_registry.hpp"

#include <algorithm>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The parts are views into the caller's text, which must outlive them. Empty parts are kept:
// "A,,B" gives "A", "" and "B", and empty text gives one empty part.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    while (true) {
        std::size_t comma = text.find(',');
        // Without a comma left, the count is npos and substr takes the whole rest, so the last
        // part is stored before the return.
        parts.push_back(Trim(text.substr(0, comma)));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::string TypeInfo::Namespace() const {
    // Splits at the last dot: "A.B.Foo" has namespace "A.B" and name "Foo".
    std::size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? "" : fullName.substr(0, dot);
}

std::string TypeInfo::Name() const {
    std::size_t dot = fullName.rfind('.');
    return dot == std::string::npos ? fullName : fullName.substr(dot + 1);
}

std::string TypeInfo::ModuleIdentity() const {
    return module + ", Version=" + version + ", Culture=neutral, PublicKeyToken=" + publicKeyToken;
}

std::string TypeInfo::AssemblyQualifiedName() const { return fullName + ", " + ModuleIdentity(); }

bool TypeInfo::DerivesFrom(const TypeInfo& other) const {
    for (const TypeInfo* b = base; b; b = b->base)
        if (b == &other) return true;
    return false;
}

bool TypeInfo::Implements(std::string_view interfaceName) const {
    // Starts at the type itself, unlike DerivesFrom, which starts at its base.
    for (const TypeInfo* t = this; t; t = t->base)
        if (std::find(t->interfaces.begin(), t->interfaces.end(), interfaceName) != t->interfaces.end()) return true;
    return false;
}

const FieldInfo* TypeInfo::Field(std::string_view name) const {
    for (const FieldInfo& field : fields)
        if (field.name == name) return &field;
    return nullptr;
}

TypeInfo& TypeRegistry::Add(std::string fullName, std::string module, std::type_index cppType) {
    // Checked before the entry is added, so a throw leaves the registry unchanged.
    if (FindByFullName(module, fullName) || Find(cppType))
        throw std::logic_error("type registered twice: " + fullName + ", " + module);
    TypeInfo& info = types_.emplace_back();
    info.fullName = std::move(fullName);
    info.module = std::move(module);
    info.cppType = cppType;
    return info;
}

const TypeInfo* TypeRegistry::FindByAssemblyQualifiedName(std::string_view name) const {
    std::vector<std::string_view> parts = SplitAtCommas(name);
    // A full name without a module finds nothing.
    if (parts.size() < 2) return nullptr;
    const TypeInfo* type = FindByFullName(parts[1], parts[0]);
    if (!type) return nullptr;
    // The remaining parts may come in any order, but one mismatch, unknown key or part without "="
    // (as after a trailing comma) fails the lookup.
    for (std::size_t i = 2; i < parts.size(); ++i) {
        std::string_view part = parts[i];
        std::size_t equals = part.find('=');
        if (equals == std::string_view::npos) return nullptr;
        std::string_view key = Trim(part.substr(0, equals)), value = Trim(part.substr(equals + 1));
        bool matches = (key == "Version" && value == type->version) || (key == "Culture" && value == "neutral") ||
                       (key == "PublicKeyToken" && value == type->publicKeyToken);
        if (!matches) return nullptr;
    }
    return type;
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view module, std::string_view fullName) const {
    for (const TypeInfo& type : types_)
        if (type.module == module && type.fullName == fullName) return &type;
    return nullptr;
}

const TypeInfo* TypeRegistry::FindByNamespaceAndName(std::string_view module, std::string_view nameSpace,
                                                     std::string_view name) const {
    // No dot is added for an empty namespace, so "Foo" is sought rather than ".Foo".
    std::string fullName = nameSpace.empty() ? std::string(name) : std::string(nameSpace) + "." + std::string(name);
    return FindByFullName(module, fullName);
}

const TypeInfo* TypeRegistry::Find(std::type_index cppType) const {
    for (const TypeInfo& type : types_)
        if (type.cppType == cppType) return &type;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> all;
    for (const TypeInfo& type : types_) all.push_back(&type);
    return all;
}

std::vector<const TypeInfo*> TypeRegistry::DerivedFrom(const TypeInfo& base) const {
    std::vector<const TypeInfo*> derived;
    for (const TypeInfo& type : types_)
        if (type.DerivesFrom(base)) derived.push_back(&type);
    return derived;
}

}  // namespace engine
