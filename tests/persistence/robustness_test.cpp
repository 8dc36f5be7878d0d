// Damaged, hostile and unexpected save files, overlapping requests and failing passes: the game
// goes on, every failure is logged, and nothing the player saved is overwritten.
#include <gtest/gtest.h>

#include <random>

#include "core/player_data_vaultizer.hpp"
#include "engine/log.hpp"
#include "engine/process.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/persistence/launch.hpp"
#include "tests/persistence/test_record.hpp"

namespace persistence::testing {
namespace {

const std::string kComponents = std::string(kMainFolder) + "components.vsave";
const std::string kAssemblies = std::string(kMainFolder) + "assemblies.vsave";

// Gives each test its own temporary folder. The folder is declared before the DataFolder because
// members are built in that order and the second needs the first's path. Tests play a restart by
// opening another Launch over the same files.
class Robustness : public ::testing::Test {
protected:
    test::TempDir dir;
    std::shared_ptr<engine::DataFolder> files = std::make_shared<engine::DataFolder>(dir.path());
    // Saves a record whose sanity differs from the new-game value.
    std::string SaveOne(VaultizerSettings settings = {}) {
        // This launch ends when the function returns, so whatever a later Launch knows about the
        // record comes from the files.
        Launch game(files, settings);
        // Appears in the file as mantissa 7.77 and exponent 2, the text that several tests look
        // for and replace.
        game.data->coins = HugeNumber(777.0);
        EXPECT_TRUE(game.Save());
        return files->ReadAllText(kComponents);
    }
};

// One way to spoil a good file. The function must give the same output for the same input, because
// the test calls it again later to work out what the kept copy should contain.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& good);
};

// Changes the first match only and returns the text as it was when there is none. A pattern that
// no longer fits the file format therefore does no damage, which is why some callers check that
// the text really changed.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
    auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// The entries go from whole-file damage through type headers and value kinds to JSON structure.
// Each must make the whole load fail; values that are merely out of range for their field belong
// in ValuesThatCannotBeHeldKeepTheirCurrentValue instead.
const Damage kDamages[] = {
    {"Truncated", [](const std::string& g) { return g.substr(0, g.size() / 2); }},
    {"CutLastLineFeed", [](const std::string& g) { return Replace(g.substr(0, g.size() - 1), "{\"Items\":[]}", "{\"Items\":["); }},
    {"Garbage", [](const std::string&) { return std::string("\x01\x02garbage\xff\n\n{}{\n", 16); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"UnknownType", [](const std::string& g) { return Replace(g, "{PlayerDataVaultizer,", "{EvilVaultizer,"); }},
    {"ComponentTypeAsRecord", [](const std::string& g) { return Replace(g, "{PlayerDataVaultizer,", "{PlayerData,"); }},
    {"TextTypeAsRecord", [](const std::string& g) {
         // std.string is a known type, used in the assemblies file, so the header is understood
         // but names something that cannot be a record.
         return Replace(g, "{PlayerDataVaultizer, Assembly-Core", "{std.string, std");
     }},
    {"WrongKind", [](const std::string& g) { return Replace(g, "\"tutorialProgress\":0", "\"tutorialProgress\":\"zero\""); }},
    {"ArrayOfNumbers", [](const std::string& g) { return Replace(g, "\"questAnswered\":[false", "\"questAnswered\":[7"); }},
    {"NotAnObject", [](const std::string& g) { return Replace(g, "{\"VUID\":\"E0PlayerData\"", "[\"VUID\",\"E0PlayerData\""); }},
    {"UnknownObject", [](const std::string& g) {
         // The JSON stays well formed here; only the ids are ones that no object in the scene
         // carries.
         return Replace(g, "\"VUID\":\"E0PlayerData\",\"GOVUID\":\"E0PlayerDataNode\"", "\"VUID\":\"E9\",\"GOVUID\":\"E9N\"");
     }},
    {"NoNodeLine", [](const std::string& g) { return g.substr(g.find('\n') + 1); }},
    {"DuplicateId", [](const std::string& g) {
         return Replace(g, "\"VUID\":\"E0PlayerData\"", "\"VUID\":\"E0PlayerData\",\"VUID\":\"E7PlayerData\"");
     }},
    {"DuplicateField", [](const std::string& g) { return Replace(g, "\"clicks\":0,", "\"clicks\":0,\"clicks\":9,"); }},
    {"NumberBeyondTheDoubleRange", [](const std::string& g) { return Replace(g, "\"boostCooldown\":0", "\"boostCooldown\":1e400"); }},
    {"DeepNesting", [](const std::string& g) {
         // A parser that recurses once per bracket could run out of stack at a depth of 100000,
         // which would end the process instead of failing the load.
         return Replace(g, "\"ad10k\":true", "\"ad10k\":" + std::string(100000, '[') + std::string(100000, ']'));
     }},
};

// Robustness already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class DamagedFile : public Robustness, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFile, IsSetAsideAndTheGameGoesOnWithNewGameValues) {
    std::string good = SaveOne();
    files->WriteAllText(kComponents, GetParam().apply(good));
    // Capturing starts before the launch so that messages from both the start and the load are
    // caught.
    engine::LogCapture log;
    Launch next(files);
    EXPECT_FALSE(next.Load());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be loaded")) << GetParam().name;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loading failed"));
    // Zero rather than 777 shows that nothing from the spoiled file reached the record.
    EXPECT_EQ(next.data->coins, HugeNumber(0.0));
    EXPECT_FALSE(files->FileExists(kComponents));
    ASSERT_TRUE(files->FileExists(kComponents + ".corrupt"));
    // The copy must match byte for byte, including control bytes and invalid UTF-8.
    EXPECT_EQ(files->ReadAllText(kComponents + ".corrupt"), GetParam().apply(good));
    // Only the file that failed: the assemblies beside it were sound.
    EXPECT_TRUE(files->FileExists(kAssemblies));
    EXPECT_FALSE(files->FileExists(kAssemblies + ".corrupt"));

    // The next autosave writes fresh files beside the kept one.
    EXPECT_TRUE(next.Save());
    EXPECT_TRUE(files->FileExists(kComponents));
    EXPECT_EQ(files->ReadAllText(kComponents + ".corrupt"), GetParam().apply(good));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Robustness, ADamagedAssembliesFileIsSetAsideAloneAndTheRecordStillLoads) {
    SaveOne();
    // Three cases: a header the loader does not accept, text with no header at all, and an empty
    // file.
    const std::string damaged[] = {"{std.string, std}{\"Items\":[\"x\"]}\n", "\x01garbage\n", ""};
    for (const std::string& text : damaged) {
        // The save at the end of the previous round wrote a sound pair of files, so each round has
        // only this one damage.
        files->WriteAllText(kAssemblies, text);
        engine::LogCapture log;
        Launch next(files);
        EXPECT_TRUE(next.Load()) << text;
        EXPECT_EQ(next.data->coins, HugeNumber(777.0)) << text;
        EXPECT_EQ(files->ReadAllText(kAssemblies + ".corrupt"), text);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the group is read without it")) << text;
        EXPECT_TRUE(next.Save());  // writes both anew
        EXPECT_TRUE(files->FileExists(kAssemblies));
        // Frees the name for the next round; while a .corrupt file exists, a further copy gets a
        // numbered name.
        files->DeleteFile(kAssemblies + ".corrupt");
    }
}

