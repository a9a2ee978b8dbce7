/*
 * Drives three kinds of shot, each along its own path: a straight line worked out from the time
 * flown, an arc around a shifted center, and a jump tween. In each a flag decides whether movement
 * or contact counts, so a shot does nothing before it is launched or touched, and a spent one does
 * no second harm. The straight shot and the bomb take health through GameController, while the
 * curving one sends its target a message.
 */
#include "game/enemies/older/Projectiles.h"

#include "engine/tween/Tween.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 10;
constexpr const char* kBurstAnimation = "fx_enemi";

constexpr float kHighShotPoint = 1;
constexpr float kBombDrop = 2;
constexpr float kBombArcHeight = 5;
constexpr float kBombLinger = 2;

/// Turns from one vector to the other the short way, while its length changes evenly.
Vec2 Swing(Vec2 from, Vec2 to, float t)
{
    // Angle and length are blended apart: halfway from (2, 0) to (0, 4) the result is 3 long at 45
    // degrees, about (2.12, 2.12).
    return from.Normalized().Rotated(SignedAngle(from, to) * t) * Lerp(from.Length(), to.Length(), t);
}

} // namespace

REGISTER_COMPONENT(ObjectMonsterFireBullet);
REGISTER_COMPONENT(ObjectBulletCircular);
REGISTER_COMPONENT(ObjectBulletMushroom);

void ObjectMonsterFireBullet::Describe(Schema<ObjectMonsterFireBullet>& schema)
{
    FIELD(m_shootPoint);
    REQUIRED(m_skeleton);
    FIELD(m_audioBullet);
    FIELD(m_audioShoot);
    MESSAGE(DelayAnim);
}

void ObjectMonsterFireBullet::OnStart()
{
    Listen(m_skeleton->completed, [this](const TrackEntry& entry) {
        // Burst starts this animation, so the object goes once it has played out. The end of
        // another animation leaves the shot flying.
        if (entry.Is(kBurstAnimation))
            Object().Destroy();
    });
}

void ObjectMonsterFireBullet::Init(int /*damage*/, float bulletSpeed, int direction, const std::string& /*bulletType*/,
                                   bool soundDefault)
{
    m_dead = false;
    m_launched = true;
    m_startTime = Clock::ExactTime();
    m_bulletSpeed = bulletSpeed;
    m_direction = direction;
    Object().SetPosition(m_shootPoint->Position());
    m_startPos = m_lastPos = Position();
    m_baseScale = Object().LocalScale();
    // The scale multiplies the speed as well as choosing the side: a parent with x scale -1 makes
    // `flown.x` negative, and the shot goes right instead of left.
    m_scale = m_shootPoint->Parent()->LocalScale() * m_shootPoint->LocalScale();
    if (soundDefault)
        SoundManager::PlaySound3D(m_audioShoot, kHearingDistance, false, Position());
}

Routine ObjectMonsterFireBullet::DelayAnim(std::string bulletType)
{
    co_await NextFrame();
    m_skeleton->Loop(bulletType);
}

void ObjectMonsterFireBullet::OnLateFrame()
{
    if (m_dead || !m_launched)
        return;
    // Measuring from the launch keeps frame errors from adding up, and a push from physics is
    // overwritten. At speed 6 and scale 1 the shot is 3 units out after half a second.
    const Vec2 flown = m_scale * m_bulletSpeed * float(Clock::ExactTime() - m_startTime);
    Vec2 position = m_startPos;
    Vec3 scale = m_baseScale;
    if (m_direction == 0) {
        position.x -= flown.x;
        // The flip is applied to the scale saved by Init, not to the current one, which would turn
        // the shot round again every frame.
        scale.x *= position.x > m_lastPos.x ? 1 : -1;
    } else {
        position.y -= flown.y;
        scale.y *= position.y > m_lastPos.y ? -1 : 1;
    }
    Object().SetPosition(Vec3(position));
    Object().SetLocalScale(scale);
    m_lastPos = position;
}

void ObjectMonsterFireBullet::OnCollisionEnter(const Collision& collision)
{
    if (m_dead)
        return;
    const SceneObject& other = collision.other->Object();
    // A shot that meets something with none of the four tags tested here flies on.
    if (other.HasTag(GameTag::PLAYER)) {
        Burst();
        GameController::UpdateHealth(-1);
    } else if (other.HasTag(GameTag::GROUND) || other.HasTag(GameTag::WALL) || other.HasTag(GameTag::OBJECT_BOX)) {
        Burst();
    }
}

