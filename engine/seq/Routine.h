#pragma once
// Timed sequences as C++20 coroutines. A routine belongs to the behaviour that started it and
// is destroyed with it: nothing resumes after its object or its scene is gone.
//
//     Routine GameControl::ItemTypeWait() {
//         co_await WaitUntil([this] { return playerInItemView; });
//         co_await Wait(0.5f);
//     }
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ember {

class RoutineScheduler;
struct RoutineTask;

class Routine {
  public:
    struct promise_type {
        RoutineTask* task = nullptr;           // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine runs it as a nested step; the awaiting one goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        handle_.promise().task = parent.promise().task;
        handle_.promise().continuation = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    Handle handle_;
};

// What a suspended routine waits for.
struct RoutineTask {
    uint64_t id = 0;
    RoutineScheduler* scheduler = nullptr;
    const void* owner = nullptr;
    Routine::Handle root;
    std::coroutine_handle<> leaf;  // the innermost routine to resume
    enum class Wake { Now, Time, Until, Frame } wake = Wake::Now;
    double wakeTime = 0;
    int64_t wakeFrame = 0;
    std::function<bool()> until;
    bool finished = false;
    bool cancelled = false;
};

// Awaitables. Each is awaited from inside a Routine.
struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> pred;
    explicit WaitUntil(std::function<bool()> p) : pred(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};

// Runs the routines of one scene. Time and frame advance once per frame; Resume wakes every
// routine whose wait is over, in the order they were started.
class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Starts the routine at once: it runs until its first wait.
    uint64_t Start(const void* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const void* owner);
    void Clear();
    void BeginFrame(double time, int64_t frame) {
        time_ = time;
        frame_ = frame;
    }
    void Resume();
    bool IsRunning(uint64_t id) const;
    std::size_t Count() const;

    double Time() const { return time_; }
    int64_t Frame() const { return frame_; }
    static RoutineScheduler* Current();  // the scheduler whose routine is running

  private:
    void Run(RoutineTask& t);
    void DropCancelled();
    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    double time_ = 0;
    int64_t frame_ = 0;
    bool resuming_ = false;
};

}  // namespace ember
