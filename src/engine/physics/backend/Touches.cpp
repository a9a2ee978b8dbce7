/*
 * Keeps one record for each touching pair and turns its changes into enter, stay and exit
 * callbacks. A step doubts the records, confirms those it finds again, and then announces: what is
 * still in doubt ends. The proxies point to their records, which a map keeps in place until they
 * are erased. Callbacks can change that map, so they are raised from copied notices, or from keys
 * that are looked up afresh.
 */
#include "engine/physics/backend/Touches.h"

namespace kivra {
namespace {

bool WantsStays(const Touch& touch)
{
    const Hook hook = touch.trigger ? Hook::TriggerStay : Hook::Collision;
    return std::ranges::any_of(touch.sides, [&](const ColliderProxy* side) { return side->object.MayHave(hook); });
}

} // namespace

Collision Touch::SeenBy(const ColliderProxy& one) const
{
    // The stored normal points towards the first side, so the second sees it reversed.
    return {one.owner, Other(one).owner, point, sides[0] == &one ? normal : -normal};
}

void Touches::Doubt(const std::vector<ColliderProxy*>& moved)
{
    for (auto& [key, touch] : m_touches)
        touch.holds = touch.trigger;
    for (const ColliderProxy* collider : moved)
        for (Touch* touch : collider->touches)
            touch->holds = false;
}

void Touches::Confirm(ColliderProxy& first, ColliderProxy& second, Vec2 point, Vec2 normalToFirst)
{
    // Ordered by id, so that 7 with 3 and 3 with 7 share one record. The normal turns with the
    // swap.
    if (second.id < first.id)
        return Confirm(second, first, point, -normalToFirst);
    const bool trigger = first.trigger || second.trigger;
    // The trigger flag is part of the key: when a solid turns into a trigger, the old record ends
    // and a new one enters.
    const auto [entry, added] =
        m_touches.try_emplace({first.id, second.id, trigger}, Touch{{&first, &second}, trigger});
    Touch& touch = entry->second;
    if (added) {
        first.touches.push_back(&touch);
        second.touches.push_back(&touch);
    }
    // Of several contacts between the same two, such as floor and wall of one tile map, the flattest speaks for all.
    if (added || !touch.holds || std::abs(normalToFirst.y) > std::abs(touch.normal.y)) {
        // The step's first finding replaces a doubted record's old values. After that, a floor
        // normal of (0, 1) displaces a wall's (1, 0), but not the reverse.
        touch.point = point;
        touch.normal = normalToFirst;
    }
    touch.holds = true;
}

void Touches::Announce()
{
    m_due.clear();
    m_exits.clear();
    for (auto next = m_touches.begin(); next != m_touches.end();) {
        // Moves on before End can erase the entry, which would invalidate its iterator.
        auto& [key, touch] = *next++;
        if (!touch.holds)
            End(touch, m_exits);
        else if (!touch.told[0] || !touch.told[1] || WantsStays(touch))
            m_due.push_back(key);
    }
    for (const Notice& exit : m_exits)
        exit.Deliver();
    for (const Key& key : m_due) {
        Tell(key, 0);
        Tell(key, 1);
    }
}

Callback Touches::Withdraw(ColliderProxy& collider)
{
    // A list of its own, because an exit raised by Announce may lead here while m_exits is being
    // walked.
    std::vector<Notice> exits;
    // End takes the touch off this collider's list, which is what ends the loop.
    while (!collider.touches.empty())
        End(*collider.touches.front(), exits);
    return [exits = std::move(exits)] {
        for (const Notice& exit : exits)
            exit.Deliver();
    };
}

void Touches::End(Touch& touch, std::vector<Notice>& exits)
{
    for (const int side : {0, 1}) {
        // A side that never heard the enter gets no exit.
        if (touch.told[side])
            exits.push_back({touch.SeenBy(*touch.sides[side]), touch.trigger, Phase::Exit});
        std::erase(touch.sides[side]->touches, &touch);
    }
    // Comes last, since it destroys the touch that the lines above read.
    m_touches.erase({touch.sides[0]->id, touch.sides[1]->id, touch.trigger});
}

void Touches::Tell(const Key& key, int side)
{
    // An earlier callback may have switched either collider off.
    const auto found = m_touches.find(key);
    if (found == m_touches.end())
        return;
    Touch& touch = found->second;
    // Marked as told before the callback runs, so that if the callback ends the touch, this side
    // still gets its exit.
    const Phase phase = std::exchange(touch.told[side], true) ? Phase::Stay : Phase::Enter;
    Notice{touch.SeenBy(*touch.sides[side]), touch.trigger, phase}.Deliver();
}

void Touches::Notice::Deliver() const
{
    // Indexed by Phase, so both arrays must keep the order of that enum.
    static constexpr std::array kTriggerHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                              &Component::OnTriggerExit};
    static constexpr std::array kCollisionHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                                &Component::OnCollisionExit};
    if (!collision.own || collision.own->Object().Dying())
        return;
    collision.own->Object().Notify([&](Component& component) {
        // Tested for each component, as the callback of an earlier one may have changed the
        // answer.
        if (!collision.other || !component.Created())
            return;
        if (trigger)
            (component.*kTriggerHooks[static_cast<int>(phase)])(*collision.other);
        else
            (component.*kCollisionHooks[static_cast<int>(phase)])(collision);
    });
}

} // namespace kivra
