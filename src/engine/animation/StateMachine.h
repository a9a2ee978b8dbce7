#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

namespace kivra {

/// A finite state machine whose states have enter and exit actions and named transitions.
template <class Id>
class Fsm {
public:
    /// One state: its actions, and where each transition name leads.
    class State {
    public:
        explicit State(Id id) : m_id(id) {}

        Id GetId() const { return m_id; }

        State& OnEnter(std::function<void()> action)
        {
            m_enter = std::move(action);
            return *this;
        }
        State& OnExit(std::function<void()> action)
        {
            m_exit = std::move(action);
            return *this;
        }
        State& SetTransition(std::string name, Id target)
        {
            m_transitions[std::move(name)] = target;
            return *this;
        }

    private:
        friend Fsm;

        Id m_id;
        std::function<void()> m_enter;
        std::function<void()> m_exit;
        std::map<std::string, Id> m_transitions;
    };

    /// The state with this id, added when it is new. Declare them all, then call `Start`.
    State& Add(Id id) { return m_states.try_emplace(id, id).first->second; }

    /// Makes the state current and runs its enter action.
    void Start(Id id)
    {
        m_current = id;
        Reenter();
    }

    Id Current() const { return m_current; }
    bool Is(Id id) const { return m_current == id; }

    /// Runs the current state's enter action again, without its exit action.
    void Reenter()
    {
        if (const State& state = Add(m_current); state.m_enter)
            state.m_enter();
    }

    /// Follows the current state's transition of that name, at once even from inside an action. Others are ignored.
    void Transition(const std::string& name)
    {
        const State& from = Add(m_current);
        const auto found = from.m_transitions.find(name);
        if (found == from.m_transitions.end())
            return;
        if (from.m_exit)
            from.m_exit();
        Start(found->second);
    }

private:
    std::map<Id, State> m_states;
    Id m_current{};
};

} // namespace kivra
