#include "core/player_data_store.hpp"

#include <optional>

#include "core/player_data.hpp"

namespace {

struct SavedValues {
#define HI_DECLARE_FIELD(type, name, newGame) type name{};
    HI_PLAYER_DATA_FIELDS(HI_DECLARE_FIELD)
#undef HI_DECLARE_FIELD
};

std::optional<SavedValues>& LastSave() {
    static std::optional<SavedValues> saved;
    return saved;
}

}  // namespace

void SavePlayerRecord(const PlayerData& record) {
    SavedValues& saved = LastSave().emplace();
#define HI_COPY_OUT(type, name, newGame) saved.name = record.name;
    HI_PLAYER_DATA_FIELDS(HI_COPY_OUT)
#undef HI_COPY_OUT
}

void LoadPlayerRecord(PlayerData& record) {
    if (!LastSave()) return;
    const SavedValues& saved = *LastSave();
#define HI_COPY_IN(type, name, newGame) record.name = saved.name;
    HI_PLAYER_DATA_FIELDS(HI_COPY_IN)
#undef HI_COPY_IN
}