TEST_F(Robustness, TwoRecordsUnderOneVuidAreDamageAndTheFirstIsRestored) {
    const std::string good = SaveOne();
    // The node line has an empty list and cannot match this, so the search lands on the player
    // record's line.
    const std::string start = "{\"Items\":[{\"VUID\":\"E0PlayerData\"";
    const size_t at = good.find(start);
    ASSERT_NE(at, std::string::npos);
    const size_t end = good.find("}]}\n", at);
    // The opening {"Items":[ is 10 characters long, so at + 10 is the record's own opening brace,
    // and end is its closing one, which the + 1 includes.
    const std::string item = good.substr(at + 10, end + 1 - (at + 10));
    const std::string second = Replace(item, "\"coins\":{\"mantissa\":7.77,\"exponent\":2}",
                                       "\"coins\":{\"mantissa\":9.99,\"exponent\":2}");
    // Fails here if the coins text was not found, since two equal records could not show which one
    // was restored.
    ASSERT_NE(second, item);
    // The copy goes in after a comma behind the first record, before the closing bracket, so the
    // line remains valid JSON.
    const std::string twice = good.substr(0, end + 1) + "," + second + good.substr(end + 1);
    files->WriteAllText(kComponents, twice);
    engine::LogCapture log;
    Launch next(files);
    EXPECT_TRUE(next.Load());
    // 777 comes from the first record; the second would have given 999.
    EXPECT_EQ(next.data->coins, HugeNumber(777.0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "more than one record under the VUID E0PlayerData"));
    EXPECT_EQ(files->ReadAllText(kComponents + ".corrupt"), twice);
    ASSERT_EQ(files->Troubles().size(), 1u);
    // Unlike a failed load, this one used part of the file, so the file is copied rather than
    // moved and the trouble is marked accordingly.
    EXPECT_TRUE(files->Troubles()[0].partlyUsed);
    EXPECT_EQ(files->Troubles()[0].keptAs, kComponents + ".corrupt");
    // The file itself stays until the next save writes the restored record alone.
    EXPECT_EQ(files->ReadAllText(kComponents), twice);
    EXPECT_TRUE(next.Save());
    // Saving the restored record gives exactly the original text, with no trace of the second one.
    EXPECT_EQ(files->ReadAllText(kComponents), good);
}

