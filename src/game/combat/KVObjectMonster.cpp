/*
 * Adds to a hittable object what makes it a monster: it turns left or right, can be held still and
 * started again, scatters loot when it dies and reports its removal. Hits, death and removal run
 * the base class's step first and then add their own. Turning ends in one method, which stores the
 * side and mirrors the object, then mirrors the HP bar back. Small helper components pass trigger
 * contacts and hits on.
 */
#include "game/combat/KVObjectMonster.h"

#include "engine/render/Sprite.h"
#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr int kDropSpread = 8;
constexpr float kDropLift = 13;
constexpr float kTurnDistance = 1;

} // namespace

REGISTER_COMPONENT(KVMonsterActiveRange);
REGISTER_COMPONENT(HeroSensor);
REGISTER_COMPONENT(KVMonsterBody);

void KVObjectMonster::Describe(Schema<KVObjectMonster>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(startBehaviour);
    FIELD(deadDropItems);
    MESSAGE(PlayerInRange);
    MESSAGE(PlayerOutRange);
    MESSAGE(StartBehaviour);
    MESSAGE(PauseBehaviour);
}

void KVObjectMonster::OnDestroy()
{
    KVObjectInteractive::OnDestroy();
    GameController::MonsterDead(Object());
}

void KVObjectMonster::OnHit(DamageDealerInfo& attackerInfor)
{
    KVObjectInteractive::OnHit(attackerInfor);
    if (const auto& killer = AttackerCache().attacker; isDead() && killer && killer->HasTag(GameTag::PLAYER))
        GameController::ShakeCamera();
}

void KVObjectMonster::Dead()
{
    KVObjectInteractive::Dead();
    DropItem();
}

void KVObjectMonster::DropItem()
{
    for (const Ref<Body>& item : deadDropItems) {
        const Ref<Body> drop = Instantiate(item, Spawn{Parent(), Position(), 0});
        drop->Object().SetActive(true);
        drop->AddImpulse({float(Random::Range(-kDropSpread, kDropSpread)), kDropLift});
    }
}

void KVObjectMonster::StartBehaviour()
{
    if (const auto body = Get<Body>())
        body->SetSimulated(true);
    startBehaviour = true;
}

// Spawners call this on monsters that have never been active, whose myRigidbody is not filled yet.
void KVObjectMonster::PauseBehaviour()
{
    if (const auto body = Get<Body>())
        body->SetSimulated(false);
    startBehaviour = false;
    // Hit points are 0 until creation, so isDead() alone would also be true for a monster that has
    // never been active. Created() tells the two apart: a new monster idles, a killed one keeps
    // its animation.
    if (skeleton && !(Created() && isDead()))
        skeleton->Loop("idle");
}

void KVObjectMonster::UpdateDirection(int direction)
{
    m_direction = direction;
    Object().SetLocalScale(Vec3(m_baseScale.x * float(direction), m_baseScale.y, 1));
    UnmirrorHpBar();
}

void KVObjectMonster::UnmirrorHpBar()
{
    // The bar hangs below the mirrored object, so it takes the same sign: -1 times -1 shows it the
    // right way round.
    if (healthProgress)
        healthProgress->Parent()->SetLocalScale(Vec3(Sign(float(m_direction)), 1, 1));
}

void KVObjectMonster::TurnToPlayer()
{
    // With no hero, PlayerPosition returns the monster's own position, so the distance is 0 and
    // the facing stays.
    if (const Vec2 toPlayer = PlayerPosition() - Position().XY(); std::abs(toPlayer.x) > kTurnDistance)
        UpdateDirection(toPlayer);
}

void KVMonsterActiveRange::Tell(std::string_view message, Collider& other)
{
    if (IsHeroBody(other) && Parent())
        Parent()->Send(message, other);
}

void HeroSensor::Describe(Schema<HeroSensor>& schema)
{
    schema.Field("enter", &HeroSensor::m_onEnter);
    schema.Field("stay", &HeroSensor::m_onStay);
    schema.Field("exit", &HeroSensor::m_onExit);
}

void HeroSensor::Call(const BoundCalls& calls, Collider& other)
{
    if (IsHeroBody(other))
        calls.Invoke(other);
}

void KVMonsterBody::Describe(Schema<KVMonsterBody>& schema)
{
    MESSAGE(OnHit);
}

} // namespace kivra
