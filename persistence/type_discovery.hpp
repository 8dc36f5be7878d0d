#pragma once
// What the package's record generation asks of the types: which component types need a record,
// and which properties of an engine component type its record holds.
#include <string>
#include <vector>

#include "persistence/settings.hpp"
#include "persistence/type_catalog.hpp"

namespace persistence {

// Every registered type derived from PersistentBehaviour (not PersistentBehaviour itself), in
// registration order.
std::vector<const TypeInfo*> GetPersistentTypes();

// A property of an engine component type as the record generation sees it.
struct PropertyDescription {
    std::string name;
    std::string ownerType;  // qualified name of the type the property was obtained through
    bool canRead = true;
    bool canWrite = true;
    bool publicSetter = true;
    bool obsolete = false;
    bool nonVaultized = false;
};

bool PropertyIsSuitableForVaultizer(const PropertyDescription& property, const VaultizerSettings& settings);

}  // namespace persistence
