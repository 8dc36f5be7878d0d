/*
 * Appends values to a caller's string as compact JSON and reads typed members back out of parsed
 * JSON. The writer holds one flag per open object or array, plus one set by a key, and from these
 * decides where commas go, so opens and closes must pair up and a key must be followed by its
 * value. The readers look members up through MemberOf, throw on a wrong kind, and assign the
 * output only when they return Ok, so a default already in it survives Absent and Rejected.
 */
#include "persistence/record_json.hpp"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/json.hpp"
#include "engine/scene.hpp"
#include "persistence/vaultize.hpp"

namespace persistence {

// ---- writer ----

void JsonOut::Separate() {
    // A value right after its key takes no comma, and Key has already updated the container's
    // flag. In {"a":1,"b":2} the key a clears the flag, 1 passes through here, and the key b finds
    // it cleared and writes the comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!first_.empty()) {
        if (!first_.back()) out_ += ',';
        first_.back() = false;
    }
}

// Separate must run before the push, so that the comma is decided by the enclosing container and
// not by the new one.
void JsonOut::Open(char c) {
    Separate();
    out_ += c;
    first_.push_back(true);
}

// Needs a matching Open, since popping an empty stack is undefined. The parent's flag was cleared
// on opening, so its next element gets a comma.
void JsonOut::Close(char c) {
    out_ += c;
    first_.pop_back();
}

void JsonOut::Key(std::string_view key) {
    Separate();
    out_ += '"';
    out_ += key;  // member names are identifiers: nothing to escape
    out_ += "\":";
    afterKey_ = true;
}

void JsonOut::Value(bool v) {
    Separate();
    out_ += v ? "true" : "false";
}

namespace {
// Writes the shortest text that reads back as the same T, so the float 0.1f gives 0.1 and not its
// longer double form. The result has no terminating NUL, hence the append up to r.ptr.
template <class T>
void AppendNumber(std::string& out, T v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, r.ptr);
}
}  // namespace

void JsonOut::Value(std::int64_t v) {
    Separate();
    AppendNumber(out_, v);
}

// JSON has no NaN or infinity; such a value is written as 0 rather than breaking the file.
void JsonOut::Value(float v) {
    Separate();
    AppendNumber(out_, std::isfinite(v) ? v : 0.0f);
}

void JsonOut::Value(double v) {
    Separate();
    AppendNumber(out_, std::isfinite(v) ? v : 0.0);
}

void JsonOut::Value(std::string_view v) {
    Separate();
    // The library adds the quotes and escapes; with the replace handler, invalid UTF-8 becomes the
    // replacement character, where the default handler would throw.
    out_ += Json(v).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void JsonOut::Value(const HugeNumber& v) {
    BeginObject();
    Member("mantissa", v.mantissa);
    Member("exponent", v.exponent);
    EndObject();
}

// Null is written as id 0, and m_PathID is a constant that ReadReference ignores.
void JsonOut::Reference(const engine::Object* object) {
    BeginObject();
    Member("m_FileID", static_cast<std::int64_t>(object ? object->GetInstanceID() : 0));
    Member("m_PathID", std::int64_t{0});
    EndObject();
}

// ---- readers ----

void WrongKind(const char* key, const char* expected) {
    throw SerializationError(std::string("member \"") + key + "\" is not " + expected);
}

// The pointer reaches into the object and lasts only as long as that element. A member holding
// JSON null counts as present, so the readers throw for it.
const Json* MemberOf(const Json& object, const char* key) {
    if (!object.is_object()) throw SerializationError("a record is not a JSON object");
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

FieldRead ReadMember(const Json& object, const char* key, bool& out) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    if (!v->is_boolean()) WrongKind(key, "true or false");
    out = v->get<bool>();
    return FieldRead::Ok;
}

namespace {

template <class I>
FieldRead ReadInteger(const Json& object, const char* key, I& out) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    // is_number_integer is also true for unsigned values. Without the second test, one above the
    // signed 64-bit maximum would wrap to a negative number and could pass the range check.
    if (v->is_number_integer() && !v->is_number_unsigned()) {
        auto n = v->get<std::int64_t>();
        if (n < std::numeric_limits<I>::min() || n > std::numeric_limits<I>::max()) return FieldRead::Rejected;
        out = static_cast<I>(n);
        return FieldRead::Ok;
    }
    if (v->is_number_unsigned()) {
        auto n = v->get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) return FieldRead::Rejected;
        out = static_cast<I>(n);
        return FieldRead::Ok;
    }
    if (v->is_number_float()) {
        // The upper bound is the negated minimum because the 64-bit maximum has no exact double
        // and would round up to 2^63. For 32 bits, 2147483647.0 is kept, while 2147483648.0 and
        // 3.5 are rejected.
        double d = v->get<double>();
        // A whole number written with a fraction part is still the number.
        if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(std::numeric_limits<I>::min()) ||
            d >= -static_cast<double>(std::numeric_limits<I>::min()))
            return FieldRead::Rejected;
        out = static_cast<I>(d);
        return FieldRead::Ok;
    }
    WrongKind(key, "a whole number");
}

}  // namespace

