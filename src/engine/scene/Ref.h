#pragma once

#include "engine/base/Pool.h"

namespace kivra {

class Entity;
class Component;
class SceneObject;

using Callback = std::function<void()>;

/// A weak reference of any type; see Ref.
class WeakRef {
public:
    WeakRef() = default;
    explicit WeakRef(const Entity* entity);

    explicit operator bool() const { return m_cell && m_cell->serial == m_serial; }
    /// Identity, which outlasts the target. Compare with nullptr to test for emptiness.
    bool operator==(const WeakRef& other) const { return m_serial == other.m_serial; }
    bool operator==(std::nullptr_t) const { return !*this; }
    /// It was set to a target, which has been destroyed since; one that was never set, or set to nothing, is not gone.
    bool Gone() const { return m_serial != 0 && !*this; }
    /// Order of creation.
    bool operator<(const WeakRef& other) const { return m_serial < other.m_serial; }
    Entity* GetEntity() const { return *this ? m_cell->entity : nullptr; }
    /// The target exists and its destroy hook has not run.
    bool Listening() const;

protected:
    [[noreturn]] static void ThrowEmpty();

private:
    friend class Entity;
    struct Cell {
        uint64_t serial = 0;
        Entity* entity = nullptr;
    };

    Cell* m_cell = nullptr;
    uint64_t m_serial = 0;
};

/// Something that can be referred to weakly: a scene object, a component, or a plain owner of subscriptions.
class Entity : public Pooled {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// Owns what nobody else does, until the world ends.
    static Entity& WorldLifetime();
    /// Unique in the process, and rising.
    uint64_t Id() const { return m_self.m_serial; }
    /// Says where a fault happened.
    virtual std::string Path() const { return {}; }

protected:
    bool Ended() const { return m_ended; }
    /// Stops subscriptions and guarded callbacks.
    void End() { m_ended = true; }
    /// Empties every reference.
    void Retire();

private:
    friend class WeakRef;
    static std::vector<WeakRef::Cell*>& FreeCells();

    WeakRef m_self;
    bool m_ended = false;
};

/// A weak reference: it tests empty once its target is destroyed. Using an empty one throws, which counts as a fault.
template <class T>
class Ref : public WeakRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : WeakRef(target)
    {
    }
    template <class U>
        requires(!std::is_base_of_v<WeakRef, U> && std::is_convertible_v<U*, T*>)
    Ref(U& target) : WeakRef(&target)
    {
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : WeakRef(other)
    {
    }
    /// The caller vouches that the entity is a T; T may be an interface that the entity implements.
    static Ref Unchecked(const Entity* entity) { return Ref(WeakRef(entity), 0); }

    T* Get() const
    {
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<T*>(GetEntity());
        else
            return dynamic_cast<T*>(GetEntity());
    }
    T* operator->() const
    {
        if (!*this)
            ThrowEmpty();
        return Get();
    }
    T& operator*() const { return *operator->(); }

    /// Empty unless the target is a U.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(GetEntity()) ? Ref<U>::Unchecked(GetEntity()) : Ref<U>();
    }

private:
    Ref(WeakRef weak, int) : WeakRef(weak) {}
};

template <class T>
Ref(T*) -> Ref<T>;

inline bool operator==(const WeakRef& ref, const Entity* entity)
{
    return ref.GetEntity() == entity;
}

/// Counts the exception being handled as a fault of `culprit`, which may be null.
void ReportException(const Entity* culprit);

/// The boundary around game code: what it throws becomes a fault, and the caller goes on.
template <class Function>
void Contained(const Entity* culprit, Function&& function)
{
    try {
        function();
    } catch (...) {
        ReportException(culprit);
    }
}

} // namespace kivra
