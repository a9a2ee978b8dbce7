/*
 * Deals damage over an area in three ways, and draws a line between two objects. The bomb strikes
 * once, at everything it overlaps when it is set off; the thunder opens its collider for a short
 * window after a warning; the trail lights up a row of segments one after another. LaySegments and
 * FlashSegment share the work of such a row: the first lays inactive copies, the second wakes one
 * and pulses its collider. The line stretches out from its start and shrinks back when the monster
 * at its end dies.
 */
#include "game/enemies/projectiles/AreaDamage.h"

#include "engine/physics/Physics.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kSegmentHearingDistance = 10;
constexpr float kBombLingerTime = 0.2f;
constexpr float kThunderWarningTime = 1;
constexpr float kThunderDamageTime = 0.5f;
constexpr float kThunderExplosionDelay = 0.1f;
constexpr float kThunderLingerTime = 1;
constexpr float kThunderHearingDistance = 15;
constexpr float kTrailBeat = 0.02f;
constexpr float kTrailLifetime = 3;

} // namespace

REGISTER_COMPONENT(KVObjectBomb);
REGISTER_COMPONENT(KVObjectThunder);
REGISTER_COMPONENT(KVObjectDealDamageTrailChild);
REGISTER_COMPONENT(KVObjectDealDamageTrail);
REGISTER_COMPONENT(KVObjectMagicLine);

// Counting starts at 1, which leaves the anchor's own place free: three copies at step 1.5 stand
// at 1.5, 3 and 4.5. A negative step lays them to the left, and a count of 0 lays none.
void LaySegments(Ref<Collider> segment, SceneObject& anchor, int count, float step)
{
    for (int i = 1; i <= count; ++i) {
        SceneObject& copy = Instantiate(segment, anchor)->Object();
        copy.SetActive(false);
        copy.SetLocalPosition(kRight * (step * float(i)));
    }
}

// The arguments are taken by value because the routine outlives the call that starts it. It lasts
// two beats, one with the collider on and one with it off, and leaves the segment active so that
// its effect can play on.
Routine FlashSegment(Ref<SceneObject> segment, Sound sound, float beat)
{
    const Ref<Collider> collider = segment->Get<Collider>();
    segment->SetActive(true);
    if (sound)
        SoundManager::PlaySound3D(sound, kSegmentHearingDistance, false, segment->Position());
    collider->SetEnabled(true);
    co_await Seconds(beat);
    collider->SetEnabled(false);
    co_await Seconds(beat);
}

void KVObjectBomb::Describe(Schema<KVObjectBomb>& schema)
{
    FIELD(m_effectExplosion);
    FIELD(m_contactFilter2D);
    REQUIRED(m_impactCollider);
}

void KVObjectBomb::Init(int damage, int scale)
{
    // The scale enlarges only the effect; the area that does damage is that of m_impactCollider.
    if (m_effectExplosion)
        Instantiate(m_effectExplosion, Spawn{Parent(), Position(), 0})->SetLocalScale(float(scale));
    DamageDealerInfo blast{.damage = damage, .attacker = Object()};
    bool heroHit = false;
    for (const Ref<Collider>& target : m_impactCollider->Overlaps(m_contactFilter2D)) {
        if (!target)
            continue;
        // The hero may own several colliders, and `heroHit` lets only the first of them reach
        // HitPlayer.
        if (IsHero(*target) && !std::exchange(heroHit, true))
            KVGameController::HitPlayer(blast);
        else
            target->Object().Send("OnHit", blast);
    }
    Object().Destroy(kBombLingerTime);
}

void KVObjectThunder::Describe(Schema<KVObjectThunder>& schema)
{
    FIELD(m_fxExplosion);
    REQUIRED(m_boxCollider);
    FIELD(m_audioExplosion);
    FIELD(m_distanceObstacle);
    FIELD(m_layerObstacle);
}

void KVObjectThunder::OnStart()
{
    // The collider is on from 1 to 1.5 seconds. Over ground the explosion comes at 1.1 and the
    // object goes at 2.1, after the window has closed; with no ground in reach it goes at 1.5.
    Run(IDamageWindow());
    // The ground is looked up once, at the start, and the explosion appears at that point even if
    // the thunder has moved since.
    if (const CastHit ground = Physics::Raycast(Position(), kDown, m_distanceObstacle, m_layerObstacle))
        After(kThunderWarningTime + kThunderExplosionDelay, [this, point = ground.point] { Burst(point); });
    else
        Object().Destroy(kThunderWarningTime + kThunderDamageTime);
}

