#include "core/player_data_store.hpp"

#include "core/player_data.hpp"
#include "core/player_data_vaultizer.hpp"
#include "engine/log.hpp"
#include "persistence/vaultize.hpp"

namespace {

// The package the composition root provides; without it nothing is saved or loaded.
persistence::Vaultize* Package(PlayerData& record) {
    auto* vault = record.scene().TryGet<persistence::Vaultize>();
    if (!vault) engine::LogWarning("PlayerData: no persistence package is provided, the record is not saved or loaded");
    if (record.VUID().empty()) record.SetVUID(kPlayerDataVUID);
    if (record.GOVUID().empty()) record.SetGOVUID(kPlayerDataNodeVUID);
    return vault;
}

}  // namespace

// The callers do not wait: in the synchronous mode the pass has ended when these return, and
// a failure is logged by the package.
void SavePlayerRecord(PlayerData& record) {
    if (auto* vault = Package(record)) (void)vault->SaveScene(-1);
}

void LoadPlayerRecord(PlayerData& record) {
    if (auto* vault = Package(record)) (void)vault->LoadScene(-1);
}
