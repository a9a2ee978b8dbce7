#pragma once

#include "engine/physics/backend/ColliderProxy.h"

namespace kivra {

/// Two colliders that touch or overlap. It outlasts their fixtures, so a new shape or parent raises nothing.
struct Touch {
    ColliderProxy& Other(const ColliderProxy& one) const { return *sides[sides[0] == &one]; }
    Collision SeenBy(const ColliderProxy& one) const;

    std::array<ColliderProxy*, 2> sides{};
    bool trigger = false;
    Vec2 point;
    /// Towards the first side.
    Vec2 normal;
    /// False from the start of a step until that step finds it again.
    bool holds = true;
    /// Which sides have heard of it, and so are owed an exit.
    std::array<bool, 2> told{};
};

/// Who touches whom, and the enter, stay and exit callbacks that follow from it.
class Touches {
public:
    /// Before a step's findings: all that it can have changed ends unless it is confirmed. That is every touch between
    /// solids, and the trigger touches of the colliders that have moved.
    void Doubt(const std::vector<ColliderProxy*>& moved);
    void Confirm(ColliderProxy& first, ColliderProxy& second, Vec2 point = {}, Vec2 normalToFirst = {});
    /// Raises the exits, then the enters and stays, in the order in which the colliders were created.
    void Announce();
    /// Ends the touches of a collider that goes off. The result raises their exits.
    Callback Withdraw(ColliderProxy& collider);

    template <class Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [key, touch] : m_touches)
            visit(touch);
    }

private:
    using Key = std::tuple<uint64_t, uint64_t, bool>;
    enum class Phase { Enter, Stay, Exit };
    struct Notice {
        Collision collision;
        bool trigger;
        Phase phase;

        void Deliver() const;
    };

    void End(Touch& touch, std::vector<Notice>& exits);
    void Tell(const Key& key, int side);

    std::map<Key, Touch, std::less<Key>, PoolAllocator<std::pair<const Key, Touch>>> m_touches;
    std::vector<Key> m_due;
    std::vector<Notice> m_exits;
};

} // namespace kivra
