// Save and load passes of the persistence package over a small scene.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.hpp"
#include "persistence/vaultize.hpp"
#include "tests/persistence/test_record.hpp"

namespace persistence::testing {
namespace {

// Builds one vault over a scene and a temporary folder. Tests call Vault() first and then add
// behaviours, whose fixed default ids let the expected text be written out in full.
class SaveLoad : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestRecord();
        // The test's name is part of the path, so tests running side by side with the same seed do
        // not share a folder.
        root = std::filesystem::temp_directory_path() /
               ("hi-persistence-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An aborted run skips TearDown and may leave old files here.
        std::filesystem::remove_all(root);
        files = std::make_shared<engine::DataFolder>(root);
    }
    void TearDown() override {
        // The vault goes first, so nothing it still does can touch the folder while it is being
        // deleted.
        vault.reset();
        std::filesystem::remove_all(root);
    }
    // A second call destroys the earlier vault, and references returned before it are then
    // invalid.
    Vaultize& Vault(VaultizerSettings settings = {}) {
        vault = std::make_unique<Vaultize>(scene, std::move(settings), files);
        return *vault;
    }
    TestBehaviour& AddBehaviour(const std::string& vuid = "E1Rec", const std::string& govuid = "E1Node") {
        auto& node = scene.CreateNode("Holder");
        auto& b = node.AddComponent<TestBehaviour>();
        b.SetVUID(vuid);
        b.SetGOVUID(govuid);
        return b;
    }
    std::string Read(const std::string& relative) { return files->ReadAllText(relative); }

    std::filesystem::path root;
    std::shared_ptr<engine::DataFolder> files;
    engine::Scene scene;
    // Declared after the scene it refers to, so it is also destroyed before it.
    std::unique_ptr<Vaultize> vault;
};

const char* kMain = "SaveFile-0/no-group/Game/data/Main/";

TEST_F(SaveLoad, SynchronousSaveThenLoadRestoresEveryKind) {
    auto& v = Vault();
    auto& b = AddBehaviour();
    b.level = 7;
    b.alive = false;
    b.cooldown = 0.1f;
    b.offlineTime = 638400000000000000.0;
    b.coins = HugeNumber::FromParts(1.25, 120);
    b.flags = {true, false, true, true};
    // The quotes and the line feed must be escaped, since one record line ends at a line feed.
    b.friendName = "Nil \"the\" kind\n";
    auto saved = v.SaveScene(-1);
    // With the default settings the pass is complete when the call returns; Get then throws if it
    // failed.
    ASSERT_TRUE(saved.Done());
    saved.Get();

    // Never added to the scene, so the passes do not save or load it.
    TestBehaviour fresh;  // new-game values to compare against
    b.level = fresh.level;
    b.alive = fresh.alive;
    b.cooldown = fresh.cooldown;
    b.offlineTime = fresh.offlineTime;
    b.coins = fresh.coins;
    b.flags = fresh.flags;
    b.friendName = fresh.friendName;
    auto loaded = v.LoadScene(-1);
    ASSERT_TRUE(loaded.Done());
    loaded.Get();
    EXPECT_EQ(b.level, 7);
    EXPECT_FALSE(b.alive);
    EXPECT_EQ(b.cooldown, 0.1f);
    EXPECT_EQ(b.offlineTime, 638400000000000000.0);
    EXPECT_EQ(b.coins.mantissa, 1.25);
    EXPECT_EQ(b.coins.exponent, 120);
    EXPECT_EQ(b.flags, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(b.friendName, "Nil \"the\" kind\n");
    // Each hook runs once, and the fresh values assigned in between trigger none.
    EXPECT_EQ(b.hooks, (std::vector<std::string>{"pre-save", "post-save", "pre-load", "post-load"}));
}

TEST_F(SaveLoad, FileLayoutAndLineFormat) {
    auto& v = Vault();
    AddBehaviour();
    v.SaveScene(-1).Get();
    // This file holds the bare scene path, with no header or line feed; its last part, Game, names
    // the folder used below.
    EXPECT_EQ(Read("SaveFile-0/no-group/lastScenePath.vsave"), "Scenes/Game");
    std::string components = Read(std::string(kMain) + "components.vsave");
    EXPECT_EQ(components.substr(0, components.find('\n') + 1),
              "{Vaultizer.PersistentSceneNodeVaultizer, Vaultizer.Runtime, Version=0.0.0.0, Culture=neutral, "
              "PublicKeyToken=null}{\"Items\":[]}\n");
    std::string second = components.substr(components.find('\n') + 1);
    EXPECT_EQ(second,
              "{Tests.TestBehaviourVaultizer, Assembly-Core, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}"
              "{\"Items\":[{\"VUID\":\"E1Rec\",\"GOVUID\":\"E1Node\",\"level\":0,\"alive\":true,\"cooldown\":1.5,"
              "\"offlineTime\":0,\"coins\":{\"mantissa\":0,\"exponent\":0},\"flags\":[false,false,false,false],"
              "\"friendName\":\"Friend\",\"groupID\":0,\"autoSync\":true}]}\n");
    EXPECT_EQ(Read(std::string(kMain) + "assemblies.vsave"),
              "{std.string, std, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}{\"Items\":[\"Assembly-Core, "
              "Version=0.0.0.0, Culture=neutral, PublicKeyToken=null\"]}\n"
              "{std.string, std, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null}{\"Items\":[\"Tests\"]}\n");
    // Saving with -1 covers the groups together, and Settings, which has no records, still gets a
    // file with the empty node line.
    EXPECT_EQ(Read("SaveFile-0/no-group/Game/data/Settings/components.vsave"),
              "{Vaultizer.PersistentSceneNodeVaultizer, Vaultizer.Runtime, Version=0.0.0.0, Culture=neutral, "
              "PublicKeyToken=null}{\"Items\":[]}\n");
}

}  // namespace
}  // namespace persistence::testing
