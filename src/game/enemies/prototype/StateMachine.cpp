/*
 * Runs one state at a time: a change leaves the old state, records it as the last one and enters
 * the new, which is current by then, so that a further change made from its OnEnter leaves the new
 * state and not the old.
 */
#include "game/enemies/prototype/StateMachine.h"

#include "engine/base/Log.h"

// States are called through copies of their pointers, since a call may drop the state from the machine.
namespace kivra {

std::shared_ptr<State> StateMachine::GetStateByKey(const std::string& key) const
{
    const auto found = _stateCache.find(key);
    return found == _stateCache.end() ? nullptr : found->second;
}

void StateMachine::RegisterState(const std::string& key, std::shared_ptr<State> state)
{
    // A key already in use gets the new state, but a replaced state that is current stays current.
    _stateCache[key] = state;
    state->SetOwner(_owner);
    state->Init();
}

void StateMachine::SetGlobalState(std::shared_ptr<State> state, const std::any& obj)
{
    _globalState = state;
    state->SetOwner(_owner);
    state->OnEnter(obj);
}

void StateMachine::ChangeState(const std::string& key, const std::any& obj)
{
    const auto next = GetStateByKey(key);
    // Checked before OnLeave, so an unknown key leaves the current state running.
    if (!next) {
        Log::Error("unregister state type: {}", key);
        return;
    }
    if (const auto current = _currentState)
        current->OnLeave(next->GetStateKey());
    _lastState = std::exchange(_currentState, next);
    next->OnEnter(obj);
}

void StateMachine::Update()
{
    if (const auto global = _globalState)
        global->OnUpdate();
    // Read after the global state's turn, so a change made there counts in this same Update.
    if (const auto current = _currentState)
        current->OnUpdate();
}

void StateMachine::Clear()
{
    if (const auto current = _currentState)
        current->OnLeave(InvalidState);
    _stateCache.clear();
    _currentState = _lastState = nullptr;
}

} // namespace kivra
