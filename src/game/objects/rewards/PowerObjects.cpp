/*
 * Runs two power items. A broken gold potion hides its picture, grows a circle from nothing to
 * m_radius over m_showTime and then destroys itself; ObjectGoldPotionChild calls Transform on
 * enemies that enter its trigger and destroys those for which it succeeds. The ball is pushed in
 * each fixed step while m_canMove is set, ignores the hero and passes its damage to the monsters
 * reported to OnHitMonster.
 */
#include "game/objects/rewards/PowerObjects.h"

#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/older/ObjectBase.h"
#include "game/hero/KVPlayerController.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 5;
constexpr int kBallDamage = 1000;

} // namespace

REGISTER_COMPONENT(ObjectGoldPotion);
REGISTER_COMPONENT(ObjectGoldPotionChild);
REGISTER_COMPONENT(KVObjectBallBigMike);

void ObjectGoldPotion::Describe(Schema<ObjectGoldPotion>& schema)
{
    schema.Base<VideoReward<Dropable>>();
    FIELD(m_showTime);
    FIELD(m_radius);
    REQUIRED(m_effColiider);
    FIELD(m_claimEff);
    FIELD(m_spreadEff);
    FIELD(m_coreSpreadEff);
    FIELD(m_core2SpreadEff);
    FIELD(m_audioCollect);
    FIELD(m_audioSpread);
}

void ObjectGoldPotion::OnStart()
{
    VideoReward::OnStart();
    // Overrides what the prefab or a dropper set before.
    hasAds = false;
    for (const Ref<Particles>& wave : {m_coreSpreadEff, m_core2SpreadEff}) {
        if (!wave)
            continue;
        // The waves keep step with the collider: they live as long as it grows, and their size is
        // a full width, so a radius of 3 needs 6.
        wave->lifetime = {m_showTime, m_showTime};
        wave->size = Vec2{m_radius, m_radius} * 2;
    }
}

void ObjectGoldPotion::OnWatched()
{
    TrackingManager::WatchAdsGoldPotion();
}

void ObjectGoldPotion::Broken()
{
    GameController::EatItem();
    // Hidden, not destroyed, because this object has to live until the growth below is done.
    m_background->Object().SetActive(false);
    if (m_iconAds)
        m_iconAds->SetActive(false);
    for (const Ref<Particles>& effect : {m_claimEff, m_spreadEff}) {
        if (effect)
            effect->Play();
    }
    m_collectSound = SoundManager::PlaySound3D(m_audioCollect, kHearingDistance, false, Position());
    m_spreadSound = SoundManager::PlaySound3D(m_audioSpread, kHearingDistance, false, Position());

    // Set before the circle is switched on, or it would touch everything within its old radius at
    // once.
    m_effColiider->SetRadius(0);
    m_effColiider->Object().SetActive(true);
    Tween::To(m_effColiider, &CircleCollider::Radius, &CircleCollider::SetRadius, m_radius, m_showTime)
        .Ease(Ease::Linear)
        .OnComplete(Guard([this] { Object().Destroy(); }));
}

void ObjectGoldPotionChild::OnTriggerEnter(Collider& other)
{
    const Ref<ObjectBase> enemy = other.Object().GetInParents<ObjectBase>();
    // An enemy whose Transform fails is left as it is.
    if (!enemy || !enemy->Transform())
        return;
    PlaySound();
    enemy->Object().Destroy();
}

void ObjectGoldPotionChild::PlaySound()
{
    // Kept so that OnDestroy can cut short those still there.
    m_sounds.push_back(SoundManager::PlaySound3D(m_audioTransform, kHearingDistance, false, Position()));
}

void ObjectGoldPotionChild::OnDestroy()
{
    for (const Ref<SceneObject>& sound : m_sounds) {
        if (sound)
            sound->Destroy();
    }
}

void KVObjectBallBigMike::Describe(Schema<KVObjectBallBigMike>& schema)
{
    FIELD(m_force);
    FIELD(m_moveLeft);
    REQUIRED(m_ball);
    REQUIRED(m_rigidbody);
    REQUIRED(m_collider);
    MESSAGE(OnHitMonster);
    MESSAGE(Move);
}

void KVObjectBallBigMike::OnCreate()
{
    // The hero has to exist by now, as the lookup is not repeated.
    if (const Ref<KVPlayerController> hero = World::Find<KVPlayerController>())
        Physics::Ignore(*m_collider, hero->Object());
    m_damageDealerInfor = {.damage = kBallDamage, .attacker = Object()};
}

void KVObjectBallBigMike::OnFixedStep()
{
    if (m_canMove)
        m_rigidbody->AddForce((m_moveLeft ? kLeft : kRight) * m_force);
}

void KVObjectBallBigMike::OnHitMonster(Collider& other)
{
    // The monster must sit on the collider's own object; parents are not searched, unlike for the
    // potion.
    if (other.Get<KVObjectMonster>())
        other.Object().Send("OnHit", m_damageDealerInfor);
}

} // namespace kivra
