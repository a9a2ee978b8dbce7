/*
 * Runs a row of thorns copied from a pattern, a thorn that can be cut down, a rolling rock and a
 * pillar. The row fills its list on creation and hands its damage to the listed thorns on start.
 * The rock reads its motion each frame to turn its picture and choose its sounds, and shares a
 * falling flag between the frame update and the collision callback.
 */
#include "game/objects/hazards/Obstacles.h"

#include "engine/physics/Physics.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr float kGroundReach = 0.5f;
constexpr float kAudibleSpeed = 0.5f;

} // namespace

REGISTER_COMPONENT(ObjectThorn);
REGISTER_COMPONENT(ObjectThornChild);
REGISTER_COMPONENT(ObjectRock);
REGISTER_COMPONENT(ObjecPillar);

void ObjectThorn::Describe(Schema<ObjectThorn>& schema)
{
    FIELD(m_damage);
    FIELD(m_amount);
    FIELD(m_thorn);
    FIELD(thorns);
}

void ObjectThorn::OnCreate()
{
    // A list already filled in the scene is kept as it is.
    if (thorns.empty() && m_thorn)
        SpawnThorn();
}

void ObjectThorn::OnStart()
{
    for (const auto& thorn : thorns) {
        if (const auto dealer = thorn ? thorn->Get<KVObjectDealDamage>() : nullptr)
            dealer->UpdateDamage(m_damage);
    }
}

void ObjectThorn::SpawnThorn()
{
    RemoveAllThorn();
    for (int i = 0; i < m_amount; ++i) {
        const auto thorn = Instantiate(m_thorn, Ref<SceneObject>(Object()));
        // An amount of 3 gives thorns at x 0, 1 and 2.
        thorn->SetLocalPosition(Vec3{float(i), 0, 0});
        thorn->SetActive(true);
        thorns.push_back(thorn);
    }
}

void ObjectThorn::RemoveAllThorn()
{
    thorns.clear();
    for (const auto& child : Object().Children()) {
        if (child->SiblingIndex() > 0)
            child->DestroyNow();
    }
}

void ObjectThornChild::Describe(Schema<ObjectThornChild>& schema)
{
    schema.Base<KVObjectInteractive>();
    REQUIRED(m_renderer);
    FIELD(m_sprites);
    REQUIRED(m_collider);
}

void ObjectThornChild::Dead()
{
    KVObjectInteractive::Dead();
    m_renderer->SetEnabled(false);
    m_collider->SetEnabled(false);
}

void ObjectRock::Describe(Schema<ObjectRock>& schema)
{
    REQUIRED(m_rigidbody);
    REQUIRED(m_rock);
    FIELD(m_groundMask);
    FIELD(m_audioRoll);
    FIELD(m_audioImpact);
}

void ObjectRock::OnFrame()
{
    const Vec2 velocity = m_rigidbody->Velocity();
    // The body can keep its velocity while the clock stands still, and the picture must not turn
    // then.
    if (Clock::Delta() > 0)
        m_rock->Rotate(-velocity.x);
    // Measured from the centre: a radius of 1 gives 1.5, so the ray reaches 0.5 past the rim.
    const float reach = m_collider->Radius() + kGroundReach;
    const bool onGround =
        static_cast<bool>(Physics::Raycast(m_collider->Bounds().Center(), kDown, reach, m_groundMask));
    // A fall lasts until the contact: the ray finds the ground some frames before it.
    m_isFalling = velocity.y < 0 && (m_isFalling || !onGround);
    if (!onGround)
        return;
    if (std::abs(velocity.x) < kAudibleSpeed)
        m_soundRoll.Stop();
    else if (std::abs(velocity.x) > kAudibleSpeed && !m_soundRoll)
        m_soundRoll = SoundManager::PlaySound(m_audioRoll, true);
}

void ObjectRock::OnCollisionEnter(const Collision& collision)
{
    // The flag is cleared only on ground contact, so touching something else in mid-air does not
    // use up the impact sound, and one fall sounds once.
    if (collision.other->Object().HasTag(GameTag::GROUND) && std::exchange(m_isFalling, false))
        m_soundImpact = SoundManager::PlaySound(m_audioImpact);
}

void ObjecPillar::OnTriggerEnter(Collider& other)
{
    if (IsHero(other))
        GameController::UpdateHealth(-1);
}

} // namespace kivra
