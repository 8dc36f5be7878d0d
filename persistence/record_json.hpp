#pragma once
// The compact JSON of generated records: a streaming writer that keeps members in declaration
// order, and checked readers that refuse values of the wrong kind and set aside values that
// cannot be restored safely (non-finite numbers, integers out of range).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/huge_number.hpp"

namespace engine {
class Object;
}

namespace persistence {

class JsonOut {
public:
    explicit JsonOut(std::string& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view key);

    void Value(bool v);
    void Value(std::int32_t v) { Value(static_cast<std::int64_t>(v)); }
    void Value(std::int64_t v);
    void Value(float v);
    void Value(double v);
    void Value(std::string_view v);
    void Value(const std::string& v) { Value(std::string_view(v)); }
    void Value(const char* v) { Value(std::string_view(v)); }
    void Value(const HugeNumber& v);
    // An engine object reference: its instance id, rewritten to a VUID before the file is written.
    void Reference(const engine::Object* object);
    template <class Bools>
        requires requires(const Bools& b) { b.size(); b.begin(); }
    void BoolArray(const Bools& values) {
        BeginArray();
        for (bool b : values) Value(b);
        EndArray();
    }

    template <class T>
    void Member(std::string_view key, const T& v) {
        Key(key);
        Value(v);
    }

private:
    void Separate();
    void Open(char c);
    void Close(char c);
    std::string& out_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

// Result of reading one member of a record.
enum class FieldRead { Absent, Ok, Rejected };

using Json = nlohmann::json;

// A value of the wrong JSON kind throws SerializationError (the file is not a save of ours);
// a value of the right kind that cannot be held (NaN, infinity, out of range) is Rejected.
FieldRead ReadMember(const Json& object, const char* key, bool& out);
FieldRead ReadMember(const Json& object, const char* key, std::int32_t& out);
FieldRead ReadMember(const Json& object, const char* key, std::int64_t& out);
FieldRead ReadMember(const Json& object, const char* key, float& out);
FieldRead ReadMember(const Json& object, const char* key, double& out);
FieldRead ReadMember(const Json& object, const char* key, std::string& out);
FieldRead ReadMember(const Json& object, const char* key, HugeNumber& out);
FieldRead ReadMember(const Json& object, const char* key, std::vector<bool>& out);
// Reference: the instance id ({"m_FileID":N,...}), 0 for none.
FieldRead ReadReference(const Json& object, const char* key, int& instanceId);

// The member of an object, or nullptr when absent; throws when `object` is not an object.
const Json* MemberOf(const Json& object, const char* key);
[[noreturn]] void WrongKind(const char* key, const char* expected);

// Parses a line's JSON and returns its "Items" array (throws on anything else).
Json ParseItems(const std::string& json);

}  // namespace persistence
