#pragma once
// Awaitable tasks for save and load passes: C++20 coroutines that start at once and run until
// their first real wait. A pass that never waits (the synchronous mode) is therefore complete
// when the call that started it returns. A task may be dropped without waiting for it: the
// coroutine keeps running and frees itself when it ends.
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace persistence {

namespace detail {

template <class T>
struct TaskState {
    bool done = false;
    std::exception_ptr error;
    std::optional<T> value;
    std::coroutine_handle<> continuation;
};
template <>
struct TaskState<void> {
    bool done = false;
    std::exception_ptr error;
    std::coroutine_handle<> continuation;
};

template <class T>
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> h) noexcept {
        std::shared_ptr<TaskState<T>> state = std::move(h.promise().state);
        state->done = true;
        std::coroutine_handle<> next = std::exchange(state->continuation, {});
        h.destroy();  // the frame frees itself; the state lives on in the Task
        return next ? next : std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter<T> final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    using State = detail::TaskState<T>;

    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };

    Task() = default;
    bool Done() const { return !state_ || state_->done; }
    bool Failed() const { return state_ && state_->error; }
    std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
    // The result of a finished task; rethrows its error.
    T& Get() {
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    T await_resume() { return std::move(Get()); }

    static Task FromValue(T v) {
        Task t(std::make_shared<State>());
        t.state_->value.emplace(std::move(v));
        t.state_->done = true;
        return t;
    }

private:
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

template <>
class [[nodiscard]] Task<void> {
public:
    using State = detail::TaskState<void>;

    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    bool Done() const { return !state_ || state_->done; }
    bool Failed() const { return state_ && state_->error; }
    std::exception_ptr Error() const { return state_ ? state_->error : nullptr; }
    void Get() const {
        if (state_ && state_->error) std::rethrow_exception(state_->error);
    }

    bool await_ready() const noexcept { return Done(); }
    void await_suspend(std::coroutine_handle<> h) { state_->continuation = h; }
    void await_resume() const { Get(); }

private:
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

}  // namespace persistence
