/*
 * Registers a small family of types under names that differ from their C++ names, then looks them
 * up, creates them and reads and writes their fields as JSON. The registry ties a C++ type to its
 * registered name, its assembly, its base and its field table. Lookups lead to a TypeInfo, whose
 * fields then work on objects passed by a base reference. The registrations are made anew for each
 * test, so what one test adds does not reach another.
 */
#include "engine/type_registry.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// The virtual destructor lets created objects be deleted through this base and makes the
// dynamic_cast in the creation test possible.
struct Thing {
    virtual ~Thing() = default;
};
struct Record : Thing {
    std::string VUID, GOVUID;
};
struct Big {
    double mantissa = 0;
    std::int64_t exponent = 0;
};
// Both conversions are found through the namespace of Big and have to stay in it.
void to_json(Json& j, const Big& b) { j = Json{{"mantissa", b.mantissa}, {"exponent", b.exponent}}; }
void from_json(const Json& j, Big& b) {
    // at() throws when the key is missing, which is how an object with only a mantissa comes to be
    // refused as a value for `coins`.
    b.mantissa = j.at("mantissa").get<double>();
    b.exponent = j.at("exponent").get<std::int64_t>();
}
struct PlayerRecord : Record {
    std::int32_t level = 0;
    float speed = 0;
    Big coins;
    int secret = 0;  // exposed through a property only
};
struct LaterRecord : PlayerRecord {};
struct Node : Thing {};

struct TypeRegistryTest : ::testing::Test {
    TypeRegistry registry;
    void SetUp() override {
        // The registered name is what the field table reports later as the type of `coins`.
        registry.Register<Big>("HugeNumber", "Assembly-Core");
        registry.Register<Record>("Vaultizer.Vaultizer", "Vaultizer.Runtime")
            .Flags(TypeFlags::Abstract | TypeFlags::Record)
            .Field("VUID", &Record::VUID)
            .Field("GOVUID", &Record::GOVUID);
        // The property shows twice what `secret` holds: setting 10 stores 5, and reading gives 10
        // again.
        registry.Register<PlayerRecord>("PlayerDataVaultizer", "Assembly-Core")
            .Flags(TypeFlags::Record)
            .Base<Record>()
            .Factory<Thing>()
            .Field("level", &PlayerRecord::level)
            .Field("speed", &PlayerRecord::speed)
            .Field("coins", &PlayerRecord::coins)
            .Property<int>(
                "secretTimesTwo", [](const PlayerRecord& r) { return r.secret * 2; },
                [](PlayerRecord& r, int v) { r.secret = v / 2; });
        // Has no fields and no flags of its own, so whatever its field table shows is inherited.
        registry.Register<LaterRecord>("Game.LaterRecord", "Assembly-Core").Base<PlayerRecord>().Factory<Thing>();
        registry.Register<Node>("Vaultizer.PersistentSceneNode", "Vaultizer.Runtime")
            .Version("1.2.0.0", "0123456789abcdef")
            .Flags(TypeFlags::Component)
            .Implements("IVaultizable")
            .Factory<Thing>();
    }
};
}  // namespace

TEST_F(TypeRegistryTest, FindsTypesByEveryKindOfName) {
    const TypeInfo* player = registry.Find<PlayerRecord>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->AssemblyQualifiedName(),
              "PlayerDataVaultizer, Assembly-Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // The full name and the short one with only type and assembly lead to the same TypeInfo
    // object.
    EXPECT_EQ(registry.FindByAssemblyQualifiedName(player->AssemblyQualifiedName()), player);
    EXPECT_EQ(registry.FindByAssemblyQualifiedName("PlayerDataVaultizer, Assembly-Core"), player);
    EXPECT_EQ(registry.FindByFullName("Assembly-Core", "PlayerDataVaultizer"), player);
    const TypeInfo* node = registry.FindByNamespaceAndName("Vaultizer.Runtime", "Vaultizer", "PersistentSceneNode");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Namespace(), "Vaultizer");
    EXPECT_EQ(node->Name(), "PersistentSceneNode");
    EXPECT_EQ(player->Namespace(), "");
    EXPECT_EQ(node->ModuleIdentity(), "Vaultizer.Runtime, Version=1.2.0.0, Culture=neutral, PublicKeyToken=0123456789abcdef");
    // Version, culture and key token may be left out, but when one is given it has to match. A
    // name without its assembly finds nothing.
    for (const char* missing : {"PlayerDataVaultizer", "PlayerDataVaultizer, Other", "Nope, Assembly-Core",
                                "PlayerDataVaultizer, Assembly-Core, Version=1.0.0.0",
                                "PlayerDataVaultizer, Assembly-Core, Culture=de",
                                "PlayerDataVaultizer, Assembly-Core, PublicKeyToken=0123456789abcdef"})
        EXPECT_EQ(registry.FindByAssemblyQualifiedName(missing), nullptr) << missing;
    // The first call brings a new type under a name already taken, the second a known type under a
    // new name; both must be refused.
    EXPECT_THROW(registry.Register<Thing>("PlayerDataVaultizer", "Assembly-Core"), std::logic_error);
    EXPECT_THROW(registry.Register<Node>("Another", "Assembly-Core"), std::logic_error);
}

