/*
 * Holds the process-wide list of registered types and answers lookups by name or C++ type.
 * Registering appends, and lookups scan from the newest entry back, so a later registration hides
 * an earlier one without removing it. Returned pointers stay valid because entries are never
 * erased.
 */
#include "persistence/type_catalog.hpp"

#include <deque>
#include <mutex>

#include "engine/scene.hpp"

namespace persistence {
namespace {

// Registration happens at start-up and from static initialisers; lookups may come from the
// worker thread, so the table is guarded. A deque keeps returned references stable.
struct Table {
    std::mutex mutex;
    std::deque<TypeInfo> types;
};

// Built on first use, so static initialisers in other source files can register in whatever order
// they run.
Table& table() {
    static Table t;
    return t;
}

// The predicate runs with the mutex held, so it must not call the catalog itself.
const TypeInfo* FindIf(const std::function<bool(const TypeInfo&)>& pred) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    for (auto it = t.types.rbegin(); it != t.types.rend(); ++it)
        if (pred(*it)) return &*it;
    return nullptr;
}

}  // namespace

const TypeInfo& TypeCatalog::Register(TypeInfo info) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    t.types.push_back(std::move(info));
    return t.types.back();
}

const TypeInfo* TypeCatalog::ByQualifiedName(const std::string& qualifiedName) {
    return FindIf([&](const TypeInfo& i) { return i.QualifiedName() == qualifiedName; });
}

const TypeInfo* TypeCatalog::ByFullName(const std::string& fullName, const std::string& module) {
    return FindIf([&](const TypeInfo& i) { return i.module == module && i.FullName() == fullName; });
}

const TypeInfo* TypeCatalog::ByCppType(std::type_index type) {
    return FindIf([&](const TypeInfo& i) { return i.cppType && *i.cppType == type; });
}

// typeid gives the object's exact class, so an unregistered subclass of a registered type yields
// null.
const TypeInfo* TypeCatalog::Of(const engine::Component& component) { return ByCppType(typeid(component)); }

// Registrations hidden by a later one are listed too.
std::vector<const TypeInfo*> TypeCatalog::All() {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    std::vector<const TypeInfo*> out;
    for (const auto& i : t.types) out.push_back(&i);
    return out;
}

const TypeInfo& TypeCatalog::TextType() {
    static const TypeInfo& text = [] () -> const TypeInfo& {
        TypeInfo t;
        t.name = "string";
        t.nameSpace = "std";
        t.module = "std";
        t.kind = TypeKind::Text;
        return Register(std::move(t));
    }();
    return text;
}

}  // namespace persistence
