/*
 * Moves a fist by tween, switches its hit box on and off and plays the animations its owner asks
 * for, deciding nothing itself.
 */
#include "game/bosses/KVBossGiantGolemHand.h"

#include "game/combat/BodyBoundingBox.h"

namespace kivra {

REGISTER_COMPONENT(KVBossGiantGolemHand);

void KVBossGiantGolemHand::Describe(Schema<KVBossGiantGolemHand>& schema)
{
    REQUIRED(m_skeleton);
    REQUIRED(m_hitBox);
    REQUIRED(m_boundingBox);
}

void KVBossGiantGolemHand::OnStart()
{
    m_boundingBox->SetupCollider();
    m_collider = m_hitBox->Get<Collider>();
    // ActivateCollider goes through m_collider, so this has to come after the lookup above.
    ActivateCollider(false);
}

void KVBossGiantGolemHand::MoveTo(Vec3 destination, float duration, Callback cb, Callback updateCallback)
{
    m_moveTween.Kill();
    m_moveTween = Tween::Move(Object(), destination, duration);
    if (cb)
        m_moveTween.OnComplete(std::move(cb));
    if (updateCallback)
        m_moveTween.OnUpdate(std::move(updateCallback));
}

void KVBossGiantGolemHand::Dead(std::string_view animation)
{
    // Without this the fist would keep gliding while its last animation plays.
    m_moveTween.Kill();
    m_skeleton->Play(animation);
}

} // namespace kivra
