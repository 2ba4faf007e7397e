/*
 * Runs coroutines as tasks that a scheduler owns and resumes frame by frame. Start runs a routine
 * up to its first wait; each awaitable then records in the task which coroutine to resume and
 * under what condition, and Resume checks that condition in later frames. A nested routine shares
 * its parent's task, so only the innermost one is resumed. Cancelling just sets a flag, and the
 * frame is destroyed when no routine can be running.
 */
#include "engine/seq/Routine.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace ember {

namespace {
RoutineScheduler* gCurrent = nullptr;
// Absorbs rounding in the summed frame times: a clock at 2.4999999995 already counts as having
// reached 2.5.
constexpr double kTimeEpsilon = 1e-9;

RoutineTask& TaskOf(std::coroutine_handle<Routine::promise_type> h) {
    return *h.promise().task;
}
}  // namespace

// At its end a nested routine hands control straight to the one awaiting it, within the same
// resume call. A root has no continuation, so control returns to Run, and the frame stays
// suspended for done() to be asked.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto c = h.promise().continuation) return c;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::fputs("emberline: a timed sequence threw an exception\n", stderr);
    std::terminate();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(o.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineTask& t = TaskOf(h);
    t.leaf = h;
    t.wake = RoutineTask::Wake::Time;
    t.wakeTime = t.scheduler->Time() + seconds;
    // Even Wait(0) resumes in the next frame at the earliest. Begun at time 2.0, Wait(0.5) is due
    // in the first later frame whose time reaches 2.5.
    t.wakeFrame = t.scheduler->Frame() + 1;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    RoutineTask& t = TaskOf(h);
    t.leaf = h;
    t.wake = RoutineTask::Wake::Until;
    t.until = std::move(pred);
    t.wakeFrame = t.scheduler->Frame() + 1;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
    RoutineTask& t = TaskOf(h);
    t.leaf = h;
    t.wake = RoutineTask::Wake::Frame;
    t.wakeFrame = t.scheduler->Frame() + 1;
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineScheduler* RoutineScheduler::Current() {
    return gCurrent;
}

// Returns 0 for an empty or finished routine; real ids begin at 1. The id of a routine that ends
// before its first wait is still returned, though IsRunning is then false for it.
uint64_t RoutineScheduler::Start(const void* owner, Routine routine) {
    if (routine.Done()) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->scheduler = this;
    task->owner = owner;
    task->root = routine.Release();
    // Must be set before the first resume, because the awaitables reach the task through the
    // promise.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    RoutineTask* t = task.get();
    tasks_.push_back(std::move(task));
    Run(*t);
    uint64_t id = t->id;
    // During Resume the list is being walked by index, so removal is left to the sweep at its end.
    if ((t->finished || t->cancelled) && !resuming_) {
        // Nothing left to wait for: drop it now rather than at the next Resume.
        auto it =
            std::find_if(tasks_.begin(), tasks_.end(), [t](const auto& p) { return p.get() == t; });
        if (it != tasks_.end()) {
            (*it)->root.destroy();
            tasks_.erase(it);
        }
    }
    return id;
}

void RoutineScheduler::Run(RoutineTask& t) {
    // Saved and restored because a running routine may start another one, which enters Run again.
    RoutineScheduler* prev = gCurrent;
    gCurrent = this;
    t.wake = RoutineTask::Wake::Now;
    t.until = nullptr;
    t.leaf.resume();
    gCurrent = prev;
    if (t.root.done()) t.finished = true;
}

void RoutineScheduler::Stop(uint64_t id) {
    for (auto& t : tasks_)
        if (t->id == id) t->cancelled = true;
    DropCancelled();
}

void RoutineScheduler::StopAll(const void* owner) {
    for (auto& t : tasks_)
        if (t->owner == owner) t->cancelled = true;
    DropCancelled();
}

void RoutineScheduler::DropCancelled() {
    // A routine that is running right now is dropped once it has suspended.
    if (resuming_ || gCurrent == this) return;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
        if (!t->cancelled) return false;
        t->root.destroy();
        return true;
    });
}

void RoutineScheduler::Clear() {
    // The handle in a task owns nothing by itself, so each frame is destroyed explicitly before
    // its task goes.
    for (auto& t : tasks_) t->root.destroy();
    tasks_.clear();
}

void RoutineScheduler::Resume() {
    resuming_ = true;
    // Routines started while resuming are appended; they already ran up to their first wait.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        RoutineTask& t = *tasks_[i];
        // A routine started during this walk has a wakeFrame one past the current frame, so
        // reaching it here does not resume it twice in a frame.
        if (t.finished || t.cancelled || frame_ < t.wakeFrame) continue;
        bool due = false;
        switch (t.wake) {
            case RoutineTask::Wake::Now:
            case RoutineTask::Wake::Frame:
                due = true;
                break;
            case RoutineTask::Wake::Time:
                due = time_ + kTimeEpsilon >= t.wakeTime;
                break;
            case RoutineTask::Wake::Until:
                due = t.until && t.until();
                break;
        }
        // Checked again because the predicate just called may have stopped its own routine.
        if (due && !tasks_[i]->cancelled) Run(*tasks_[i]);
    }
    resuming_ = false;
    std::erase_if(tasks_, [](const std::unique_ptr<RoutineTask>& t) {
        if (!t->finished && !t->cancelled) return false;
        t->root.destroy();
        return true;
    });
}

// Ended tasks can stay in the list until the next sweep, so being found is not enough.
bool RoutineScheduler::IsRunning(uint64_t id) const {
    for (const auto& t : tasks_)
        if (t->id == id) return !t->finished && !t->cancelled;
    return false;
}

std::size_t RoutineScheduler::Count() const {
    std::size_t n = 0;
    for (const auto& t : tasks_) n += (!t->finished && !t->cancelled) ? 1 : 0;
    return n;
}

}  // namespace ember
