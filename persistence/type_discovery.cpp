/*
 * Picks the component types and properties that record generation works on, following the
 * catalog's base names for types and the settings' black list for properties.
 */
#include "persistence/type_discovery.hpp"

#include <algorithm>
#include <array>

namespace persistence {

std::vector<const TypeInfo*> GetPersistentTypes() {
    std::vector<const TypeInfo*> types;
    for (const TypeInfo* t : TypeCatalog::All()) {
        // Walk the base names up to PersistentBehaviour (the catalog knows each base by full name).
        const TypeInfo* at = t;
        // The depth limit ends the walk if base names form a loop.
        for (int depth = 0; at && depth < 32; ++depth) {
            if (at->baseName == "Vaultizer.PersistentBehaviour") {
                types.push_back(t);
                break;
            }
            // The base is sought in the module of the type that names it; no match ends the walk.
            at = at->baseName.empty() ? nullptr : TypeCatalog::ByFullName(at->baseName, at->module);
        }
    }
    return types;
}

bool PropertyIsSuitableForVaultizer(const PropertyDescription& p, const VaultizerSettings& settings) {
    static constexpr std::array<const char*, 6> kNever = {"material", "materials", "sharedMaterial", "mesh", "tag", "name"};
    if (!p.canRead || !p.canWrite) return false;
    if (std::find(kNever.begin(), kNever.end(), p.name) != kNever.end()) return false;
    if (p.obsolete || p.nonVaultized) return false;
    if (!p.publicSetter) return false;
    // The black list is matched on the exact type the property was obtained through, so an entry
    // for a base class has no effect here.
    return !Extensions::IsInBlackList(settings.engineComponentDataList, p.ownerType, p.name);
}

}  // namespace persistence
