#pragma once

#include "engine/scene/Ref.h"

#include <any>

namespace kivra {

/// One state of a StateMachine. `obj` is whatever the sender of a change chose to pass, or nothing.
class State {
public:
    virtual ~State() = default;

    /// Once, when it is registered.
    virtual void Init() {}
    virtual void SetOwner(Ref<Entity> owner) { _owner = owner; }
    /// The machine never calls it: a change to the current state leaves and enters.
    virtual void OnReEnter(const std::any& obj) = 0;
    virtual void OnEnter(const std::any& obj) = 0;
    virtual void OnUpdate() = 0;
    /// `stateKey` is that of the state which comes next.
    virtual void OnLeave(const std::string& stateKey) = 0;
    virtual std::string GetStateKey() const = 0;

    Ref<Entity> GetOwner() const { return _owner; }

private:
    Ref<Entity> _owner;
};

/// States by key, of which one is current. A global state, if there is one, is updated before it.
class StateMachine {
public:
    static constexpr const char* InvalidState = "Invalid";

    explicit StateMachine(Ref<Entity> owner) : _owner(owner) {}
    virtual ~StateMachine() = default;

    bool IsExist(const std::string& key) const { return _stateCache.contains(key); }
    std::shared_ptr<State> GetStateByKey(const std::string& key) const;
    /// For the states that are registered from now on.
    void setOwner(Ref<Entity> owner) { _owner = owner; }
    void RegisterState(const std::string& key, std::shared_ptr<State> state);
    void SetGlobalState(std::shared_ptr<State> state, const std::any& obj = {});
    /// Removes the key that spells this number. A current state stays current.
    void RemoveState(int id) { _stateCache.erase(std::to_string(id)); }

    /// A state may change the machine again while it is entered or left.
    virtual void ChangeState(const std::string& key, const std::any& obj = {});
    virtual void Update();
    std::string GetCurrentState() const { return _currentState ? _currentState->GetStateKey() : InvalidState; }
    std::string GetLastState() const { return _lastState ? _lastState->GetStateKey() : InvalidState; }
    /// Forgets everything but the global state.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<State>> _stateCache;
    std::shared_ptr<State> _currentState;
    std::shared_ptr<State> _lastState;
    std::shared_ptr<State> _globalState;
    Ref<Entity> _owner;
};

} // namespace kivra
