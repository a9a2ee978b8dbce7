/*
 * Two kinds of beam, and a picture animation for lines. LaserControl shows its line as a warning,
 * widens it and then turns its collider on; PlaceBeam fits the line, the collider and the end
 * pieces to a raycast. RotatingLaser pairs up its beams in OnStart, leaves the turning to endless
 * tweens and casts one ray per beam each frame while active. What a ray meets goes to Burn, where
 * the subclasses take level health or hit points.
 */
#include "game/objects/hazards/Lasers.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/objects/hazards/HazardPart.h"

namespace kivra {
namespace {

constexpr float kRadiusPerWidth = 0.15f;
constexpr float kWarningShare = 0.7f;
constexpr float kWideningShare = 0.3f;
constexpr float kEndlessBeam = 100;

} // namespace

REGISTER_COMPONENT(LaserControl);
REGISTER_COMPONENT(AnimatedTextureLoop);
REGISTER_COMPONENT(ObjectLaser);
REGISTER_COMPONENT(KVObjectLaser);

void LaserControl::Describe(Schema<LaserControl>& schema)
{
    FIELD(m_maxLength);
    FIELD(m_startWidth);
    FIELD(m_startDelay);
    FIELD(m_width);
    FIELD(m_startBeam);
    FIELD(m_endBeam);
    FIELD(m_filter);
}

void LaserControl::LaserStartDelay(float seconds)
{
    // A negative value keeps the current delay. The tweens read the delay when they are built, so
    // a change during the warning affects only the widening.
    if (seconds >= 0)
        m_startDelay = seconds;
}

void LaserControl::OnCreate()
{
    m_lineRenderer = Get<Line>();
    m_collider = Get<EdgeCollider>();
    // The radius follows the final width, not the start width: a width of 2 gives 0.3.
    m_collider->SetEdgeRadius(m_width * kRadiusPerWidth);
}

void LaserControl::OnEnable()
{
    // Each enabling starts over with a harmless line. With a delay of 2 seconds it keeps its start
    // width for 1.4, widens for 0.6, and only then gets its collider.
    m_lineRenderer->widthMultiplier = m_startWidth;
    m_collider->SetEnabled(false);
    Tween::Sequence(*this).AppendInterval(m_startDelay * kWarningShare).Unscaled().OnComplete([this] { Widen(); });
}

void LaserControl::Widen()
{
    const auto setWidth = [this](float width) { m_lineRenderer->widthMultiplier = width; };
    Tween::Value(*this, m_startWidth, m_width, m_startDelay * kWideningShare, setWidth).OnComplete([this] {
        m_collider->SetEnabled(true);
    });
}

void LaserControl::PlaceBeam()
{
    const CastHit hit = Physics::Raycast(Position(), Up(), kInfinity, m_filter);
    if (!hit)
        return;
    // The ray follows this object's up axis, so the end lies straight ahead in local space: a hit
    // 4 units away gives (0, 4). Without a hit everything keeps its last shape.
    const Vec2 end{0, hit.distance};
    m_lineRenderer->points.resize(2);
    m_lineRenderer->points[1] = end;
    m_collider->SetPoints({{}, end});
    if (m_startBeam)
        m_startBeam->SetPosition(Vec3(Position().XY()));
    if (m_endBeam) {
        m_endBeam->SetLocalPosition(Vec3(end));
        // The angle is taken from world up to the surface normal, so a level floor leaves the end
        // piece unturned.
        m_endBeam->SetRotation(SignedAngle(kUp, hit.normal));
    }
}

void AnimatedTextureLoop::Describe(Schema<AnimatedTextureLoop>& schema)
{
    FIELD(textures);
    FIELD(fps);
}

void AnimatedTextureLoop::OnFrame()
{
    fpsCounter += Clock::Delta();
    if (fpsCounter < 1 / fps || textures.empty())
        return;
    animationStep = (animationStep + 1) % textures.size();
    lineRenderer->picture = textures[animationStep];
    // The remainder is dropped and the picture advances at most once per frame, so a low frame
    // rate slows the animation.
    fpsCounter = 0;
}

void RotatingLaser::Describe(Schema<RotatingLaser>& schema)
{
    FIELD(m_timeRotate);
    FIELD(m_useLimits);
    FIELD(m_minAngle);
    FIELD(m_maxAngle);
    FIELD(m_relativeLimits);
    FIELD(m_clockwise);
    FIELD(m_lines);
    REQUIRED(m_startPoint);
    FIELD(m_endPoints);
    FIELD(m_layerMask);
    FIELD(m_fx);
    FIELD(m_lockRotate);
    MESSAGE(Active);
}

void RotatingLaser::OnStart()
{
    m_actived = true;
    // Lines and end points pair up by index as far as the shorter list goes: three lines and two
    // end points make two beams at most. Incomplete pairs are skipped, so Cast can use both
    // members untested.
    for (size_t i = 0; i < std::min(m_lines.size(), m_endPoints.size()); ++i) {
        Beam beam{m_lines[i], m_endPoints[i]};
        if (!beam.line || !beam.emitter)
            continue;
        // The line starts at the emitter and points away from the centre. After this, Cast and
        // Miss change only its width, which serves as the beam's length.
        beam.line->Object().SetRotation((beam.emitter->Position() - m_startPoint->Position()).XY().Angle());
        beam.line->Object().SetPosition(beam.emitter->Position());
        if (m_fx) {
            beam.impact = Instantiate(m_fx, Ref<SceneObject>(Object()));
            beam.impact->Object().SetActive(true);
        }
        m_beams.push_back(beam);
    }
    if (!m_lockRotate)
        StartTurning();
}

void RotatingLaser::StartTurning()
{
    if (!m_useLimits) {
        const Tween turn = Tween::Spin(Object(), m_clockwise ? -360 : 360, m_timeRotate);
        turn.Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Incremental);
        return;
    }
    // The limits are points, and the direction from the centre to each gives its angle. With the
    // start point at (5, 0), an absolute limit of (5, 3) means the same as a relative one of (0,
    // 3).
    const Vec2 centre = m_relativeLimits ? Vec2() : m_startPoint->Position().XY();
    Object().SetRotation((m_minAngle - centre).Angle());
    const Tween sweep = Tween::Rotate(Object(), (m_maxAngle - centre).Angle(), m_timeRotate);
    // A limited sweep runs from the minimum to the maximum and back, whatever m_clockwise says.
    sweep.Ease(Ease::Linear).Loops(Tween::kForever, LoopType::Yoyo);
}

