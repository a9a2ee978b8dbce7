/*
 * Carries a key from its place to the hero and on to a lock. On pickup the key stops pulsing,
 * leaves an effect behind and raises the shared collect event, whose handler gives it a place in
 * the trail. OnFrame then follows the hero until the active event names this key; the key flies to
 * the given position, sends its trigger and is destroyed.
 */
#include "game/objects/mechanisms/KVObjectKey.h"

#include "engine/animation/Skeleton.h"
#include "engine/tween/Tween.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerController.h"

namespace kivra {

namespace {

constexpr float kHearingDistance = 5;
constexpr float kPulseGrowth = 0.15f;
constexpr float kPulseTime = 0.2f;
constexpr float kSettleTime = 0.5f;
constexpr float kFollowHeight = 2;
constexpr float kFlightTime = 0.5f;

} // namespace

REGISTER_COMPONENT(KVObjectKey);

void KVObjectKey::Describe(Schema<KVObjectKey>& schema)
{
    FIELD(m_key);
    REQUIRED(m_effect);
    FIELD(m_audio);
    FIELD(m_smoothTime);
    REQUIRED(m_lightEff);
}

void KVObjectKey::OnCreate()
{
    // Taken before OnStart begins the pulse, so that a pickup can restore the size.
    m_baseScale = Object().LocalScale();
    Listen(followableObjectCollectEvent, &KVObjectKey::OnFollowableObjectCollected);
}

void KVObjectKey::OnStart()
{
    Listen(GameController::keyActiveEvent, &KVObjectKey::OnActive);
    Tween::Scale(Object(), Vec3{m_baseScale.x + kPulseGrowth, m_baseScale.y + kPulseGrowth, 1}, kPulseTime)
        .Ease(Ease::Linear)
        .Loops(Tween::kForever, LoopType::Yoyo);
}

void KVObjectKey::OnTriggerEnter(Collider& other)
{
    // A key that is called from where it lies may cross the hero on its way to the lock.
    if (m_stop || m_active || !IsHero(other))
        return;
    SoundManager::PlaySound3D(m_audio, kHearingDistance, false, Position());
    Tween::KillAll(Object());
    Object().SetLocalScale(m_baseScale);
    m_stop = true;
    ReleaseEffect();
    // This key hears the event too: its handler sets the index that OnFrame needs.
    followableObjectCollectEvent.Raise(Object());

    m_target = other.Get<KVPlayerController>();
    Tween::Scale(Object(), 1, kSettleTime);
    m_lightEff->SetActive(true);
}

void KVObjectKey::ReleaseEffect()
{
    m_effect->SetParent(Parent());
    m_effect->SetPosition(Position());
    m_effect->SetActive(true);
    // The callback holds copies, as the key may be destroyed before the animation ends.
    m_effect->GetInChildren<Skeleton>()->completed.Add(*m_effect, [effect = m_effect, key = m_key] {
        GameController::PickupKey(key);
        effect->Destroy();
    });
}

void KVObjectKey::OnFollowableObjectCollected(Ref<SceneObject> object)
{
    // The event reaches the other keys too, so each takes only its own pickup, and only once.
    if (object != &Object() || collected)
        return;
    collected = true;
    index = ++followableObjectsCollectedCount;
}

void KVObjectKey::OnFrame()
{
    if (!m_target)
        return;
    const auto place = static_cast<float>(index);
    // The second object hangs 2 to the left of the hero and 2 above, with a smoothing time of 6
    // seconds at the default of 3.
    const Vec2 goal = m_target->Position().XY() + Vec2{-place, kFollowHeight};
    Object().SetPosition(SmoothDamp(Position().XY(), goal, velocity, m_smoothTime * place, Clock::Delta()));
}

void KVObjectKey::OnActive(const std::string& key, Vec2 position)
{
    if (key != m_key || m_active)
        return;
    // Stops OnFrame from pulling against the flight.
    m_target = nullptr;
    m_active = true;
    GameController::RemoveKey(m_key);
    Tween::Move(Object(), Vec3(position), kFlightTime).Ease(Ease::OutQuad).OnComplete([this] {
        GameController::DoTrigger(m_key, true, nullptr);
        Object().Destroy();
    });
}

} // namespace kivra
