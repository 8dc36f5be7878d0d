#pragma once
// Disk work off the main thread: a save serialises on the main thread and posts a job that
// writes (and flushes, and renames) its files on one worker thread. Jobs run one at a time, in
// the order posted; the jobs found waiting together publish their data-folder writes as one
// batch (engine/file_batch.hpp), and a write that fails then is told to its own job. A job owns
// everything it writes and reads nothing else of the game; its completion runs back on the main
// thread, at the next Poll or WaitIdle. Destroying the writer
// finishes every job already posted (their completions are dropped), so no posted save is lost.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/scene.hpp"

namespace engine {

class BackgroundWriter {
public:
    using Work = std::function<void()>;
    // Gets the exception the work ended with, or null.
    using Done = std::function<void(std::exception_ptr error)>;

    // At most this many jobs wait; posting another waits for the worker (a disk slower than the
    // saves keeps memory bounded instead of queueing without end).
    static constexpr std::size_t kMaxWaiting = 16;

    BackgroundWriter();
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    void Post(Work work, Done done = {});
    // The jobs posted from now on run as they come, but their writes are published only at
    // Release (or WaitIdle, or once a queue's worth of jobs is held), as one batch: a save of
    // both records, whose second record is written later in the frame than the first.
    void Hold();
    void Release();
    // Main thread: runs the completions of the jobs that have ended.
    void Poll();
    // Main thread: waits until every posted job has ended, then runs their completions.
    void WaitIdle();
    // No job waits or runs (completions may still be due).
    bool Idle() const;

private:
    struct Job {
        Work work;
        Done done;
    };
    struct Ended {
        Done done;
        std::exception_ptr error;
    };
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;      // a job was posted, or the writer stops
    std::condition_variable progress_;  // a job ended
    std::deque<Job> waiting_;
    std::size_t taken_ = 0;  // jobs the worker has taken together that have not started: still waiting
    std::vector<Ended> ended_;
    bool running_ = false;  // the worker is inside a job
    bool stop_ = false;
    bool holding_ = false;
    std::thread thread_;
};

// Runs the writer's completions every frame, releases what the frame held at its end and, at
// quit, waits until every save made by the quit callbacks before it is on disk. Put it last in
// the execution order.
class BackgroundWriterPump : public Component {
public:
    std::shared_ptr<BackgroundWriter> writer;
    void Update() override { writer->Poll(); }
    void LateUpdate() override { writer->Release(); }  // what the frame held
    void OnApplicationQuit() override { writer->WaitIdle(); }
};

}  // namespace engine