void ObjectMonsterFireBullet::Burst()
{
    SoundManager::PlaySound3D(m_audioBullet, kHearingDistance, false, Position());
    // A DelayAnim still waiting could otherwise replace the burst animation, whose end is what
    // destroys the object.
    StopRoutines();
    m_dead = true;
    m_skeleton->Play(kBurstAnimation);
    const auto collider = Get<Collider>();
    collider->SetTrigger(true);
    collider->SetEnabled(false);
}

void ObjectBulletCircular::Describe(Schema<ObjectBulletCircular>& schema)
{
    FIELD(m_speed);
    FIELD(m_clockwise);
    FIELD(m_centerOffset);
    FIELD(m_target);
    MESSAGE(StartMove);
}

void ObjectBulletCircular::Init(float speed, bool clockwise, float centerOffset, Ref<SceneObject> target)
{
    m_speed = speed;
    m_clockwise = clockwise;
    m_centerOffset = centerOffset;
    m_target = target;
    // The arc begins where the bullet stands now, so it has to be placed before this call.
    m_startPos = Position();
}

void ObjectBulletCircular::OnFrame()
{
    if (!m_target || !m_actived)
        return;
    m_slerpTime += Clock::Delta();
    // At a speed of 0.5 the way takes 2 seconds. The clamp then holds the bullet on the target
    // until their colliders meet.
    const float share = Clamp01(m_slerpTime * m_speed);
    const Vec3 end = m_target->Position();
    const float shift = m_clockwise ? m_centerOffset : -m_centerOffset;
    // The shifted center sets how the path bends. From (0, 0) to (4, 0), clockwise with offset 3,
    // it is (-1, -3), and the bullet passes above the straight line. The two ends may lie at
    // different distances from it, which Swing evens out. The target is read every frame, so a
    // moving one is followed.
    const Vec2 center = (m_startPos + end).XY() / 2 - Vec2(shift, shift);
    const Vec2 position = center + Swing(m_startPos - center, end - center, share);
    Object().SetPosition(Vec3(position, Lerp(m_startPos.z, end.z, share)));
}

void ObjectBulletCircular::OnTriggerEnter(Collider& other)
{
    if (IsHero(other)) {
        // Only the touch that sets the bullet moving raises the event; one already started by
        // StartMove stays silent.
        if (!std::exchange(m_actived, true))
            cicularActivedEvent.Raise();
    } else if (m_target == &other.Object()) {
        m_actived = false;
        m_target->Send("OnHit");
        Object().Destroy();
    }
}

void ObjectBulletMushroom::Describe(Schema<ObjectBulletMushroom>& schema)
{
    REQUIRED(m_bulletIcon);
    REQUIRED(m_fxExplode);
    FIELD(m_minXRange);
    FIELD(m_maxRange);
    FIELD(m_flyTime);
    FIELD(m_audioExplode);
}

void ObjectBulletMushroom::Init(const SceneObject& shotPoint, const SceneObject& parent)
{
    m_start = true;
    const Vec3 from = shotPoint.Position();
    Object().SetPosition(from);
    const float range = shotPoint.LocalPosition().y > kHighShotPoint ? m_maxRange : m_minXRange;
    // With the shot point at x 4 and the parent at 3, the default ranges land the bomb at x 10, or
    // at 14 from a high point. Equal x values throw it left.
    const Vec2 landing{from.x + (from.x > parent.Position().x ? range : -range),
                       shotPoint.Parent()->Position().y - kBombDrop};
    Tween::Jump(Object(), landing, kBombArcHeight, m_flyTime);
}

void ObjectBulletMushroom::OnTriggerEnter(Collider& other)
{
    // Clears the flag on first contact, because the trigger stays in the scene for another 2
    // seconds. Contacts before Init are ignored too.
    if (!std::exchange(m_start, false))
        return;
    if (IsHero(other))
        GameController::UpdateHealth(-1);
    // Only the icon is hidden, since the explosion needs the object to live on.
    m_bulletIcon->SetActive(false);
    m_fxExplode->SetActive(true);
    m_soundExplode = SoundManager::PlaySound(m_audioExplode);
    Object().Destroy(kBombLinger);
}

} // namespace kivra
