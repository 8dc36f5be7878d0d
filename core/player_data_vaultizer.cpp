/*
 * Copies a live PlayerData into a record on construction and writes held values back on restore,
 * both driven by one field table.
 */
#include "core/player_data_vaultizer.hpp"

#include <stdexcept>

PlayerDataVaultizer::PlayerDataVaultizer(persistence::Vaultize& vault, std::string vuid, std::string govuid)
    : GeneratedRecord(std::move(vuid), std::move(govuid)) {
    // Looks up by the base's VUID because the vuid parameter has already been moved from.
    PlayerData& live = persistence::SnapshotSource<PlayerData>(vault, VUID);
#define HI_COPY_FIELD(type, name, newGame) name = live.name;
    HI_PLAYER_DATA_FIELDS(HI_COPY_FIELD)
#undef HI_COPY_FIELD
    groupID = persistence::RecordAccess::groupID(live);
    autoSync = persistence::RecordAccess::autoSync(live);
}

void PlayerDataVaultizer::RestoreValues(engine::Component* component) {
    auto* live = dynamic_cast<PlayerData*>(component);
    if (!live) throw std::invalid_argument("a PlayerData record was given another kind of component");
    size_t i = 0;
// The index advances for every field, held or not, so each stays matched to its place in record
// order; groupID and autoSync take the last two.
#define HI_RESTORE_FIELD(type, name, newGame) \
    if (Has(i++)) persistence::RestoreField(vault, #name, live->name, name, newGame);
    HI_PLAYER_DATA_FIELDS(HI_RESTORE_FIELD)
#undef HI_RESTORE_FIELD
    if (Has(i++)) persistence::RecordAccess::groupID(*live) = groupID;
    if (Has(i++)) persistence::RecordAccess::autoSync(*live) = autoSync;
}

void RegisterPlayerDataRecord() {
    // The static initializer runs on the first call only, so later calls register nothing.
    static const bool registered =
        (persistence::RegisterBehaviourRecord<PlayerData, PlayerDataVaultizer>("PlayerData"), true);
    (void)registered;
}
