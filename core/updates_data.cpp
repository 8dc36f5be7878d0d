#include "core/updates_data.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

using json = nlohmann::ordered_json;

json Write(const HugeNumber& x) { return json{{"mantissa", x.mantissa}, {"exponent", x.exponent}}; }
template <class T>
json Write(const T& x) {
    return json(x);
}

bool ReadNumber(const json& j, double& out) {
    if (j.is_null()) {
        out = 0;
        return true;
    }
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}
bool Read(const json& j, float& out) {
    double d = 0;
    if (!ReadNumber(j, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}
bool Read(const json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}
bool ReadInteger(const json& j, int64_t min, int64_t max, int64_t& out) {
    if (!j.is_number_integer()) return false;
    if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(max)) return false;
    out = j.get<int64_t>();
    return out >= min && out <= max;
}
bool Read(const json& j, int& out) {
    int64_t v = 0;
    if (!ReadInteger(j, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), v)) return false;
    out = static_cast<int>(v);
    return true;
}
bool Read(const json& j, HugeNumber& out) {
    if (!j.is_object() || !j.contains("mantissa") || !j.contains("exponent")) return false;
    double mantissa = 0;
    int64_t exponent = 0;
    if (!ReadNumber(j["mantissa"], mantissa) ||
        !ReadInteger(j["exponent"], std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), exponent))
        return false;
    out = HugeNumber::FromParts(mantissa, exponent);
    return true;
}

}  // namespace

nlohmann::ordered_json ToJson(const UpdatesData& record) {
    json out = json::object();
#define HI_WRITE_FIELD(type, name, newRecord) out[#name] = Write(record.name);
    HI_UPDATES_DATA_FIELDS(HI_WRITE_FIELD)
#undef HI_WRITE_FIELD
    return out;
}

std::optional<UpdatesData> UpdatesDataFromJson(const nlohmann::ordered_json& in) {
    if (!in.is_object()) return std::nullopt;
    UpdatesData record;
#define HI_READ_FIELD(type, name, newRecord) \
    if (auto it = in.find(#name); it != in.end() && !Read(*it, record.name)) return std::nullopt;
    HI_UPDATES_DATA_FIELDS(HI_READ_FIELD)
#undef HI_READ_FIELD
    return record;
}

#define HI_COUNT_FIELD(type, name, newRecord) +1
static_assert(0 HI_UPDATES_DATA_FIELDS(HI_COUNT_FIELD) == UpdatesData::kFieldCount);
#undef HI_COUNT_FIELD
