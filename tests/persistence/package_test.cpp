// Settings, logging, VUIDs and the id map, scene nodes, levels, global data, collections and
// type discovery of the persistence package.
#include <gtest/gtest.h>

#include "core/player_data_vaultizer.hpp"
#include "engine/log.hpp"
#include "engine/widgets.hpp"
#include "persistence/collections.hpp"
#include "persistence/global_data.hpp"
#include "persistence/node_record.hpp"
#include "persistence/persistent_scene_node.hpp"
#include "persistence/type_discovery.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"
#include "tests/persistence/test_record.hpp"

namespace persistence::testing {
namespace {

// Builds scene and vault directly, without the player record that Launch adds. With the default
// Sync setting most tasks are finished when the call returns, so the tests call Get() at once,
// which also throws what went wrong.
class Package : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the type is registered again and again within one
    // process.
    void SetUp() override { RegisterTestRecord(); }
    // Has to be called before a test saves or loads, since the vault is empty until then. The
    // fixture keeps the vault alive for the returned reference.
    Vaultize& Vault(VaultizerSettings settings = {}) {
        vault = std::make_shared<Vaultize>(scene, std::move(settings), files);
        scene.Provide(vault);
        return *vault;
    }
    test::TempDir dir;
    std::shared_ptr<engine::DataFolder> files = std::make_shared<engine::DataFolder>(dir.path());
    engine::Scene scene;
    std::shared_ptr<Vaultize> vault;
};

TEST_F(Package, NewSettingsAndSaveGroups) {
    VaultizerSettings s;
    EXPECT_EQ(s.maxBatchCount, 50);
    EXPECT_EQ(s.serializationType, SerializationType::Sync);
    EXPECT_EQ(s.debugMode, DebugMode::Off);
    EXPECT_EQ(s.selectedSaveFile, 0);
    EXPECT_FALSE(s.encryptData || s.advancedSerialization);
    ASSERT_EQ(s.saveGroups.size(), 18u);
    EXPECT_EQ(s.saveGroups[0], "Main");
    EXPECT_EQ(s.saveGroups[1], "Settings");
    EXPECT_EQ(s.encryptionKey, kDefaultEncryptionKey);
    Vaultize& v = Vault();
    EXPECT_EQ(v.NameToSaveGroupID("Settings"), 1);
    // "Main" and "Settings" take 0 and 1, so the empty name is found at 2, the first group without
    // a name.
    EXPECT_EQ(v.NameToSaveGroupID(""), 2);
    EXPECT_EQ(v.NameToSaveGroupID("Nope"), -1);
    EXPECT_THROW(v.SaveGroupIDToName(18), std::out_of_range);
    // -1 means the named groups here, while 0 gives all 18, although 0 is also the index of
    // "Main". A caller has to keep the two uses apart.
    EXPECT_EQ(v.GetIDListFromGroupID(-1), (std::vector<int>{0, 1}));
    EXPECT_EQ(v.GetIDListFromGroupID(0).size(), 18u);
    // Reading the per-type data of a type without an entry adds one.
    auto& types = v.Settings().componentDataDictionary;
    // The lookup works like operator[] of a std::map: it inserts a default entry, which is
    // switched on, and returns a reference that the next line writes through.
    EXPECT_TRUE(types["X"].isOn);
    types["X"].groupID = 3;
    EXPECT_EQ(types["X"].groupID, 3);
    // Three lookups of the same name made one entry.
    EXPECT_EQ(types.typeDatas.keys.size(), 1u);
}

TEST_F(Package, LogLevelsAndPrefixes) {
    struct Case {
        DebugMode mode;
        DebugMode level;
        bool prints;
    };
    // A message prints when its level is not above the current mode. A message of level Off
    // therefore prints in any mode, and a Developer message needs the Developer mode.
    const Case cases[] = {{DebugMode::Off, DebugMode::Off, true},
                          {DebugMode::Off, DebugMode::Informational, false},
                          {DebugMode::Informational, DebugMode::Informational, true},
                          {DebugMode::Informational, DebugMode::Developer, false},
                          {DebugMode::Developer, DebugMode::Developer, true}};
    Vaultize& v = Vault();
    for (const Case& c : cases) {
        v.Settings().debugMode = c.mode;
        // A new capture for each case, so the line count starts from zero.
        engine::LogCapture log;
        v.Log("m", c.level);
        v.LogWarning("w", c.level);
        v.LogError("e", c.level);
        // The level alone decides: plain message, warning and error print together or not at all.
        EXPECT_EQ(log.lines().size(), c.prints ? 3u : 0u);
        if (!c.prints) continue;
        EXPECT_EQ(log.lines()[0].text, "<b><color=#7cffed><i>VT</i> \u2192</color></b> m");
        EXPECT_EQ(log.lines()[1].level, engine::LogLevel::Warning);
        EXPECT_EQ(log.lines()[1].text, "<b><color=#ffc107><i>VT</i> \u2192</color></b> w");
        EXPECT_EQ(log.lines()[2].level, engine::LogLevel::Error);
        EXPECT_EQ(log.lines()[2].text, "<b><color=#ff625a><i>VT</i> \u2192</color></b> e");
    }
}

TEST_F(Package, BlackListEntries) {
    std::vector<EngineComponentData> list;
    const std::string type = PersistentSceneNodeType().QualifiedName();  // a type that resolves
    Extensions::SafeAdd(list, type, "path");
    Extensions::SafeAdd(list, type, "path");
    // Adding the same type and name twice leaves one entry with one name.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].componentNames.size(), 1u);
    EXPECT_TRUE(Extensions::IsInBlackList(list, type, "path"));
    EXPECT_FALSE(Extensions::IsInBlackList(list, "other", "path"));
    Extensions::SafeRemove(list, type, "path");
    // Taking the last name away removes the type's entry as well, so no empty entries remain.
    EXPECT_TRUE(list.empty());
    // This is the overload that takes an index; a bad one throws and is not ignored.
    EXPECT_THROW(Extensions::SafeRemove(list, type, -1), std::out_of_range);
}

TEST_F(Package, RuntimeVuidsAndCollisions) {
    Vaultize& v = Vault();
    auto& node = scene.CreateNode("A");
    auto& first = node.AddComponent<TestBehaviour>();
    auto& second = node.AddComponent<TestBehaviour>();
    EXPECT_TRUE(first.IsOn() && first.AutoSync());
    EXPECT_EQ(first.GetVUIDList().size(), 2u);
    first.SetVUID("R0PSN");  // an active component owns the first candidate
    // Candidates are "R", a counter and the capitals of the type name. R0PSN is taken by the
    // component above, so the counter moves on and R1PSN is free.
    EXPECT_EQ(v.GetRuntimeSafeVUID("PersistentSceneNode"), "R1PSN");
    // The counter already stands past the id it handed out: 0 was taken, 1 was given, 2 comes
    // next.
    EXPECT_EQ(v.RuntimeIdCounter(), 2);

    first.SetGOVUID("E1N");
    // With false, the component adopts the node id that its neighbour on the same node already
    // has. With true, further down, it gets a fresh one even so.
    second.GenerateRuntimeVUIDs(v, false);
    EXPECT_EQ(second.GOVUID(), "E1N");  // takes the node's id
    second.GenerateRuntimeVUIDs(v, true);
    EXPECT_NE(second.GOVUID(), "E1N");
    EXPECT_EQ(second.VUID().substr(second.VUID().size() - 3), "PSN");

    // The object that arrives second under a taken id gets new ids.
    IdTable table;
    // Sits on another node but is given the same id as first, to bring about the collision.
    auto& elsewhere = scene.CreateNode("Elsewhere").AddComponent<TestBehaviour>();
    elsewhere.SetVUID("E1");
    first.SetVUID("E1");
    v.TryAddToDictionary(table, "E1", &first);
    // Adding the same object again under its own id is no collision and changes nothing.
    v.TryAddToDictionary(table, "E1", &first);
    EXPECT_EQ(table.size(), 1u);
    // The newcomer gives way: it receives a new id and is filed under that, while the first object
    // keeps E1. References to E1 thus still lead to the same object.
    v.TryAddToDictionary(table, "E1", &elsewhere);
    EXPECT_EQ(Live(scene, table.Find("E1")), &first);
    EXPECT_EQ(Live(scene, table.Find(elsewhere.VUID())), &elsewhere);
    EXPECT_NE(elsewhere.VUID(), "E1");

    // Two engine-side objects under one id cannot be told apart.
    auto& other = scene.CreateNode("B");
    table.Set("C1", &scene.CreateNode("C").AddComponent<engine::Label>());
    EXPECT_THROW(v.TryAddToDictionary(table, "C1", &other.AddComponent<engine::Label>()), SerializationError);
    // "-1" marks an object without an id, and an empty optional marks no object at all.
    EXPECT_EQ(v.GetVUID(&other.AddComponent<engine::Label>()), "-1");
    EXPECT_EQ(v.GetVUID(nullptr), std::nullopt);
}

TEST_F(Package, GroupChangesSpreadOnlyWithAutoSync) {
    Vaultize& v = Vault();
    auto& a = scene.CreateNode("A").AddComponent<TestBehaviour>();
    auto& b = scene.CreateNode("B").AddComponent<TestBehaviour>();
    auto& c = scene.CreateNode("C").AddComponent<TestBehaviour>();
    // Both switches go off before the first group change, which would otherwise spread at once.
    c.SetAutoSync(false);
    a.SetAutoSync(false);
    a.SetGroupID(1);
    EXPECT_EQ(a.GroupID(), 1);
    EXPECT_EQ(b.GroupID(), 0);
    a.SetAutoSync(true);
    // The group is already 1, yet setting it again spreads it: the call does not stop at an
    // unchanged value. Component c stays at 0 because its own AutoSync is off.
    a.SetGroupID(1);
    EXPECT_EQ(b.GroupID(), 1);
    EXPECT_EQ(c.GroupID(), 0);
    // The group is also kept in the settings under the type's qualified name, not just in the
    // components.
    EXPECT_EQ(v.Settings().componentDataDictionary[TypeCatalog::Of(a)->QualifiedName()].groupID, 1);
}

TEST_F(Package, SavedBehaviourFiltersAndHooks) {
    Vaultize& v = Vault();
    auto& inactiveNode = scene.CreateNode("Inactive");
    auto& onInactive = inactiveNode.AddComponent<TestBehaviour>();
    onInactive.level = 1;
    // An inactive node does not keep its component out of the save. Disabling the component itself
    // does, and so does switching it off for saving.
    inactiveNode.SetActive(false);
    auto& disabled = scene.CreateNode("D").AddComponent<TestBehaviour>();
    disabled.enabled = false;
    auto& off = scene.CreateNode("O").AddComponent<TestBehaviour>();
    off.SetIsOn(false);
    v.SaveScene(-1).Get();
    std::string text = files->ReadAllText(std::string(kMainFolder) + "components.vsave");
    // The search starts at the first line break and looks for "}{", where the header ends and the
    // record begins. The + 1 steps over the closing brace, so that parsing starts at the opening
    // one.
    auto items = nlohmann::json::parse(text.substr(text.find("}{", text.find('\n')) + 1))["Items"];
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]["level"], 1);
    EXPECT_EQ(onInactive.hooks, (std::vector<std::string>{"pre-save", "post-save"}));
    // The hooks belong to objects that are really saved; the two filtered out are not called even
    // before the save.
    EXPECT_TRUE(disabled.hooks.empty() && off.hooks.empty());
    // The mark set for the time of a save has to be cleared again once it ends.
    EXPECT_FALSE(onInactive.IsSaving());
}

