/*
 * Checks a writer that runs posted jobs in order on a worker thread and hands their completions
 * back to the thread that calls Poll or WaitIdle. The tests block the worker with a gate job to
 * fix what is queued at a given moment, then open the gate and wait. Idle tells only that the jobs
 * have ended; their completions may still be due.
 */
#include "engine/background_writer.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/wait.hpp"

namespace {

// A job that holds the worker until the test lets it go.
struct Gate {
    std::promise<void> open;
    // Must follow the promise it is made from. Being shared, the future can be copied into more
    // than one job, and each copy keeps the state alive by itself. The promise can be set only
    // once, so a gate opens once.
    std::shared_future<void> opened = open.get_future().share();
    engine::BackgroundWriter::Work Hold() {
        return [f = opened] { f.wait(); };
    }
};

}  // namespace

TEST(BackgroundWriter, JobsRunOneAtATimeInOrderAndTheirCompletionsOnlyAtPollOnTheCallingThread) {
    engine::BackgroundWriter writer;
    Gate gate;
    writer.Post(gate.Hold());
    std::vector<int> ran;  // touched by the jobs only, read once they have all ended
    std::atomic<int> inside{0}, most{0};
    std::vector<int> completed;
    std::vector<std::thread::id> completedOn;
    for (int i = 0; i < 5; ++i)
        writer.Post(
            [&, i] {
                // The pre-increment gives the number of jobs inside, this one included, so most
                // stays at 1 only while no two are seen to overlap.
                most = std::max(most.load(), ++inside);
                ran.push_back(i);
                --inside;
            },
            [&, i](std::exception_ptr error) {
                EXPECT_FALSE(error);
                completed.push_back(i);
                completedOn.push_back(std::this_thread::get_id());
            });
    // The gate job alone keeps the writer busy, so this holds however fast the worker is.
    EXPECT_FALSE(writer.Idle());
    writer.Poll();
    EXPECT_TRUE(completed.empty());  // the gate still holds every job
    gate.open.set_value();
    ASSERT_TRUE(test::WaitFor([&] { return writer.Idle(); }));
    EXPECT_TRUE(completed.empty());  // ended, but nothing has polled
    writer.Poll();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(completed, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(most, 1);
    for (auto id : completedOn) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(BackgroundWriter, AFailedJobReportsItsErrorAndTheNextOnesStillRun) {
    engine::BackgroundWriter writer;
    std::string error;
    bool later = false;
    // The exception is caught on the worker and reaches the completion as a pointer, which is null
    // after success. Rethrowing it is the way to read its message.
    writer.Post([] { throw std::runtime_error("disk full"); },
                [&](std::exception_ptr e) {
                    try {
                        if (e) std::rethrow_exception(e);
                    } catch (const std::exception& x) {
                        error = x.what();
                    }
                });
    writer.Post([&] { later = true; });
    // Nothing polls here, so it is WaitIdle that runs the completion, on this thread; error is
    // therefore set by the time it is read.
    writer.WaitIdle();
    EXPECT_EQ(error, "disk full");
    EXPECT_TRUE(later);
}

TEST(BackgroundWriter, DestroyingTheWriterFinishesEveryPostedJob) {
    // The counter and the gate are declared outside the block because the writer's destructor
    // still runs jobs that use them.
    std::atomic<int> done{0};
    Gate gate;
    std::thread opener;
    {
        engine::BackgroundWriter writer;
        writer.Post(gate.Hold());
        for (int i = 0; i < 10; ++i) writer.Post([&] { ++done; });
        // The destructor waits for the gate job, so another thread has to open the gate; opening
        // it after the block would never be reached.
        opener = std::thread([&] { gate.open.set_value(); });  // while the writer is being destroyed
    }
    opener.join();
    EXPECT_EQ(done, 10);
}

TEST(BackgroundWriter, PostingWaitsWhileTheQueueIsFull) {
    engine::BackgroundWriter writer;
    Gate gate;
    writer.Post(gate.Hold());
    std::atomic<int> posted{0};
    std::thread poster([&] {
        for (size_t i = 0; i < engine::BackgroundWriter::kMaxWaiting + 3; ++i) {
            writer.Post([] {});
            ++posted;
        }
    });
    // The held job may or may not have left the queue yet: at most one more fits.
    ASSERT_TRUE(test::WaitFor([&] { return posted >= static_cast<int>(engine::BackgroundWriter::kMaxWaiting) - 1; }));
    // Only posts that have returned are counted, so the one now blocked is left out. If the worker
    // has taken the gate job, kMaxWaiting posts fit; if it is still queued, one fewer.
    EXPECT_LE(posted, static_cast<int>(engine::BackgroundWriter::kMaxWaiting));
    gate.open.set_value();
    // The poster has to finish first, or WaitIdle could return between two of its posts.
    poster.join();
    writer.WaitIdle();
    EXPECT_EQ(posted, static_cast<int>(engine::BackgroundWriter::kMaxWaiting) + 3);
}

// Held jobs run as they come but end, their writes published (see FileBatchTest), only at the
// release or WaitIdle; a queue's worth of them is not held.
TEST(BackgroundWriter, HeldJobsEndOnlyAtTheReleaseOrAtWaitIdleAndAQueuesWorthIsNotHeld) {
    engine::BackgroundWriter writer;
    std::atomic<int> ran{0};
    int completed = 0;
    auto count = [&](std::exception_ptr) { ++completed; };
    writer.Hold();
    writer.Post([&] { ++ran; }, count);
    writer.Post([&] { ++ran; }, count);
    // Both jobs have run, yet neither completion is due and the writer is not idle: a held job
    // counts as unfinished until the release.
    ASSERT_TRUE(test::WaitFor([&] { return ran == 2; }));
    writer.Poll();
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(writer.Idle());
    writer.Release();
    ASSERT_TRUE(test::WaitFor([&] { return writer.Idle(); }));
    writer.Poll();
    EXPECT_EQ(completed, 2);
    writer.Hold();
    writer.Post([&] { ++ran; }, count);
    // No Release comes before this, so WaitIdle itself has to end the held job and run its
    // completion.
    writer.WaitIdle();
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(completed, 3);
    writer.Hold();
    for (size_t i = 0; i < engine::BackgroundWriter::kMaxWaiting + 2; ++i) writer.Post([&] { ++ran; }, count);
    // Three completions came earlier, and kMaxWaiting more must arrive without a Release. The last
    // two jobs may stay held until WaitIdle. The condition polls because completions run only on
    // this thread.
    EXPECT_TRUE(test::WaitFor([&] {
        writer.Poll();
        return completed >= 3 + static_cast<int>(engine::BackgroundWriter::kMaxWaiting);
    }));
    writer.WaitIdle();
    EXPECT_EQ(ran, 3 + static_cast<int>(engine::BackgroundWriter::kMaxWaiting) + 2);
}
