#pragma once

#include "engine/base/Journal.h"
#include "engine/scene/Codec.h"

namespace kivra {

/// Identifies one handler of an event; 0 is none.
using HandlerId = uint64_t;

/// What events of all signatures share.
class EventBase {
public:
    EventBase() = default;
    /// A named event is written to the Journal whenever it is raised.
    explicit constexpr EventBase(const char* name) : m_name(name) {}
    ~EventBase();

    bool Empty() const;
    void Remove(HandlerId id);
    void RemoveAll(const Entity& owner);
    void Clear();

protected:
    using Thunk = std::function<void(void* const* args)>;

    HandlerId Attach(const Entity& owner, Thunk thunk);
    void Dispatch(void* const* args) const;

    const char* m_name = nullptr;

private:
    struct Handlers;
    template <class Predicate>
    Handlers& KeepOnly(Predicate keep);

    /// Replaced, never changed, while a raise holds it.
    std::shared_ptr<Handlers> m_handlers;
};

/// Handlers run in the order they were added, on a snapshot, and end with their owner.
/// Components subscribe with `Listen`. A handler takes all the arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::EventBase;

    template <class Handler>
    HandlerId Add(const Entity& owner, Handler handler)
    {
        return Attach(owner, [handler = std::move(handler)](void* const* args) mutable {
            Call(handler, args, std::index_sequence_for<Args...>());
        });
    }
    /// The handler lasts until it is removed or the world ends.
    template <class Handler>
    HandlerId Add(Handler handler)
    {
        return Add(Entity::WorldLifetime(), std::move(handler));
    }

    void Raise(Args... args) const
    {
        if (m_name && Journal::Enabled())
            Journal::Record(m_name, Value::List{Journalled(args)...});
        void* const pointers[] = {const_cast<void*>(static_cast<const void*>(std::addressof(args)))..., nullptr};
        Dispatch(pointers);
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    template <class Handler, size_t... Index>
    static void Call(Handler& handler, [[maybe_unused]] void* const* args, std::index_sequence<Index...>)
    {
        if constexpr (std::is_invocable_v<Handler&, Args&...>)
            handler(*static_cast<std::remove_reference_t<Args>*>(args[Index])...);
        else
            handler();
    }

    template <class T>
    static Value Journalled(const T& argument)
    {
        if constexpr (requires { Codec<std::remove_cv_t<T>>::Write(argument); })
            return Codec<T>::Write(argument);
        else
            return {};
    }
};

} // namespace kivra