FieldRead ReadMember(const Json& object, const char* key, std::int32_t& out) { return ReadInteger(object, key, out); }
FieldRead ReadMember(const Json& object, const char* key, std::int64_t& out) { return ReadInteger(object, key, out); }

FieldRead ReadMember(const Json& object, const char* key, double& out) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    if (!v->is_number()) WrongKind(key, "a number");
    double d = v->get<double>();
    if (!std::isfinite(d)) return FieldRead::Rejected;
    out = d;
    return FieldRead::Ok;
}

FieldRead ReadMember(const Json& object, const char* key, float& out) {
    double d = 0;
    FieldRead r = ReadMember(object, key, d);
    if (r != FieldRead::Ok) return r;
    // Checked before the cast, since converting a double beyond the float range is undefined; 1e39
    // is rejected here.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return FieldRead::Rejected;
    out = static_cast<float>(d);
    return FieldRead::Ok;
}

FieldRead ReadMember(const Json& object, const char* key, std::string& out) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    if (!v->is_string()) WrongKind(key, "a text");
    out = v->get<std::string>();
    return FieldRead::Ok;
}

FieldRead ReadMember(const Json& object, const char* key, HugeNumber& out) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    if (!v->is_object()) WrongKind(key, "a big number");
    double mantissa = 0;
    std::int64_t exponent = 0;
    FieldRead m = ReadMember(*v, "mantissa", mantissa);
    FieldRead e = ReadMember(*v, "exponent", exponent);
    // A missing half makes the whole number Rejected, not Absent, because the member itself is
    // there.
    if (m != FieldRead::Ok || e != FieldRead::Ok) return FieldRead::Rejected;
    // Compared on both sides: the negation of the lowest 64-bit value does not exist.
    if (exponent < -HugeNumber::kMaxExponent || exponent > HugeNumber::kMaxExponent) return FieldRead::Rejected;
    out = HugeNumber::FromParts(mantissa, exponent);
    return FieldRead::Ok;
}

FieldRead ReadMember(const Json& object, const char* key, std::vector<bool>& out) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    if (!v->is_array()) WrongKind(key, "an array");
    // Gathered in a local so that a bad element midway leaves the caller's vector untouched.
    std::vector<bool> values;
    values.reserve(v->size());
    for (const Json& e : *v) {
        if (!e.is_boolean()) WrongKind(key, "an array of true and false");
        values.push_back(e.get<bool>());
    }
    out = std::move(values);
    return FieldRead::Ok;
}

FieldRead ReadReference(const Json& object, const char* key, int& instanceId) {
    const Json* v = MemberOf(object, key);
    if (!v) return FieldRead::Absent;
    if (!v->is_object()) WrongKind(key, "an object reference");
    std::int32_t id = 0;
    if (ReadMember(*v, "m_FileID", id) != FieldRead::Ok) return FieldRead::Rejected;
    instanceId = id;
    return FieldRead::Ok;
}

Json ParseItems(const std::string& json) {
    std::string error;
    std::optional<Json> parsed = engine::ReadJsonAs<Json>(json, error);
    if (!parsed) throw SerializationError("a save-file line does not read: " + error);
    Json& doc = *parsed;
    if (!doc.is_object()) throw SerializationError("a save-file line is not a JSON object");
    auto it = doc.find("Items");
    if (it == doc.end() || !it->is_array()) throw SerializationError("a save-file line has no \"Items\" array");
    // The array is a part of the local document, so without the move it would be copied.
    return std::move(*it);
}

}  // namespace persistence
