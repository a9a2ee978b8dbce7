/*
 * Runs the swings of the close-combat weapons, whose StartHit the view calls at the attack event
 * of the animation. Hand and Bamboo share ActiveSkill, which pairs the strike with a hover set for
 * the combo step. Bamboo also counts its swings to time explosions, and the other two go straight
 * to IBaseHit.
 */
#include "game/hero/weapons/MeleeWeapons.h"

#include "engine/physics/Body.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"

namespace kivra {
namespace {

constexpr int kFirstExplosionSwing = 2;
constexpr int kSwingsPerRun = 5;

} // namespace

REGISTER_COMPONENT(Hand);
REGISTER_COMPONENT(Bamboo);
REGISTER_COMPONENT(NormalSword);
REGISTER_COMPONENT(WeaponChaos);

void MartialWeapon::Describe(Schema<MartialWeapon>& schema)
{
    schema.Base<Weapon>();
    FIELD(ignoreFallTime);
    FIELD(sound);
}

void MartialWeapon::ComboUpdate()
{
    // Looks one step ahead, before the base class updates the combo: index 1 here means the third
    // step is coming.
    if (comboIndex() + 1 == kThirdStep)
        GameController::Use3rdAttack();
    Weapon::ComboUpdate();
}

void MartialWeapon::ActiveSkill()
{
    const int step = comboIndex();
    if (step < 0)
        return;
    Run(IBaseHit({.area = ComboArea(), .alwaysCritical = BuffManager::attack3rdCrit100 && step == kThirdStep}));
    // A list shorter than the combo leaves its later steps without a hover.
    if (step < std::ssize(ignoreFallTime))
        Run(IIgnoreFall(ignoreFallTime[step]));
}

Routine MartialWeapon::IIgnoreFall(float duration)
{
    // A step that carries the hero forward keeps its speed; others stop it before hovering.
    if (!isComboFoward)
        m_physicBody->SetVelocity({});
    co_await IHoldHeight(duration);
    stopMoveAtBegin = false;
}

void Hand::StartHit()
{
    Weapon::StartHit();
    if (comboIndex() == kThirdStep)
        SoundManager::PlaySound(sound);
    ActiveSkill();
}

void Bamboo::Describe(Schema<Bamboo>& schema)
{
    schema.Base<MartialWeapon>();
    FIELD(explodeCollider);
    FIELD(explodeCount);
    schema.Shown("hitCount", &Bamboo::hitCount);
}

void Bamboo::StartHit()
{
    canHit = true;
    PlayFightClip(comboIndex());
    if (hitCount == kFirstExplosionSwing)
        SoundManager::PlaySound(sound);
    ActiveSkill();
    if (comboIndex() >= 0 && hitCount >= kFirstExplosionSwing)
        IExplode(hitCount - kFirstExplosionSwing);
    // Counts 0 to 4 and wraps. Counts 2, 3 and 4 set off explosions 0, 1 and 2.
    hitCount = (hitCount + 1) % kSwingsPerRun;
}

void Bamboo::ResetCombo()
{
    Weapon::ResetCombo();
    hitCount = 0;
}

void Bamboo::IExplode(int explodeIndex)
{
    // A missing area skips the whole blast, BeatWall included.
    if (explodeIndex >= std::ssize(explodeCollider) || !explodeCollider[explodeIndex])
        return;
    const Ref<Collider> area = explodeCollider[explodeIndex];
    // What shows the blast is the designer's: an emitter on the area's object.
    area->Object().Send("Play");
    // Taken once, so one blast deals the same damage data to each target.
    DamageDealerInfo data = attackData();
    for (const Ref<Collider>& target : HittablesIn(area)) {
        if (target)
            target->Object().Send(EVENT_HIT, data);
    }
    BeatWall();
}

void NormalSword::StartHit()
{
    Weapon::StartHit();
    // A combo weapon strikes only during a step; one that charges or has no combo strikes
    // regardless.
    if (hasStrain || !hasCombo() || comboIndex() >= 0)
        Run(IBaseHit({.area = enemyAttackArea}));
}

void WeaponChaos::StartHit()
{
    canHit = true;
    PlayFightClip(comboIndex());
    Run(IBaseHit({.area = ComboArea(), .criticalStop = true}));
}

} // namespace kivra
