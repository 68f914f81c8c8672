#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineEntry;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, Seconds, RealSeconds, Until, While, Child };
    Kind kind = Kind::None;
    double until = 0;
    int frame = 0;  // the frame it suspended in
    std::function<bool()> condition;
};

// A resumable routine: a C++20 coroutine started by a behaviour with StartRoutine.
//   Routine Blink() { while (true) { Toggle(); co_await Wait::Seconds(0.5f); } }
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        RoutineEntry* entry = nullptr;  // set by the scheduler when started

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Routine() {
        if (h_) h_.destroy();
    }

    bool valid() const { return static_cast<bool>(h_); }
    Handle Release() { return std::exchange(h_, {}); }

    // co_await inside another routine runs this one to its end first.
    struct ChildAwaiter {
        Handle child;  // owned until the scheduler takes it
        explicit ChildAwaiter(Handle h) : child(h) {}
        ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
        ~ChildAwaiter() {
            if (child) child.destroy();
        }
        bool await_ready() const noexcept { return !child; }
        bool await_suspend(Handle parent);
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter(Release()); }

    explicit Routine(Handle h) : h_(h) {}

private:
    Handle h_;
};

// A started routine. Empty when the start failed; done() once it has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineEntry> e) : entry_(std::move(e)), started_(true) {}
    bool done() const;
    bool started() const { return started_; }

private:
    friend class RoutineScheduler;
    std::weak_ptr<RoutineEntry> entry_;
    bool started_ = false;
};

namespace Wait {

struct Awaiter {
    RoutineWait wait;
    bool ready = false;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Scaled game time: resumes in the first frame at or after now + seconds (never this frame).
Awaiter Seconds(float seconds);
// Real time, unaffected by the time scale.
Awaiter RealSeconds(float seconds);
Awaiter NextFrame();
// Resumes once the condition holds (at once, without suspending, if it already does).
Awaiter Until(std::function<bool()> condition);
Awaiter While(std::function<bool()> condition);

}  // namespace Wait

}  // namespace engine
