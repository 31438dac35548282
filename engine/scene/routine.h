// A routine is a sequence that waits between its steps:
//
//     Routine Door::Open() {
//         tween::Rotate(transform(), {0, 90, 0}, swingTime);
//         co_await Seconds{swingTime};
//         co_await Creak();  // another routine, run to its end
//     }
//
// Calling it runs nothing. Component::StartRoutine runs it to its first wait, and from then on the
// frame loop resumes it. It stops for good when its owner is destroyed or the owner's object is
// deactivated, and when the Object whose method it is (or its first parameter) is destroyed.
// An exception passes to the routine that waits for this one, and from the outermost to the log.
// The locals of a stopped routine are destroyed at the end of the frame, before the memory of a
// destroyed owner is freed.
//
// Take parameters by value, and hold a Ref to whatever is used after a wait. A lambda that
// captures must never be a routine: its captures die before the routine does.
#pragma once

#if __has_include(<coroutine>) && !defined(__EMSCRIPTEN__)
#include <coroutine>
namespace tamberlode {
namespace coro = std;
}
#else
#include <experimental/coroutine>
namespace tamberlode {
namespace coro = std::experimental;
}
#endif

#include <exception>
#include <utility>

#include "engine/core/object.h"

namespace tamberlode {

class Component;
class SceneObject;
class RunningRoutine;

// What a routine can wait for, besides another routine. Each waits for one frame at least, but
// EndOfFrame, which waits for the next end of a frame.
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float duration;
};
struct UnscaledSeconds {
    float duration;
};

// A started routine. It may be dropped: the routine goes on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : _running(running) {}

    bool isDone() const;
    void Stop() const;

private:
    Ref<RunningRoutine> _running;
};

class [[nodiscard]] Routine {
public:
    class promise_type;
    using Frame = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_frame) _frame.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

class Routine::promise_type {
public:
    promise_type() = default;
    template <class First, class... Rest>
    explicit promise_type(First&& first, Rest&&...) {
        Watch(&first);
    }

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _exception = std::current_exception(); }

    struct Pause : coro::suspend_always {
        promise_type* waiting;
        void await_resume() const { waiting->RethrowFromInner(); }
    };

    Pause await_transform(NextFrame);
    Pause await_transform(EndOfFrame);
    Pause await_transform(Seconds wait);
    Pause await_transform(UnscaledSeconds wait);
    Pause await_transform(Routine&& inner);
    Pause await_transform(RoutineHandle other);

private:
    friend class RunningRoutine;
    // Overloads, because GCC 12 deduces a type for `*this` that no trait sees through.
    void Watch(const Object* subject) { _subject = subject; }
    void Watch(const void*) {}
    void RethrowFromInner();

    RunningRoutine* _running = nullptr;
    Ref<const Object> _subject;
    std::exception_ptr _exception;
};

// Waits for anything that points at a load or a request with isDone().
template <class Pointer>
Routine WaitUntilDone(Pointer load) {
    while (!load->isDone()) co_await NextFrame{};
}

// For components and the frame loop.
namespace routines {

RoutineHandle Start(Component& owner, Routine routine);
void StopAll(const Component& owner);
void ResumeDue();
void ResumeAtEndOfFrame();
// Only while no routine is running.
void FreeEnded();

}  // namespace routines
}  // namespace tamberlode
