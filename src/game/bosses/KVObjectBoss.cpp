/*
 * Carries a boss from the level's start through intro, fight and death, and pays the arena's
 * reward. The appear event switches on the camera and the derived class's intro; once FinishIntro
 * has set its flag, the boss-ready event opens the fight through OnReadyPlay. Hits reach the base
 * class only while canAttacked is set. The end of the death animation leads to OnDeadFinish, where
 * the last boss in sameBossesInLevel starts the reward routine. BossVisibleRange sets the whole
 * sequence off when the hero touches it.
 */
#include "game/bosses/KVObjectBoss.h"

#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/core/HeroContact.h"
#include "game/core/components/CoroutineHelper.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/KVPlayerStats.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/objects/pickups/PhysicsPickups.h"

namespace kivra {
namespace {

constexpr int kRewardPoints = 3;
constexpr float kRewardInterval = 0.25f;
constexpr float kTurnDeadZone = 1;
constexpr float kWallSearch = 100;
constexpr float kWallGap = 2;
constexpr float kRunWithoutWall = 20;
constexpr Vec3 kQuake{0.3f, 0.3f, 0};
constexpr float kQuakeTime = 0.5f;

/// Outlives the boss, but neither the run nor its level.
Routine IUpdatePoint(Vec3 position, std::string deadKey, Ref<SceneObject> level)
{
    // Identifies the run: if the result is replaced during a wait, the rest of the reward is
    // dropped.
    const auto result = MainModel::levelResult;
    for (int point = 0; point < kRewardPoints; ++point) {
        // The first point comes at once and the others 0.25 seconds apart, so three points take
        // half a second.
        if (point > 0)
            co_await Seconds(kRewardInterval);
        // Tested again after every wait, since the level may end in between. Leaving here also
        // skips the stars and the trigger below.
        if (!result || MainModel::levelResult != result || !level)
            co_return;
        GameController::UpdatePoint(1, position, 1);
    }
    if (const GameInfo& run = *MainModel::gameInfo; run.playMode == PlayMode::Normal)
        GameController::CollectStar(run.world, BuffManager::hasX2Star ? 2 * kRewardPoints : kRewardPoints);
    // The base class's Dead skips this key for bosses, so it fires here, once for the whole arena.
    // The boss has been told to destroy itself by then, hence no object is passed.
    if (!deadKey.empty())
        GameController::DoTrigger(deadKey, true, nullptr);
}

} // namespace

REGISTER_COMPONENT(BossVisibleRange);

void KVObjectBoss::Describe(Schema<KVObjectBoss>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(m_coinPhysic);
    FIELD(visibleRange);
    FIELD(animIdle);
    REQUIRED(visibleCollider);
    FIELD(m_effectStartFight);
    FIELD(coin);
    REQUIRED(m_virtualCamera);
    schema.Shown("canAttacked", &KVObjectBoss::canAttacked);
    schema.NameContains("boss"); // the kill report tells a boss from a monster by its name
    schema.Check([](const KVObjectBoss& boss) {
        // Without healthProgress, TakeDamage returns before the update that calls Dead; without
        // the skeleton or its animation, nothing calls OnDeadFinish.
        const bool canDie = boss.healthProgress && boss.skeleton && !boss.deadAnimation.empty();
        return canDie ? "" : "a boss cannot die without healthProgress, skeleton and deadAnimation";
    });
}

void KVObjectBoss::OnCreate()
{
    KVObjectInteractive::OnCreate();
    Listen(GameController::readyEvent, &KVObjectBoss::OnReady);
    Listen(GameController::bossAppearEvent, &KVObjectBoss::OnAppear);
    Listen(GameController::bossReadyEvent, &KVObjectBoss::OnReadyPlay);
    if (const auto burst = m_coinPhysic ? m_coinPhysic->Get<KVObjectCoinPhysics>() : nullptr)
        burst->UpdateCoin(coin);
    sameBossesInLevel = World::FindAll<KVObjectBoss>();
}

void KVObjectBoss::OnStart()
{
    visibleCollider->SetRadius(visibleRange);
    // Recorded before Init, which may hide or rescale the body. Mirror starts from this base scale
    // and not from the current one, so repeated turns do not add up.
    m_baseScale = Object().LocalScale();
    m_spineScale = skeleton->Object().LocalScale();
    // UpdateHpBar calls Dead only when isDead is already true, so the death animation's own start,
    // end and events stay out of these handlers too.
    Listen(skeleton->started, [this](const TrackEntry& entry) {
        if (!isDead())
            OnAnimStart(entry);
    });
    Listen(skeleton->completed, [this](const TrackEntry& entry) {
        if (!isDead())
            OnAnimComplete(entry);
    });
    Listen(skeleton->signalled, [this](const TrackEntry& entry, const std::string& event) {
        if (!isDead())
            OnAnimEvent(entry, event);
    });
    Init();
}

void KVObjectBoss::OnReady()
{
    if (!animIdle.empty())
        After(NextFrame(), [this] { skeleton->Loop(animIdle); });
}

void KVObjectBoss::OnAppear()
{
    // A second appear event must not start a second intro.
    Unlisten(GameController::bossAppearEvent);
    m_virtualCamera->SetActive(true);
    Run(IVisible());
}

void KVObjectBoss::FinishIntro()
{
    // Must be set before BossReady, because OnReadyPlay ignores the event while it is false. That
    // also keeps one boss's announcement from starting another whose intro is still running.
    m_introOver = true;
    GameController::BossReady();
}

void KVObjectBoss::OnReadyPlay()
{
    // The canAttacked test lets StartBoss run once, even if several bosses announce themselves one
    // after the other.
    if (!player || !m_introOver || canAttacked)
        return;
    canAttacked = true;
    StartBoss();
}

void KVObjectBoss::OnHit(DamageDealerInfo& attackerInfor)
{
    // An early hit is dropped here, so the report below then shows unchanged health.
    if (canAttacked)
        KVObjectInteractive::OnHit(attackerInfor);
    GameController::UpdateBossHp(TruncateToInt(maxHP), TruncateToInt(m_currentHP));
}

void KVObjectBoss::Dead()
{
    KVObjectInteractive::Dead();
    GameController::BossDead();
}

void KVObjectBoss::OnDeadFinish()
{
    InitEffectDead();
    // The coins must move out to the level before Destroy, or they would go with the boss.
    ReleaseCoins();
    // Set before IsLastToGo, which may meet this boss in its own list. With two bosses, the first
    // to finish still finds the other one not gone and pays nothing; the second pays.
    m_gone = true;
    if (IsLastToGo())
        CoroutineHelper::NewCoroutine(IUpdatePoint(Position(), deadKeyTrigger, Parent()));
    Object().Destroy();
}

void KVObjectBoss::ReleaseCoins() const
{
    if (!m_coinPhysic)
        return;
    LeaveInLevel(*m_coinPhysic);
    m_coinPhysic->SetRotation(0);
    m_coinPhysic->SetLocalScale(1); // or the coins' texts would be mirrored with the boss
    m_coinPhysic->SetActive(true);
}

bool KVObjectBoss::IsLastToGo() const
{
    // An empty reference counts as gone, so a boss that was removed in some other way does not
    // hold back the reward.
    return std::ranges::all_of(sameBossesInLevel, [](const auto& boss) { return !boss || boss->m_gone; });
}

void KVObjectBoss::PlayStartEffect() const
{
    if (m_effectStartFight)
        Instantiate(m_effectStartFight, Spawn{Parent(), GetCenterPos(), 0});
}

void KVObjectBoss::ShowSkeleton() const
{
    skeleton->Object().SetActive(true);
    skeleton->Object().SetLocalScale(Vec3(m_spineScale));
}

Wait KVObjectBoss::PlayAndWait(std::string_view animation) const
{
    // The wait is a fixed time taken from the clip's length, so it does not depend on the
    // animation playing to its end.
    return Seconds(skeleton->Play(animation).Length());
}

void KVObjectBoss::TurnToPlayer()
{
    // The dead zone keeps the boss from flipping back and forth while the hero is right above or
    // below it.
    if (player && std::abs(player->Position().x - Position().x) > kTurnDeadZone)
        UpdateDirection((player->Position() + kUp - Position()).Normalized());
}

void KVObjectBoss::UpdateDirection(Vec3 direction)
{
    m_direction = direction.x > 0 ? 1 : -1;
    Mirror(m_direction);
    // Takes the same sign as the boss: beneath a mirrored body the two flips cancel (-1 times -1
    // is 1), and the bar keeps its direction.
    healthProgress->Parent()->SetLocalScale(Vec3(float(m_direction), 1, 1));
}

int KVObjectBoss::SideOfPlayer()
{
    // Without a hero, PlayerPosition returns the boss's own position, and the result is +1.
    return Position().x > PlayerPosition().x ? -1 : 1;
}

void KVObjectBoss::Mirror(int sign) const
{
    Object().SetLocalScale(Vec3(m_baseScale.x * float(sign), m_baseScale.y, 1));
}

bool KVObjectBoss::HasArrived(Vec2 destination, Vec2 direction, float tolerance) const
{
    const Vec2 remaining = destination - Position().XY();
    // The dot product catches a fast move that steps over the target. Going right to x = 10 with
    // tolerance 0.5, x = 9.6 arrives by distance, and x = 11 because the remaining -1 points
    // against the direction.
    return remaining.Length() <= tolerance || Dot(remaining, direction) <= 0;
}

Vec2 KVObjectBoss::PointBeforeWall(int side, LayerMask walls, float y) const
{
    const Vec2 along{float(side), 0};
    // The gap is taken off along the ray: a wall hit at x = 30 on the right gives 28, one at -30
    // on the left gives -28.
    if (const CastHit wall = Physics::Raycast(Position() + kUp, along, kWallSearch, walls))
        return {wall.point.x - along.x * kWallGap, y};
    return Position() + along * kRunWithoutWall;
}

void KVObjectBoss::PlaySound(const Sound& clip, float distance) const
{
    SoundManager::PlaySound3D(clip, distance, false, Position());
}

void KVObjectBoss::Quake()
{
    GameController::VibrateCustom(kQuake, kQuakeTime);
}

void KVObjectBoss::HitPlayerIn(const Collider& area, const ContactFilter& filter, int damage) const
{
    for (const Ref<Collider>& other : area.Overlaps(filter))
        if (other && IsHero(*other))
            KVGameController::HitPlayer({.damage = damage, .attacker = Object()});
}

// With several bosses the first trigger speaks for all: a second would switch the input off for good.
void BossVisibleRange::OnTriggerEnter(Collider& other)
{
    if (m_stop || !IsHero(other))
        return;
    for (const Ref<BossVisibleRange>& range : World::FindAll<BossVisibleRange>())
        range->m_stop = true;
    GameController::BossAppear();
}

} // namespace kivra
