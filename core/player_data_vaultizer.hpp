#pragma once
// The generated record of the main player record: PlayerData's 634 fields in declaration order
// (open ones, then internal ones), then the base's groupID and autoSync. Generated from the
// same field table as PlayerData, so the two cannot drift apart.
#include <string>

#include "core/player_data.hpp"
#include "persistence/record_fields.hpp"

class PlayerDataVaultizer : public persistence::GeneratedRecord {
public:
    static constexpr size_t kFieldCount = PlayerData::kFieldCount + 2;

    using GeneratedRecord::GeneratedRecord;
    // Snapshot of the PlayerData registered under vuid in the current id table.
    PlayerDataVaultizer(persistence::Vaultize& vault, std::string vuid, std::string govuid);
    // Writes every field the record holds into the PlayerData, in record order.
    void RestoreValues(engine::Component* component) override;

    template <class F>
    void ForEachField(F&& f) {
#define HI_VISIT_FIELD(type, name, newGame) f(#name, name);
        HI_PLAYER_DATA_FIELDS(HI_VISIT_FIELD)
#undef HI_VISIT_FIELD
        f("groupID", groupID);
        f("autoSync", autoSync);
    }

#define HI_DECLARE_FIELD(type, name, newGame) type name{};
    HI_PLAYER_DATA_FIELDS(HI_DECLARE_FIELD)
#undef HI_DECLARE_FIELD
    int groupID = 0;
    bool autoSync = true;
};

// Registers PlayerData and its record with the persistence package's type catalog (once); every
// PlayerData does on construction, so the package can save and load one.
void RegisterPlayerDataRecord();

// The ids the player record carries in the scene (it is placed there, not made at run time).
inline constexpr const char* kPlayerDataVUID = "E0PlayerData";
inline constexpr const char* kPlayerDataNodeVUID = "E0PlayerDataNode";
