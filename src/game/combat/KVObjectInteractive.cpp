/*
 * Gives an object health, a bar, reactions to hits and a death. OnHit is the way in: it plays the
 * sound, takes the damage, then handles flinching, knockback and blood. TakeDamage passes on to
 * UpdateHpBar, which not only draws the bar but also notices death and calls Dead. The end of the
 * death animation then calls OnDeadFinish, which derived classes can extend.
 */
#include "game/combat/KVObjectInteractive.h"

#include "engine/render/Sprite.h"
#include "game/combat/DamageDisplay.h"
#include "game/combat/HurtFlashEffect.h"
#include "game/core/GameLayers.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerStats.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr float kHearingDistance = 10;
constexpr float kBarShownTime = 1.5f;
constexpr float kBarTrailDelay = 0.3f;
constexpr float kBarTrailTime = 0.2f;
constexpr float kHitStunTime = 1;
constexpr float kBloodLifetime = 1;

void SetWidth(Sprite& sprite, float width)
{
    sprite.SetSize({width, sprite.Size().y});
}

} // namespace

REGISTER_COMPONENT(KVObjectInteractive);

void TriggerInfo::Describe(Schema<TriggerInfo>& schema)
{
    FIELD(key);
    FIELD(value);
}

void KVObjectInteractive::Describe(Schema<KVObjectInteractive>& schema)
{
    FIELD(deadKeyTrigger);
    FIELD(maxHP);
    FIELD(knockbackStrength);
    FIELD(hitStopAttack);
    FIELD(canBeKilled);
    FIELD(canBeKnockback);
    FIELD(onlyKnockbackUp);
    FIELD(knockbackDirectionOffset);
    REQUIRED(center);
    FIELD(numberPrefab);
    FIELD(critNumberPrefab);
    FIELD(effectBlood);
    FIELD(effDead);
    FIELD(healthProgress);
    FIELD(audiosHit);
    FIELD(skeleton);
    FIELD(hitAnimation);
    FIELD(deadAnimation);
    FIELD(deadTriggerInfos);
    schema.Shown("m_currentHP", &KVObjectInteractive::m_currentHP);
    schema.Shown("bodyState", &KVObjectInteractive::bodyState);
    MESSAGE(OnHit);
}

void KVObjectInteractive::OnCreate()
{
    myRigidbody = Get<Body>();
    FindPlayer();
    const auto& run = MainModel::gameInfo;
    // The level's bonus must be added before m_currentHP is filled from maxHP, or the object would
    // start wounded. Objects with this tag or on the box layer keep their configured health.
    if (run && !Object().HasTag("monster-move-ground") && Object().Layer() != layers::kBox)
        maxHP += float(RemoteConfig::monsterConfig.GetHp(ConfigLoader::GetTotalLevel(run->world, run->level)));
    m_currentHP = maxHP;
    if (!healthProgress)
        return;
    // The trail is optional: without a child of this name only the front bar moves.
    if (const auto trail = healthProgress->Parent()->Find("hp-progress-white"))
        m_healthBlack = trail->Get<Sprite>();
    UpdateHpBar();
}

void KVObjectInteractive::OnDestroy()
{
    // The tween's callbacks use this object, so they must not outlive it.
    m_hpTweener.Kill();
}

bool KVObjectInteractive::FindPlayer()
{
    // Shared, so that a level full of hittables searches the scene once.
    static auto& lastFound = PerWorld<Ref<KVPlayerStats>>();
    if (player)
        return true;
    // A hero that has been switched off is searched for again; objects that already hold a
    // reference do not get this far.
    if (!lastFound || !lastFound->Object().Active())
        lastFound = World::Find<KVPlayerStats>();
    player = lastFound;
    return static_cast<bool>(player);
}

Vec2 KVObjectInteractive::PlayerPosition()
{
    // Without a hero the object's own position stands in, so callers measure a distance of zero.
    return FindPlayer() ? player->Position() : Position();
}

void KVObjectInteractive::OnHit(DamageDealerInfo& attackerInfor)
{
    if (isDead() || immunity)
        return;
    m_attackerCache = attackerInfor;
    PlayHitSound();
    // An object that cannot be killed still sounds, flinches, is pushed and bleeds, but loses no
    // health.
    if (canBeKilled)
        TakeDamage(attackerInfor);
    // Comes after the damage, so that a killing blow does not play the hit animation over the
    // death animation. An attack in progress is not interrupted.
    if (!IsAttacking() && !isDead())
        Flinch();
    Knockback(attackerInfor);
    if (attackerInfor.damage > 0)
        InitEffectBlood();
}

void KVObjectInteractive::PlayHitSound()
{
    if (!audiosHit.empty())
        SoundManager::PlaySound3D(Random::Pick(audiosHit), kHearingDistance, false, Position());
}

void KVObjectInteractive::TakeDamage(const DamageDealerInfo& hit)
{
    m_currentHP -= float(hit.damage);
    if (const auto& number = hit.critical ? critNumberPrefab : numberPrefab)
        Instantiate(number, GetCenterPos(), Parent())->Show(hit.damage);
    if (isDead() && hit.critical && hit.attacker && Object().Layer() == layers::kMonster)
        GameController::CriticalEffectWhenMonsterDied();
    if (!healthProgress)
        return;
    // Restarts the 1.5 seconds; otherwise the routine of an earlier hit would hide the bar too
    // soon.
    m_hpTimer.Stop();
    m_hpTimer = Run(IHideHp());
    UpdateHpBar();
}

