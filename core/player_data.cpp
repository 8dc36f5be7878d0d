/*
 * Applies one field list to several jobs: new-game values, a sign check after loading and a table
 * for lookup by name. Save requests gather in a flag that LateUpdate turns into one write, while
 * Load sets start-up defaults that a restored record may overwrite.
 */
#include "core/player_data.hpp"

#include <unordered_map>

#include "core/player_data_store.hpp"
#include "core/player_data_vaultizer.hpp"
#include "engine/datetime.hpp"
#include "engine/log.hpp"

namespace {

template <class T, class V>
void StoreNewGame(T& field, const V& value) {
    field = T(value);
}
// Overload resolution prefers this more specialised template for NotReset, so those fields are
// left untouched.
template <class T>
void StoreNewGame(T&, NotResetTag) {}

}  // namespace

PlayerData::PlayerData() { RegisterPlayerDataRecord(); }

void PlayerData::Reset() {
#define HI_RESET_FIELD(type, name, newGame) StoreNewGame(name, newGame);
    HI_PLAYER_DATA_FIELDS(HI_RESET_FIELD)
#undef HI_RESET_FIELD
}

void PlayerData::Save() { saveRequested_ = true; }

void PlayerData::LateUpdate() {
    if (saveRequested_) SaveNow();
}

void PlayerData::SaveNow() {
    // Cleared first, so a direct call also settles a pending request and LateUpdate does not save
    // again.
    saveRequested_ = false;
    // The packed local date-time, kept as the nearest double.
    OfflineTime = static_cast<double>(engine::PackDateTime(scene().Get<engine::Clock>().Now()));
    offlineProgressCheck = true;
    SavePlayerRecord(*this);
}

void PlayerData::Load() {
    // Cleared before the restore, so only a restored record brings offline earnings.
    offlineProgressCheck = false;
    startScreen = 0;
    LoadPlayerRecord(*this);
}

void PlayerData::OnPostLoad() {
#define HI_CHECK_FIELD(type, name, newGame) \
    if (ZeroIfNegative(name)) engine::LogWarning("PlayerData." #name " was saved negative; it reads as 0");
    HI_PLAYER_DATA_FIELDS(HI_CHECK_FIELD)
#undef HI_CHECK_FIELD
}

const std::array<PlayerData::Field, PlayerData::kFieldCount>& PlayerData::Fields() {
    static const std::array<Field, kFieldCount> fields{{
#define HI_FIELD_ENTRY(type, name, newGame) {#name, &PlayerData::name},
        HI_PLAYER_DATA_FIELDS(HI_FIELD_ENTRY)
#undef HI_FIELD_ENTRY
    }};
    return fields;
}

const PlayerData::Field* PlayerData::FindField(std::string_view name) {
    // Built once on first use; keys and pointers stay valid because the names are literals and the
    // table is static.
    static const std::unordered_map<std::string_view, const Field*> byName = [] {
        std::unordered_map<std::string_view, const Field*> map;
        for (const Field& f : Fields()) map.emplace(f.name, &f);
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

#define HI_COUNT_FIELD(type, name, newGame) +1
// The list expands to 0 +1 +1 and so on, one per entry, so adding a field without raising the
// count stops the build.
static_assert(0 HI_PLAYER_DATA_FIELDS(HI_COUNT_FIELD) == PlayerData::kFieldCount);
static_assert(0 HI_PLAYER_DATA_OPEN_FIELDS(HI_COUNT_FIELD) == PlayerData::kOpenFieldCount);
#undef HI_COUNT_FIELD