TEST_F(Robustness, WrongKeyOrPlainTextUnderEncryptionIsSetAside) {
    VaultizerSettings encrypted;
    encrypted.encryptData = true;
    SaveOne(encrypted);
    VaultizerSettings otherKey = encrypted;
    // XOR with a nonzero value always changes the byte, so the two keys differ whatever the
    // default is.
    otherKey.encryptionKey[0] ^= 0x5a;
    {
        Launch next(files, otherKey);
        EXPECT_FALSE(next.Load());
        EXPECT_EQ(next.data->coins, HugeNumber(0.0));
        EXPECT_TRUE(files->FileExists(kComponents + ".corrupt"));
    }
    SaveOne();  // plain text now, read as if encrypted
    Launch again(files, encrypted);
    EXPECT_FALSE(again.Load());
    // The first failure already took the plain .corrupt name, and that copy must not be
    // overwritten, so this one gets a number.
    EXPECT_TRUE(files->FileExists(kComponents + ".corrupt-2"));
}

TEST_F(Robustness, ValuesThatCannotBeHeldKeepTheirCurrentValue) {
    std::string good = SaveOne();
    // The exponent is a well-formed integer, yet too large for the record to accept; the load goes
    // on and coins keeps its value.
    std::string bad = Replace(good, "\"coins\":{\"mantissa\":7.77,\"exponent\":2}", "\"coins\":{\"mantissa\":7.77,\"exponent\":100000000000000000}");
    // 99999999999 is beyond a 32-bit integer, whose largest value is 2147483647.
    bad = Replace(bad, "\"tutorialProgress\":0", "\"tutorialProgress\":99999999999");
    // 1e300 is a valid double but far above the float limit of about 3.4e38. The 1e400 in the
    // damage table does not even fit a double, and there the whole file fails.
    bad = Replace(bad, "\"boostCooldown\":0", "\"boostCooldown\":1e300");
    // One entry instead of five: the first is taken over and the other four keep their current
    // values.
    bad = Replace(bad, "\"questAnswered\":[false,false,false,false,false]", "\"questAnswered\":[true]");
    bad = Replace(bad, "\"clicks\":0,", "");
    bad = Replace(bad, "\"souls\":{\"mantissa\":1,\"exponent\":0}", "\"souls\":{\"mantissa\":1,\"exponent\":-9223372036854775808}");
    // Misspelling the key makes the real field absent, so together with the removed clicks the
    // warning counts 2 missing fields.
    bad = Replace(bad, "\"coinsClickValue\":", "\"coinsClickVaxue\":");
    ASSERT_NE(bad, good);
    files->WriteAllText(kComponents, bad);
    Launch next(files);
    // Set after the launch and different from the default 0, so the check can tell a kept value
    // from a reset one.
    next.data->clicks = 5;
    engine::LogCapture log;
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.data->coins, HugeNumber(0.0));
    EXPECT_EQ(next.data->tutorialProgress, 0);
    EXPECT_EQ(next.data->boostCooldown, 0.0f);
    EXPECT_EQ(next.data->clicks, 5);  // absent: kept
    EXPECT_EQ(next.data->questAnswered, (BoolArray{true, false, false, false, false}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerDataVaultizer.coins holds a value that cannot be restored"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "questAnswered was saved with 1 entries instead of 5"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "PlayerDataVaultizer.souls holds a value that cannot be restored"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "PlayerDataVaultizer E0PlayerData was saved without 2 of its fields (clicks, coinsClickValue)"));
    // Warnings alone do not count as damage: the load succeeds and the file stays in place.
    EXPECT_TRUE(files->FileExists(kComponents));
}

TEST_F(Robustness, FileInAFolderThatIsNoSaveGroupIsLeftAlone) {
    SaveOne();
    files->CreateFolders("SaveFile-0/no-group/Game/data/Stray");
    files->WriteAllText("SaveFile-0/no-group/Game/data/Stray/components.vsave", "junk");
    engine::LogCapture log;
    Launch next(files);
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.data->coins, HugeNumber(777.0));
    // The stray folder is reported as an error, but the load still returns true and the player's
    // record is restored.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no save group"));
}

