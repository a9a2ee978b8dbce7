/*
 * Stores an event's handlers in a shared list and calls them through thunks that take untyped
 * argument pointers. Dispatch shares ownership of the list while it runs, and KeepOnly builds a
 * new list instead of editing the old one, so handlers may subscribe, unsubscribe or clear during
 * a raise.
 */
#include "engine/scene/Event.h"

namespace kivra {

struct EventBase::Handlers {
    struct Handler {
        HandlerId id;
        WeakRef owner;
        std::shared_ptr<Thunk> thunk;
    };

    std::vector<Handler> list;
    /// Handlers whose owner is gone are swept when the list has grown to this size.
    size_t sweepAt = 4;
};

EventBase::~EventBase() = default;

template <class Predicate>
EventBase::Handlers& EventBase::KeepOnly(Predicate keep)
{
    auto kept = std::make_shared<Handlers>();
    if (m_handlers) {
        for (const Handlers::Handler& handler : m_handlers->list) {
            if (handler.owner.Listening() && keep(handler))
                kept->list.push_back(handler);
        }
    }
    // The limit grows with the survivors, so sweeps stay rare: 10 kept handlers give 4 + 20 = 24.
    kept->sweepAt += 2 * kept->list.size();
    m_handlers = std::move(kept);
    return *m_handlers;
}

bool EventBase::Empty() const
{
    return !m_handlers ||
           std::ranges::none_of(m_handlers->list, [](const auto& handler) { return handler.owner.Listening(); });
}

void EventBase::Remove(HandlerId id)
{
    KeepOnly([id](const auto& handler) { return handler.id != id; });
}

void EventBase::RemoveAll(const Entity& owner)
{
    KeepOnly([&](const auto& handler) { return handler.owner.GetEntity() != &owner; });
}

void EventBase::Clear()
{
    m_handlers.reset();
}

HandlerId EventBase::Attach(const Entity& owner, Thunk thunk)
{
    static HandlerId lastId = 0;
    // A count of 0 means no list yet, and more than 1 means that a raise holds it. Both need a new
    // list before the push below.
    if (m_handlers.use_count() != 1 || m_handlers->list.size() >= m_handlers->sweepAt)
        KeepOnly([](const auto&) { return true; });
    // The thunk is shared, so copying the list keeps a handler's own mutable state in one place.
    m_handlers->list.push_back({++lastId, WeakRef(&owner), std::make_shared<Thunk>(std::move(thunk))});
    return lastId;
}

void EventBase::Dispatch(void* const* args) const
{
    const std::shared_ptr<Handlers> snapshot = m_handlers;
    if (!snapshot)
        return;
    for (const Handlers::Handler& handler : snapshot->list) {
        // Tested just before each call, because an earlier handler may have ended this owner. A
        // handler taken off by Remove during the raise still gets this call from the snapshot.
        if (!handler.owner.Listening())
            continue;
        try {
            (*handler.thunk)(args);
        } catch (...) {
            ReportException(handler.owner.GetEntity());
        }
    }
}

} // namespace kivra
