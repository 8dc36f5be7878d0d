/*
 * Expands one field list into the behaviour's members, the record's members and the record's
 * visitor, while the source file expands it again to copy and restore. A field added to the list
 * therefore reaches all of these in the same order.
 */
#pragma once
// A small persistent behaviour with one field of every recorded kind, and its record.
#include <string>
#include <vector>

#include "engine/huge_number.hpp"
#include "persistence/persistent_behaviour.hpp"
#include "persistence/record_fields.hpp"

namespace persistence::testing {

// An entry is type, name and initial value; a comma outside parentheses would split it into more
// arguments, so std::vector<bool>(4, false) works but a two-argument template type would not.
#define HI_TEST_RECORD_FIELDS(X)                             \
    X(std::int32_t, level, 0)                                \
    X(bool, alive, true)                                     \
    X(float, cooldown, 1.5f)                                 \
    X(double, offlineTime, 0.0)                              \
    X(HugeNumber, coins, HugeNumber{})                       \
    X(std::vector<bool>, flags, std::vector<bool>(4, false)) \
    X(std::string, friendName, std::string("Friend"))

class TestBehaviour : public PersistentBehaviour {
public:
#define HI_DECLARE(type, name, init) type name = init;
    HI_TEST_RECORD_FIELDS(HI_DECLARE)
#undef HI_DECLARE
    std::vector<std::string> hooks;  // "pre-save", "post-save", ... in call order
    void OnPreSave() override { hooks.push_back("pre-save"); }
    void OnPostSave() override { hooks.push_back("post-save"); }
    void OnPreLoad() override { hooks.push_back("pre-load"); }
    void OnPostLoad() override { hooks.push_back("post-load"); }
};

class TestBehaviourVaultizer : public GeneratedRecord {
public:
    using GeneratedRecord::GeneratedRecord;
    TestBehaviourVaultizer(Vaultize& vault, std::string vuid, std::string govuid);
    void RestoreValues(engine::Component* component) override;
    template <class F>
    void ForEachField(F&& f) {
#define HI_VISIT(type, name, init) f(#name, name);
        HI_TEST_RECORD_FIELDS(HI_VISIT)
#undef HI_VISIT
        f("groupID", groupID);
        f("autoSync", autoSync);
    }

// Members start value-initialised, not from init: alive is false and cooldown 0 here until
// something fills them, against true and 1.5 in the behaviour.
#define HI_DECLARE(type, name, init) type name{};
    HI_TEST_RECORD_FIELDS(HI_DECLARE)
#undef HI_DECLARE
    std::int32_t groupID = 0;
    bool autoSync = true;
};

// Registers both types with the catalog (once).
void RegisterTestRecord();

}  // namespace persistence::testing
