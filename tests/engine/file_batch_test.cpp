#include "engine/file_batch.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

#include "engine/background_writer.hpp"
#include "engine/files.hpp"
#include "tests/engine/temp_dir.hpp"
#include "tests/engine/wait.hpp"

namespace fs = std::filesystem;

namespace {

struct FileBatchTest : ::testing::Test {
    test::TempDir dir;
    engine::DataFolder data{dir.path() / "data"};
    void SetUp() override {
        data.CreateFolders("a");
        data.CreateFolders("b");
        data.WriteAllText("a/one", "old one");
        data.WriteAllText("b/two", "old two");
    }
    // What the disk holds, read past the data folder (whose reads publish a held write first).
    std::string OnDisk(const char* path) const {
        std::ifstream in(dir.path() / "data" / path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Turns b/two into a folder with something in it, so that renaming a file over it fails.
    void BlockTwo() const {
        fs::remove(dir.path() / "data/b/two");
        fs::create_directories(dir.path() / "data/b/two/in the way");
    }
};

std::size_t OpenFiles() {
    const fs::directory_iterator fds("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(fs::begin(fds), fs::end(fds)));
}

std::string Message(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

}  // namespace

// Until the batch publishes, each old file stands whole beside its new bytes' temporary file: a
// kill then leaves the old records, and the next start clears the temporary files.
TEST_F(FileBatchTest, HeldWritesLeaveTheOldFilesUntilPublishedAndThenReplaceThemAll) {
    {
        engine::FileBatch batch;
        data.WriteAllText("a/one", "new one");
        data.WriteAllText("b/two", "new two");
        EXPECT_EQ(OnDisk("a/one"), "old one");
        EXPECT_EQ(OnDisk("b/two"), "old two");
        EXPECT_EQ(data.ListFileNames("a").size(), 2u);  // the old file and the new one's temporary file
        EXPECT_TRUE(batch.Publish().empty());
        EXPECT_EQ(OnDisk("a/one"), "new one");
        data.WriteAllText("a/one", "newer one");  // published as the batch closes
    }
    EXPECT_EQ(OnDisk("a/one"), "newer one");
    EXPECT_EQ(OnDisk("b/two"), "new two");
    EXPECT_EQ(data.ListFileNames("a"), std::vector<std::string>{"one"});
    EXPECT_EQ(data.ListFileNames("b"), std::vector<std::string>{"two"});
}

TEST_F(FileBatchTest, OtherFileWorkPublishesTheHeldWritesFirstSoTheOrderStands) {
    engine::FileBatch batch;
    data.WriteAllText("a/one", "new one");
    data.DeleteFile("a/one");
    data.WriteAllText("b/two", "new two");
    EXPECT_EQ(data.ReadAllText("b/two"), "new two");
    EXPECT_TRUE(batch.Publish().empty());
    EXPECT_FALSE(fs::exists(dir.path() / "data/a/one"));  // not brought back by the held write
    EXPECT_TRUE(data.ListFileNames("a").empty());
}

TEST_F(FileBatchTest, AWriteThatFailsAsItIsPublishedIsToldForItsPartAndLeavesNoTemporaryFile) {
    engine::FileBatch batch;
    batch.StartPart(4);
    data.WriteAllText("a/one", "new one");
    batch.StartPart(7);
    data.WriteAllText("b/two", "new two");
    BlockTwo();
    const auto failures = batch.Publish();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].first, 7u);
    EXPECT_NE(Message(failures[0].second).find("cannot write 'b/two'"), std::string::npos);
    EXPECT_EQ(OnDisk("a/one"), "new one");
    EXPECT_TRUE(data.ListFileNames("b").empty());
    const auto news = data.writeHealth().TakeNews();
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].path, "b/two");
}

// The writer takes the jobs that wait together and publishes their writes as one batch; a write
// that fails then is told to the completion of the job that made it.
TEST_F(FileBatchTest, TheWriterPublishesTheJobsThatWaitedTogetherAndTellsEachItsOwnFailure) {
    engine::BackgroundWriter writer;
    std::promise<void> open;
    writer.Post([opened = open.get_future().share()] { opened.wait(); });
    std::exception_ptr firstError, secondError;
    std::string oneWhileHeld;
    writer.Post([&] { data.WriteAllText("a/one", "new one"); }, [&](std::exception_ptr e) { firstError = e; });
    writer.Post(
        [&] {
            oneWhileHeld = OnDisk("a/one");
            data.WriteAllText("b/two", "new two");
            BlockTwo();
        },
        [&](std::exception_ptr e) { secondError = e; });
    open.set_value();
    writer.WaitIdle();
    EXPECT_EQ(oneWhileHeld, "old one");  // the first job's write was held for the batch
    EXPECT_FALSE(firstError);
    ASSERT_TRUE(secondError);
    EXPECT_NE(Message(secondError).find("cannot write 'b/two'"), std::string::npos);
    EXPECT_EQ(OnDisk("a/one"), "new one");
}

// While the frame holds its saves, the writer runs each job as it comes, but replaces none of
// the files before the release: a kill meanwhile leaves every old record.
TEST_F(FileBatchTest, AHeldBatchWritesEachJobAsItComesAndReplacesTheFilesOnlyAtTheRelease) {
    engine::BackgroundWriter writer;
    std::atomic<int> written{0};
    std::exception_ptr secondError;
    writer.Hold();
    writer.Post([&] {
        data.WriteAllText("a/one", "new one");
        ++written;
    });
    ASSERT_TRUE(test::WaitFor([&] { return written == 1; }));
    EXPECT_EQ(data.ListFileNames("a").size(), 2u);  // the old file and the new one's temporary file
    writer.Post(
        [&] {
            data.WriteAllText("b/two", "new two");
            BlockTwo();
            ++written;
        },
        [&](std::exception_ptr e) { secondError = e; });
    ASSERT_TRUE(test::WaitFor([&] { return written == 2; }));
    EXPECT_EQ(OnDisk("a/one"), "old one");
    writer.Release();
    writer.WaitIdle();
    EXPECT_EQ(OnDisk("a/one"), "new one");
    EXPECT_EQ(data.ListFileNames("a"), std::vector<std::string>{"one"});
    ASSERT_TRUE(secondError);
    EXPECT_NE(Message(secondError).find("cannot write 'b/two'"), std::string::npos);
}

// The old files that a batch replaces are held open only until it is done with them: saves every
// few seconds must not use up the files a process may open.
TEST_F(FileBatchTest, NoReplacedFileStaysOpenOnceTheBatchOrTheWriterIsDoneWithIt) {
    const std::size_t before = OpenFiles();
    {
        engine::FileBatch batch;
        data.WriteAllText("a/one", "new one");
        data.WriteAllText("b/two", "new two");
        EXPECT_TRUE(batch.Publish().empty());
    }
    EXPECT_EQ(OpenFiles(), before);
    engine::BackgroundWriter writer;
    for (const char* text : {"newer one", "newest one"}) writer.Post([&, text] { data.WriteAllText("a/one", text); });
    writer.WaitIdle();
    EXPECT_TRUE(test::WaitFor([&] { return OpenFiles() == before; }));
    EXPECT_EQ(OnDisk("a/one"), "newest one");
}
