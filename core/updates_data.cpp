/*
 * Turns the record into a JSON object and back by expanding the same field list in both
 * directions, so names and order cannot drift apart. Overloads picked by a field's type convert
 * its value. A check at compile time ties the list to the declared field count.
 */
#include "core/updates_data.hpp"

#include <cstdint>
#include <type_traits>

#include "core/record_values.hpp"
#include "engine/json.hpp"
#include "engine/log.hpp"

namespace {

using engine::Json;

Json Write(const HugeNumber& x) { return Json{{"mantissa", x.mantissa}, {"exponent", x.exponent}}; }
template <class T>
Json Write(const T& x) {
    return Json(x);
}

template <class T>
bool Read(const Json& j, T& out) {
    // The writer turns NaN and infinity into null; such a number reads back as 0.
    if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) {
            out = 0;
            return true;
        }
    }
    const std::optional<T> value = engine::JsonAs<T>(j);
    if (value) out = *value;
    return value.has_value();
}

// A null mantissa reads as 0 through the template above, but a missing part fails; out stays
// untouched until both parts are good.
bool Read(const Json& j, HugeNumber& out) {
    const Json* mantissa = engine::JsonMember(j, "mantissa");
    const auto exponent = engine::JsonGet<std::int64_t>(j, "exponent");
    double m = 0;
    if (!mantissa || !exponent || !Read(*mantissa, m)) return false;
    out = HugeNumber::FromParts(m, *exponent);
    return true;
}

}  // namespace

nlohmann::ordered_json ToJson(const UpdatesData& record) {
    Json out = Json::object();
#define HI_WRITE_FIELD(type, name, newRecord) out[#name] = Write(record.name);
    HI_UPDATES_DATA_FIELDS(HI_WRITE_FIELD)
#undef HI_WRITE_FIELD
    return out;
}

std::optional<UpdatesData> UpdatesDataFromJson(const nlohmann::ordered_json& in) {
    if (!in.is_object()) return std::nullopt;
    UpdatesData record;
// A missing member skips the read, so a flag such as saciIsAlive stays true.
#define HI_READ_FIELD(type, name, newRecord)                                                               \
    if (const Json* member = engine::JsonMember(in, #name); member && !Read(*member, record.name)) return std::nullopt; \
    if (ZeroIfNegative(record.name)) engine::LogWarning("The second record's " #name " was saved negative; it reads as 0");
    HI_UPDATES_DATA_FIELDS(HI_READ_FIELD)
#undef HI_READ_FIELD
    return record;
}

#define HI_COUNT_FIELD(type, name, newRecord) +1
// Expands to 0 +1 +1 and so on, one per entry; adding a field without raising kFieldCount stops
// the build.
static_assert(0 HI_UPDATES_DATA_FIELDS(HI_COUNT_FIELD) == UpdatesData::kFieldCount);
#undef HI_COUNT_FIELD