void KVObjectInteractive::Flinch()
{
    if (hitAnimation.empty()) {
        // Each further hit starts the one-second stun afresh, so the object resumes one second
        // after the last of them.
        m_hurtTimer.Stop();
        m_hurtTimer = Run(DelayHitComplete());
    } else if (skeleton) {
        skeleton->Play(hitAnimation).OnComplete(Guard([this] {
            if (!isDead())
                OnResumeAfterHit();
        }));
    }
}

void KVObjectInteractive::Knockback(const DamageDealerInfo& hit)
{
    // Damage that an object does to itself does not push it.
    if (!hit.attacker || hit.attacker == &Object() || !myRigidbody || !canBeKnockback || knockbackStrength <= 0)
        return;
    const Vec2 toAttacker = hit.attacker->Position() - GetCenterPos();
    // Only the signs of the offset count, so the push is always diagonal. An attacker to the left
    // and below gives (1, 1), which at strength 10 is an impulse of about 7.07 on each axis. One
    // from above pushes down, unless onlyKnockbackUp is set.
    const Vec2 away{toAttacker.x < 0 ? 1.0f : -1.0f, toAttacker.y > 0 && !onlyKnockbackUp ? -1.0f : 1.0f};
    myRigidbody->AddImpulse(away.Normalized() * knockbackStrength);
}

void KVObjectInteractive::UpdateHpBar()
{
    // A blow of 8 against 5 health ends at 0, so the bar never gets a negative width.
    m_currentHP = std::max(m_currentHP, 0.0f);
    // Read before the front bar is resized, since the trail starts from this width.
    const float oldWidth = healthProgress->Size().x;
    // 25 of 100 health gives a quarter of the full width; a maxHP of zero gives an empty bar and
    // no division.
    const float newWidth = maxHP > 0 ? m_currentHP * MAX_WIDTH_PROGRESS / maxHP : 0;
    SetWidth(*healthProgress, newWidth);
    if (isDead())
        Dead();

    m_hpTweener.Kill();
    // The front bar has already jumped to its new width. The trail waits 0.3 seconds and follows
    // within 0.2, which shows how much the hit took.
    m_hpTweener = Tween::Value(*this, oldWidth, newWidth, kBarTrailTime, [this](float width) {
        if (m_healthBlack)
            SetWidth(*m_healthBlack, width);
    });
    m_hpTweener.Delay(kBarTrailDelay).OnComplete([this] {
        if (!isDead())
            return;
        // On death the bar goes as soon as the trail has caught up, about half a second after the
        // blow, instead of waiting for IHideHp.
        m_hpTimer.Stop();
        healthProgress->Parent()->SetActive(false);
    });

    // The comparison with maxHP keeps the first call, made from OnCreate at full health, from
    // lighting up the object.
    if (const auto flash = skeleton ? skeleton->Get<HurtFlashEffect>() : nullptr; flash && m_currentHP != maxHP)
        flash->Fade();
}

Routine KVObjectInteractive::IHideHp()
{
    healthProgress->Parent()->SetActive(true);
    co_await Seconds(kBarShownTime);
    healthProgress->Parent()->SetActive(false);
}

Routine KVObjectInteractive::DelayHitComplete()
{
    co_await Seconds(kHitStunTime);
    // The object may have died during the stun, and resuming would replace its death animation.
    if (!isDead())
        OnResumeAfterHit();
}

void KVObjectInteractive::OnResumeAfterHit()
{
    if (skeleton && !IsAttacking())
        skeleton->Loop("idle");
}

void KVObjectInteractive::Dead()
{
    // Bosses keep their key for the reward routine, which fires it when the last of them is gone.
    if (!deadKeyTrigger.empty() && !IsBoss())
        GameController::DoTrigger(deadKeyTrigger, true, Object());
    // Without a death animation, neither the kill report nor OnDeadFinish follows from here.
    if (deadAnimation.empty())
        return;
    if (skeleton)
        skeleton->Play(deadAnimation).OnComplete(Guard(&KVObjectInteractive::OnDeadFinish));
    ReportKill();
}

void KVObjectInteractive::ReportKill() const
{
    const auto& run = MainModel::gameInfo;
    if (!run)
        return;
    const std::string& name = Object().Name();
    // The match is case-sensitive and works anywhere in the name, so renaming an object can change
    // how its death is counted.
    const bool namedBoss = name.find("boss") != std::string::npos;
    if (run->playMode == PlayMode::Normal && namedBoss)
        GameController::KillBoss(run->world, name);
    else if (run->playMode == PlayMode::Normal)
        GameController::KillMonster(run->world, name);
    else if (namedBoss)
        GameController::UpdateMissionInfoInGameScene();
}

void KVObjectInteractive::OnDeadFinish()
{
    InitEffectDead();
}

void KVObjectInteractive::InitEffectBlood()
{
    if (effectBlood)
        Instantiate(effectBlood, GetCenterPos(), Parent())->Destroy(kBloodLifetime);
}

void KVObjectInteractive::InitEffectDead()
{
    if (effDead)
        Instantiate(effDead, GetCenterPos(), Parent())->SetLocalScale(1);
}

void KVObjectInteractive::Immunity(float time)
{
    // A call during a running immunity is ignored and does not extend it. Two routines side by
    // side would let the first one end the second one's protection early.
    if (myRigidbody && !immunity)
        Run(IImmunity(time));
}

Routine KVObjectInteractive::IImmunity(float time)
{
    immunity = true;
    myRigidbody->SetSimulated(false);
    co_await Seconds(time);
    immunity = false;
    myRigidbody->SetSimulated(true);
}

} // namespace kivra
