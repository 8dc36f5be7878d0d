#include "core/player_data_store.hpp"

#include <memory>

#include "core/player_data.hpp"

namespace {

// The scene's last saved copy of the record.
struct SavedPlayerRecord {
#define HI_DECLARE_FIELD(type, name, newGame) type name{};
    HI_PLAYER_DATA_FIELDS(HI_DECLARE_FIELD)
#undef HI_DECLARE_FIELD
};

}  // namespace

void SavePlayerRecord(const PlayerData& record) {
    engine::Scene& scene = record.scene();
    if (!scene.TryGet<SavedPlayerRecord>()) scene.Provide(std::make_shared<SavedPlayerRecord>());
    SavedPlayerRecord& saved = scene.Get<SavedPlayerRecord>();
#define HI_COPY_OUT(type, name, newGame) saved.name = record.name;
    HI_PLAYER_DATA_FIELDS(HI_COPY_OUT)
#undef HI_COPY_OUT
}

void LoadPlayerRecord(PlayerData& record) {
    const SavedPlayerRecord* saved = record.scene().TryGet<SavedPlayerRecord>();
    if (!saved) return;
#define HI_COPY_IN(type, name, newGame) record.name = saved->name;
    HI_PLAYER_DATA_FIELDS(HI_COPY_IN)
#undef HI_COPY_IN
}
