/*
 * Shares a save group among components of one type and gives each component the ids it is
 * registered under. The settings hold defaults per type under TypeKey: Reset reads the on switch
 * and group, and SetGroupID stores the group there when autoSync is set. Ids must be in place, for
 * instance from GenerateRuntimeVUIDs, before AddVUIDsToIDMap enters them in the current id table.
 */
#include "persistence/persistent_behaviour.hpp"

#include "persistence/vaultize.hpp"

namespace persistence {

namespace {

std::string TypeKey(const engine::Component& c) {
    const TypeInfo* info = TypeCatalog::Of(c);
    return info ? info->QualifiedName() : typeid(c).name();
}

// True when `type` is `base` or derives from it, by the catalog's base names.
bool IsSameOrDerived(const TypeInfo* type, const TypeInfo* base) {
    // The cap ends the walk if base names form a loop; past 32 types the answer is false.
    for (int depth = 0; type && depth < 32; ++depth) {
        if (type == base) return true;
        type = type->baseName.empty() ? nullptr : TypeCatalog::ByFullName(type->baseName, type->module);
    }
    return false;
}

}  // namespace

void PersistentBehaviour::SetGroupID(int value) {
    if (!autoSync) {
        groupID = value;
        return;
    }
    if (auto* vault = scene().TryGet<Vaultize>()) vault->Settings().componentDataDictionary[TypeKey(*this)].groupID = value;
    const TypeInfo* mine = TypeCatalog::Of(*this);
    for (auto* other : scene().Indexed<PersistentBehaviour>()) {
        if (!other->node().activeInHierarchy()) continue;
        // The typeid test also covers a type that has no catalog entry, where mine is null.
        bool sameType = typeid(*other) == typeid(*this) || (mine && IsSameOrDerived(TypeCatalog::Of(*other), mine));
        // Written directly: calling SetGroupID here would start the same spread again from each
        // component, without end.
        if (sameType && other->autoSync) other->groupID = value;
    }
}

void PersistentBehaviour::Reset() {
    auto* vault = scene().TryGet<Vaultize>();
    if (!vault) return;
    PersistentComponentTypeData& data = vault->Settings().componentDataDictionary[TypeKey(*this)];
    isOn = data.isOn;
    // Going through SetGroupID spreads the group when autoSync is set.
    SetGroupID(vault->Settings().componentDataDictionary[TypeKey(*this)].groupID);
}

void PersistentBehaviour::GenerateRuntimeVUIDs(Vaultize& vault, bool forceNewNodeVuid) {
    SetVUID(vault.GetRuntimeSafeVUID(kPersistentSceneNodeTypeName));
    std::vector<IVaultizable*> onNode;
    for (auto* c : node().GetComponents<engine::Component>())
        if (auto* v = dynamic_cast<IVaultizable*>(c)) onNode.push_back(v);
    IVaultizable* withNodeId = nullptr;
    for (auto* v : onNode)
        if (!v->GOVUID().empty()) {
            withNodeId = v;
            break;
        }
    if (forceNewNodeVuid) {
        SetGOVUID(vault.GetRuntimeSafeVUID(kSceneNodeTypeName));
        for (auto* v : onNode)
            if (v != this) v->GenerateRuntimeVUIDs(vault, false);
        return;
    }
    // Reusing the first node id found, possibly this component's own, keeps one id per node.
    SetGOVUID(withNodeId ? withNodeId->GOVUID() : vault.GetRuntimeSafeVUID(kSceneNodeTypeName));
}

void PersistentBehaviour::AddVUIDsToIDMap(Vaultize& vault) {
    IdTable& table = vault.CurrentIdTable();
    vault.TryAddToDictionary(table, VUID(), this);
    vault.TryAddToDictionary(table, GOVUID(), &node());
}

}  // namespace persistence
