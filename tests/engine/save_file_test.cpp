/*
 * Saves a record through FileSaver into a temporary data folder, plain or encoded with AES, and
 * loads it back. The other tests damage the file, change the key or remove the file and check
 * which outcome is reported. Outcomes carry a result code, so failures are told apart by value and
 * not by exceptions.
 */
#include "engine/save_file.hpp"

#include <gtest/gtest.h>

#include "engine/log.hpp"
#include "engine/settings.hpp"
#include "tests/engine/temp_dir.hpp"

using namespace engine;

namespace {
// Members are built in the order they are declared: the data folder needs the directory's path,
// and the saver needs the folder.
struct SaveFileTest : ::testing::Test {
    test::TempDir dir;
    std::shared_ptr<DataFolder> data = std::make_shared<DataFolder>(dir.path());
    FileSaver saver{data, *AesBlockFromHex(kDefaultSaveFileKeyHex)};
    const std::string record = R"({"mythicalDreadlingDamage":{"mantissa":1.5,"exponent":12},"rank":3,"saciIsAlive":true})";
};
}  // namespace

TEST_F(SaveFileTest, SavesAndLoadsPlainAndEncoded) {
    // Load isn't told how the file was written, so it has to work that out from the content. The
    // second pass also overwrites a plain file with an encoded one under the same name.
    for (bool encode : {false, true}) {
        SaveOutcome saved = saver.Save("SaveFile", record, encode);
        ASSERT_EQ(saved.result, SaveResult::Success) << saved.message;
        LoadOutcome loaded = saver.Load("SaveFile");
        EXPECT_EQ(loaded.result, SaveResult::Success) << loaded.message;
        EXPECT_EQ(loaded.data, record);
        EXPECT_EQ(data->ReadAllText("SaveFile") == record, !encode);
    }
    // A fresh IV each time: the same record never gives the same bytes twice.
    Bytes first = data->ReadAllBytes("SaveFile");
    saver.Save("SaveFile", record, true);
    EXPECT_NE(data->ReadAllBytes("SaveFile"), first);
}

TEST_F(SaveFileTest, ReportsMissingEmptyAndUndecodableFiles) {
    // A file that doesn't exist and one with no bytes give the same result, EmptyData. Error is
    // kept for content that is there but can't be decoded.
    EXPECT_EQ(saver.Load("SaveFile").result, SaveResult::EmptyData);
    data->WriteAllText("SaveFile", "");
    EXPECT_EQ(saver.Load("SaveFile").result, SaveResult::EmptyData);
    EXPECT_EQ(saver.Save("SaveFile", "", false).result, SaveResult::EmptyData);

    saver.Save("SaveFile", record, true);
    FileSaver otherKey(data, *AesBlockFromHex("00112233445566778899aabbccddeeff"));
    LoadOutcome wrong = otherKey.Load("SaveFile");
    EXPECT_EQ(wrong.result, SaveResult::Error);
    // A failed load hands back no data, so a caller that ignores the result code doesn't get
    // garbage as a record.
    EXPECT_TRUE(wrong.data.empty());

    Bytes cut = data->ReadAllBytes("SaveFile");
    // Losing five bytes spoils the end and leaves the start intact. The later cut to 10 bytes
    // leaves less than one 16-byte AES block, so the loader must check the length before it reads
    // blocks.
    cut.resize(cut.size() - 5);
    data->WriteAllBytes("SaveFile", cut);
    EXPECT_EQ(saver.Load("SaveFile").result, SaveResult::Error);
    cut.resize(10);
    data->WriteAllBytes("SaveFile", cut);
    EXPECT_EQ(saver.Load("SaveFile").result, SaveResult::Error);
    EXPECT_EQ(saver.Save("../SaveFile", record, false).result, SaveResult::Error);
}

// A wrong key ends in valid padding about once in 256 tries; none of them may pass as a record.
TEST_F(SaveFileTest, NoWrongKeyDecodesARecord) {
    saver.Save("SaveFile", record, true);
    // The count starts at 1 because 0 would leave the right key. Its low byte changes key[0] and
    // its high byte key[1]: 256 changes just key[1]. By the odds above, about 8 of the 2000 keys
    // pass the padding check, so that check alone would not do.
    for (int k = 1; k <= 2000; ++k) {
        AesBlock key = *AesBlockFromHex(kDefaultSaveFileKeyHex);
        key[0] ^= static_cast<std::uint8_t>(k);
        key[1] ^= static_cast<std::uint8_t>(k >> 8);
        ASSERT_EQ(FileSaver(data, key).Load("SaveFile").result, SaveResult::Error) << "key number " << k;
    }
}

TEST_F(SaveFileTest, DeleteRemovesTheFileAndResultsHaveNames) {
    saver.Save("SaveFile", record, false);
    EXPECT_EQ(saver.Delete("SaveFile").result, SaveResult::Success);
    EXPECT_FALSE(data->FileExists("SaveFile"));
    // Deleting a file that is already gone counts as success, so callers needn't check first.
    EXPECT_EQ(saver.Delete("SaveFile").result, SaveResult::Success);
    EXPECT_EQ(SaveResultName(SaveResult::Success), "Success");
    EXPECT_EQ(SaveResultName(SaveResult::Error), "Error");
    EXPECT_EQ(SaveResultName(SaveResult::EmptyData), "EmptyData");
    EXPECT_EQ(static_cast<int>(SaveResult::EmptyData), 2);
}

TEST_F(SaveFileTest, TheKeyComesFromASettingWithADefault) {
    Settings settings(data);
    EXPECT_EQ(SaveFileKeyFromSettings(settings), *AesBlockFromHex(kDefaultSaveFileKeyHex));
    // Upper-case hex must give the same key as the lower-case form below.
    settings.SetString(kSaveFileKeySetting, "00112233445566778899AABBCCDDEEFF");
    EXPECT_EQ(SaveFileKeyFromSettings(settings), *AesBlockFromHex("00112233445566778899aabbccddeeff"));
    // A value that isn't a valid key falls back to the default with a warning that names the
    // setting.
    settings.SetString(kSaveFileKeySetting, "short");
    LogCapture log;
    EXPECT_EQ(SaveFileKeyFromSettings(settings), *AesBlockFromHex(kDefaultSaveFileKeyHex));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SaveFileKey"));
}
