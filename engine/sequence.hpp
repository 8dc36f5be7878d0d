#pragma once
// Timed step sequences: C++20 coroutines resumed by the scene once per frame.
//
//   engine::Sequence Blink(Node& n) {
//       while (true) { n.SetActive(!n.activeSelf()); co_await engine::WaitSeconds{0.5f}; }
//   }
//   component.StartSequence(Blink(node));
//
// A sequence belongs to the component that started it and ends (its frame is destroyed)
// when that component or its node is destroyed, or on StopAllSequences.
#include <coroutine>
#include <exception>

namespace engine {

struct WaitSeconds {  // scaled time: never finishes while the time scale is 0
    float seconds;
};
struct WaitSecondsRealtime {  // unscaled time
    float seconds;
};
struct NextFrame {};

class Sequence {
public:
    struct promise_type {
        enum class Wait { None, Scaled, Unscaled, Frame };
        Wait wait = Wait::None;
        float remaining = 0;
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Scaled;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitSecondsRealtime w) {
            wait = Wait::Unscaled;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = Wait::Frame;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    // Advances by one frame: resumes when the pending wait is over. Rethrows an escaped exception.
    void Step(float scaledDt, float unscaledDt);

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
    bool begun_ = false;
};

}  // namespace engine