TEST_F(Package, OneGroupSaveRewritesOnlyThatGroup) {
    Vaultize& v = Vault();
    auto& b = scene.CreateNode("A").AddComponent<TestBehaviour>();
    v.SaveScene(-1).Get();
    const std::string main = files->ReadAllText(std::string(kMainFolder) + "components.vsave");
    // The component belongs to group 0, so this change must show up in a save of group 0 and not
    // in one of group 1.
    b.level = 9;
    v.SaveScene(1).Get();
    // Compares the whole text: saving group 1 must leave the main file alone although one of its
    // objects has changed.
    EXPECT_EQ(files->ReadAllText(std::string(kMainFolder) + "components.vsave"), main);
    v.SaveScene(0).Get();
    EXPECT_NE(files->ReadAllText(std::string(kMainFolder) + "components.vsave"), main);
}

TEST_F(Package, AsyncPassesWaitFramesInBatches) {
    VaultizerSettings settings;
    settings.serializationType = SerializationType::Async;
    settings.maxBatchCount = 50;
    Vaultize& v = Vault(settings);
    for (int i = 0; i < 120; ++i) scene.CreateNode("N" + std::to_string(i)).AddComponent<TestBehaviour>().level = i;
    const long long start = scene.time.frameCount;
    auto save = v.SaveScene(-1);
    // Done at this point would mean that the Async setting was ignored and the whole save ran in
    // one frame.
    EXPECT_FALSE(save.Done());
    while (!save.Done()) {
        scene.Tick(1.0f / 60);
        // The pause gives the worker thread time, so the loop does not race through frames while
        // it writes.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    save.Get();
    // Registering 120 objects and making their 120 records each wait at least twice.
    EXPECT_GE(scene.time.frameCount - start, 4);
    // Wipes the values, so that the numbers checked below can only come from the file.
    for (auto* b : scene.FindObjectsOfType<TestBehaviour>(true)) b->level = -1;
    auto load = v.LoadScene(-1);
    while (!load.Done()) {
        scene.Tick(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    load.Get();
    int i = 0;
    // Relies on the search returning the objects in the order they were made, since object i was
    // given the level i.
    for (auto* b : scene.FindObjectsOfType<TestBehaviour>(true)) EXPECT_EQ(b->level, i++);
}

TEST_F(Package, SceneNodesAreRecreatedParentsFirstAndPruned) {
    Vaultize& v = Vault();
    auto& root = scene.CreateNode("Root");
    auto& rootNode = root.AddComponent<PersistentSceneNode>();
    auto& child = scene.CreateNode("Child", &root);
    child.localPosition = {3, 4, 0};
    child.AddComponent<PersistentSceneNode>();
    child.AddComponent<TestBehaviour>().level = 5;
    // Root gets fixed ids, one for the component and one for its node. Child keeps the ids made at
    // run time.
    rootNode.SetVUID("E5");
    rootNode.SetGOVUID("E5N");
    // A scene node cannot be taken out of saving; the attempt throws.
    EXPECT_THROW(rootNode.SetIsOn(false), SerializationError);
    v.SaveScene(-1).Get();
    std::string text = files->ReadAllText(std::string(kMainFolder) + "components.vsave");
    // Parents before children; the child's parent is written as its VUID.
    auto first = text.find("\"name\":\"Root\"");
    auto second = text.find("\"name\":\"Child\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, second);
    // The id E5N stands without quotes, which an ordinary JSON parser would refuse, so the test
    // searches the text instead of parsing it.
    EXPECT_NE(text.find("\"parent\":{\"vuid\":E5N}"), std::string::npos);

    // A stray node of the group that the save does not hold goes; the runtime-id child is made anew.
    auto& stray = scene.CreateNode("Stray").AddComponent<PersistentSceneNode>();
    stray.SetVUID("E7");
    stray.SetGOVUID("E7N");
    v.LoadScene(-1).Get();
    // Destroyed nodes go at the end of a frame. Without this tick, the stray node could still be
    // found.
    scene.Tick(1.0f / 60);  // deferred destruction
    EXPECT_EQ(scene.Find("Stray"), nullptr);
    // Found by its full path, which proves that the child was hung under Root again and not left
    // at the top.
    engine::Node* remade = scene.Find("Root/Child");
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->localPosition, (engine::Vec3{3, 4, 0}));
    // The answer is one more than the single parent above the node.
    EXPECT_EQ(PersistentSceneNode::CountParents(*remade), 2);
}

TEST_F(Package, LevelsAndLastScenePath) {
    Vaultize& v = Vault();
    auto& parent = scene.CreateNode("LevelRoot");
    scene.CreateNode("Inside", &parent).AddComponent<TestBehaviour>().level = 3;
    EXPECT_TRUE(v.GetLevelNames().empty());
    // Saves what lies below the given node, with the level's name in both the folder and the file
    // names.
    auto save = v.SaveLevel("Cave", parent);
    save.Get();
    EXPECT_TRUE(files->FileExists("SaveFile-0/no-group/Game/levels/Cave/Main/Cave.vsave"));
    EXPECT_TRUE(files->FileExists("SaveFile-0/no-group/Game/levels/Cave/Main/assemblies-Cave.vsave"));
    EXPECT_EQ(v.GetLevelNames(), (std::vector<std::string>{"Cave"}));
    scene.Find("LevelRoot/Inside")->GetComponent<TestBehaviour>()->level = 0;
    auto load = v.LoadLevel("Cave", parent);
    // This wait applies even in Sync mode, so calling Get() straight away would be too early; one
    // tick has to come first.
    EXPECT_FALSE(load.Done());  // a level load waits one frame first
    scene.Tick(1.0f / 60);
    load.Get();
    EXPECT_EQ(scene.Find("LevelRoot/Inside")->GetComponent<TestBehaviour>()->level, 3);

    v.SaveScene(-1).Get();
    // This is the short form of the path, as stored in the group's file, without prefix and
    // ending.
    EXPECT_EQ(v.GetLastSavedScenePath("no-group"), "Scenes/Game");
    v.Settings().sceneGroups = {{"Story", {"Scenes/Intro"}}};
    // Nothing was ever saved for this group, so its first scene is the answer.
    EXPECT_EQ(v.GetLastSavedScenePath("Story"), "Scenes/Intro");
    EXPECT_THROW(v.GetLastSavedScenePath("Missing"), SerializationError);
}

struct Options : GlobalObject {
    int volume = 3;
    // Can be changed by the test to send the same object to either place. Empty, it plays a type
    // that does not say where it belongs.
    std::optional<GlobalDataType> where = GlobalDataType::Globally;
    std::string TypeName() const override { return "Options"; }
    std::optional<GlobalDataType> SerializeGlobalData() const override { return where; }
    void WriteJson(JsonOut& out) const override {
        out.BeginObject();
        out.Member("volume", volume);
        out.EndObject();
    }
    void ReadJson(const Json& json) override { ReadMember(json, "volume", volume); }
};

TEST_F(Package, GlobalDataFilesAndFailures) {
    Vaultize& v = Vault();
    v.Settings().selectedSaveFile = 2;
    Options prefs;
    prefs.name = "Prefs";
    engine::LogCapture log;
    // There is no file yet, and that is an error for global data: the values are not silently left
    // at their defaults.
    EXPECT_THROW(v.LoadGlobal(prefs).Get(), SerializationError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Prefs load was interrupted by the following exception: You attempted"));
    prefs.volume = 9;
    v.SaveGlobal(prefs).Get();
    // Data marked Globally ignores the selected save file 2 and goes into the shared folder.
    EXPECT_TRUE(files->FileExists("GlobalData/Options.vsave"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Prefs has been succesfully saved! ("));
    // Set to 0 so that the 9 below must have come from the file.
    prefs.volume = 0;
    v.LoadGlobal(prefs).Get();
    EXPECT_EQ(prefs.volume, 9);
    prefs.where = GlobalDataType::PerSaveFile;
    v.SaveGlobal(prefs).Get();
    // The same object now follows the selected save file, here 2.
    EXPECT_TRUE(files->FileExists("SaveFile-2/GlobalData/Options.vsave"));
    files->WriteAllText("SaveFile-2/GlobalData/Options.vsave", "{broken");
    EXPECT_THROW(v.LoadGlobal(prefs).Get(), SerializationError);
    // The damaged text is kept under another name, so it is not lost when the next save writes the
    // file.
    EXPECT_TRUE(files->FileExists("SaveFile-2/GlobalData/Options.vsave.corrupt"));
    prefs.where.reset();
    // Without a place to write to, the save fails before it can choose a path.
    EXPECT_THROW(v.SaveGlobal(prefs).Get(), SerializationError);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Type Options must implement SerializeGlobalData Attribute"));
}

TEST(Collections, RoundTripsAndErrors) {
    std::stack<int> stack;
    for (int i : {1, 2, 3}) stack.push(i);
    VaultStack<int> vs(stack);
    // Held from bottom to top, so pushing the values back in this order puts 3 on top again.
    EXPECT_EQ(vs.backingField, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(vs.ToStack().top(), 3);
    // A std::stack can only be read by popping it, so the conversion must work on a copy and leave
    // the caller's stack full.
    EXPECT_EQ(stack.size(), 3u);
    std::queue<int> queue;
    for (int i : {1, 2, 3}) queue.push(i);
    VaultQueue<int> vq(queue);
    EXPECT_EQ(vq.backingField, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(vq.ToQueue().front(), 1);
    VaultDictionary<std::string, int> d;
    // The sizes may differ in this direction: the spare value 2 has no key and is dropped.
    d.keys = {"a"};
    d.values = {1, 2};
    EXPECT_EQ(d.ToDictionary(), (std::map<std::string, int>{{"a", 1}}));
    // The other way round there is no value for "b", and a default one would hide the loss, so it
    // throws.
    d.keys = {"a", "b"};
    d.values = {1};
    EXPECT_THROW(d.ToDictionary(), std::out_of_range);
    // The braces matter: with round brackets this line could be read as the declaration of a
    // function.
    VaultDictionary<int, int> empty(std::map<int, int>{});
    EXPECT_TRUE(empty.ToDictionary().empty());
    // Checked while compiling: a map field is replaced by its storable form, while vectors and
    // plain values keep their type.
    static_assert(std::is_same_v<ParseFieldTypeT<std::map<std::string, HugeNumber>>, VaultDictionary<std::string, HugeNumber>>);
    static_assert(std::is_same_v<ParseFieldTypeT<std::vector<int>>, std::vector<int>>);
    static_assert(std::is_same_v<ParseFieldTypeT<int>, int>);
}

TEST(TypeDiscovery, PersistentTypesAndSuitableProperties) {
    RegisterTestRecord();
    // These tests have no fixture, so both types must be registered here before the search can
    // find them.
    RegisterPlayerDataRecord();
    std::vector<std::string> names;
    for (const TypeInfo* t : GetPersistentTypes()) names.push_back(t->name);
    EXPECT_NE(std::find(names.begin(), names.end(), "PlayerData"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "TestBehaviour"), names.end());
    // Scene nodes are persistent too, but the list leaves them out.
    EXPECT_EQ(std::find(names.begin(), names.end(), "PersistentSceneNode"), names.end());

    VaultizerSettings settings;
    const std::string owner = PersistentSceneNodeType().QualifiedName();
    // Puts "speed" on the black list for this owner type alone.
    Extensions::SafeAdd(settings.engineComponentDataList, owner, "speed");
    PropertyDescription p{.name = "localScale", .ownerType = owner};
    EXPECT_TRUE(PropertyIsSuitableForVaultizer(p, settings));
    // "tag" and "name" are refused without being listed, "speed" because of the entry made above.
    for (const char* refused : {"tag", "name", "speed"}) {
        p.name = refused;
        EXPECT_FALSE(PropertyIsSuitableForVaultizer(p, settings)) << refused;
    }
    p.name = "speed";
    // The same property name under another owner passes, since a black list entry counts for its
    // own type.
    p.ownerType = "another";
    EXPECT_TRUE(PropertyIsSuitableForVaultizer(p, settings));
    // A value that cannot be set from outside could not be restored by a load, so the property is
    // refused.
    p.publicSetter = false;
    EXPECT_FALSE(PropertyIsSuitableForVaultizer(p, settings));
}

}  // namespace
}  // namespace persistence::testing
