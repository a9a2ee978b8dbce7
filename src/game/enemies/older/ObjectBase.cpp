/*
 * Applies hits to an enemy's hit points and plays out what follows: sound, flinch, health bar and
 * blood. Death is not stored but read from m_currentHp, so isDead changes as soon as Hurt has
 * subtracted, before anyone is told. The bar jumps to its new width while a second sprite trails
 * after it on a tween. Each fixed step also keeps the center upright and looks for walls closing
 * in from both sides.
 */
#include "game/enemies/older/ObjectBase.h"

#include "engine/physics/Physics.h"
#include "game/combat/HurtFlashEffect.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/older/RequiredMessage.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 5;
constexpr float kBarShownTime = 1.5f;
constexpr float kTrailDelay = 0.3f;
constexpr float kTrailTime = 0.2f;
constexpr float kBloodLifetime = 1;
constexpr float kSqueezeGap = 0.1f;

} // namespace

REGISTER_COMPONENT(ObjectBase);

void ObjectBase::Describe(Schema<ObjectBase>& schema)
{
    FIELD(health);
    FIELD(coin);
    REQUIRED(center);
    FIELD(healthProgress);
    REQUIRED(skeleton);
    FIELD(coinEffect);
    FIELD(m_effectBlood);
    FIELD(m_audioHit);
    FIELD(m_wallLayer);
    FIELD(lockHurt);
    FIELD(ignoreHit);
    MESSAGE(Hurt);
}

void ObjectBase::OnCreate()
{
    // This must be set before UpdateBar runs: at 0 hit points the enemy would count as dead and
    // Dead would be called.
    m_currentHp = health;
    if (!healthProgress)
        return;
    m_healthBlack = healthProgress->Parent()->Find("hp-progress-white")->Get<Sprite>();
    UpdateBar();
}

void ObjectBase::UpdateBar()
{
    const float oldWidth = healthProgress->Size().x;
    // With 2 of 4 hit points left the width is 2 * 0.78125 / 4 = 0.390625. Hit points below zero
    // draw as 0, and max keeps the divisor above zero.
    const float newWidth = isDead() ? 0 : float(m_currentHp) * MAX_WIDTH_PROGRESS / float(std::max(health, 1));
    healthProgress->SetWidth(newWidth);
    if (isDead())
        Dead();

    m_hpTweener.Kill();
    m_hpTweener =
        Tween::Value(*this, oldWidth, newWidth, kTrailTime, [this](float width) { m_healthBlack->SetWidth(width); });
    // The trail ends 0.5 seconds after the hit, so on death the bar goes then instead of after its
    // usual 1.5 seconds.
    m_hpTweener.Delay(kTrailDelay).OnComplete([this] {
        if (isDead()) {
            m_hpTimer.Stop();
            ShowBar(false);
        }
    });
    if (const auto flash = skeleton->Get<HurtFlashEffect>())
        flash->Flash();
}

void ObjectBase::Hurt(int hpToReduce)
{
    // This also limits MonsterDead to one call, made by the hit that reaches zero.
    if (isDead())
        return;
    SoundManager::PlaySound3D(m_audioHit, kHearingDistance, false, Position());
    m_currentHp -= hpToReduce;
    if (isDead())
        GameController::MonsterDead(Object());
    if (!ignoreHit)
        Flinch();
    if (healthProgress) {
        m_hpTimer.Stop();
        ShowBar(true);
        // Each hit starts the time anew, so the bar stays for 1.5 seconds after the latest one.
        m_hpTimer = After(kBarShownTime, [this] { ShowBar(false); });
        UpdateBar();
    }
    if (m_effectBlood)
        Instantiate(m_effectBlood, center->Position(), Parent())->Destroy(kBloodLifetime);
}

void ObjectBase::Flinch()
{
    // During a flinch the skeleton is playing "hit"; reading the animation again would make that
    // the one to return to.
    if (m_hurtTimer)
        m_hurtTimer.Stop();
    else
        m_lastAnim = skeleton->Animation();
    m_hurtTimer = Run(IHurt());
}

Routine ObjectBase::IHurt()
{
    if (!lockHurt) {
        // m_hurting outlives a stopped routine, so a string of hits replays "hit" each time but
        // slows the enemy once.
        if (!std::exchange(m_hurting, true))
            DOSlowSpeed();
        co_await Seconds(skeleton->Play("hit").Length());
    }
    if (isDead())
        co_return;
    // Tests m_hurting rather than lockHurt, so speed comes back even if lockHurt was set during
    // the flinch.
    if (std::exchange(m_hurting, false))
        DoResumeSpeed();
    if (!lockHurt && !m_lastAnim.empty())
        skeleton->Loop(m_lastAnim);
}

void ObjectBase::OnFixedStep()
{
    // In a mirrored object a child with the same sign comes out unmirrored, as -1 * -1 = 1.
    center->SetLocalScale(Vec3(Sign(Object().LocalScale().x), 1, 1));
    center->SetRotation(0);
    if (!isDead() && !m_wallLayer.Empty())
        CheckSqueezed();
}

void ObjectBase::CheckSqueezed()
{
    const Rect body = skeleton->Bounds();
    const auto wallTo = [&](Vec2 side) {
        // The ray starts at the middle, so a body 2 wide is probed to 1.1, which is 0.1 past its
        // edge.
        return Physics::Raycast(body.Center(), side, body.Width() / 2 + kSqueezeGap, m_wallLayer);
    };
    if (Approximately(body.Width(), 0) || !wallTo(kRight))
        return;
    if (const CastHit left = wallTo(kLeft))
        SendRequired(Object(), "OnHit", *left.collider);
}

} // namespace kivra
