/*
 * Drives a mace through winding up, falling, waiting on the ground and rising. The hero entering
 * the zone starts a wind-up, while a key event drops the mace at once; a mace with a key has its
 * zone switched off. One tween serves both directions, and its callbacks lead to the next phase.
 * m_stop is the gate: it is true only at rest, and both ways of starting check it.
 */
#include "game/objects/hazards/Maces.h"

#include "engine/physics/Effectors.h"
#include "engine/physics/Physics.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr float kChainAtRest = 2;
constexpr float kWobbleTime = 0.1f;
constexpr Vec2 kWobble{0.15f, 0};

void SettlePush(const Component& head, const MaceMechanism& mace)
{
    if (const auto effector = head.Get<PointEffector>(); effector && mace.AlwaysShake())
        effector->forceMagnitude = 0;
}

} // namespace

REGISTER_COMPONENT(ObjectMace);
REGISTER_COMPONENT(ObjectMaceChild);
REGISTER_COMPONENT(KVObjectMace);
REGISTER_COMPONENT(KVObjectMaceChild);

void MaceMechanism::Describe(Schema<MaceMechanism>& schema)
{
    FIELD(m_timeWaitStart);
    FIELD(m_timeMove);
    FIELD(m_timeWaitEnd);
    FIELD(m_triggerKey);
    FIELD(m_ease);
    REQUIRED(m_body);
    REQUIRED(m_line);
    FIELD(m_layer);
    FIELD(m_audioOpen);
    FIELD(m_audioActive);
    FIELD(m_alwaysShake);
}

void MaceMechanism::OnStart()
{
    const auto zone = Get<BoxCollider>();
    // The width of the zone doubles as the hearing distance of the sounds.
    m_range = zone->Size().x;
    m_startPos = m_endPos = m_body->Position();
    const auto head = m_body->Get<BoxCollider>();
    // The head stops half its height above the ground: with a height of 1 over ground at 0 it ends
    // at 0.5. If the ray meets nothing, the end stays equal to the start and the mace does not
    // travel.
    if (const CastHit ground = Physics::Raycast(head->Bounds().Center(), -m_body->Up(), kInfinity, m_layer))
        m_endPos = ground.point + m_body->Up() * (head->Size().y / 2);
    m_stop = true;
    m_activeByTrigger = !m_triggerKey.empty();
    if (!m_activeByTrigger)
        return;
    zone->SetEnabled(false);
    Listen(GameController::triggerEvent, &MaceMechanism::OnTrigger);
}

void MaceMechanism::OnTriggerEnter(Collider& other)
{
    if (!IsHero(other))
        return;
    m_shake = true;
    if (m_stop)
        Run(IWindUp());
}

void MaceMechanism::OnTriggerExit(Collider& other)
{
    if (IsHero(other))
        m_shake = false;
}

void MaceMechanism::OnTrigger(const std::string& key, bool state, const Ref<SceneObject>&)
{
    // A key raised while the mace is moving is dropped, not queued.
    if (key != m_triggerKey || !state || !m_stop)
        return;
    m_shake = true;
    m_stop = false;
    Fall();
}

Routine MaceMechanism::IWindUp()
{
    m_stop = false;
    // The wobble can be cut off in mid-swing, so the resting place is kept to put the object back
    // exactly.
    const Vec3 home = Object().LocalPosition();
    Tween wobble;
    if (m_alwaysShake)
        wobble = Tween::ShakePosition(Object(), kWobbleTime, kWobble).Loops(Tween::kForever);
    co_await Seconds(m_timeWaitStart);
    if (wobble) {
        wobble.Kill();
        Object().SetLocalPosition(home);
    }
    Fall();
    Rattle();
}

void MaceMechanism::Fall()
{
    // The first fall builds the tween; later ones replay it with the same path and callbacks.
    if (m_tween) {
        m_tween.PlayForward();
        return;
    }
    m_tween = Tween::Move(m_body, Vec3(m_endPos), m_timeMove).Ease(m_ease).KeepAlive();
    m_tween.OnUpdate(Guard(&MaceMechanism::StretchChain));
    m_tween.OnComplete(Guard(&MaceMechanism::OnLanded));
    m_tween.OnRewind(Guard(&MaceMechanism::OnBackAtStart));
}

void MaceMechanism::StretchChain()
{
    // The chain is 2 long at rest; after a drop of 5 it is 7.
    m_line->SetSize({m_line->Size().x, Distance(m_startPos, m_body->Position()) + kChainAtRest});
}

void MaceMechanism::OnLanded()
{
    if (m_shake || m_alwaysShake)
        GameController::ShakeCamera();
    Run(IWaitAtBottom());
    m_sound.Stop();
    SoundManager::PlaySound3D(m_audioActive, m_range, false, m_body->Position());
}

Routine MaceMechanism::IWaitAtBottom()
{
    // m_stop stays false here, so a mace that stays down cannot be started again.
    if (m_timeWaitEnd < 0)
        co_return;
    co_await Seconds(m_timeWaitEnd);
    Rattle();
    m_tween.PlayBackward();
}

void MaceMechanism::OnBackAtStart()
{
    // With the hero still in the zone the cycle repeats without a new entry; a mace with a key
    // waits for the next event instead.
    if (!m_shake || m_activeByTrigger)
        m_stop = true;
    else
        Run(IWindUp());
    m_sound.Stop();
}

void MaceMechanism::Rattle()
{
    if (!m_sound)
        m_sound = SoundManager::PlaySound3D(m_audioOpen, m_range, true, Position());
}

void ObjectMace::Describe(Schema<ObjectMace>& schema)
{
    schema.Base<MaceMechanism>();
    FIELD(m_healthReduce);
}

void ObjectMaceChild::Describe(Schema<ObjectMaceChild>& schema)
{
    REQUIRED(m_parent);
    FIELD(m_damage);
}

void ObjectMaceChild::OnStart()
{
    SettlePush(*this, *m_parent);
}

void KVObjectMace::Describe(Schema<KVObjectMace>& schema)
{
    schema.Base<MaceMechanism>();
    DescribeDamage(schema);
}

void KVObjectMaceChild::Describe(Schema<KVObjectMaceChild>& schema)
{
    REQUIRED(m_parent);
}

void KVObjectMaceChild::OnStart()
{
    HazardPart::OnStart();
    SettlePush(*this, *m_parent);
}

} // namespace kivra
