/*
 * Runs coroutines as stacks of nested routines, one stack per RoutineState. Awaiting a routine
 * pushes it on the stack, and awaiting a Wait stores it in the state and makes Resume return.
 * ResumeDue then visits the world's routines at each moment of the frame, asks Due whether the
 * wait is over, and resumes those that are ready.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Clock.h"
#include "engine/scene/Routines.h"

namespace kivra {

namespace {

/// Lets a wait of 0.1f seconds end after six frames, not seven.
constexpr double kDeadlineSlack = 1e-5;

Routines::Moment MomentOf(Wait::Kind kind)
{
    // Waits for seconds and conditions are checked at the Frame moment too.
    return kind == Wait::Kind::FixedStep    ? Routines::Moment::FixedStep
           : kind == Wait::Kind::EndOfFrame ? Routines::Moment::EndOfFrame
                                            : Routines::Moment::Frame;
}

double ClockOf(Wait::Kind kind)
{
    return kind == Wait::Kind::RealSeconds ? Clock::ExactRealTime() : Clock::ExactTime();
}

bool IsSeconds(Wait::Kind kind)
{
    return kind == Wait::Kind::Seconds || kind == Wait::Kind::RealSeconds;
}

} // namespace

void Routine::promise_type::unhandled_exception()
{
    ReportException(state->owner.GetEntity());
    // Ends the whole stack: the exception is reported here and does not reach the routine that
    // awaited this one.
    state->ended = true;
}

Routine::~Routine()
{
    if (m_handle)
        m_handle.destroy();
}

void Routine::await_suspend(Handle caller)
{
    // Nothing runs yet; the loop in Resume finds the new top of the stack and resumes it next.
    caller.promise().state->Push(m_handle);
}

void Wait::await_suspend(Routine::Handle caller)
{
    RoutineState& state = *caller.promise().state;
    // The state still holds the wait that has just ended.
    const bool inARow =
        IsSeconds(kind) && state.wait.kind == kind && state.wait.deadline - kDeadlineSlack > state.waitBegan;
    // Timed waits in a row count from the last deadline, so overshoot does not add up: a wait due
    // at 1.0 that ends at 1.01, then one of 0.5, is due at 1.5, not 1.51. If the last deadline had
    // already passed when its wait began, the routine is lagging and counts from now. Read this
    // before the next line overwrites the old wait.
    const double deadlineInARow = state.wait.deadline + length;
    state.wait = *this;
    if (inARow)
        state.wait.deadline = deadlineInARow;
    if (IsSeconds(kind))
        state.waitBegan = ClockOf(kind);
    state.waitFrame = Clock::Frame();
    state.waiting = true;
}

Wait NextFrame()
{
    return {Wait::Kind::Frame};
}

Wait EndOfFrame()
{
    return {Wait::Kind::EndOfFrame};
}

Wait FixedStep()
{
    return {Wait::Kind::FixedStep};
}

Wait Seconds(float seconds)
{
    return {Wait::Kind::Seconds, Clock::ExactTime() + seconds, {}, seconds};
}

Wait RealSeconds(float seconds)
{
    return {Wait::Kind::RealSeconds, Clock::ExactRealTime() + seconds, {}, seconds};
}

Wait Until(std::function<bool()> condition)
{
    return {Wait::Kind::Until, 0, std::move(condition)};
}

bool RoutineHandle::Running() const
{
    return m_state && !m_state->ended;
}

void RoutineHandle::Stop() const
{
    // Held by a copy: the handle itself may live in the routine.
    if (const std::shared_ptr<RoutineState> state = m_state)
        state->Stop();
}

Wait RoutineHandle::Finished() const
{
    // The condition owns a copy of the handle, so the state lasts as long as the wait. An empty
    // handle counts as finished.
    return Until([handle = *this] { return !handle.Running(); });
}

RoutineState::RoutineState(Routine routine, const Entity& startedBy) : root(std::move(routine)), owner(&startedBy)
{
    Push(root.m_handle);
}

void RoutineState::Push(Routine::Handle routine)
{
    // A plain pointer, so the state must stay at one address while its routines can run.
    routine.promise().state = this;
    stack.push_back(routine);
}

void RoutineState::Resume()
{
    executing = true;
    waiting = false;
    // When a nested routine finishes, its caller goes on in the same pass, without waiting for
    // another frame.
    while (!waiting && !ended && !stack.empty()) {
        // Copied, because awaiting a routine inside resume pushes onto the stack and may move its
        // elements.
        const Routine::Handle innermost = stack.back();
        innermost.resume();
        if (innermost.done())
            stack.pop_back();
    }
    executing = false;
    if (ended || stack.empty())
        Stop();
}

void RoutineState::Stop()
{
    ended = true;
    // A running routine's frame cannot be destroyed under it. The mark is enough, as Resume calls
    // Stop again once control is back.
    if (executing)
        return;
    // These are bare handles; the frame of the outermost one is owned by root, which goes last.
    stack.clear();
    wait = {};
    const Routine discarded = std::move(root);
}

bool RoutineState::Due() const
{
    // ResumeDue has already matched the moment, and nothing more is asked of these kinds.
    if (MomentOf(wait.kind) != Routines::Moment::Frame)
        return true;
    // Keeps a wait from ending in the frame in which it began, even one of zero seconds or with a
    // condition that already holds.
    if (Clock::Frame() == waitFrame)
        return false;
    switch (wait.kind) {
    case Wait::Kind::Seconds:
        // As a negated comparison this is true for a NaN deadline, which would otherwise never
        // come due.
        return !(Clock::ExactTime() < wait.deadline - kDeadlineSlack);
    case Wait::Kind::RealSeconds:
        return !(Clock::ExactRealTime() < wait.deadline - kDeadlineSlack);
    case Wait::Kind::Until:
        return wait.condition();
    default:
        return true;
    }
}

int Routine::RunningCount()
{
    const Routines* routines = World::Existing<Routines>();
    return routines ? routines->RunningCount() : 0;
}

void Routines::ResumeDue(Moment moment)
{
    // Goes by index up to the count at the start, so routines added by a resumed one can neither
    // invalidate the loop nor extend it.
    for (size_t i = 0, count = m_routines.size(); i < count; ++i) {
        RoutineState& routine = *m_routines[i];
        if (routine.ended || MomentOf(routine.wait.kind) != moment)
            continue;
        // A condition is game code too: it may throw, or stop the routine.
        bool due = false;
        // Makes a Stop from within the condition only mark the routine. Otherwise it would reset
        // the wait and destroy the condition during its own call.
        routine.executing = true;
        try {
            due = routine.Due();
        } catch (...) {
            ReportException(routine.owner.GetEntity());
            routine.ended = true;
        }
        routine.executing = false;
        // For an ended routine Resume skips its loop and goes straight to Stop, which frees the
        // frames.
        if (due || routine.ended)
            routine.Resume();
    }
    // Ended routines are skipped until this moment and erased after the loop, where no index can
    // shift.
    if (moment == Moment::EndOfFrame)
        std::erase_if(m_routines, [](const auto& routine) { return routine->ended; });
}

} // namespace kivra
