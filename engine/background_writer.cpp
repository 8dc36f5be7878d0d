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
// batch: a save of both records is flushed and renamed in a few journal commits. While the
// frame holds its saves, the worker runs each job as it comes and starts writing its files out,
// and publishes the lot at the release: the first record is on its way to the disk while the
// frame still serialises the second, and the flushes still share their commits.
void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and every posted job has run
        running_ = true;
        std::vector<Job> jobs;
        std::vector<std::exception_ptr> errors;
        FileBatch batch;
        for (;;) {
            const std::size_t first = jobs.size();
            for (Job& job : waiting_) jobs.push_back(std::move(job));
            waiting_.clear();
            taken_ = jobs.size() - first;
            // A held batch takes what the frame posts, up to the bound of the queue.
            const bool moreToCome = holding_ && jobs.size() < kMaxWaiting;
            lock.unlock();
            errors.resize(jobs.size());
            for (std::size_t i = first; i < jobs.size(); ++i) {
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
            if (moreToCome) batch.StartWriteback();
            lock.lock();
            if (!moreToCome) break;
            wake_.wait(lock, [&] { return stop_ || !holding_ || !waiting_.empty(); });
            if (waiting_.empty()) break;  // released with nothing more
        }
        lock.unlock();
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