TEST_F(TypeRegistryTest, CreatesOnlyRegisteredConcreteTypes) {
    auto created = registry.Create<Thing>("Game.LaterRecord, Assembly-Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    ASSERT_NE(created, nullptr);
    // The cast proves that the object is the registered type itself and not merely one of its
    // bases.
    EXPECT_NE(dynamic_cast<LaterRecord*>(created.get()), nullptr);
    EXPECT_EQ(registry.Create<Thing>("Vaultizer.Vaultizer, Vaultizer.Runtime"), nullptr);  // abstract
    EXPECT_EQ(registry.Create<Thing>("System.Diagnostics.Process, System"), nullptr);      // unknown
    EXPECT_EQ(registry.Create<Record>("PlayerDataVaultizer, Assembly-Core"), nullptr);     // factory of another root
}

TEST_F(TypeRegistryTest, BaseChainsFlagsAndInterfaces) {
    const TypeInfo& record = *registry.Find<Record>();
    const TypeInfo& later = *registry.Find<LaterRecord>();
    std::vector<std::string> derived;
    for (const TypeInfo* t : registry.DerivedFrom(record)) derived.push_back(t->fullName);
    // Derived types come in the order of registration, with indirect ones included and the type
    // itself left out.
    EXPECT_EQ(derived, (std::vector<std::string>{"PlayerDataVaultizer", "Game.LaterRecord"}));
    EXPECT_TRUE(later.DerivesFrom(record));
    EXPECT_FALSE(record.DerivesFrom(record));
    EXPECT_FALSE(registry.Find<Node>()->DerivesFrom(record));
    EXPECT_TRUE(registry.Find<Node>()->Implements("IVaultizable"));
    EXPECT_FALSE(later.Implements("IVaultizable"));
    EXPECT_TRUE(record.Has(TypeFlags::Abstract));
    // Abstract belongs to the type that sets it and is not inherited; otherwise a type derived
    // from Record could not be created.
    EXPECT_FALSE(later.Has(TypeFlags::Abstract));
}

TEST_F(TypeRegistryTest, FieldTablesReadAndWriteJsonWithChecks) {
    const TypeInfo& later = *registry.Find<LaterRecord>();
    std::vector<std::string> names, types;
    for (const FieldInfo& f : later.fields) {
        names.push_back(f.name);
        types.push_back(f.typeName);
    }
    // Fields of the base come first, then those of the derived type in the order they were
    // registered. Two come from Record and four from PlayerRecord.
    EXPECT_EQ(names, (std::vector<std::string>{"VUID", "GOVUID", "level", "speed", "coins", "secretTimesTwo"}));
    EXPECT_EQ(types, (std::vector<std::string>{"string", "string", "int", "float", "HugeNumber", "int"}));

    LaterRecord object;
    Thing& asThing = object;  // the persistence code holds objects by a base
    ASSERT_TRUE(later.Field("VUID")->Set(asThing, "R12PD"));
    ASSERT_TRUE(later.Field("coins")->Set(asThing, Json{{"mantissa", 1.5}, {"exponent", 300}}));
    ASSERT_TRUE(later.Field("secretTimesTwo")->Set(asThing, 10));
    EXPECT_EQ(object.VUID, "R12PD");
    EXPECT_EQ(object.coins.exponent, 300);
    EXPECT_EQ(object.secret, 5);
    // The field is a float, so it reads as a JSON number with a fraction part, 0.0.
    EXPECT_EQ(later.Field("speed")->Get(asThing), Json(0.0));
    EXPECT_EQ(later.Field("coins")->Get(object), (Json{{"mantissa", 1.5}, {"exponent", 300}}));

    // Each value fails for a reason of its own: text or a fraction for an int, 4294967296 beyond
    // 32 bits, 1e300 beyond a float, null for a number, a missing exponent, and a number for a
    // string.
    struct Bad {
        const char* field;
        Json value;
    } bad[] = {{"level", "3"}, {"level", 1.5}, {"level", 4294967296}, {"speed", 1e300},
               {"speed", nullptr}, {"coins", Json{{"mantissa", 1}}}, {"VUID", 12}};
    for (const auto& b : bad) EXPECT_FALSE(later.Field(b.field)->Set(asThing, b.value)) << b.field << " " << b.value;
    // A refused value leaves the field as it was.
    EXPECT_EQ(object.level, 0);

    // PlayerRecord does have `level`, but this table belongs to LaterRecord and the object is not
    // one, so access must throw and not reinterpret the memory.
    PlayerRecord other;
    EXPECT_THROW(later.Field("level")->Get(other), std::invalid_argument);
}
