#include "engine/background_writer.hpp"

#include <utility>

#include "engine/file_batch.hpp"

namespace engine {

BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {}

BackgroundWriter::~BackgroundWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundWriter::Post(Work work, Done done) {
    {
        std::unique_lock lock(mutex_);
        if (waiting_.size() + taken_ >= kMaxWaiting && std::exchange(holding_, false))
            wake_.notify_one();  // a full queue is not held
        progress_.wait(lock, [&] { return waiting_.size() + taken_ < kMaxWaiting; });
        waiting_.push_back({std::move(work), std::move(done)});
    }
    wake_.notify_one();
}

void BackgroundWriter::Hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
}

void BackgroundWriter::Release() {
    {
        std::lock_guard lock(mutex_);
        if (!std::exchange(holding_, false)) return;
    }
    wake_.notify_one();
}

// The jobs waiting when the worker looks are taken together, their writes published as one
// batch: a save of both records is flushed and renamed in a few journal commits.
void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || (!waiting_.empty() && !holding_); });
        if (waiting_.empty()) return;  // stopping, and every posted job has run
        std::deque<Job> jobs = std::exchange(waiting_, {});
        taken_ = jobs.size();
        running_ = true;
        lock.unlock();
        std::vector<std::exception_ptr> errors(jobs.size());
        FileBatch batch;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            {
                std::lock_guard leaving(mutex_);
                --taken_;  // a job leaves the queue as it starts
            }
            progress_.notify_all();
            batch.StartPart(i);
            try {
                jobs[i].work();
            } catch (...) {
                errors[i] = std::current_exception();
            }
            jobs[i].work = nullptr;  // whatever the work held goes here, on the worker
        }
        for (auto& [part, error] : batch.Publish())
            if (!errors[part]) errors[part] = error;
        lock.lock();
        running_ = false;
        for (std::size_t i = 0; i < jobs.size(); ++i)
            if (jobs[i].done) ended_.push_back({std::move(jobs[i].done), errors[i]});
        progress_.notify_all();
        // The jobs have ended once their files are safe; the old files go after.
        lock.unlock();
        batch.FreeReplaced();
        lock.lock();
    }
}

void BackgroundWriter::Poll() {
    std::vector<Ended> ended;
    {
        std::lock_guard lock(mutex_);
        ended.swap(ended_);
    }
    for (Ended& e : ended) e.done(e.error);
}

void BackgroundWriter::WaitIdle() {
    Release();
    {
        std::unique_lock lock(mutex_);
        progress_.wait(lock, [&] { return waiting_.empty() && !running_; });
    }
    Poll();
}

bool BackgroundWriter::Idle() const {
    std::lock_guard lock(mutex_);
    return waiting_.empty() && !running_;
}

}  // namespace engine
