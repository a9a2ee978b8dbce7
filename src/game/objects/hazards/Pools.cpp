/*
 * Traps what falls into a liquid. The hero's entry starts two routines: IKill takes input away,
 * waits and then strikes until no hit points are left, while ISink makes the body heavier.
 * LiquidPool owns this sequence, and the derived pools decide through virtual hooks which collider
 * counts, which gravity comes back and what happens to monsters. m_killing blocks a second capture
 * and a release on exit. Leaving the pool after that, or loading a save point, gives back mass,
 * gravity and input.
 */
#include "game/objects/hazards/Pools.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/HeroMass.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 10;
constexpr float kSunkenBoxMass = 40;
constexpr float kSinkingGravity = 0.5f;
constexpr Vec2 kSinkingVelocity{0, -1};
constexpr float kSinkDelay = 0.5f;
constexpr float kHeroMassPerFrame = 0.5f;
constexpr float kMonsterMassPerFrame = 0.05f;
constexpr float kMonsterKillDelay = 2;

void StartSinking(Body& body)
{
    // The fixed velocity replaces the speed of the fall, so hero and monsters start to sink at the
    // same pace.
    body.gravityScale = kSinkingGravity;
    body.SetVelocity(kSinkingVelocity);
}

} // namespace

REGISTER_COMPONENT(ObjectLava);
REGISTER_COMPONENT(KVObjectLava);
REGISTER_COMPONENT(ObjectWater);

void LiquidPool::OnCreate()
{
    Listen(GameController::loadSavePointEvent, &LiquidPool::OnRevive);
}

void LiquidPool::OnTriggerEnter(Collider& other)
{
    const auto body = other.Get<Body>();
    if (!body || body->IsStatic())
        return;
    SoundManager::PlaySound3D(m_sound, kHearingDistance, false, other.Position());
    if (IsHero(other)) {
        if (!m_killing && Counts(other))
            TakeHero(*body);
    } else if (other.Object().HasTag(GameTag::OBJECT_BOX)) {
        body->mass = kSunkenBoxMass;
    } else {
        OnOtherEnter(other);
    }
}

void LiquidPool::OnTriggerExit(Collider& other)
{
    const auto body = other.Get<Body>();
    if (!body || body->IsStatic())
        return;
    // While m_killing is set an exit only makes a sound: bobbing out of the liquid does not save
    // the hero.
    if (!IsHero(other) || m_killing) {
        SoundManager::PlaySound3D(m_sound, kHearingDistance, false, other.Position());
    } else if (Counts(other)) {
        StopRoutines();
        ReleaseHero(*body);
    }
}

void LiquidPool::TakeHero(Body& body)
{
    m_killing = true;
    // A propel, or sinking in the next pool, makes it heavier only for the moment.
    m_playerMass = std::min(body.mass, kHeroMass);
    m_player = body;
    m_killRoutine = Run(IKill());
    StartSinking(body);
}

void LiquidPool::ReleaseHero(Body& body)
{
    // OnRevive may have released the hero already; the saved mass is then out of date and must not
    // be written again.
    if (m_player)
        body.mass = m_playerMass;
    m_player = nullptr;
    GameController::ActiveInput(true);
    body.gravityScale = NormalGravity();
}

// The hero may be carried off while still dead, or before the final blow: leaving the trigger would not free it.
void LiquidPool::OnRevive()
{
    if (!m_player)
        return;
    m_killRoutine.Stop();
    m_sankRoutine.Stop();
    m_killing = false;
    ReleaseHero(*m_player);
}

Routine LiquidPool::IKill()
{
    m_sankRoutine.Stop();
    m_sankRoutine = Run(ISink());
    GameController::ActiveInput(false);
    co_await Seconds(m_delayKillTime);
    if (m_player)
        m_player->gravityScale = NormalGravity();
    BeforeFinalBlow();
    // A shield or the survival card takes one blow, and would leave the hero down here without input.
    while (true) {
        KVGameController::UpdatePlayerImmunity(false, false, true);
        DrainHero();
        if (KVGameModel::hp() <= 0)
            break;
        co_await NextFrame();
    }
    m_killing = false;
    m_sankRoutine.Stop();
}

