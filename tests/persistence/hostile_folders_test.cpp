// The save folders under hostile conditions: a whole save deletes only what earlier saves
// wrote, never a player's file and never through a link; a save that cannot be read is no
// damage; a byte-order mark is accepted as elsewhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/engine/unreadable_file.hpp"
#include "tests/persistence/launch.hpp"

namespace persistence::testing {
namespace {

namespace fs = std::filesystem;

// Relative to the data folder. The tests join it to dir.path() for direct file access and hand it
// as it stands to the DataFolder calls.
const std::string kScene = "SaveFile-0/no-group/Game";
const std::string kComponents = std::string(kMainFolder) + "components.vsave";

// The folder dir is the data folder's root and outside stands for a place beyond it. A test shares
// one DataFolder among its launches, so Troubles() gathers entries from one launch to the next.
class HostileFolders : public ::testing::Test {
protected:
    test::TempDir dir;
    test::TempDir outside;
    // Must be declared after dir, because its initialiser reads dir.path().
    std::shared_ptr<engine::DataFolder> files = std::make_shared<engine::DataFolder>(dir.path());

    // Writes straight to disk, past the DataFolder, and makes missing parent folders. The default
    // text lets a test tell later that a file was not rewritten.
    void Put(const fs::path& file, const std::string& text = "the player's") {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    // Each call is a launch of its own, so nothing but the files passes from one save to the next.
    // False means that the save task failed.
    bool SaveWith(double coins) {
        Launch game(files);
        game.data->coins = HugeNumber(coins);
        return game.Save();
    }
};

TEST_F(HostileFolders, AWholeSaveDeletesOnlyWhatEarlierSavesWrote) {
    ASSERT_TRUE(SaveWith(1));
    const fs::path scene = dir.path() / kScene;
    // Near misses that must survive: a suffix after .vsave, foreign names, the package's file name
    // in a folder "Stray", and a temporary name ending in seven characters where the package's
    // have six.
    const fs::path mine[] = {scene / "data/Main/components.vsave.bak", scene / "data/Main/notes.txt",
                             scene / "data/Stray/components.vsave", scene / "levels/Cave/Main/Cave.vsave.old",
                             scene / "backup.zip", scene / "data/Main/.components.vsave.tmp-toolong"};
    // What earlier saves could have left: a level's record, its assemblies file, and two cut-off
    // writes with a leading dot and six characters after "tmp-".
    const fs::path stale[] = {scene / "levels/Cave/Main/Cave.vsave", scene / "levels/Cave/Main/assemblies-Cave.vsave",
                              scene / "data/Main/.components.vsave.tmp-Ab12Cd", scene / "levels/Cave/Settings/.Cave.vsave.tmp-zzzzzz"};
    for (const auto& f : mine) Put(f);
    for (const auto& f : stale) Put(f, "{x}{\"Items\":[]}\n");
    ASSERT_TRUE(SaveWith(2));
    for (const auto& f : mine) EXPECT_TRUE(fs::exists(f)) << f;
    for (const auto& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
    EXPECT_TRUE(fs::is_directory(scene / "levels/Cave/Main"));  // folders stay
    // The clearing must not have touched the files the second save wrote itself: a new launch has
    // to find 2, not 1 or nothing.
    Launch next(files);
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.data->coins, HugeNumber(2.0));
}

TEST_F(HostileFolders, NothingIsDeletedThroughALinkOutOfTheDataFolder) {
    // The scene folder itself is a link to the player's own folder, which happens to hold files
    // of the package's naming.
    const fs::path theirs[] = {outside.path() / "data/Main/components.vsave", outside.path() / "levels/Cave/Main/Cave.vsave",
                               outside.path() / "photo.jpg"};
    for (const auto& f : theirs) Put(f);
    // Makes the folders above the scene and not the scene folder itself, since a link cannot be
    // created under a name already taken.
    fs::create_directories((dir.path() / kScene).parent_path());
    fs::create_directory_symlink(outside.path(), dir.path() / kScene);
    engine::LogCapture log;
    // The scene's files would land behind the link, so here the whole save fails instead of
    // skipping something.
    EXPECT_FALSE(SaveWith(3));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a link leads out of the data folder"));
    // Comparing the text, not just the existence, also catches a file that was overwritten through
    // the link.
    for (const auto& f : theirs) {
        std::ifstream in(f);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "the player's") << f;
    }