void RotatingLaser::OnFrame()
{
    if (!m_actived)
        return;
    for (const Beam& beam : m_beams)
        Cast(beam);
}

void RotatingLaser::Cast(const Beam& beam)
{
    const Vec2 centre = m_startPoint->Position();
    const Vec2 emitter = beam.emitter->Position();
    // The ray starts at the centre but the line at the emitter: with the emitter 1 unit out and a
    // hit 6 units out, the line is 5 long.
    const CastHit hit = Physics::Raycast(centre, emitter - centre, kInfinity, m_layerMask);
    if (!hit)
        return Miss(beam, kEndlessBeam);
    beam.line->SetWidth(Distance(emitter, hit.point));
    Burn(*hit.collider);
    if (!beam.impact)
        return;
    // Without this test the effect would be told to start again on every frame of contact.
    if (!beam.impact->IsPlaying())
        beam.impact->Play();
    beam.impact->Object().SetPosition(Vec3(hit.point));
}

void RotatingLaser::Miss(const Beam& beam, float length)
{
    beam.line->SetWidth(length);
    if (beam.impact && beam.impact->IsPlaying())
        beam.impact->Stop();
}

void RotatingLaser::Active(bool toActive)
{
    m_actived = toActive;
    if (toActive)
        return;
    // OnFrame casts nothing while inactive, so the lines are emptied here or the last beams would
    // stay drawn. The turning tween is left running, and the next cast after activation restores
    // the lengths.
    for (const Beam& beam : m_beams)
        Miss(beam, 0);
}

void ObjectLaser::Burn(Collider& target)
{
    // The blow is as large as the current level health, so it takes all that the hero has left.
    StrikeLevelHealth(target, MainModel::gameInfo->health);
}

void KVObjectLaser::Describe(Schema<KVObjectLaser>& schema)
{
    schema.Base<RotatingLaser>();
    FIELD(m_damage);
    FIELD(m_monsterDealDamageDuration);
}

void KVObjectLaser::OnStart()
{
    // Filled before the base start activates the beams, so that Burn has its info from the first
    // cast.
    m_infor = {.damage = m_damage, .attacker = Object()};
    RotatingLaser::OnStart();
}

void KVObjectLaser::Burn(Collider& target)
{
    // The hero is passed on with each call; only monsters are spaced out by the timer.
    if (IsHero(target))
        return KVGameController::HitPlayer(m_infor);
    m_monsterDealDamageTimer -= Clock::Delta();
    if (m_monsterDealDamageTimer > 0 || !target.Get<KVObjectMonster>())
        return;
    // Restarted only when a monster is hit, so a beam that has rested on a wall for long enough
    // strikes the next monster at once.
    m_monsterDealDamageTimer = m_monsterDealDamageDuration;
    target.Object().Send("OnHit", m_infor);
}

} // namespace kivra
