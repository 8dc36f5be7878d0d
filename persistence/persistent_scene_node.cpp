/*
 * Keeps the identity and entry list of a persistent node, and copies a node's own state out and
 * back. GenerateRuntimeVUIDs picks the ids and rebuilds the entries from the node's live
 * components; AddVUIDsToIDMap then registers the component, its node and each entry in the current
 * id table, so it has to run after the ids exist. Snapshot and ApplyValues are a pair working on
 * SceneNodeData, and a change to how one encodes a value needs the matching change in the other.
 */
#include "persistence/persistent_scene_node.hpp"

#include <fmt/format.h>

#include <cmath>

#include "persistence/record_json.hpp"
#include "persistence/type_catalog.hpp"
#include "persistence/vaultize.hpp"
#include "persistence/vaultizer.hpp"

namespace persistence {

namespace {
constexpr float kDegrees = 57.29577951308232f;

std::string QualifiedTypeName(const engine::Component& c) {
    const TypeInfo* info = TypeCatalog::Of(c);
    return info ? info->QualifiedName() : std::string(typeid(c).name());
}
}  // namespace

// A null component gives an empty type name. The entry only points at the component and does not
// own it.
SerializedComponent::SerializedComponent(engine::Component* c, std::string v, PersistentType type)
    : typeFullName(c ? QualifiedTypeName(*c) : std::string()), persistenceType(type), component(c), vuid(std::move(v)) {}

// Wider than IsEngineSerializable below, which accepts engine components only: this list also
// includes the persistent node type itself.
std::vector<const TypeInfo*> EngineSerializableTypes() {
    std::vector<const TypeInfo*> out;
    for (const TypeInfo* t : TypeCatalog::All())
        if (t->kind == TypeKind::EngineComponent || t->kind == TypeKind::PersistentSceneNode) out.push_back(t);
    return out;
}

static bool IsEngineSerializable(const engine::Component& c) {
    const TypeInfo* info = TypeCatalog::Of(c);
    return info && info->kind == TypeKind::EngineComponent;
}

void PersistentSceneNode::SetIsOn(bool) {
    throw SerializationError("You can't change a PersistentSceneNode's On/Off state");
}

std::vector<std::string> PersistentSceneNode::GetVUIDList() const {
    std::vector<std::string> ids{vuid_, govuid_};
    for (const auto& e : serializedComponents) ids.push_back(e.vuid);
    return ids;
}

// Throws rather than returning a partial map: each entry must hold a component, and no component
// may appear twice.
std::map<const engine::Component*, std::string> PersistentSceneNode::ComponentVuidMap() const {
    std::map<const engine::Component*, std::string> map;
    for (const auto& e : serializedComponents) {
        if (!e.component) throw SerializationError("a PersistentSceneNode entry holds no component");
        if (!map.emplace(e.component, e.vuid).second)
            throw SerializationError("two PersistentSceneNode entries hold the same component");
    }
    return map;
}

// Entries come out in the node's component order. One that already has a VUID keeps it along with
// its persistence type, so existing references to that id stay valid; entries whose component is
// no longer on the node drop out.
void PersistentSceneNode::GenerateComponentVUIDs(Vaultize& vault) {
    std::vector<SerializedComponent> fresh;
    for (const auto& owned : node().components()) {
        engine::Component* c = owned.get();
        // Vaultizable components carry their own VUIDs, so they get no entry here.
        if (dynamic_cast<IVaultizable*>(c) || !IsEngineSerializable(*c) || !scene().IsAlive(c)) continue;
        const SerializedComponent* old = nullptr;
        for (const auto& e : serializedComponents)
            if (e.component == c) {
                old = &e;
                break;
            }
        if (old && !old->vuid.empty())
            fresh.emplace_back(c, old->vuid, old->persistenceType);
        else
            fresh.emplace_back(c, vault.GetRuntimeSafeVUID(TypeCatalog::Of(*c)->name), PersistentType::Everything);
    }
    // Replaced only at the end, because the loop searches the old list for ids to keep.
    serializedComponents = std::move(fresh);
}

void PersistentSceneNode::GenerateRuntimeVUIDs(Vaultize& vault, bool force) {
    vuid_ = vault.GetRuntimeSafeVUID(kPersistentSceneNodeTypeName);
    // The search includes this component, whose old node id is still in place at this point.
    std::string found;
    for (auto* c : node().GetComponents<engine::Component>())
        if (auto* v = dynamic_cast<IVaultizable*>(c); v && !v->GOVUID().empty()) {
            found = v->GOVUID();
            break;
        }
    // The condition groups as (force or nothing found), so force makes a new node id even when one
    // exists.
    govuid_ = force || found.empty() ? vault.GetRuntimeSafeVUID(kSceneNodeTypeName) : found;
    GenerateComponentVUIDs(vault);
    if (!force) return;
    // Passing false stops the others from calling back into this component and recursing without
    // end.
    for (auto* c : node().GetComponents<engine::Component>())
        if (auto* v = dynamic_cast<IVaultizable*>(c); v && v != this) v->GenerateRuntimeVUIDs(vault, false);
}

void PersistentSceneNode::AddVUIDsToIDMap(Vaultize& vault) {
    IdTable& table = vault.CurrentIdTable();
    vault.TryAddToDictionary(table, vuid_, this);
    vault.TryAddToDictionary(table, govuid_, &node());
    for (const auto& e : serializedComponents) {
        // An entry whose component is gone is logged, and its VUID is still offered to the table
        // with a null object.
        if (!scene().IsAlive(e.component)) vault.EngineLog(LogKind::Error, "Component is null");
        vault.TryAddToDictionary(table, e.vuid, scene().IsAlive(e.component) ? e.component : nullptr);
    }
}

// An unknown type, or one without an addTo function, throws before the node is touched. The new
// entry starts with an empty VUID, which GenerateComponentVUIDs fills in.
engine::Component& PersistentSceneNode::AddComponent(const std::string& qualifiedTypeName, PersistentType type) {
    const TypeInfo* info = TypeCatalog::ByQualifiedName(qualifiedTypeName);
    if (!info || !info->addTo) throw SerializationError("cannot add a component of unknown type " + qualifiedTypeName);
    engine::Component& c = info->addTo(node());
    if (info->kind == TypeKind::EngineComponent) serializedComponents.emplace_back(&c, std::string(), type);
    return c;
}

void PersistentSceneNode::RemoveComponent(engine::Component& component) {
    for (auto it = serializedComponents.begin(); it != serializedComponents.end(); ++it)
        if (it->component == &component) {
            // Erased before the destroy so the list does not keep a pointer to a destroyed
            // component.
            serializedComponents.erase(it);
            scene().Destroy(component);
            return;
        }
    throw SerializationError(TextForm(&component) + " has no entry in its PersistentSceneNode");
}

// Counts the node itself: a root gives 1, a child of a root 2, a grandchild 3.
int PersistentSceneNode::CountParents(const engine::Node& node) {
    int n = 1;
    for (const engine::Node* p = node.parent(); p; p = p->parent()) ++n;
    return n;
}

namespace PGExtensions {

SceneNodeData Snapshot(const engine::Node& node) {
    SceneNodeData d;
    d.loadingOrderX = PersistentSceneNode::CountParents(node);
    d.loadingOrderY = node.GetSiblingIndex();
    // Hide flags live on the persistent component, so a node without one keeps the default 0.
    if (auto* psn = node.GetComponent<PersistentSceneNode>()) d.hideFlags = psn->hideFlags;
    d.name = node.name;
    d.active = node.activeSelf();
    d.layer = node.layer;
    d.tag = node.tag();
    d.localPosition = node.localPosition;
    // A quaternion stores half the angle, in radians: 90 degrees gives a half of 45, so z and w
    // are both about 0.707. ApplyValues doubles the atan2 of the two to get 90 back.
    float half = node.localRotationZ / kDegrees / 2;
    d.localRotation[2] = std::sin(half);
    d.localRotation[3] = std::cos(half);
    d.size = node.localScale;
    d.parent = node.parent();
    return d;
}

engine::Node& ApplyValues(engine::Node& node, const SceneNodeData& d) {
    node.name = d.name;
    node.SetActive(d.active);
    node.layer = d.layer;
    node.SetTag(d.tag);
    // Starts at the new parent itself, so a node named as its own parent is caught as well as a
    // longer loop. A null parent skips the check.
    for (const engine::Node* p = d.parent; p; p = p->parent())
        if (p == &node) throw SerializationError("a saved node cannot be its own ancestor");
    // The parent goes first, since the sibling index counts among that parent's children and the
    // local placement is relative to it.
    node.SetParent(d.parent, true);
    node.SetSiblingIndex(d.loadingOrderY);
    node.localPosition = d.localPosition;
    node.localRotationZ = 2 * std::atan2(d.localRotation[2], d.localRotation[3]) * kDegrees;
    node.localScale = d.size;
    return node;
}

// Order matters: the same entries in another sequence compare as different. The type name is not
// compared.
bool SerializedComponentListEquals(const std::vector<SerializedComponent>& a, const std::vector<SerializedComponent>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].component != b[i].component || a[i].vuid != b[i].vuid || a[i].persistenceType != b[i].persistenceType)
            return false;
    return true;
}

}  // namespace PGExtensions
}  // namespace persistence
