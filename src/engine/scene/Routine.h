#pragma once

#include "engine/scene/Ref.h"

namespace kivra {

struct RoutineState;

/// A sequence that takes time, written as a coroutine and started with `Component::Run`. Awaiting another Routine runs
/// it as a part of this one. Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        RoutineState* state = nullptr;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine();

    /// How many routines of the world have not ended.
    static int RunningCount();

    bool await_ready() const { return false; }
    void await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend struct RoutineState;
    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

/// What a routine awaits. Every wait but the two within a frame lasts at least until the next frame. A wait of
/// seconds that comes straight after another on the same clock counts from that one's deadline rather than from the
/// frame that ended it, so that a run of waits that are not whole frames keeps to its total; unless that deadline had
/// already passed when the other began, as a wait of 0 s has.
struct [[nodiscard]] Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Until };

    Kind kind = Kind::Frame;
    double deadline = 0;
    std::function<bool()> condition;
    /// Of a wait of seconds.
    double length = 0;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle caller);
    void await_resume() const {}
};

Wait NextFrame();
Wait EndOfFrame();
Wait FixedStep();
Wait Seconds(float seconds);
/// Goes on at time scale 0.
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    /// Waits until it has ended, if it has not.
    Wait Finished() const;

private:
    friend class Component;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : m_state(std::move(state)) {}

    std::shared_ptr<RoutineState> m_state;
};

} // namespace kivra