TEST_F(Robustness, NamesThatWouldLeaveTheSaveFolderAreRefused) {
    // A climb to the parent, a separator inside a name, the parent itself, and a drive with a
    // backslash.
    for (const char* name : {"../escape", "a/b", "..", "c:\\x"}) {
        VaultizerSettings settings;
        settings.saveGroups = {name};
        engine::LogCapture log;
        Launch game(files, settings);
        EXPECT_FALSE(game.Save()) << name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not a plain folder or file name")) << name;
    }
    Launch game(files);
    // A level name given at run time must meet the same refusal as a group name from the settings.
    auto level = game.vault->SaveLevel("../../outside", game.data->node());
    EXPECT_FALSE(game.Finish(level));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "SaveFile-0" / "outside"));
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "outside"));
}

// A behaviour whose save hook fails, to stop a pass half-way.
class FailingBehaviour : public TestBehaviour {
public:
    // The test clears this flag later, so that the same component can go through a good pass.
    bool fail = true;
    void OnPreSave() override {
        // The exception's text is expected again in the log, behind "Saving failed: ".
        if (fail) throw std::runtime_error("hook failed");
    }
};

TEST_F(Robustness, AFailedSaveKeepsTheOldFilesAndTheNextSaveWorks) {
    SaveOne();
    RegisterTestRecord();
    // Stands for a copy kept from earlier damage; neither the failing nor the working save may
    // remove it.
    files->WriteAllText("SaveFile-0/no-group/Game/data/Settings/components.vsave.corrupt", "kept");
    const std::string before = files->ReadAllText("SaveFile-0/no-group/Game/data/Settings/components.vsave");
    Launch game(files);
    auto& failing = game.scene.CreateNode("Settings holder").AddComponent<FailingBehaviour>();
    // Group 1 is Settings, which is saved after Main, so the hook throws when Main's new files are
    // already in place.
    failing.SetGroupID(1);
    game.data->coins = HugeNumber(888.0);
    engine::LogCapture log;
    EXPECT_FALSE(game.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Saving failed: hook failed"));
    // Main was replaced whole; nothing of the old save was deleted ahead of the new files.
    EXPECT_EQ(files->ReadAllText("SaveFile-0/no-group/Game/data/Settings/components.vsave"), before);
    EXPECT_NE(files->ReadAllText(kComponents).find("\"mantissa\":8.88"), std::string::npos);
    // The failed pass must still reset the current group to -1, as the vault will be used again
    // for the next save.
    EXPECT_EQ(game.vault->CurrentGroupID(), -1);

    failing.fail = false;
    EXPECT_TRUE(game.Save());
    EXPECT_EQ(files->ReadAllText("SaveFile-0/no-group/Game/data/Settings/components.vsave.corrupt"), "kept");
}

TEST_F(Robustness, RequestsDuringAPassAreQueuedAndSavesJoin) {
    VaultizerSettings settings;
    settings.serializationType = SerializationType::Async;
    Launch game(files, settings);
    engine::LogCapture log;
    game.data->coins = HugeNumber(1.0);
    auto first = game.vault->SaveScene(-1);
    EXPECT_TRUE(game.vault->Busy());
    game.data->coins = HugeNumber(2.0);
    // The first pass is still running, so this request waits.
    auto second = game.vault->SaveScene(-1);
    auto third = game.vault->SaveScene(-1);  // joins the waiting one
    auto load = game.vault->LoadScene(-1);
    // Cannot join the waiting save, because the load was queued in between and must see the files
    // as that save leaves them.
    auto fourth = game.vault->SaveScene(-1);
    // Requests run in order, so once the last one has finished the three before it are done too.
    EXPECT_TRUE(game.Finish(fourth));
    EXPECT_TRUE(first.Done() && second.Done() && third.Done() && load.Done());
    int saves = 0, loads = 0;
    for (const auto& line : log.lines()) {
        saves += line.text.find("Saving Main") != std::string::npos;
        loads += line.text.find("Loading Group: Main") != std::string::npos;
    }
    // Three passes for four requests: the first, the second and third together, and the fourth.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(loads, 1);
    // The load reads back what the joined save wrote after coins had become 2.
    EXPECT_EQ(game.data->coins, HugeNumber(2.0));
    EXPECT_FALSE(game.vault->Busy());
}

TEST_F(Robustness, TheSaveAtQuitEndsBeforeTheSceneDoes) {
    VaultizerSettings settings;
    settings.serializationType = SerializationType::Async;
    {
        Launch game(files, settings);
        game.scene.Tick(1.0f / 60);  // components wake
        game.data->coins = HugeNumber(4242.0);
        auto save = game.vault->SaveScene(-1);
        // Nothing calls Finish here: quitting itself must bring the running pass to its end.
        game.scene.Quit();
        EXPECT_TRUE(save.Done());
    }
    Launch next(files, settings);
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.data->coins, HugeNumber(4242.0));
}

