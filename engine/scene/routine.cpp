/*
 * Runs coroutines in steps from the frame loop. Start puts a routine on a list and runs it to its
 * first wait; ResumeDue and ResumeAtEndOfFrame walk that list later. Each co_await passes through
 * an await_transform, which either notes in the RunningRoutine what to wait for or pushes an inner
 * routine, and Resume reads that note to decide whether to go on at once. Stopping only marks a
 * routine as over; FreeEnded later takes it off the list and destroys what is left of it.
 */
#include "engine/scene/routine.h"

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

// A started routine together with the routines that it is waiting for, innermost last.
class RunningRoutine : public Object {
public:
    enum class Wait { Nothing, Time, UnscaledTime, Routine, EndOfFrame };

    RunningRoutine(Component& startedOn, Routine routine) : owner(startedOn) {
        Push(std::move(routine));
    }

    // Innermost first, since its locals may refer to those of the routines that wait for it.
    ~RunningRoutine() override {
        Retire();
        while (!_stack.empty()) _stack.pop_back();
    }

    void Push(Routine routine) {
        if (!routine._frame) throw NoneError("The routine has been started before");
        // Set before the frame first runs, since a co_await inside it reaches the wait state
        // through this pointer.
        routine._frame.promise()._running = this;
        _stack.push_back(std::move(routine));
    }

    void Suspend(Wait wait, double until = 0, RoutineHandle other = {}) {
        _wait = wait;
        _until = until;
        _other = other;
    }

    bool isOver() const {
        return stopped || !owner || _stack.empty() ||
               std::any_of(_stack.begin(), _stack.end(), [](const Routine& routine) {
                   return routine._frame.promise()._subject.expired();
               });
    }

    bool IsDue(bool atEndOfFrame) const {
        if (atEndOfFrame) return _wait == Wait::EndOfFrame;
        // A wait of 0 seconds is reached at once, and this check is what holds it back until the
        // next frame. EndOfFrame is decided before it, so a routine that ran in this frame can
        // still go on at its end.
        if (clock::frame() == _lastFrame) return false;
        switch (_wait) {
            case Wait::Time: return clock::HasReached(clock::time(), _until);
            case Wait::UnscaledTime: return clock::HasReached(clock::unscaledTime(), _until);
            case Wait::Routine: return _other.isDone();
            default: return false;
        }
    }

    // Runs to the next wait, going into and out of inner routines on the way.
    void Resume() {
        _lastFrame = clock::frame();
        _wait = Wait::Nothing;
        while (_wait == Wait::Nothing && !isOver()) {
            // A copy of the handle, because resuming may push an inner routine and so move the
            // contents of the stack.
            Routine::Frame frame = _stack.back()._frame;
            frame.resume();
            if (!frame.done()) continue;
            // Null after a normal end. Otherwise the next round resumes the waiting routine, whose
            // await_resume rethrows it.
            thrown = frame.promise()._exception;
            _stack.pop_back();
        }
        // Nothing caught it: it left the outermost routine, or those around it have been stopped.
        if (!thrown) return;
        Guard("a routine of " + (owner ? owner->className() : "a destroyed component"),
              [&] { std::rethrow_exception(std::exchange(thrown, nullptr)); });
    }

    const Ref<Component> owner;
    bool stopped = false;
    std::exception_ptr thrown;  // by the inner routine that has just ended

private:
    std::vector<Routine> _stack;
    Wait _wait = Wait::Nothing;
    double _until = 0;
    RoutineHandle _other;
    std::int64_t _lastFrame = 0;
};

namespace {

using Wait = RunningRoutine::Wait;

std::vector<std::unique_ptr<RunningRoutine>>& started() {
    static auto& all = *new std::vector<std::unique_ptr<RunningRoutine>>;
    return all;
}

void ResumeAll(bool atEndOfFrame) {
    // Goes by index up to the old count: a routine may start others, which grows the list, and
    // those have already run to their first wait. One that waits for a routine further along sees
    // its end only on a later walk.
    for (std::size_t i = 0, count = started().size(); i < count; ++i) {
        RunningRoutine& routine = *started()[i];
        if (routine.IsDue(atEndOfFrame)) routine.Resume();
    }
}

}  // namespace

bool RoutineHandle::isDone() const {
    return !_running || _running->isOver();
}

void RoutineHandle::Stop() const {
    // A routine that stops itself runs on to its next co_await, as its frame can't be destroyed
    // while it runs.
    if (_running) _running->stopped = true;
}

using Promise = Routine::promise_type;

Promise::Pause Promise::await_transform(NextFrame) {
    return await_transform(UnscaledSeconds{0});
}

Promise::Pause Promise::await_transform(EndOfFrame) {
    _running->Suspend(Wait::EndOfFrame);
    return {{}, this};
}

Promise::Pause Promise::await_transform(Seconds wait) {
    _running->Suspend(Wait::Time, clock::time() + wait.duration);
    return {{}, this};
}

Promise::Pause Promise::await_transform(UnscaledSeconds wait) {
    _running->Suspend(Wait::UnscaledTime, clock::unscaledTime() + wait.duration);
    return {{}, this};
}

Promise::Pause Promise::await_transform(Routine&& inner) {
    _running->Push(std::move(inner));
    return {{}, this};
}

Promise::Pause Promise::await_transform(RoutineHandle other) {
    // For a finished one the wait stays Nothing, and Resume goes straight on in the same frame.
    if (!other.isDone()) _running->Suspend(Wait::Routine, 0, other);
    return {{}, this};
}

void Promise::RethrowFromInner() {
    // Cleared before the throw, so an exception caught by the waiting routine does not reach Guard
    // as well.
    if (_running->thrown) std::rethrow_exception(std::exchange(_running->thrown, nullptr));
}

namespace routines {

RoutineHandle Start(Component& owner, Routine routine) {
    RunningRoutine& running =
        *started().emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return RoutineHandle(running);
}

void StopAll(const Component& owner) {
    for (const auto& routine : started()) {
        if (routine->owner.get() == &owner) routine->stopped = true;
    }
}

void ResumeDue() {
    ResumeAll(false);
}

void ResumeAtEndOfFrame() {
    ResumeAll(true);
}

// The destructors of their locals may start or stop others, so each leaves the list first.
void FreeEnded() {
    const auto isOver = [](const auto& routine) { return routine->isOver(); };
    // Searches from the front each time, since the destructor run at the end of a round may have
    // changed the list.
    while (true) {
        const auto place = std::find_if(started().begin(), started().end(), isOver);
        if (place == started().end()) return;
        const std::unique_ptr<RunningRoutine> ended = std::move(*place);
        started().erase(place);
    }
}

}  // namespace routines
}  // namespace tamberlode
