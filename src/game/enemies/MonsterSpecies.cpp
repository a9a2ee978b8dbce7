/*
 * Ties together the life that all species share. Creation reads the placed scale and subscribes to
 * the skeleton, start and release begin Patrol, and a physics step reaches Step only under the
 * conditions tested here. Pausing switches the sensors, and so does disabling for the species that
 * ask for it. Death ends the touch damage and the looping sound, and the object is destroyed when
 * the death has finished.
 */
#include "game/enemies/MonsterSpecies.h"

namespace kivra {

void MonsterSpecies::Describe(Schema<MonsterSpecies>& schema)
{
    schema.Base<KVObjectMonster>();
    FIELD(m_bodyDamage);
    FIELD(m_bodyDamageDealer);
    FIELD(m_body);
    FIELD(m_audioDead);
    schema.Check([](const MonsterSpecies& self) { return self.skeleton ? "" : "a species needs a skeleton"; });
}

void MonsterSpecies::OnCreate()
{
    // Size and side are kept apart so that a turn can change one without the other: a placed scale
    // of (-2, 3) gives a base scale of (2, 3) and a direction of -1.
    const Vec2 scale = Object().LocalScale();
    m_baseScale = {std::abs(scale.x), scale.y};
    m_direction = scale.x > 0 ? 1 : -1;
    KVObjectMonster::OnCreate();
    UnmirrorHpBar();
    if (m_bodyDamageDealer)
        m_bodyDamageDealer->UpdateDamage(m_bodyDamage);

    // The wrapper tests for death when the event fires and not when it is subscribed. The handlers
    // are virtual, so a call through the member pointer still reaches the subclass's override.
    const auto whileAlive = [this]<class... Args>(void (MonsterSpecies::*handler)(Args...)) {
        return [this, handler](Args... args) {
            if (!isDead())
                (this->*handler)(args...);
        };
    };
    Listen(skeleton->started, whileAlive(&MonsterSpecies::OnAnimationStart));
    Listen(skeleton->completed, whileAlive(&MonsterSpecies::OnAnimationComplete));
    Listen(skeleton->signalled, whileAlive(&MonsterSpecies::OnAnimationEvent));
}

void MonsterSpecies::OnStart()
{
    if (IsSimulated() && !isDead())
        Patrol();
}

void MonsterSpecies::OnFixedStep()
{
    if (!isDead() && startBehaviour && FindPlayer())
        Step();
}

void MonsterSpecies::OnEnable()
{
    // The exchange empties the list, so each entry is used once. While `startBehaviour` is false
    // the entries are dropped without being switched on, since StartBehaviour switches on all the
    // sensors itself.
    for (const auto& sensor : std::exchange(m_sensorsOffWhileDisabled, {}))
        if (sensor && startBehaviour)
            sensor->SetActive(true);
}

void MonsterSpecies::OnDisable()
{
    if (!m_sensorsFollowComponent)
        return;
    // Only sensors that are on at this moment are remembered, so OnEnable does not switch on one
    // that was already off for another reason.
    for (const auto& sensor : Sensors())
        if (sensor && sensor->Object().ActiveSelf()) {
            m_sensorsOffWhileDisabled.emplace_back(sensor->Object());
            sensor->Object().SetActive(false);
        }
}

void MonsterSpecies::OnDestroy()
{
    KVObjectMonster::OnDestroy();
    StopSoundMove();
    for (const auto& child : m_detached)
        if (child)
            child->Destroy();
}

void MonsterSpecies::StartBehaviour()
{
    KVObjectMonster::StartBehaviour();
    if (Created() && !isDead())
        Patrol();
    SwitchSensors(true);
}

void MonsterSpecies::PauseBehaviour()
{
    KVObjectMonster::PauseBehaviour();
    SwitchSensors(false);
}

void MonsterSpecies::SwitchSensors(bool on)
{
    for (const auto& sensor : Sensors())
        if (sensor)
            sensor->Object().SetActive(on);
}

void MonsterSpecies::ShowBody(bool shown)
{
    if (m_body)
        m_body->SetActive(shown);
}

void MonsterSpecies::SetExposed(Collider& own, bool exposed)
{
    ShowBody(exposed);
    own.SetEnabled(exposed);
    canBeKilled = exposed;
    canBeKnockback = exposed;
}

void MonsterSpecies::Dead()
{
    KVObjectMonster::Dead();
    ShowBody(false);
    // A dealer on the monster's own object is left alone, because switching that object off would
    // take the whole monster with it before its death has finished.
    if (m_bodyDamageDealer && &m_bodyDamageDealer->Object() != &Object())
        m_bodyDamageDealer->Object().SetActive(false);
    if (m_audioDead)
        SoundManager::PlaySound(m_audioDead);
    StopSoundMove();
}

void MonsterSpecies::OnDeadFinish()
{
    KVObjectMonster::OnDeadFinish();
    Object().Destroy();
}

void MonsterSpecies::FacePlayer()
{
    UpdateDirection(Position().x > PlayerPosition().x ? -1 : 1);
}

void MonsterSpecies::PlaySoundMove(const Sound& clip, bool carried)
{
    if (m_soundMove || !clip || isDead())
        return;
    m_soundMove = SoundManager::PlaySound3D(clip, kHearingDistance, true, Position());
    if (m_soundMove && carried)
        m_soundMove.Player()->SetParent(Object());
}

void MonsterSpecies::RestartSoundMove(const Sound& clip)
{
    StopSoundMove();
    PlaySoundMove(clip);
}

void MonsterSpecies::Detach(SceneObject& child)
{
    // Under its new parent the child no longer goes when the monster's object does, so the list
    // lets OnDestroy remove it.
    child.SetParent(Parent());
    m_detached.emplace_back(child);
}

void MonsterSpecies::TakeHit(DamageDealerInfo& hit, bool busy)
{
    // When busy, the animation name is empty only for the length of the base's OnHit and is then
    // put back. Otherwise this is a plain copy, and restoring it cancels any change made during
    // the hit.
    const std::string flinch = busy ? std::exchange(hitAnimation, {}) : hitAnimation;
    KVObjectMonster::OnHit(hit);
    hitAnimation = flinch;
}

void MonsterSpecies::Fit(BoxCollider& range, Vec2 size, Vec2 offset)
{
    range.SetSize(size);
    range.SetOffset(offset);
}

} // namespace kivra