Routine KVObjectThunder::IDamageWindow()
{
    co_await Seconds(kThunderWarningTime);
    m_boxCollider->SetEnabled(true);
    co_await Seconds(kThunderDamageTime);
    m_boxCollider->SetEnabled(false);
}

void KVObjectThunder::Burst(Vec2 pointHit)
{
    // Scheduled before the early return, so that a thunder without an effect is removed as well.
    Object().Destroy(kThunderLingerTime);
    if (!m_fxExplosion)
        return;
    if (m_audioExplosion)
        SoundManager::PlaySound3D(m_audioExplosion, kThunderHearingDistance, false, pointHit);
    // However its template is turned, the effect stands within a degree of upright.
    const float tilt = std::sin(m_fxExplosion->Rotation() * kDegToRad / 2);
    // A template turned by 90 degrees gives sin(45°), so the effect is tilted by about 0.71
    // degrees.
    Instantiate(m_fxExplosion, Spawn{Parent(), pointHit, tilt})->SetActive(true);
    GameController::ShakeCameraWeak();
}

void KVObjectDealDamageTrailChild::OnTriggerEnter(Collider& other)
{
    // Until damage has been set, a touch does nothing.
    if (m_damageDealerInfo && IsHero(other))
        KVGameController::HitPlayer(*m_damageDealerInfo);
}

void KVObjectDealDamageTrail::Describe(Schema<KVObjectDealDamageTrail>& schema)
{
    REQUIRED(m_right);
    REQUIRED(m_effect);
    FIELD(m_effectDistance);
    FIELD(m_audioExplode);
}

void KVObjectDealDamageTrail::Init(const ContactFilter&, const DamageDealerInfo& damageDealerInfor, int maxQuantity,
                                   int direction)
{
    // The direction multiplies the spacing: a distance of 2 with direction -1 puts three segments
    // at -2, -4 and -6.
    LaySegments(m_effect, *m_right, maxQuantity, m_effectDistance * float(direction));
    // This must follow LaySegments, or the new copies would have no damage to deal. Only the
    // damage number is handed on.
    for (const auto& segment : m_right->GetAllInChildren<KVObjectDealDamageTrailChild>(true))
        segment->Init(damageDealerInfor.damage);
    Run(ISpreadOut());
    // A segment takes two beats, 0.04 seconds, so at most about 75 can flash before the trail is
    // removed.
    Object().Destroy(kTrailLifetime);
}

Routine KVObjectDealDamageTrail::ISpreadOut()
{
    for (const Ref<SceneObject>& segment : m_right->Children())
        co_await FlashSegment(segment, m_audioExplode, kTrailBeat);
}

void KVObjectMagicLine::Describe(Schema<KVObjectMagicLine>& schema)
{
    FIELD(m_spreadOutTime);
    FIELD(m_spreadInTime);
}

void KVObjectMagicLine::OnCreate()
{
    m_baseScaleY = Object().LocalScale().y;
    SetLength(0);
    Listen(GameController::monsterDeadEvent, &KVObjectMagicLine::OnMonsterDead);
}

void KVObjectMagicLine::Init(Ref<SceneObject> start, Ref<SceneObject> end)
{
    m_start = start;
    m_end = end;
    // Angle and length are taken once, here. OnFrame later moves the line with its start but does
    // not turn or stretch it towards an end that moves.
    const Vec2 span = end->Position() - start->Position();
    Object().SetPosition(start->Position());
    Object().SetRotation(span.Angle());
    SetLength(0);
    // Ends 5 apart give a final x scale of 2 * 5 - 1 = 9.
    Stretch(2 * span.Length() - 1, m_spreadOutTime);
}

void KVObjectMagicLine::Stretch(float scaleX, float seconds)
{
    // Two running tweens would both set the length. The new one begins at the present scale, so a
    // line cut off while growing shrinks from where it had got to.
    m_tween.Kill();
    m_tween = Tween::Value(*this, Object().LocalScale().x, scaleX, seconds, [this](float x) { SetLength(x); });
}

void KVObjectMagicLine::OnFrame()
{
    if (m_start)
        Object().SetPosition(m_start->Position());
}

void KVObjectMagicLine::OnMonsterDead(Ref<SceneObject> monster)
{
    // The event tells of other monsters too, and the death of the one at the start does not draw
    // the line in.
    if (monster != m_end)
        return;
    Stretch(0, m_spreadInTime);
    // Attached after Stretch, which puts a new tween into m_tween. The controller is told before
    // the object is destroyed.
    m_tween.OnComplete([this] {
        GameController::ObjectDestroyed(Object());
        Object().Destroy();
    });
}

} // namespace kivra
