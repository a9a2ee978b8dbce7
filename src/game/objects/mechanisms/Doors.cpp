/*
 * Moves doors on key events and breaks barricades. A sliding door flips on each sending of its key
 * and, if asked, shows its first move through a camera with the input off. A locked door calls for
 * its key when the hero arrives with it, but parts its halves only when the trigger event brings
 * that key. A barricade remembers its last hit, so that its death can throw debris away from the
 * attacker.
 */
#include "game/objects/mechanisms/Doors.h"

#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"

namespace kivra {

namespace {

constexpr float kHearingDistance = 10;
constexpr float kCameraLinger = 0.5f;
constexpr float kLockFadeTime = 0.5f;
constexpr float kHalfTravel = 2.5f;
constexpr float kHalfTravelTime = 0.5f;

} // namespace

REGISTER_COMPONENT(ObjectDoor);
REGISTER_COMPONENT(ObjectDoorKey);
REGISTER_COMPONENT(ObjectBreakableDoor);

void ObjectDoor::Describe(Schema<ObjectDoor>& schema)
{
    FIELD(m_key);
    FIELD(m_time);
    FIELD(m_distance);
    FIELD(m_activeCamera);
    FIELD(m_maskInteraction);
    REQUIRED(m_door);
    REQUIRED(m_collider);
    REQUIRED(m_sprite);
    FIELD(m_virtualCamera);
    FIELD(m_openFirst);
    FIELD(m_audioOpen);
    schema.Shown("m_state", &ObjectDoor::m_state);
    // IShowCamera uses m_virtualCamera unchecked, so the camera option without a camera is
    // reported here.
    schema.Check([](const ObjectDoor& door) {
        return door.m_activeCamera && !door.m_virtualCamera ? "m_activeCamera needs an m_virtualCamera" : "";
    });
}

void ObjectDoor::OnCreate()
{
    m_state = m_openFirst;
    Listen(GameController::triggerEvent, &ObjectDoor::OnTrigger);
    m_door->SetLocalPosition(Vec3{m_door->LocalPosition().x, m_openFirst ? m_distance : 0, 0});
    m_sprite->maskMode = m_maskInteraction;
}

void ObjectDoor::OnTrigger(const std::string& key, bool, Ref<SceneObject>)
{
    if (key != m_key || !Object().ActiveSelf())
        return;
    m_state = !m_state;
    if (!m_sound)
        m_sound = SoundManager::PlaySound3D(m_audioOpen, kHearingDistance, true, Position());
    // An opening may still be waiting for its next frame; left alone, it would raise the panel
    // after a close.
    m_opening.Stop();
    if (m_state)
        m_opening = Run(IOpen());
    else
        Close();
    if (!m_first && m_activeCamera)
        Run(IShowCamera());
}

Routine ObjectDoor::IOpen()
{
    co_await NextFrame();
    Slide(m_distance).OnComplete([this] {
        m_collider->SetEnabled(false);
        m_sound.Stop();
    });
}

void ObjectDoor::Close()
{
    // The way is blocked before the panel comes down, while IOpen clears it only once the panel is
    // up.
    m_collider->SetEnabled(true);
    Slide(0).OnComplete([this] { m_sound.Stop(); });
}

Tween ObjectDoor::Slide(float y)
{
    // Only one tween at a time may move the panel. A move takes m_time from wherever the panel is,
    // so a door turned back halfway covers half the distance in the full time.
    Tween::KillAll(m_door);
    return Tween::LocalMoveY(m_door, y, m_time);
}

Routine ObjectDoor::IShowCamera()
{
    // Set before the wait, so that a second key during the view does not start another one.
    m_first = true;
    GameController::ActiveInput(false);
    m_virtualCamera->SetActive(true);
    co_await Seconds(m_time + kCameraLinger);
    // A cutscene that has begun meanwhile keeps the input as it is.
    if (!MainModel::inCutscene)
        GameController::ActiveInput(true);
    m_virtualCamera->SetActive(false);
}

void ObjectDoorKey::Describe(Schema<ObjectDoorKey>& schema)
{
    FIELD(m_key);
    REQUIRED(m_top);
    REQUIRED(m_bot);
    REQUIRED(m_topCollider);
    REQUIRED(m_botCollider);
    FIELD(m_audioOpen);
    FIELD(lockIcon);
}

void ObjectDoorKey::OnStart()
{
    m_collider = Get<BoxCollider>();
    Listen(GameController::triggerEvent, &ObjectDoorKey::OnOpen);
}

void ObjectDoorKey::OnTriggerEnter(Collider& other)
{
    if (m_stop || m_trigger || !IsHero(other) || !MainModel::gameInfo->HasKey(m_key))
        return;
    // This stays set, so the door calls for its key just once.
    m_trigger = true;
    GameController::ActiveKey(m_key, Position());
}

void ObjectDoorKey::OnOpen(const std::string& key, bool, Ref<SceneObject>)
{
    if (key != m_key || m_stop)
        return;
    m_sound = SoundManager::PlaySound3D(m_audioOpen, kHearingDistance, true, Position());
    m_stop = true;
    if (lockIcon)
        Tween::Fade(lockIcon, 0, kLockFadeTime).OnComplete(Guard(&ObjectDoorKey::PartHalves));
    else
        PartHalves();
}

void ObjectDoorKey::PartHalves()
{
    Tween::LocalMoveY(m_top, kHalfTravel, kHalfTravelTime).OnComplete(Guard([this] {
        m_topCollider->SetEnabled(false);
        m_sound.Stop();
    }));
    Tween::LocalMoveY(m_bot, -kHalfTravel, kHalfTravelTime).OnComplete(Guard([this] {
        m_botCollider->SetEnabled(false);
        m_collider->SetEnabled(false);
    }));
}

void ObjectBreakableDoor::Describe(Schema<ObjectBreakableDoor>& schema)
{
    schema.Base<KVObjectInteractive>();
    REQUIRED(m_effectBroken);
    REQUIRED(m_effectSpawnPos);
}

void ObjectBreakableDoor::OnCreate()
{
    isBreakableDoor = true;
    KVObjectInteractive::OnCreate();
}

void ObjectBreakableDoor::OnHit(DamageDealerInfo& hit)
{
    // Stored first, because the base may call Dead before it returns, and Dead reads the attacker.
    m_damageDealer = hit;
    KVObjectInteractive::OnHit(hit);
}

void ObjectBreakableDoor::Dead()
{
    KVObjectInteractive::Dead();
    if (m_damageDealer.attacker)
        SpawnDebris();
    Object().SetActive(false);
}

void ObjectBreakableDoor::SpawnDebris()
{
    const Ref<SceneObject> debris = Instantiate(m_effectBroken, Spawn{Parent(), m_effectSpawnPos->Position(), 0});
    // An attacker at x 3 and a door at 5 give scale 1, so the pieces fly right, away from the
    // blow.
    debris->SetLocalScale(Vec3{m_damageDealer.attacker->Position().x < Position().x ? 1.0f : -1.0f, 1, 1});
    debris->SetActive(true);
}

} // namespace kivra
