/*
 * Handles the weapons that send something flying, alone or along with a strike. Their StartHit
 * takes the hero's facing and spawns the projectile through Release, after which Init gives it
 * damage and direction. The bow aims at a monster ahead, the wind swords add a gust to their
 * strike, and the axe sends a trail after a full charge.
 */
#include "game/hero/weapons/RangedWeapons.h"

#include "engine/physics/Physics.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/weapons/WeaponProjectiles.h"

namespace kivra {
namespace {

constexpr float kAimRange = 15;
constexpr int kFullCharge = 1;

float Facing(const KVPlayerStats& hero)
{
    // The hero is mirrored by a negative x scale, so its sign is the direction along x.
    return Sign(hero.Object().LocalScale().x);
}

/// Beside the hero, not below it, so that it does not move along.
template <class T>
Ref<T> Release(const Ref<T>& source, Vec3 position, const KVPlayerStats& hero)
{
    const Ref<T> projectile = Instantiate(source, {hero.parent, position, 0.0f});
    // The source may be kept inactive, so the copy is switched on before the caller's Init.
    projectile->Object().SetActive(true);
    return projectile;
}

} // namespace

REGISTER_COMPONENT(Bow);
REGISTER_COMPONENT(DanteSword);
REGISTER_COMPONENT(WindySword);
REGISTER_COMPONENT(BattleAxe);

void Bow::Describe(Schema<Bow>& schema)
{
    schema.Base<Weapon>();
    REQUIRED(m_shotPoint);
    REQUIRED(m_arrow);
    FIELD(m_arrowSpeed);
    FIELD(m_audioShot);
    FIELD(m_aimingAngle);
    FIELD(m_monsterLayer);
    FIELD(DETECT_MONSTER_OFFSET);
    FIELD(DETECT_MONSTER_SIZE);
}

void Bow::StartHit()
{
    canHit = true;
    GameController::VibrateCustom({0.1f, 0, 0}, 0.1f);
    Shot();
}

void Bow::Shot()
{
    const Vec2 aim = Aim();
    Release(m_arrow, m_shotPoint->Position(), *player)->Init(attackData().damage, aim, m_arrowSpeed);
    SoundManager::PlaySound(m_audioShot);
}

Vec2 Bow::Aim() const
{
    const Vec2 ahead = kRight * Facing(*player);
    const CastHit hit =
        Physics::BoxCast(Position() + DETECT_MONSTER_OFFSET, DETECT_MONSTER_SIZE, ahead, kAimRange, m_monsterLayer);
    // Without a hit, or if what was hit is no KVObjectInteractive, the arrow flies straight ahead.
    const auto target = hit ? hit.collider->Get<KVObjectInteractive>() : nullptr;
    // The angle runs from the bow to the target's position. One 4 units ahead and 3 up is about 37
    // degrees off, so a smaller limit means a straight shot.
    if (!target || target->isDead() || std::abs(SignedAngle(ahead, target->Position() - Position())) > m_aimingAngle)
        return ahead;
    // The flight starts at the shot point, so the direction is taken from there to the point of
    // contact.
    return (hit.point - m_shotPoint->Position().XY()).Normalized();
}

void Bow::Freeze()
{
    // Set until IIgnoreFall has held the height for freezeTime and clears it.
    stopMoveAtBegin = true;
    canFreezeFight = false;
    Run(IIgnoreFall(freezeTime));
}

Routine Bow::IIgnoreFall(float duration)
{
    m_physicBody->SetVelocity({});
    co_await IHoldHeight(duration);
    stopMoveAtBegin = false;
}

void WindWeapon::Describe(Schema<WindWeapon>& schema)
{
    schema.Base<Weapon>();
    REQUIRED(m_shotPoint);
    REQUIRED(m_wind);
    FIELD(m_windDamage);
    FIELD(m_windSpeed);
    FIELD(m_windLifeTime);
    FIELD(m_audioWind);
}

void WindWeapon::Shot(float delayHitTime)
{
    Release(m_wind, m_shotPoint->Position(), *player)
        ->Init(m_windDamage, Facing(*player), m_windSpeed, m_windLifeTime, delayHitTime);
    SoundManager::PlaySound(m_audioWind);
}

void DanteSword::StartHit()
{
    canHit = true;
    if (comboIndex() < 0)
        return;
    PlayFightClip(comboIndex());
    Run(IBaseHit({.area = ComboArea(), .criticalStop = true}));
    // The gust comes with the last combo step only: index 2 in a combo of three.
    if (comboIndex() + 1 == std::ssize(weaponCombos))
        Shot(0);
}

void WindySword::Describe(Schema<WindySword>& schema)
{
    schema.Base<WindWeapon>();
    FIELD(m_delayWindHit);
}

void WindySword::StartHit()
{
    canHit = true;
    // A sword without a combo strikes whatever its index.
    if (hasCombo() && comboIndex() < 0)
        return;
    Run(IBaseHit({.area = enemyAttackArea, .criticalStop = true}));
    Shot(m_delayWindHit);
}

void BattleAxe::Describe(Schema<BattleAxe>& schema)
{
    schema.Base<Weapon>();
    REQUIRED(m_trail);
    FIELD(m_traiDamage);
}

void BattleAxe::OnCreate()
{
    Listen(strainFullEvent, &BattleAxe::OnStrainFull);
}

void BattleAxe::OnStrainFull()
{
    GameController::ActivateInputTutorial(InputTutorialType::Hold, InputTutorialTarget::Fight, false);
}

void BattleAxe::StartHit()
{
    canHit = true;
    // Index 0 is a plain swing and 1 a full charge; outside these there is no strike, though
    // canHit is already set.
    if (strainIndex < 0 || strainIndex > kFullCharge)
        return;
    const bool charged = strainIndex == kFullCharge;
    PlayFightClip(strainIndex);
    charged ? GameController::VibrateCustom({0.2f, 0.2f, 0}, 0.2f) : GameController::ShakeCameraWeak();
    Run(IBaseHit({.area = enemyAttackArea, .criticalStop = true}));
    // The trail needs both a full charge and ground underfoot, and carries its own damage.
    if (charged && player->isGround())
        SpawnTrail({.damage = m_traiDamage});
}

void BattleAxe::SpawnTrail(const DamageDealerInfo& data)
{
    const float facing = Facing(*player);
    // Starts one unit in front: a hero at x 5 facing left releases it at x 4.
    Release(m_trail, player->Position() + kRight * facing, *player)->Init(data, facing);
}

} // namespace kivra