    // A level folder that is a link out is passed by as well.
    fs::remove(dir.path() / kScene);
    // fs::remove took away the link and left its target alone, so this save makes a real scene
    // folder and succeeds.
    ASSERT_TRUE(SaveWith(4));
    fs::create_directories(dir.path() / kScene / "levels");
    fs::create_directory_symlink(outside.path() / "levels/Cave", dir.path() / kScene / "levels/Cave");
    // Unlike the case above, nothing has to be written behind this link. The clearing passes it by
    // and the save still succeeds.
    ASSERT_TRUE(SaveWith(5));
    for (const auto& f : theirs) EXPECT_TRUE(fs::exists(f)) << f;

    // The data folder refuses to delete or move anything behind such a link.
    EXPECT_THROW(files->DeleteFile(kScene + "/levels/Cave/Main/Cave.vsave"), engine::FileError);
    EXPECT_THROW(files->MoveAside(kScene + "/levels/Cave/Main/Cave.vsave"), engine::FileError);
    // Refused even though the link is the last part of the path, because the files to delete lie
    // behind it. DeleteFolder accepts the same path below, as it can remove the link alone.
    EXPECT_THROW(files->DeleteFilesBelow(kScene + "/levels/Cave"), engine::FileError);
    EXPECT_THROW(files->DeleteFolder(kScene + "/levels/Cave/Main"), engine::FileError);
    files->DeleteFolder(kScene + "/levels/Cave");  // the link itself goes, not what it leads to
    for (const auto& f : theirs) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST_F(HostileFolders, TheFirstLoadClearsTheCutOffWritesOfThePackageWhereverItWrites) {
    ASSERT_TRUE(SaveWith(8));
    // One leftover for each kind of place: the group folder, a scene's data, a save file's global
    // data, a level in another save file and group, and the shared global data.
    const fs::path stale[] = {dir.path() / "SaveFile-0/no-group/.lastScenePath.vsave.tmp-Ab12Cd",
                              dir.path() / kScene / "data/Settings/.assemblies.vsave.tmp-a1b2c3",
                              dir.path() / "SaveFile-0/GlobalData/.Options.vsave.tmp-zzzzzz",
                              dir.path() / "SaveFile-3/Story/Cellar/levels/Cave/Main/.Cave.vsave.tmp-000000",
                              dir.path() / "GlobalData/.Options.vsave.tmp-qwerty"};
    // Each breaks the pattern somewhere: seven characters at the end, no .vsave in the name, no
    // leading dot, a folder that is not the package's, and a name in the root without .vsave.
    const fs::path others[] = {dir.path() / "SaveFile-0/no-group/.lastScenePath.vsave.tmp-toolong",
                               dir.path() / "SaveFile-0/no-group/.notes.txt.tmp-abcdef",
                               dir.path() / "SaveFile-0/no-group/lastScenePath.vsave.tmp-abcdef",
                               dir.path() / "Mine/.components.vsave.tmp-abcdef", dir.path() / ".SaveFile.tmp-abcdef"};
    for (const auto& f : stale) Put(f, "cut off");
    for (const auto& f : others) Put(f);
    Launch next(files);
    EXPECT_TRUE(next.Load());
    // The finished record beside the leftovers is still read in full.
    EXPECT_EQ(next.data->coins, HugeNumber(8.0));
    for (const auto& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
    for (const auto& f : others) EXPECT_TRUE(fs::exists(f)) << f;
}

// Reads past the DataFolder, so it also follows links that lead outside. A file that cannot be
// opened gives an empty string.
std::string Text(const fs::path& file) {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A link that stays inside the data folder is followed by the load and by the save alike.
TEST_F(HostileFolders, LinksInsideTheDataFolderAreFollowedBothWays) {
    ASSERT_TRUE(SaveWith(10));
    const fs::path main = (dir.path() / kMainFolder).parent_path();  // without the closing "/"
    const fs::path moved = dir.path() / "moved/Main";
    fs::create_directories(moved.parent_path());
    fs::rename(main, moved);
    // A relative target counts from the folder that holds the link, here
    // SaveFile-0/no-group/Game/data. Four steps up reach the data folder's root, and moved/Main
    // lies below it.
    fs::create_directory_symlink(fs::path("../../../../moved/Main"), main);  // a folder link
    {
        Launch next(files);
        EXPECT_TRUE(next.Load());
        EXPECT_EQ(next.data->coins, HugeNumber(10.0));
        next.data->coins = HugeNumber(11.0);
        EXPECT_TRUE(next.Save());
    }
    // The save must write through the link. Had it put a new folder in its place, the record under
    // moved would still hold 10.
    EXPECT_TRUE(fs::is_symlink(main));
    // The number is stored as a mantissa below ten, so 11 appears as 1.1. The comma in the search
    // keeps a longer mantissa such as 1.15 from matching.
    EXPECT_NE(Text(moved / "components.vsave").find("\"mantissa\":1.1,"), std::string::npos);

    // A file link, to a file elsewhere in the data folder.
    fs::remove(main);
    // Removing the link left moved/Main intact. The folder is built again as a real one, with a
    // linked record and a plain copy of the assemblies file.
    fs::create_directory(main);
    fs::create_symlink(moved / "components.vsave", main / "components.vsave");
    fs::copy_file(moved / "assemblies.vsave", main / "assemblies.vsave");
    Launch last(files);
    EXPECT_TRUE(last.Load());
    EXPECT_EQ(last.data->coins, HugeNumber(11.0));
    last.data->coins = HugeNumber(12.0);
    EXPECT_TRUE(last.Save());
    // Replacing the name instead of its target would leave a plain file here and the old 1.1 under
    // moved.
    EXPECT_TRUE(fs::is_symlink(main / "components.vsave"));
    EXPECT_NE(Text(moved / "components.vsave").find("\"mantissa\":1.2,"), std::string::npos);
    EXPECT_TRUE(files->Troubles().empty());
}

// A link out of it is refused by both: the record behind it is neither read nor saved over.
TEST_F(HostileFolders, LinksOutOfTheDataFolderAreRefusedBothWays) {
    ASSERT_TRUE(SaveWith(20));
    const fs::path main = (dir.path() / kMainFolder).parent_path();  // without the closing "/"
    // Kept before the file moves out, to prove at the end that the refused save changed nothing in
    // it.
    const std::string record = Text(main / "components.vsave");
    fs::rename(main / "components.vsave", outside.path() / "components.vsave");
    fs::create_symlink(outside.path() / "components.vsave", main / "components.vsave");
    engine::LogCapture log;
    {
        Launch next(files);
        EXPECT_FALSE(next.Load());
        // Zero is what the reset in Launch left, so nothing from the record behind the link got
        // in.
        EXPECT_EQ(next.data->coins, HugeNumber(0.0));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a link leads out of the data folder"));
        ASSERT_EQ(files->Troubles().size(), 1u);
        EXPECT_EQ(files->Troubles()[0].path, kComponents);
        EXPECT_FALSE(next.Save());
    }
    EXPECT_EQ(Text(outside.path() / "components.vsave"), record);
    // The refusal also leaves the link in place; it is not swapped for a fresh file.
    EXPECT_TRUE(fs::is_symlink(main / "components.vsave"));

    // The whole group folder a link out: the search passes it by, every write refuses it.
    fs::remove(main / "components.vsave");
    // The linked record was just removed, so the folder moves out without a components.vsave. One
    // found there at the end could only come from a save through the link.
    fs::rename(main, outside.path() / "Main");
    fs::create_directory_symlink(outside.path() / "Main", main);
    Launch next(files);
    EXPECT_TRUE(next.Load());  // nothing of ours is found
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "passed by 'SaveFile-0/no-group/Game/data/Main'"));
    // The entry from the first launch is still in the list, hence back() for the newest one.
    EXPECT_EQ(files->Troubles().back().path, "SaveFile-0/no-group/Game/data/Main");  // told on screen
    EXPECT_FALSE(next.Save());
    EXPECT_FALSE(fs::exists(outside.path() / "Main/components.vsave"));
}

TEST_F(HostileFolders, DeleteComponentFilesTakesTheOwnFilesOfASceneOrALevel) {
    Launch game(files);
    ASSERT_TRUE(game.Save());
    auto level = game.vault->SaveLevel("Cave", game.data->node());
    ASSERT_TRUE(game.Finish(level));
    const fs::path scene = dir.path() / kScene;
    // Lies beside the files to be deleted and must outlive them, as its name goes on after .vsave.
    Put(scene / "data/Main/components.vsave.bak");
    ASSERT_TRUE(fs::exists(scene / "levels/Cave/Main/Cave.vsave"));

    // Asking for the scene takes the files of its levels along, as the check on Cave.vsave shows.
    game.vault->DeleteComponentFiles(VaultizationType::Scene);
    EXPECT_FALSE(fs::exists(scene / "data/Main/components.vsave"));
    EXPECT_FALSE(fs::exists(scene / "data/Settings/assemblies.vsave"));
    EXPECT_FALSE(fs::exists(scene / "levels/Cave/Main/Cave.vsave"));
    EXPECT_TRUE(fs::exists(scene / "data/Main/components.vsave.bak"));
    EXPECT_TRUE(fs::is_directory(scene / "data/Main"));
    // The last scene path belongs to the scene group, one folder above the scene, and is outside
    // what is deleted.
    EXPECT_TRUE(fs::exists(scene.parent_path() / "lastScenePath.vsave"));
    // A value the call does not handle must end in an exception, not in a silent return.
    EXPECT_THROW(game.vault->DeleteComponentFiles(static_cast<VaultizationType>(7)), SerializationError);
}

TEST_F(HostileFolders, ASaveThatCannotBeReadStaysAndIsNotSavedOver) {
    ASSERT_TRUE(SaveWith(6));
    // Has to be read before the next line makes that impossible; it is the text put back at the
    // end.
    const std::string before = files->ReadAllText(kComponents);
    test::MakeUnreadable(dir.path() / kComponents);
    engine::LogCapture log;
    Launch next(files);
    EXPECT_FALSE(next.Load());
    EXPECT_EQ(next.data->coins, HugeNumber(0.0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "could not be read"));
    // Setting a file aside as .corrupt is for damaged content. Here the content is unknown, so
    // there is no such copy and keptAs stays empty.
    EXPECT_FALSE(files->FileExists(kComponents + ".corrupt"));
    ASSERT_EQ(files->Troubles().size(), 1u);
    EXPECT_EQ(files->Troubles()[0].path, kComponents);
    EXPECT_EQ(files->Troubles()[0].keptAs, "");

    next.data->coins = HugeNumber(9.0);
    // The scene now holds 9, but writing it would destroy a record that may be perfectly good.
    EXPECT_FALSE(next.Save());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "is not saved over"));
    std::error_code ec;
    // symlink_status asks about the entry itself, without following it, and the error code keeps a
    // failure from throwing.
    EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() / kComponents, ec)));
    fs::remove(dir.path() / kComponents);
    files->WriteAllText(kComponents, before);  // the player mends it: the next start reads it
    // The refusal does not outlast the trouble: with readable text back in place, a new launch
    // loads 6 over the same DataFolder.
    Launch mended(files);
    EXPECT_TRUE(mended.Load());
    EXPECT_EQ(mended.data->coins, HugeNumber(6.0));
}

TEST_F(HostileFolders, AByteOrderMarkInFrontIsAccepted) {
    ASSERT_TRUE(SaveWith(7));
    // The three bytes are the UTF-8 byte-order mark, set ahead of the file's own first character.
    files->WriteAllText(kComponents, "\xEF\xBB\xBF" + files->ReadAllText(kComponents));
    Launch next(files);
    EXPECT_TRUE(next.Load());
    EXPECT_EQ(next.data->coins, HugeNumber(7.0));
}

}  // namespace
}  // namespace persistence::testing
