/*
 * Fills in the default save groups and the default entries of engine component types, and edits
 * and queries the list of those entries. The add and remove helpers share one lookup, which takes
 * the first entry whose type name is equal and resolves in the type catalog. Types therefore have
 * to be registered before these calls, or their entries go unseen and adding appends another.
 */
#include "persistence/settings.hpp"

#include <algorithm>
#include <stdexcept>

#include "persistence/type_catalog.hpp"

namespace persistence {

EngineComponentData::EngineComponentData(std::string type, std::string componentName)
    : typeFullName(std::move(type)), componentNames{std::move(componentName)} {}

EngineComponentData::EngineComponentData(std::string type, std::string variableType, std::string variableName)
    : typeFullName(std::move(type)), customVariableEntries{{std::move(variableType), std::move(variableName)}} {}

// Keys and values grow together, so one index serves both. A new type starts switched on in group
// 0. The reference points into a vector, so asking for another new type can invalidate it.
PersistentComponentTypeData& PersistentComponentTypeDataDictionary::operator[](const std::string& typeName) {
    auto it = std::find(keys.begin(), keys.end(), typeName);
    if (it != keys.end()) return values[static_cast<size_t>(it - keys.begin())];
    keys.push_back(typeName);
    values.emplace_back();
    return values.back();
}

std::vector<std::string> VaultizerSettings::DefaultSaveGroups() {
    // A group's ID is its index: "Main" is 0, "Settings" is 1, and slots 2 to 17 stay empty
    // strings.
    std::vector<std::string> groups(18);
    groups[0] = "Main";
    groups[1] = "Settings";
    return groups;
}

void VaultizerSettings::DefaultComponentData() {
    engineComponentDataList.clear();
    auto& list = engineComponentDataList;
    // While a type isn't registered, each call appends its own entry, so the two particle system
    // names can end up in two entries.
    Extensions::SafeAdd(list, TypeNames::kNavigationAgent, "path");
    Extensions::SafeAdd(list, TypeNames::kParticleSystem, "randomSeed");
    Extensions::SafeAdd(list, TypeNames::kParticleSystem, "useAutoRandomSeed");
    Extensions::SafeAdd(list, TypeNames::kVideoPlayer, "url");
    Extensions::SafeAdd(list, TypeNames::kHingeJoint2D, "Vector2", "serializableLimits");
    Extensions::SafeAdd(list, TypeNames::kHingeJoint2D, "Vector2", "serializableMotor");
}

namespace Extensions {
namespace {

// The returned pointer goes stale once the list grows or loses an entry.
EngineComponentData* Match(std::vector<EngineComponentData>& list, const std::string& type) {
    for (auto& entry : list)
        if (entry.typeFullName == type && TypeCatalog::Resolves(entry.typeFullName)) return &entry;
    return nullptr;
}

void DropIfEmpty(std::vector<EngineComponentData>& list, EngineComponentData* entry) {
    // Callbacks don't count as content: an entry left with only those is erased along with them.
    if (entry->componentNames.empty() && entry->customVariableEntries.empty())
        list.erase(list.begin() + (entry - list.data()));
}

}  // namespace

void SafeAdd(std::vector<EngineComponentData>& list, const std::string& type, const std::string& name) {
    if (auto* entry = Match(list, type)) {
        auto& names = entry->componentNames;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        return;
    }
    list.emplace_back(type, name);
}

void SafeAdd(std::vector<EngineComponentData>& list, const std::string& type, const std::string& variableType,
             const std::string& variableName) {
    if (auto* entry = Match(list, type)) {
        entry->customVariableEntries.push_back({variableType, variableName});
        return;
    }
    list.emplace_back(type, variableType, variableName);
}

void SafeRemove(std::vector<EngineComponentData>& list, const std::string& type, const std::string& name) {
    auto* entry = Match(list, type);
    if (!entry) return;
    auto& names = entry->componentNames;
    auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) return;
    names.erase(it);
    DropIfEmpty(list, entry);
}

void SafeRemove(std::vector<EngineComponentData>& list, const std::string& type, int customEntryIndex) {
    if (customEntryIndex < 0) throw std::out_of_range("custom variable index is negative");
    auto* entry = Match(list, type);
    if (!entry) return;
    auto& vars = entry->customVariableEntries;
    // An index past the end is ignored, while a negative one throws even for an unknown type: with
    // two variables, 2 does nothing and -1 throws.
    if (static_cast<size_t>(customEntryIndex) >= vars.size()) return;
    vars.erase(vars.begin() + customEntryIndex);
    DropIfEmpty(list, entry);
}

// Unlike Match, this goes on past an entry that lacks the name, so a name in a second entry of the
// same type is still found.
bool IsInBlackList(const std::vector<EngineComponentData>& list, const std::string& type, const std::string& name) {
    for (const auto& entry : list)
        if (entry.typeFullName == type && TypeCatalog::Resolves(entry.typeFullName) &&
            std::find(entry.componentNames.begin(), entry.componentNames.end(), name) != entry.componentNames.end())
            return true;
    return false;
}

}  // namespace Extensions
}  // namespace persistence
