#pragma once
// Base of the game's own persistent components (the main player record is one). Its save
// group and auto-sync switch travel in the component's generated record; its VUIDs travel in
// the record's own identity fields.
#include <string>
#include <vector>

#include "engine/scene.hpp"
#include "persistence/vaultizable.hpp"

namespace persistence {

struct RecordAccess;

class PersistentBehaviour : public engine::Component, public IVaultizable {
public:
    PersistentBehaviour() = default;

    int GroupID() const override { return groupID; }
    // With autoSync the new group also becomes the type's default and spreads to every active
    // component of the same type (or a derived one) that has autoSync set.
    void SetGroupID(int value) override;
    bool AutoSync() const override { return autoSync; }
    void SetAutoSync(bool value) { autoSync = value; }
    const std::string& VUID() const override { return vuid_; }
    void SetVUID(std::string v) override { vuid_ = std::move(v); }
    const std::string& GOVUID() const override { return govuid_; }
    void SetGOVUID(std::string v) override { govuid_ = std::move(v); }
    bool IsOn() const override { return isOn; }
    void SetIsOn(bool on) override { isOn = on; }
    bool IsSaving() const override { return isSaving_; }
    void SetIsSaving(bool v) override { isSaving_ = v; }
    bool IsLoading() const override { return isLoading_; }
    void SetIsLoading(bool v) override { isLoading_ = v; }
    void OnPreSave() override {}
    void OnPostSave() override {}
    void OnPreLoad() override {}
    void OnPostLoad() override {}
    std::vector<std::string> GetVUIDList() const override { return {vuid_, govuid_}; }
    void GenerateRuntimeVUIDs(Vaultize& vault, bool forceNewNodeVuid) override;
    void GenerateEditorVUIDs(bool) override {}
    void AddVUIDsToIDMap(Vaultize& vault) override;
    engine::Component& AsComponent() override { return *this; }
    // Listed by the scene, so a save finds every persistent component without a walk.
    const std::type_info* IndexedAs() const override { return &typeid(PersistentBehaviour); }

    // Takes the on switch and the group from the settings' entry for this component's type.
    virtual void Reset();

protected:
    bool showSettings = false;  // authoring-time display switch
    bool isOn = true;
    int groupID = 0;
    bool autoSync = true;

private:
    friend struct RecordAccess;
    std::string vuid_;
    std::string govuid_;
    bool isSaving_ = false;
    bool isLoading_ = false;
};

// What generated records may touch of the base class.
struct RecordAccess {
    static int& groupID(PersistentBehaviour& b) { return b.groupID; }
    static bool& autoSync(PersistentBehaviour& b) { return b.autoSync; }
    static bool& isOn(PersistentBehaviour& b) { return b.isOn; }
};

}  // namespace persistence
