#pragma once

#include "engine/scene/Component.h"

#include <any>
#include <typeindex>

namespace kivra {

class BaseMonsterBehaviour_Test;

/// A reaction that a designer plugs into a state-machine monster, on its object or below it.
class MonsterComponent : public Component {
public:
    virtual void SetOwner(Ref<BaseMonsterBehaviour_Test> owner) { _owner = owner; }
    virtual void Init() {}
    virtual void Execute(const std::any& /*obj*/) {}

protected:
    /// Throws out the first coin of the owner's pool; false when there is none.
    bool ReleaseCoin(Vec3 position, Vec2 impulse);

    Ref<BaseMonsterBehaviour_Test> _owner;
};

/// Bursts the coins that are left when the monster dies.
class DropItemOnDeadComponent final : public MonsterComponent {
public:
    static void Describe(Schema<DropItemOnDeadComponent>& schema);

    void Execute(const std::any& obj) override;

private:
    /// The largest sideways impulse, and the upward one.
    Vec2 _force;
};

/// Spills a few coins with every hit, for as long as the monster's stock lasts.
class DropItemOnHitComponent final : public MonsterComponent {
public:
    static void Describe(Schema<DropItemOnHitComponent>& schema);

    void Execute(const std::any& obj) override;

private:
    std::string itemName;
    int _numItemPerHit = 0;
    Vec3 _dropLocalPoint;
    float _forceMagnitude = 0;
};

/// Makes the designer's calls when the monster is first hit.
class FirstHitTriggerComponent final : public MonsterComponent {
public:
    static void Describe(Schema<FirstHitTriggerComponent>& schema);

    void Execute(const std::any& obj) override;

private:
    BoundCalls onTrigger;
    bool _isTrigger = false;
};

/// A monster's components by their exact class. Only the first of each class counts.
class MonsterComponentManager {
public:
    MonsterComponentManager() = default;
    MonsterComponentManager(Ref<BaseMonsterBehaviour_Test> owner, const std::vector<Ref<MonsterComponent>>& components);

    template <class T>
    Ref<T> GetComponent() const
    {
        const auto found = _components.find(typeid(T));
        return found == _components.end() ? nullptr : found->second.template As<T>();
    }

    template <class T>
    void Execute() const
    {
        if (const Ref<T> component = GetComponent<T>())
            component->Execute({});
    }

private:
    std::map<std::type_index, Ref<MonsterComponent>> _components;
};

} // namespace kivra
