#pragma once
// The types the persistence package can name in a save file: persistent components, the
// engine components a persistent scene node records, and the generated records. Save files
// name types by qualified name; only types registered here are ever created from a file.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace persistence {

class Vaultize;
class Vaultizer;

namespace TypeNames {
inline constexpr const char* kCoreModule = "Assembly-Core";
inline constexpr const char* kRuntimeModule = "Vaultizer.Runtime";
inline constexpr const char* kRecordSuffix = "Vaultizer";
// Engine component kinds the default black list speaks of; this engine has none of them.
inline constexpr const char* kNavigationAgent = "engine.NavigationAgent, engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kParticleSystem = "engine.ParticleSystem, engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kVideoPlayer = "engine.VideoPlayer, engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* kHingeJoint2D = "engine.HingeJoint2D, engine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
}  // namespace TypeNames

enum class TypeKind {
    PersistentBehaviour,  // a game component derived from PersistentBehaviour
    PersistentSceneNode,
    EngineComponent,  // a component supplied by the engine (e.g. the transform)
    Record,           // a generated record class
    Text,             // the text type named in assemblies-file headers
};

struct TypeInfo {
    std::string name;       // short name, without namespace
    std::string nameSpace;  // empty when the type has none
    std::string module = TypeNames::kCoreModule;
    TypeKind kind = TypeKind::PersistentBehaviour;
    std::string baseName;  // full name of the base class, for type discovery
    bool isAbstract = false;
    std::optional<std::type_index> cppType;

    // Components: add a new one of this type to a node.
    std::function<engine::Component&(engine::Node&)> addTo;
    // Records: make a snapshot of the component under vuid in the current id table.
    std::function<std::unique_ptr<Vaultizer>(Vaultize&, const std::string& vuid, const std::string& govuid)> snapshot;
    // Records: read the records of one line's JSON (references already resolved).
    std::function<std::vector<std::unique_ptr<Vaultizer>>(Vaultize&, const std::string& json)> fromJson;
    // Records: the compact JSON of one record, for a line's "Items" array.
    std::function<void(const Vaultizer&, std::string& out)> toJson;

    std::string FullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }
    std::string ModuleIdentity() const { return module + ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"; }
    std::string QualifiedName() const { return FullName() + ", " + ModuleIdentity(); }
};

class TypeCatalog {
public:
    // Registers a type; later registrations of the same qualified name replace earlier ones.
    static const TypeInfo& Register(TypeInfo info);
    static const TypeInfo* ByQualifiedName(const std::string& qualifiedName);
    static const TypeInfo* ByFullName(const std::string& fullName, const std::string& module);
    static const TypeInfo* ByCppType(std::type_index type);
    static const TypeInfo* Of(const engine::Component& component);
    static bool Resolves(const std::string& qualifiedName) { return ByQualifiedName(qualifiedName) != nullptr; }
    // Every registered type, in registration order.
    static std::vector<const TypeInfo*> All();
    static const TypeInfo& TextType();
};

}  // namespace persistence