TEST_F(Robustness, EncryptionMatchesTheOpenSslCommand) {
    if (!engine::FindProgram("openssl")) GTEST_SKIP() << "openssl is not installed";
    engine::Scene scene;
    Vaultize vault(scene, VaultizerSettings{}, files);
    const std::string plain = "{\"Items\":[\"Sanit\u00e9\"]}\n";
    files->WriteAllText("plain.txt", plain);
    std::string hex;
    // Two digits per byte keep leading zeros; without them the key would come out shorter than the
    // 32 digits of a 128-bit key.
    for (auto b : vault.Settings().encryptionKey) hex += fmt::format("{:02x}", b);
    // -K takes the raw key, so openssl derives nothing from a password and writes no salt header.
    // The same digits serve as key and initialisation vector to match the vault's output.
    int status = engine::RunProgram({"openssl", "enc", "-aes-128-cbc", "-K", hex, "-iv", hex}, files->Resolve("plain.txt"),
                                    files->Resolve("cipher.bin"));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(vault.EncryptStringToBytes(plain), engine::ToText(files->ReadAllBytes("cipher.bin")));
    EXPECT_EQ(vault.DecryptStringFromBytes(engine::ToText(files->ReadAllBytes("cipher.bin"))), plain);
    // Lengths: the next whole block above the text.
    EXPECT_EQ(vault.EncryptStringToBytes("a").size(), 16u);
    // Padding always adds at least one byte, so a full block of 16 gains another 16, while 17
    // bytes need only 15 more to reach 32.
    EXPECT_EQ(vault.EncryptStringToBytes(std::string(16, 'a')).size(), 32u);
    EXPECT_EQ(vault.EncryptStringToBytes(std::string(17, 'a')).size(), 32u);
    EXPECT_THROW(vault.EncryptStringToBytes(""), std::invalid_argument);
    EXPECT_THROW(vault.DecryptStringFromBytes(""), std::invalid_argument);
}

