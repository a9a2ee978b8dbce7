/*
 * Moves a pet after the hero and tries an attack each time its timer runs out. An attack picks the
 * first visible enemy in range and starts an animation; the shot waits for that animation's
 * signal, which also makes the pet ready again. canAttack links these steps and is cleared as well
 * by the hero's death and a boss's appearance. The subclasses change movement, aiming and the
 * moment of turning.
 */
#include "game/hero/pets/Pet.h"

#include "engine/physics/Physics.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/GameLayers.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/InputController.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/pets/PetBullet.h"
#include "game/hero/weapons/Weapon.h"

namespace kivra {
namespace {

constexpr float kRange = 12;
constexpr float kShareOfHeroAttack = 0.15f;
constexpr float kBossWait = 7;
constexpr float kBobHeight = 0.2f;
constexpr float kBobTime = 0.5f;

} // namespace

REGISTER_COMPONENT(PetKivra);
REGISTER_COMPONENT(PetFlameDragon);

void Pet::Describe(Schema<Pet>& schema)
{
    FIELD(speed);
    REQUIRED(petBullet);
    FIELD(enemyLayerMask);
    FIELD(rayCastLayerMask);
    REQUIRED(spawnBulletPos);
    REQUIRED(skeleton);
    FIELD(timeAttack);
    FIELD(petType);
    FIELD(damage);
}

// Sums three attack values and takes 15 percent: 100 + 20 + 40 gives 24. With either config
// missing it is 0.
float Pet::GetPlayerDameBonus()
{
    const WeaponConfig* weapon = ConfigLoader::config->GetWeapon(MainModel::CurrentWeapon());
    const SkinConfig* skin = ConfigLoader::config->GetSkin(MainModel::CurrentSkin());
    if (!weapon || !skin)
        return 0;
    return static_cast<float>(weapon->weapon->baseDamage + MainModel::evolveAtk + skin->stats.atk) * kShareOfHeroAttack;
}

// The bonus is a fraction, so 0.5 seconds with 0.2 becomes 0.4.
float Pet::timeAttackTotal() const
{
    return timeAttack - timeAttack * BuffManager::petAttackSpeedBonus;
}

void Pet::OnCreate()
{
    Listen(InputController::leftAction, &Pet::OnLeftAction);
    Listen(InputController::rightAction, &Pet::OnRightAction);
    Listen(GameController::bossAppearEvent, &Pet::OnWait);
    Listen(KVGameController::updatePlayerHpEvent, &Pet::OnUpdateHp);
    Listen(GameController::loadSavePointEvent, [this](std::optional<Vec2>) { canAttack = true; });
}

void Pet::OnStart()
{
    Listen(skeleton->signalled, &Pet::OnAnimEvent);
}

void Pet::OnFrame()
{
    if (!player)
        return;
    timer += Clock::Delta();
    if (timer >= timeAttackTotal()) {
        timer = 0;
        Attack();
    }
    Move();
}

void Pet::OnUpdateHp(int /*last*/, int current)
{
    if (current <= 0)
        canAttack = false;
}

Routine Pet::IWait()
{
    canAttack = false;
    co_await Seconds(kBossWait);
    if (KVGameModel::hp() > 0)
        canAttack = true;
}

void Pet::Move()
{
    Object().SetPosition(MoveTowards(Position(), player->Position(), speed * Clock::Delta()));
}

void Pet::Attack()
{
    if (!canAttack)
        return;
    const std::vector<Ref<Collider>> nearby = Physics::OverlapCircle(Position(), kRange, enemyLayerMask);
    if (nearby.empty())
        TurnAround(direction == m_traits.turnedDirection);
    for (const Ref<Collider>& collider : nearby) {
        if (const auto target = collider->Get<KVObjectInteractive>(); target && CanSee(*target)) {
            canAttack = false;
            skeleton->Play("attack").SetTimeScale(m_traits.attackTimeScale);
            enemy = target;
            return;
        }
    }
}

bool Pet::CanSee(const KVObjectInteractive& target) const
{
    const CastHit hit = Physics::Raycast(Position(), target.GetCenterPos() - Position(), kInfinity, rayCastLayerMask);
    // Something that is not ground must be hit first; no hit at all counts as unseen.
    return hit && hit.collider->Object().Layer() != layers::kGround;
}

void Pet::OnAnimEvent(const TrackEntry& entry, const std::string& /*name*/)
{
    if (!entry.Is("attack"))
        return;
    // The enemy may be gone before the signal comes; the shot is then dropped, but the pet still
    // gets ready again.
    if (enemy)
        Shoot();
    enemy = nullptr;
    skeleton->Loop("idle");
    canAttack = true;
}

void Pet::Shoot()
{
    const auto bullet = Instantiate(petBullet, {Object().Root(), spawnBulletPos->Position(), Object().Rotation()});
    // Aimed from the bullet's own position, not the pet's, and set up before it is activated.
    bullet->Init(enemy->GetCenterPos() - bullet->Position(), m_traits.bulletSpeed, damage + GetPlayerDameBonus(),
                 false);
    bullet->Object().SetActive(true);
}

void Pet::TurnAround(bool turned)
{
    Object().SetLocalAngles({0, turned ? 180.0f : 0.0f, 0});
}

void PetKivra::Shoot()
{
    // Done first, because the bullet takes over the pet's rotation.
    Rotate(enemy->GetCenterPos());
    Pet::Shoot();
}

void PetKivra::Rotate(Vec3 target)
{
    const float angle = (target - Position()).XY().Angle();
    // The artwork faces left: a target at 170 degrees needs 350, one at 30 needs 150 and a half
    // turn about x to stay upright.
    Object().SetLocalAngles(std::abs(angle) > 90 ? Vec3(0, 0, angle + 180) : Vec3(180, 0, 180 - angle));
}

void PetFlameDragon::Move()
{
    Pet::Move();
    // One bob at a time: isFly blocks a new one until the last has ended and flipped isUp. It
    // moves the skeleton, not the pet, so following is undisturbed.
    if (std::exchange(isFly, true))
        return;
    Tween::LocalMoveY(skeleton->Object(), isUp ? kBobHeight : -kBobHeight, kBobTime).OnComplete([this] {
        isUp = !isUp;
        isFly = false;
    });
}

void PetFlameDragon::Attack()
{
    const bool wasReady = canAttack;
    Pet::Attack();
    // An enemy left from an earlier call must not turn the dragon, so readiness is noted before
    // Pet::Attack clears it.
    if (wasReady && enemy)
        Rotate(enemy->GetCenterPos());
}

void PetFlameDragon::Rotate(Vec3 target)
{
    TurnAround(target.x < Position().x);
}

} // namespace kivra
