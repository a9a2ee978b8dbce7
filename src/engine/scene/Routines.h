#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/World.h"

namespace kivra {

/// A started routine: the stack of routines that await each other, and what the innermost waits for.
struct RoutineState {
    RoutineState(Routine routine, const Entity& startedBy);

    void Push(Routine::Handle routine);
    void Resume();
    void Stop();
    bool Due() const;

    Routine root;
    std::vector<Routine::Handle> stack;
    WeakRef owner;
    Wait wait;
    int waitFrame = 0;
    /// On the clock of a wait of seconds.
    double waitBegan = 0;
    bool waiting = false;
    bool executing = false;
    bool ended = false;
};

/// Resumes the routines of a world, in the order they were started. Only the scene runtime uses it.
class Routines final : public System {
public:
    enum class Moment { Frame, FixedStep, EndOfFrame };

    void Add(std::shared_ptr<RoutineState> routine) { m_routines.push_back(std::move(routine)); }
    void ResumeDue(Moment moment);
    int RunningCount() const
    {
        return static_cast<int>(std::ranges::count_if(m_routines, [](const auto& routine) { return !routine->ended; }));
    }

private:
    std::vector<std::shared_ptr<RoutineState>> m_routines;
};

} // namespace kivra