// Random damage to a good file, the same runs on any machine: every result is a clean load or a
// logged, set-aside failure; nothing crashes.
TEST_F(Robustness, RandomlyDamagedFilesNeverCrashTheLoad) {
    std::string good = SaveOne();
    // The standard fixes the output of mt19937 for a given seed. The plain remainders below keep
    // the runs equal everywhere, while the library's distributions may differ between
    // implementations.
    std::mt19937 random(20261227);
    constexpr int kRuns = 100;
    // Single structural characters, an overflowing number, an escaped zero, fragments of id
    // references and a byte that is invalid in UTF-8: insertions likelier to reach deep parser
    // branches than random bytes.
    const std::string tokens[] = {"{", "}", "[", "]", ",", ":", "\"", "\n", "1e999", "-", "null", "\"vuid\":R1N",
                                  "\"m_FileID\":12,\"m_PathID\":0", "\\u0000", "true", "\xff"};
    engine::LogCapture quiet;
    for (int run = 0; run < kRuns; ++run) {
        std::string text = good;
        int edits = 1 + static_cast<int>(random() % 4);
        // Cutting at position 0 empties the text, and the remainder by its size would then divide
        // by zero.
        for (int e = 0; e < edits && !text.empty(); ++e) {
            size_t at = random() % text.size();
            switch (random() % 4) {
                case 0: text[at] = static_cast<char>(random()); break;
                // Erasing past the end is fine: the count is clamped to what is left.
                case 1: text.erase(at, 1 + random() % 64); break;
                case 2: text.insert(at, tokens[random() % std::size(tokens)]); break;
                case 3: text.resize(at); break;
            }
        }
        files->WriteAllText(kComponents, text);
        Launch next(files);
        bool loaded = next.Load();
        if (!loaded) {
            EXPECT_FALSE(files->FileExists(kComponents));
            // Removes the kept copy so that copies do not pile up under numbered names over the
            // runs.
            files->DeleteFile(kComponents + ".corrupt");
        }
    }
}

// The splitter and the record readers alone, on random text.
TEST_F(Robustness, RandomTextNeverCrashesTheLineAndRecordParser) {
    std::string good = SaveOne();
    engine::Scene scene;
    Vaultize vault(scene, VaultizerSettings{}, files);
    std::mt19937 random(7);
    engine::LogCapture quiet;
    for (int run = 0; run < 3000; ++run) {
        // Starts from the good text again, so at most three characters are wrong in any run.
        std::string text = good;
        // Replacing characters keeps the length, so the size is never zero here, and the remainder
        // by 128 stays within ASCII.
        for (int e = 0; e < 3; ++e) text[random() % text.size()] = static_cast<char>(random() % 128);
        // The splitter stands outside the try block: it must cope with bad text without throwing,
        // while the readers may throw standard exceptions.
        for (const LineTuple& line : Vaultize::GetTypesAndJsonFromString(text)) {
            // Damage to a header can leave a line with no known type, or with one that has no
            // reader.
            if (!line.type || !line.type->fromJson) continue;
            try {
                (void)line.type->fromJson(vault, vault.ReplaceVUIDs(line.json));
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace
}  // namespace persistence::testing

namespace persistence::testing {
namespace {

// Two nodes copied from one another carry the same ids: the second gets new ones, and the
// save and the load of both still work.
TEST_F(Robustness, CopiedNodesWithTheSameIdsSaveAndLoad) {
    RegisterTestRecord();
    engine::Scene scene;
    auto vault = std::make_shared<Vaultize>(scene, VaultizerSettings{}, files);
    scene.Provide(vault);
    auto& a = scene.CreateNode("A").AddComponent<TestBehaviour>();
    auto& b = scene.CreateNode("B").AddComponent<TestBehaviour>();
    a.SetVUID("E1");
    b.SetVUID("E2");
    a.SetGOVUID("E1N");
    // The record ids differ and only the node id is shared, as after copying a node.
    b.SetGOVUID("E1N");
    a.level = 1;
    b.level = 2;
    auto save = vault->SaveScene(-1);
    // Get throws if the pass failed, so this covers the whole save and not only its start.
    ASSERT_NO_THROW(save.Get());
    EXPECT_NE(b.GOVUID(), "E1N");
    // Clears both levels, so the values checked below can only come from the load.
    a.level = b.level = 0;
    auto load = vault->LoadScene(-1);
    ASSERT_NO_THROW(load.Get());
    EXPECT_EQ(a.level, 1);
    EXPECT_EQ(b.level, 2);
}

}  // namespace
}  // namespace persistence::testing
