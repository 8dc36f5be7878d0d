/*
 * Copies a live TestBehaviour into its record and writes a record back, both through the one field
 * list, with groupID and autoSync reached separately through RecordAccess.
 */
#include "tests/persistence/test_record.hpp"

namespace persistence::testing {

TestBehaviourVaultizer::TestBehaviourVaultizer(Vaultize& vault, std::string vuid, std::string govuid)
    : GeneratedRecord(std::move(vuid), std::move(govuid)) {
    auto& live = SnapshotSource<TestBehaviour>(vault, VUID);
#define HI_COPY(type, name, init) name = live.name;
    HI_TEST_RECORD_FIELDS(HI_COPY)
#undef HI_COPY
    groupID = RecordAccess::groupID(live);
    autoSync = RecordAccess::autoSync(live);
}

void TestBehaviourVaultizer::RestoreValues(engine::Component* component) {
    auto* live = dynamic_cast<TestBehaviour*>(component);
    if (!live) throw std::invalid_argument("not a TestBehaviour");
    // The seven listed fields take positions 0 to 6, groupID 7 and autoSync 8; the increment
    // inside the test makes an absent field use up its position too.
    size_t i = 0;
#define HI_RESTORE(type, name, init) \
    if (Has(i++)) RestoreField(vault, #name, live->name, name, init);
    HI_TEST_RECORD_FIELDS(HI_RESTORE)
#undef HI_RESTORE
    if (Has(i++)) RecordAccess::groupID(*live) = groupID;
    if (Has(i++)) RecordAccess::autoSync(*live) = autoSync;
}

void RegisterTestRecord() {
    static bool done = (RegisterBehaviourRecord<TestBehaviour, TestBehaviourVaultizer>("TestBehaviour", "Tests"), true);
    (void)done;
}

}  // namespace persistence::testing
