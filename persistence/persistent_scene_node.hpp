#pragma once
// Makes a whole scene node persistent: its own state (name, tag, layer, active switch, parent,
// place among its siblings, local placement) and a chosen set of its engine components, each
// with a VUID of its own. Four events fire around a save and a load.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/scene.hpp"
#include "persistence/vaultizable.hpp"

namespace persistence {

enum class PersistentType { Everything = 0, Component = 1, None = 2 };

// An argument-less event whose listeners are bound when the scene is built.
struct PersistentEvent {
    std::vector<std::function<void()>> listeners;
    std::vector<std::string> targetVUIDs;
    bool present() const { return !listeners.empty(); }
    void Invoke() const {
        for (const auto& l : listeners) l();
    }
};

struct SerializedComponent {
    SerializedComponent(engine::Component* component, std::string vuid, PersistentType persistenceType);
    std::string typeFullName;  // qualified name of the component's runtime type
    PersistentType persistenceType = PersistentType::Everything;
    engine::Component* component = nullptr;
    std::string vuid;
};

// Snapshot of a node's own state. Rotation is about z, kept as a quaternion (x, y, z, w).
struct SceneNodeData {
    int loadingOrderX = 0;  // 1 for a root node, plus 1 per ancestor
    int loadingOrderY = 0;  // index among its siblings
    int hideFlags = 0;
    std::string name;
    bool active = true;
    bool isStatic = false;
    int layer = 0;
    std::string tag = "Untagged";
    engine::Vec3 localPosition;
    float localRotation[4] = {0, 0, 0, 1};
    engine::Vec3 size{1, 1, 1};
    engine::Node* parent = nullptr;
};

class PersistentSceneNode : public engine::Component, public IVaultizable {
public:
    PersistentEvent onPreSave, onPreLoad, onPostSave, onPostLoad;
    int groupID = 0;
    int hideFlags = 0;
    std::vector<SerializedComponent> serializedComponents;

    int GroupID() const override { return groupID; }
    void SetGroupID(int v) override { groupID = v; }
    bool AutoSync() const override { return false; }
    // Listed by the scene, so a save finds every persistent node without a walk.
    const std::type_info* IndexedAs() const override { return &typeid(PersistentSceneNode); }
    const std::string& VUID() const override { return vuid_; }
    void SetVUID(std::string v) override { vuid_ = std::move(v); }
    const std::string& GOVUID() const override { return govuid_; }
    void SetGOVUID(std::string v) override { govuid_ = std::move(v); }
    bool IsOn() const override { return true; }
    void SetIsOn(bool) override;  // always refused
    bool IsSaving() const override { return isSaving_; }
    void SetIsSaving(bool v) override { isSaving_ = v; }
    bool IsLoading() const override { return isLoading_; }
    void SetIsLoading(bool v) override { isLoading_ = v; }
    void OnPreSave() override { onPreSave.Invoke(); }
    void OnPostSave() override { onPostSave.Invoke(); }
    void OnPreLoad() override { onPreLoad.Invoke(); }
    void OnPostLoad() override { onPostLoad.Invoke(); }
    std::vector<std::string> GetVUIDList() const override;
    void GenerateRuntimeVUIDs(Vaultize& vault, bool forceNewNodeVuid) override;
    void GenerateEditorVUIDs(bool) override {}
    void AddVUIDsToIDMap(Vaultize& vault) override;
    engine::Component& AsComponent() override { return *this; }

    std::map<const engine::Component*, std::string> ComponentVuidMap() const;
    // Rebuilds the entries from the node's engine components; new ones get runtime VUIDs.
    void GenerateComponentVUIDs(Vaultize& vault);
    // Adds a component of a registered type; engine component types also get an entry.
    engine::Component& AddComponent(const std::string& qualifiedTypeName, PersistentType type = PersistentType::Everything);
    void RemoveComponent(engine::Component& component);
    static int CountParents(const engine::Node& node);

    // Writes the identities directly, as a restore does (no id table is touched).
    void RestoreIdentity(std::string vuid, std::string govuid) {
        vuid_ = std::move(vuid);
        govuid_ = std::move(govuid);
    }

private:
    std::string vuid_;
    std::string govuid_;
    bool isSaving_ = false;
    bool isLoading_ = false;
};

// The engine component types a persistent scene node may record (those registered as such).
std::vector<const struct TypeInfo*> EngineSerializableTypes();

namespace PGExtensions {
SceneNodeData Snapshot(const engine::Node& node);
engine::Node& ApplyValues(engine::Node& node, const SceneNodeData& data);
bool SerializedComponentListEquals(const std::vector<SerializedComponent>& a, const std::vector<SerializedComponent>& b);
}  // namespace PGExtensions

}  // namespace persistence
