#include "engine/background_writer.hpp"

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
        progress_.wait(lock, [&] { return waiting_.size() < kMaxWaiting; });
        waiting_.push_back({std::move(work), std::move(done)});
    }
    wake_.notify_one();
}

void BackgroundWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !waiting_.empty(); });
        if (waiting_.empty()) return;  // stopping, and every posted job has run
        Job job = std::move(waiting_.front());
        waiting_.pop_front();
        running_ = true;
        lock.unlock();
        std::exception_ptr error;
        try {
            job.work();
        } catch (...) {
            error = std::current_exception();
        }
        job.work = nullptr;  // whatever the work held goes here, on the worker
        lock.lock();
        running_ = false;
        if (job.done) ended_.push_back({std::move(job.done), error});
        progress_.notify_all();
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
