/*
 * Turns presses on floor plates into key triggers. One kind stays down while an accepted collider
 * is on it, sending true for the first and false after the last. The other kind takes turns: only
 * the plate whose turn it is stays active, and once pressed it passes the turn and raises an event
 * that makes the plates check again.
 */
#include "game/objects/mechanisms/Plates.h"

#include "engine/scene/World.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

namespace {

constexpr float kHearingDistance = 5;
constexpr float kDelayedTurnTime = 2;

} // namespace

REGISTER_COMPONENT(ObjectSwitchPress);
REGISTER_COMPONENT(ObjectPressGroup);

void FloorPlate::Describe(Schema<FloorPlate>& schema)
{
    FIELD(m_key);
    FIELD(m_button);
    FIELD(m_audio);
}

void FloorPlate::Sink(Callback onDown)
{
    SoundManager::PlaySound3D(m_audio, kHearingDistance, false, Position());
    // Set before the animation, because without a button the callback runs at once.
    m_on = true;
    Animate("down", std::move(onDown));
}

void FloorPlate::Animate(std::string_view animation, Callback then)
{
    if (m_button && then)
        m_button->Play(animation).OnComplete(Guard(std::move(then)));
    else if (m_button)
        m_button->Play(animation);
    else if (then)
        then();
}

void ObjectSwitchPress::Describe(Schema<ObjectSwitchPress>& schema)
{
    schema.Base<FloorPlate>();
    FIELD(m_playerAcceptOnly);
    FIELD(m_oneWayOnly);
    MESSAGE(ResetState);
}

bool ObjectSwitchPress::Accepts(const Collider& other) const
{
    const SceneObject& body = other.Object();
    if (m_oneWayOnly && body.Position().y < Position().y)
        return false;
    if (m_playerAcceptOnly)
        return IsHeroBody(other);
    return IsHero(other) || body.HasTag(GameTag::OBJECT_BOX) || body.HasTag(GameTag::MONSTER_MOVE_GROUND);
}

void ObjectSwitchPress::OnTriggerEnter(Collider& other)
{
    if (!Accepts(other))
        return;
    // Listed even when the plate is already down: with the hero and a box on it, the hero's
    // leaving must not raise it.
    m_colliders.emplace_back(other);
    if (m_on)
        return;
    Sink();
    GameController::DoTrigger(m_key, true, Object());
}

void ObjectSwitchPress::OnTriggerExit(Collider& other)
{
    if (!Accepts(other))
        return;
    if (const auto found = std::ranges::find(m_colliders, Ref(&other)); found != m_colliders.end())
        m_colliders.erase(found);
    // After ResetState m_on is false, so bodies that then leave send nothing.
    if (!m_on || !m_colliders.empty())
        return;
    m_on = false;
    Animate("up");
    GameController::DoTrigger(m_key, false, Object());
}

void ObjectSwitchPress::ResetState()
{
    m_on = false;
    m_colliders.clear();
}

void ObjectPressGroup::Describe(Schema<ObjectPressGroup>& schema)
{
    schema.Base<FloorPlate>();
    FIELD(m_priority);
    FIELD(m_delayExcute);
    MESSAGE(ResetState);
}

void ObjectPressGroup::OnCreate()
{
    // The plate of priority 0 sets up the round. The count covers the whole world, so all plates
    // of this class there share one round.
    if (m_priority == 0) {
        m_turn = 0;
        m_total = static_cast<int>(World::FindAll<ObjectPressGroup>(true).size());
    }
    Listen(updateEvt, &ObjectPressGroup::OnUpdate);
}

void ObjectPressGroup::OnUpdate()
{
    Object().SetActive(HasTurn());
    if (HasTurn())
        Arm();
}

void ObjectPressGroup::Arm()
{
    // Blocks a press until the up animation has ended.
    m_on = true;
    m_arming.Stop();
    m_arming = After(NextFrame(), [this] { Animate("up", [this] { m_on = false; }); });
}

void ObjectPressGroup::OnTriggerEnter(Collider& other)
{
    if (m_on || !HasTurn() || !IsHero(other))
        return;
    Sink([this] { PassTurn(); });
    GameController::DoTrigger(m_key, true, nullptr);
}

void ObjectPressGroup::PassTurn()
{
    // With a total of 3 the turn runs 0, 1, 2, 0. It moves before the event, since OnUpdate asks
    // whose turn it is.
    m_turn = m_turn + 1 < m_total ? m_turn + 1 : 0;
    if (!m_delayExcute) {
        updateEvt.Raise();
        return;
    }
    // The pressed plate keeps m_on set during the wait, so it cannot be pressed again before the
    // event.
    After(kDelayedTurnTime, [this] {
        updateEvt.Raise();
        GameController::DoTrigger(m_key, false, nullptr);
    });
}

} // namespace kivra