Routine LiquidPool::ISink()
{
    co_await Seconds(kSinkDelay);
    // m_player is read afresh each frame, so ReleaseHero ends the loop by clearing it.
    while (const auto body = m_player) {
        OnHeroSinking();
        body->mass += kHeroMassPerFrame;
        co_await NextFrame();
    }
}

void LiquidPool::DrainHero()
{
    // The damage is whatever is left: 35 hit points give a blow of 35.
    KVGameController::HitPlayer({.damage = KVGameModel::hp(), .attacker = Object()});
}

void ObjectLava::Describe(Schema<ObjectLava>& schema)
{
    FIELD(m_delayKillTime);
    schema.Field("m_audioSank", &ObjectLava::m_sound);
    FIELD(m_ready);
}

void ObjectLava::BeforeFinalBlow()
{
    GameController::UpdateHealth(-MainModel::gameInfo->health);
}

bool DrowningPool::Counts(const Collider& heroCollider) const
{
    // A dead hero does not count, so drifting out of the pool does not hand back its input;
    // OnRevive does that.
    return IsHeroBody(heroCollider) && KVGameModel::hp() > 0;
}

void DrowningPool::OnHeroSinking()
{
    if (KVGameModel::hp() > 0)
        DrainHero();
}

void DrowningPool::OnOtherEnter(Collider& other)
{
    const auto monster = other.Get<KVObjectMonster>();
    // A monster with several colliders, or one that comes back, must not be killed twice.
    if (!monster || std::count(m_killedMonster.begin(), m_killedMonster.end(), monster) > 0)
        return;
    m_killedMonster.push_back(monster);
    Run(IKillMonster(monster));
}

Routine DrowningPool::IKillMonster(Ref<KVObjectMonster> monster)
{
    monster->startBehaviour = false;
    const auto skeleton = monster->Object().GetInChildren<Skeleton>();
    if (skeleton)
        skeleton->timeScale = 0;
    if (const auto body = monster->Get<Body>()) {
        StartSinking(*body);
        Run(ISinkMonster(body));
    }
    co_await Seconds(kMonsterKillDelay);
    // The monster can be destroyed by something else during a wait, so the reference is tested
    // after each one.
    if (!monster)
        co_return;
    monster->knockbackStrength = 0;
    if (skeleton)
        skeleton->timeScale = 1;
    co_await NextFrame();
    if (!monster)
        co_return;
    // One more than the whole part exceeds what is left: 12.7 gives 13, and so does 12.
    DamageDealerInfo blow{.damage = TruncateToInt(monster->currentHP()) + 1, .attacker = Object()};
    monster->Object().Send("OnHit", blow);
}

Routine DrowningPool::ISinkMonster(Ref<Body> body)
{
    while (body) {
        body->mass += kMonsterMassPerFrame;
        co_await NextFrame();
    }
}

void KVObjectLava::Describe(Schema<KVObjectLava>& schema)
{
    FIELD(m_delayKillTime);
    schema.Field("m_audioSank", &KVObjectLava::m_sound);
    FIELD(m_ready);
}

void ObjectWater::Describe(Schema<ObjectWater>& schema)
{
    FIELD(m_size);
    REQUIRED(m_renderer);
    REQUIRED(m_boxCollider);
    REQUIRED(m_buoyancyEffector);
    schema.Field("m_soundFall", &ObjectWater::m_sound);
    FIELD(m_splash);
    FIELD(m_bubble);
    FIELD(m_Width);
}

void ObjectWater::AdjustComponentSizes()
{
    constexpr float kOffsetShare = -0.125f;
    constexpr float kRim = 0.5f;
    // A size of 6 by 2 gives an offset of -0.25, so the box spans -1.25 to 0.75 in height. The
    // surface lies at 0.25, which is 0.5 below the top of the box, and the picture is scaled to 6
    // by 2.5.
    const float offset = kOffsetShare * m_size.y;
    m_boxCollider->SetSize(m_size);
    m_boxCollider->SetOffset({0, offset});
    m_buoyancyEffector->surfaceLevel = offset + m_size.y / 2 - kRim;
    m_renderer->SetLocalScale(Vec3{m_size.x, m_size.y + kRim, 1});
}

} // namespace kivra
