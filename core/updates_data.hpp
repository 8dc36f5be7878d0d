#pragma once
// The second player record as its file holds it: arena state, items, trophies, a few offers
// and flags. Fields and their order come from core/updates_data_fields.hpp.
#include <optional>

#include <nlohmann/json.hpp>

#include "core/updates_data_fields.hpp"

struct UpdatesData {
    // A new record: the ten arena bosses alive, everything else zero.
#define HI_DECLARE_FIELD(type, name, newRecord) type name = type(newRecord);
    HI_UPDATES_DATA_FIELDS(HI_DECLARE_FIELD)
#undef HI_DECLARE_FIELD

    static constexpr int kFieldCount = 126;
};

// One JSON object, the fields in file order under their names; a HugeNumber as
// {"mantissa": double, "exponent": integer}.
nlohmann::ordered_json ToJson(const UpdatesData& record);
// nullopt when a field has the wrong type or an int is out of range. A missing field keeps its
// new-record value; null in a number's place (how JSON writes NaN and infinity) reads as 0, and
// so does a negative count or currency (with a warning, see core/record_values.hpp).
std::optional<UpdatesData> UpdatesDataFromJson(const nlohmann::ordered_json& json);
