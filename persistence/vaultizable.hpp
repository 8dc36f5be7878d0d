#pragma once
// The contract of a persistent component: its save group and switches, its ids, the hooks
// around a pass, and making and registering its VUIDs.
#include <string>
#include <vector>

namespace engine {
class Component;
}

namespace persistence {

class Vaultize;

class IVaultizable {
public:
    virtual ~IVaultizable() = default;

    virtual int GroupID() const = 0;
    virtual void SetGroupID(int groupID) = 0;
    virtual bool AutoSync() const = 0;
    virtual const std::string& VUID() const = 0;
    virtual void SetVUID(std::string vuid) = 0;
    virtual const std::string& GOVUID() const = 0;
    virtual void SetGOVUID(std::string govuid) = 0;
    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool on) = 0;
    virtual bool IsSaving() const = 0;
    virtual void SetIsSaving(bool saving) = 0;
    virtual bool IsLoading() const = 0;
    virtual void SetIsLoading(bool loading) = 0;
    virtual void OnPreSave() = 0;
    virtual void OnPostSave() = 0;
    virtual void OnPreLoad() = 0;
    virtual void OnPostLoad() = 0;
    // Every VUID the component owns; empty ones included.
    virtual std::vector<std::string> GetVUIDList() const = 0;
    virtual void GenerateRuntimeVUIDs(Vaultize& vault, bool forceNewNodeVuid) = 0;
    virtual void GenerateEditorVUIDs(bool) = 0;  // authoring-time only: does nothing here
    virtual void AddVUIDsToIDMap(Vaultize& vault) = 0;

    virtual engine::Component& AsComponent() = 0;
    const engine::Component& AsComponent() const { return const_cast<IVaultizable*>(this)->AsComponent(); }
};

}  // namespace persistence
