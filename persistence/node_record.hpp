#pragma once
// The generated record of PersistentSceneNode: the node component's switches, the node's own
// state, its entry list and its four events.
#include <memory>

#include "persistence/persistent_scene_node.hpp"
#include "persistence/record_json.hpp"
#include "persistence/vaultizer.hpp"

namespace persistence {

struct TypeInfo;

class PersistentSceneNodeVaultizer : public Vaultizer {
public:
    // Snapshot of the node component registered under vuid in the current id table.
    PersistentSceneNodeVaultizer(Vaultize& vault, std::string vuid, std::string govuid);
    void RestoreValues(engine::Component* component) override;
    void ToJson(std::string& out) const;
    static std::unique_ptr<PersistentSceneNodeVaultizer> FromJson(const engine::Scene& scene, const Json& item);
    static const TypeInfo& Type();

    int groupID = 0;
    bool enabled = true;
    int hideFlags = 0;
    SceneNodeData sceneNodeData;
    std::vector<SerializedComponent> serializedComponents;
    PersistentEvent onPreSave, onPostSave, onPreLoad, onPostLoad;

private:
    PersistentSceneNodeVaultizer(std::string vuid, std::string govuid) : Vaultizer(std::move(vuid), std::move(govuid)) {}
};

const TypeInfo& PersistentSceneNodeType();

}  // namespace persistence
