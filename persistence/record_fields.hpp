#pragma once
// The per-field steps every generated record repeats: write a member, read it back with its
// checks, and write it into the live component.
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/record_json.hpp"
#include "persistence/vaultize.hpp"
#include "persistence/vaultizer.hpp"

namespace persistence {

template <class T>
void WriteField(JsonOut& out, const char* name, const T& value) {
    out.Member(name, value);
}
inline void WriteField(JsonOut& out, const char* name, const std::vector<bool>& value) {
    out.Key(name);
    out.BoolArray(value);
}

// Reads one member; a value that cannot be held is left out (the live value stays) with a warning.
template <class T>
FieldRead ReadField(Vaultize& vault, const Json& object, const char* record, const char* name, T& value) {
    FieldRead read = ReadMember(object, name, value);
    if (read == FieldRead::Rejected)
        vault.LogWarning(fmt::format("{}.{} holds a value that cannot be restored; the current value is kept", record, name));
    return read;
}

// A record that loads but lacks known fields (a damaged name, an older save) says which: those
// fields keep their current values.
inline void WarnMissingFields(Vaultize& vault, const char* record, const std::string& vuid,
                              const std::vector<const char*>& missing) {
    if (missing.empty()) return;
    constexpr size_t kNamesShown = 8;
    std::string names;
    for (size_t i = 0; i < std::min(missing.size(), kNamesShown); ++i) names += (i ? ", " : "") + std::string(missing[i]);
    if (missing.size() > kNamesShown) names += fmt::format(" and {} more", missing.size() - kNamesShown);
    vault.LogWarning(fmt::format("{} {} was saved without {} of its fields ({}); they keep their current values", record,
                                 vuid, missing.size(), names));
}

// Writes a restored value; newGame is the field's new-game value from its field table.
template <class T, class NewGame>
void RestoreField(Vaultize*, const char*, T& live, const T& saved, const NewGame&) {
    live = saved;
}
// An array keeps its new-game length, since game code indexes it by fixed positions: a saved
// array of another length gives the entries it has and new-game values for the rest.
inline void RestoreField(Vaultize* vault, const char* name, std::vector<bool>& live, const std::vector<bool>& saved,
                         const std::vector<bool>& newGame) {
    if (saved.size() != newGame.size() && vault)
        vault->LogWarning(fmt::format("{} was saved with {} entries instead of {}; the entries present are used", name,
                                      saved.size(), newGame.size()));
    std::vector<bool> value = newGame;
    std::copy_n(saved.begin(), std::min(saved.size(), value.size()), value.begin());
    live = std::move(value);
}

}  // namespace persistence

namespace persistence {

// Base of the records generated from a field table. Such a record lists its fields through
// ForEachField(f), calling f(name, member) in file order; a record read from a file remembers
// which members it held, and restores only those.
class GeneratedRecord : public Vaultizer {
public:
    using Vaultizer::Vaultizer;
    // Whether field i (in file order) came from the file; every field of a snapshot counts.
    bool Has(size_t i) const { return present.empty() || present[i]; }
    std::vector<bool> present;
    Vaultize* vault = nullptr;
};

template <class Record>
void RecordToJson(const Record& record, std::string& text) {
    JsonOut out(text);
    out.BeginObject();
    out.Member("VUID", record.VUID);
    out.Member("GOVUID", record.GOVUID);
    const_cast<Record&>(record).ForEachField([&](const char* name, const auto& member) { WriteField(out, name, member); });
    out.EndObject();
}

template <class Record>
std::vector<std::unique_ptr<Vaultizer>> RecordsFromJson(Vaultize& vault, const std::string& json, const char* recordName) {
    std::vector<std::unique_ptr<Vaultizer>> records;
    for (const Json& item : ParseItems(json)) {
        std::string vuid, govuid;
        ReadMember(item, "VUID", vuid);
        ReadMember(item, "GOVUID", govuid);
        auto r = std::make_unique<Record>(std::move(vuid), std::move(govuid));
        r->vault = &vault;
        std::vector<const char*> missing;
        r->ForEachField([&](const char* name, auto& member) {
            FieldRead read = ReadField(vault, item, recordName, name, member);
            r->present.push_back(read == FieldRead::Ok);
            if (read == FieldRead::Absent) missing.push_back(name);
        });
        WarnMissingFields(vault, recordName, r->VUID, missing);
        records.push_back(std::move(r));
    }
    return records;
}

// Registers a persistent behaviour type and its generated record with the catalog.
template <class Component, class Record>
void RegisterBehaviourRecord(std::string name, std::string nameSpace = {}) {
    TypeInfo component;
    component.name = name;
    component.nameSpace = nameSpace;
    component.kind = TypeKind::PersistentBehaviour;
    component.baseName = "Vaultizer.PersistentBehaviour";
    component.cppType = std::type_index(typeid(Component));
    component.addTo = [](engine::Node& n) -> engine::Component& { return n.AddComponent<Component>(); };
    TypeCatalog::Register(std::move(component));

    static const std::string recordName = name + TypeNames::kRecordSuffix;
    TypeInfo record;
    record.name = recordName;
    record.nameSpace = nameSpace;
    record.kind = TypeKind::Record;
    record.snapshot = [](Vaultize& v, const std::string& vuid, const std::string& govuid) -> std::unique_ptr<Vaultizer> {
        return std::make_unique<Record>(v, vuid, govuid);
    };
    record.fromJson = [](Vaultize& v, const std::string& json) { return RecordsFromJson<Record>(v, json, recordName.c_str()); };
    record.toJson = [](const Vaultizer& r, std::string& text) { RecordToJson(static_cast<const Record&>(r), text); };
    TypeCatalog::Register(std::move(record));
}

// The live component a snapshot copies from: the object under vuid in the current id table.
template <class Component>
Component& SnapshotSource(Vaultize& vault, const std::string& vuid) {
    const IdEntry* entry = vault.CurrentIdTable().Find(vuid);
    if (!entry) throw std::out_of_range("no object is registered under the VUID " + vuid);
    auto* live = dynamic_cast<Component*>(Live(vault.scene(), entry));
    if (!live) throw std::invalid_argument("the object registered under " + vuid + " is of another kind");
    return *live;
}

}  // namespace persistence
