/*
 * Checks a data folder that takes relative paths, refuses those that could point outside its root,
 * and does its file work below that root. Each fixture test gets a DataFolder rooted at "data"
 * inside its own temporary folder. The tests write through the DataFolder and mostly read back
 * through it, turning to std::filesystem where they check what lies on the disk itself. Failures
 * are expected as FileError, and the last test covers the free path helpers, which need no folder.
 */
#include "engine/files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/temp_dir.hpp"

namespace fs = std::filesystem;
using engine::DataFolder;
using engine::FileError;

namespace {
struct FilesTest : ::testing::Test {
    // dir has to stay declared before data, whose initialiser reads dir.path(): members are
    // initialised in the order of their declaration.
    test::TempDir dir;
    DataFolder data{dir.path() / "data"};
};
}  // namespace

TEST_F(FilesTest, RefusesPathsThatCouldLeaveTheRoot) {
    for (const char* bad : {"/etc/passwd", "..", "../x", "a/../../x", "a/./b", "a//b", "a/", "\\abs", "a\\..\\..\\x"})
        EXPECT_THROW(data.Resolve(bad), FileError) << bad;
    // The explicit length keeps the zero byte in the string; the bare literal would end at it and
    // give just "a", a path with nothing to refuse.
    EXPECT_THROW(data.Resolve(std::string("a\0b", 3)), FileError);
    EXPECT_THROW(data.WriteAllText("../escape", "x"), FileError);
    EXPECT_FALSE(fs::exists(dir.path() / "escape"));
    EXPECT_EQ(data.Resolve("a\\b/c"), dir.path() / "data" / "a" / "b" / "c");
    EXPECT_EQ(data.Resolve(""), data.root());
}

TEST_F(FilesTest, WritesReadsAndReplacesWholeFiles) {
    data.CreateFolders("a/b");
    data.WriteAllText("a/b/f.txt", "first");
    data.WriteAllText("a/b/f.txt", "héllo\n");
    EXPECT_EQ(data.ReadAllText("a/b/f.txt"), "héllo\n");
    // Seven bytes for six characters, since é takes two in UTF-8: the size counts bytes.
    EXPECT_EQ(data.FileSize("a/b/f.txt"), 7u);
    engine::Bytes bytes{0, 255, 10, 13};
    data.WriteAllBytes("raw", bytes);
    EXPECT_EQ(data.ReadAllBytes("raw"), bytes);
    data.WriteAllBytes("empty", {});
    EXPECT_EQ(data.FileSize("empty"), 0u);
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(data.Resolve("a/b")), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, FailuresThrowWithThePath) {
    EXPECT_THROW(data.ReadAllText("missing"), FileError);
    EXPECT_THROW(data.WriteAllText("no/such/folder/f", "x"), FileError);
    data.CreateFolders("folder");
    EXPECT_THROW(data.WriteAllText("folder", "x"), FileError);
    try {
        data.ReadAllBytes("missing.txt");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos);
    }
}

TEST_F(FilesTest, ListsSearchesAndDeletes) {
    for (const char* f : {"S1/g/Main/components.vsave", "S0/b/components.vsave", "S0/a/components.vsave",
                          "S0/a/other.vsave", "top.txt"}) {
        auto parent = fs::path(f).parent_path().generic_string();
        // top.txt has an empty parent path, so no folder is created for it.
        if (!parent.empty()) data.CreateFolders(parent);
        data.WriteAllText(f, "x");
    }
    data.CreateFolders("S0/emptyFolder");
    EXPECT_EQ(data.ListFolders(""), (std::vector<std::string>{"S0", "S1"}));
    EXPECT_EQ(data.ListFolders("S0"), (std::vector<std::string>{"S0/a", "S0/b", "S0/emptyFolder"}));
    EXPECT_EQ(data.FindFiles("", "components.vsave"),
              (std::vector<std::string>{"S0/a/components.vsave", "S0/b/components.vsave", "S1/g/Main/components.vsave"}));

    data.DeleteFilesBelow("S0");
    EXPECT_TRUE(data.FolderExists("S0/a"));
    EXPECT_TRUE(data.FolderExists("S0/emptyFolder"));
    EXPECT_TRUE(data.FindFiles("S0", "components.vsave").empty());
    EXPECT_FALSE(data.FileExists("S0/a/other.vsave"));

    data.DeleteFolder("S1");
    data.DeleteFolder("S1");  // already gone: no error
    data.DeleteFile("nothing-here");
    EXPECT_FALSE(data.FolderExists("S1"));
    EXPECT_TRUE(data.FileExists("top.txt"));
    // The empty path resolves to the root itself, so deleting it would take the whole data folder.
    EXPECT_THROW(data.DeleteFolder(""), FileError);
}

TEST_F(FilesTest, MoveAsideKeepsEveryUnreadableCopy) {
    data.WriteAllText("SaveFile", "bad 1");
    EXPECT_EQ(data.MoveAside("SaveFile"), "SaveFile.corrupt");
    data.WriteAllText("SaveFile", "bad 2");
    // SaveFile.corrupt is taken by now, so the second copy gets a number and the first keeps its
    // content.
    EXPECT_EQ(data.MoveAside("SaveFile"), "SaveFile.corrupt-2");
    EXPECT_FALSE(data.FileExists("SaveFile"));
    EXPECT_EQ(data.ReadAllText("SaveFile.corrupt"), "bad 1");
    EXPECT_EQ(data.ReadAllText("SaveFile.corrupt-2"), "bad 2");
}

TEST(PathHelpers, JoinAndSplit) {
    EXPECT_EQ(engine::JoinPath({"SaveFile-0", "", "no-group", "Game"}), "SaveFile-0/no-group/Game");
    EXPECT_EQ(engine::JoinPath({"", "x"}), "x");
    EXPECT_EQ(engine::SplitPath("Scenes\\Game/Main//x"), (std::vector<std::string>{"Scenes", "Game", "Main", "x"}));
    EXPECT_EQ(engine::ToForwardSlashes("a\\b\\c"), "a/b/c");
}
