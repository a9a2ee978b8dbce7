/*
 * Runs a flying boss as a state machine over m_currentSkillIndex. A skill usually sets the index
 * and calls MoveTo; OnFixedStep flies the boss to the anchor, and ReachDestination reads the index
 * to start the attack. The first phase goes round through small shots, scouts and a stun, the
 * second through big shots, turrets and two dashes. Animation events release bullets and monsters,
 * while fades with callbacks link the steps in which the boss vanishes. The index must therefore
 * be set before the move or animation that depends on it.
 */
#include "game/bosses/BossSummons.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/projectiles/AreaDamage.h"
#include "game/enemies/projectiles/KVEnemyBulletAttackable.h"

namespace kivra {
namespace {

// With maxHP 1000 the second phase holds from 400 health down.
constexpr float kSecondPhaseShare = 0.4f;
constexpr int kShotsPerSkill = 2;
constexpr float kRestAfterShots = 2;
constexpr float kArrivalDistance = 0.2f;
constexpr float kDropSpeedRatio = 0.7f;
constexpr float kDashSpeedRatio = 2.5f;
constexpr float kQuickFade = 0.5f;
constexpr float kUntouchableAlpha = 0.5f;
constexpr int kScout = 0;
constexpr int kTurret = 1;

constexpr std::string_view ANIM_IDLE2 = "idle2";
constexpr std::string_view ANIM_ATTACK1 = "attack1";
constexpr std::string_view ANIM_ATTACK3 = "attack3";

} // namespace

/// The hero's shadow. It flies between anchors, shoots, and hides behind scouts; wounded, it plants turrets and dashes.
class KVBossKivra final : public KVObjectBoss {
public:
    static void Describe(Schema<KVBossKivra>& schema);

private:
    // The value steers four places: the bullet Shoot picks, the monster an attack3 event spawns,
    // what arrival starts, and what follows once the portals close.
    enum class Skill { SmallShots = 1, Scouts, BigShots, Turrets, Dashes };

    void OnCreate() override;
    void OnFixedStep() override;
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override;
    void Dead() override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;
    void OnMonsterDead(Ref<SceneObject> monster);

    bool IsSecondPhase() const { return m_currentHP <= maxHP * kSecondPhaseShare; }
    void StartShots(Skill skill);
    void WindUpShot();
    void Shoot();
    Routine IDelayMoveAfterShoot();
    void StartSummon(Skill skill);
    void SpawnMonster(int monsterIndex, int amount);
    Routine IDelayDestroyPortal();
    void EndScoutsIfAlone();
    Routine IStun();
    void StartFifthSkill();
    void FifthSkill();
    void EndDash();
    void AppearAfterFifthSkill();

    void MoveTo(Vec2 des, float moveSpeedRatio);
    void ReachDestination();
    void StopMove();
    void UpdateDirection(int direction);
    void Fade(float targetAlpha, float fadeTime, float delayTime = 0, Callback callback = {});

    float m_moveSpeed = 5;
    float m_stunTime = 5;
    float m_bulletSpeed = 10;
    int m_damage = 10;
    int m_smallBulletDamamge = 10;
    int m_bigBulletDamage = 20;
    int m_waveBulletDamage = 10;
    int m_monsterScoutAmount = 3;
    int m_monsterPlinkyAmount = 6;
    Ref<SceneObject> m_portal;
    Ref<SceneObject> m_shotPoint;
    Ref<KVEnemyBulletAttackable> m_smallBullet;
    Ref<KVEnemyBulletAttackable> m_bigBullet;
    Ref<KVObjectDealDamage> m_waveEffect;
    float m_firstSkillDuration = 3;
    Ref<SceneObject> m_childPortal;
    /// The scout, then the turret.
    std::vector<Ref<SceneObject>> m_monsterList;
    Ref<KVObjectMagicLine> m_magicLine;
    Sound m_audioShoot;
    std::vector<Vec2> monsterSpawnPostitions;
    Vec2 leftPos;
    Vec2 rightPos;
    Vec2 topPos;
    Vec2 bottomPos;
    /// Where the dashes start: the high one on the left, the low one on the right.
    Vec2 upperPos;
    Vec2 lowerPos;

    Skill m_currentSkillIndex = Skill::SmallShots;
    int m_shotCounter = 0;
    int m_fifthSkillCounter = 0;
    // Empty while the boss hovers; OnFixedStep then leaves the velocity alone.
    std::optional<Vec2> m_destination;
    Vec2 m_moveDirection;
    float m_baseSpeed = 0;
    Tween m_fadeTween;
    ArrivalPortal m_arrival;
    BossSummons m_summons;
    Ref<SceneObject> m_body;
    Ref<CircleCollider> m_collider;
};

REGISTER_COMPONENT(KVBossKivra);

void KVBossKivra::Describe(Schema<KVBossKivra>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_moveSpeed);
    FIELD(m_stunTime);
    FIELD(m_bulletSpeed);
    FIELD(m_damage);
    FIELD(m_smallBulletDamamge);
    FIELD(m_bigBulletDamage);
    FIELD(m_waveBulletDamage);
    FIELD(m_monsterScoutAmount);
    FIELD(m_monsterPlinkyAmount);
    REQUIRED(m_portal);
    REQUIRED(m_shotPoint);
    REQUIRED(m_smallBullet);
    REQUIRED(m_bigBullet);
    REQUIRED(m_waveEffect);
    FIELD(m_firstSkillDuration);
    REQUIRED(m_childPortal);
    FIELD(m_monsterList);
    REQUIRED(m_magicLine);
    FIELD(m_audioShoot);
    REQUIRED(monsterSpawnPostitions);
    FIELD(leftPos);
    FIELD(rightPos);
    FIELD(topPos);
    FIELD(bottomPos);
    FIELD(upperPos);
    FIELD(lowerPos);
    schema.Check([](const KVBossKivra& boss) {
        // Both indices are used without a further check in SpawnMonster. Two entries pass, as 2 >
        // 1, while one entry fails.
        return std::ssize(boss.m_monsterList) > kTurret ? "" : "m_monsterList needs a scout and a turret";
    });
}

void KVBossKivra::OnCreate()
{
    KVObjectBoss::OnCreate();
    Object().SetPosition(Vec3(rightPos));
    // MoveTo overwrites m_moveSpeed, so the configured speed is kept here. Without it the ratios
    // would multiply up from one move to the next.
    m_baseSpeed = m_moveSpeed;
    m_body = Object().Find("body");
    m_collider = Get<CircleCollider>();
    m_waveEffect->UpdateDamage(m_waveBulletDamage);
    m_body->Get<KVObjectDealDamage>()->UpdateDamage(m_damage);
}

void KVBossKivra::Init()
{
    m_direction = m_baseScale.x > 0 ? -1 : 1;
    skeleton->Object().SetLocalScale(0);
    m_arrival.Hide(m_portal);
    Listen(GameController::monsterDeadEvent, &KVBossKivra::OnMonsterDead);
}

Routine KVBossKivra::IVisible()
{
    co_await m_arrival.IOpen();
    ShowSkeleton();
    co_await PlayAndWait("idle");
    GameController::DisplayCutsceneBoss(CutsceneBossType::Kivra);
    co_await Seconds(3);
    skeleton->Loop("idle");
    m_arrival.Close();
    m_virtualCamera->SetActive(false);
    co_await Seconds(2);
    FinishIntro();
}

void KVBossKivra::StartBoss()
{
    // No flight is needed for the first round: OnCreate has put the boss at rightPos, and the
    // index starts as SmallShots.
    After(m_firstSkillDuration, [this] { WindUpShot(); });
}

void KVBossKivra::OnAnimEvent(const TrackEntry& entry, const std::string& /*event*/)
{
    if (entry.Is(ANIM_ATTACK1)) {
        Shoot();
    } else if (entry.Is(ANIM_ATTACK3) && m_currentSkillIndex == Skill::Scouts) {
        SpawnMonster(kScout, m_monsterScoutAmount);
        // If the amount is zero or there are no spawn points, no death will ever come to end the
        // skill, so it is checked here once.
        EndScoutsIfAlone();
    } else if (entry.Is(ANIM_ATTACK3)) {
        SpawnMonster(kTurret, m_monsterPlinkyAmount);
    }
}

void KVBossKivra::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is(ANIM_ATTACK3))
        skeleton->Loop("idle");
    else if (entry.Is(ANIM_ATTACK1) && m_shotCounter < kShotsPerSkill)
        WindUpShot();
    else if (entry.Is(ANIM_ATTACK1))
        Run(IDelayMoveAfterShoot());
}

void KVBossKivra::StartShots(Skill skill)
{
    m_currentSkillIndex = skill;
    m_shotCounter = 0;
    MoveTo(Random::Range(0, 100) > 50 ? leftPos : rightPos, 1);
}

void KVBossKivra::WindUpShot()
{
    ++m_shotCounter;
    skeleton->Play(ANIM_ATTACK1);
}

void KVBossKivra::Shoot()
{
    // Whatever is not SmallShots fires the big bullet, so the index must still name the shooting
    // skill when the attack1 event arrives.
    const bool small = m_currentSkillIndex == Skill::SmallShots;
    const Vec3 origin = m_shotPoint->Position();
    const auto bullet = Instantiate(small ? m_smallBullet : m_bigBullet, Spawn{Parent(), origin, 0});
    bullet->Object().SetActive(true);
    bullet->Init((PlayerPosition() - origin.XY()).Normalized(), m_bulletSpeed,
                 {.damage = small ? m_smallBulletDamamge : m_bigBulletDamage, .attacker = bullet->Object()});
    SoundManager::PlaySound(m_audioShoot);
}

Routine KVBossKivra::IDelayMoveAfterShoot()
{
    // Remembers which shots were fired before the rest. The phase below is read after it, so
    // damage taken during the rest already counts.
    const bool big = m_currentSkillIndex == Skill::BigShots;
    skeleton->Loop("idle");
    co_await Seconds(kRestAfterShots);
    if (big)
        StartSummon(Skill::Turrets);
    else if (IsSecondPhase())
        StartShots(Skill::BigShots);
    else
        StartSummon(Skill::Scouts);
}

void KVBossKivra::StartSummon(Skill skill)
{
    m_currentSkillIndex = skill;
    MoveTo(topPos, 1);
}

void KVBossKivra::SpawnMonster(int monsterIndex, int amount)
{
    m_summons.Forget();
    // Works on a copy whose used points are erased, so no two monsters of a call share a point.
    // When points run out the loop ends early: six turrets with four points give four.
    std::vector<Vec2> unused = monsterSpawnPostitions;
    for (int count = 0; count < amount && !unused.empty(); ++count) {
        // The integer Range has to leave out its upper bound, since an offset of size() would
        // point past the last entry.
        const auto point = unused.begin() + Random::Range(0, static_cast<int>(unused.size()));
        const auto monster = m_summons.ThroughPortal(*this, m_monsterList[monsterIndex], m_childPortal, *point);
        // The erase makes the iterator invalid, so the point has to be read before it.
        unused.erase(point);
        if (monsterIndex != kScout)
            continue;
        const Ref<KVObjectMagicLine> line = Instantiate(m_magicLine, GetCenterPos(), Parent());
        line->Object().SetActive(true);
        line->Init(center, monster);
    }
    // Started for scouts and turrets alike; for turrets it is also the step that leads on to the
    // dashes.
    Run(IDelayDestroyPortal());
}

Routine KVBossKivra::IDelayDestroyPortal()
{
    co_await Seconds(BossSummons::kPortalLifetime);
    m_summons.ClosePortals();
    co_await NextFrame();
    // The boss fades out over two seconds before the dashes, and the turrets need not be dead for
    // that.
    if (m_currentSkillIndex == Skill::Turrets)
        Fade(0, 2, 0, [this] { StartFifthSkill(); });
}

void KVBossKivra::OnMonsterDead(Ref<SceneObject> monster)
{
    // After the boss's death the first test cuts the rest short, so m_summons is left alone while
    // Dead() clears it. A fallen turret is removed as well, but ends nothing.
    if (!isDead() && m_summons.Remove(monster) && m_currentSkillIndex == Skill::Scouts)
        EndScoutsIfAlone();
}

void KVBossKivra::EndScoutsIfAlone()
{
    if (!m_summons.Monsters().empty())
        return;
    // Undoes the half-transparent, collider-off state that ReachDestination sets for the scouts.
    Fade(1, kQuickFade);
    m_collider->SetEnabled(true);
    if (IsSecondPhase())
        StartShots(Skill::BigShots);
    else
        MoveTo(bottomPos, kDropSpeedRatio);
    Run(IStun());
}

Routine KVBossKivra::IStun()
{
    m_body->SetActive(false);
    skeleton->Loop(ANIM_IDLE2);
    co_await Seconds(m_stunTime);
    m_body->SetActive(true);
    // The phase is read again because the boss can be hurt while stunned and may have crossed the
    // limit since.
    StartShots(IsSecondPhase() ? Skill::BigShots : Skill::SmallShots);
}

void KVBossKivra::StartFifthSkill()
{
    m_currentSkillIndex = Skill::Dashes;
    m_fifthSkillCounter = 0;
    FifthSkill();
}

void KVBossKivra::FifthSkill()
{
    // The hero's height against leftPos picks the lane, and this is done anew for each dash.
    const bool high = PlayerPosition().y > leftPos.y;
    const Vec2 start = high ? upperPos : lowerPos;
    // A dash keeps its starting height and ends at the x of the other start. With upperPos (-8, 3)
    // and lowerPos (8, -2), the high dash runs from (-8, 3) to (8, 3) and the low one from (8, -2)
    // to (-8, -2).
    const Vec2 target{high ? lowerPos.x : upperPos.x, start.y};
    // The jump in position goes unseen, because FifthSkill is reached only from fades to zero.
    Object().SetPosition(Vec3(start));
    UpdateDirection(high ? -1 : 1);
    skeleton->Loop("idle");
    // One second of delay and one of fading in give the hero two seconds before the dash.
    Fade(1, 1, 1, [this, target] { MoveTo(target, kDashSpeedRatio); });
}

void KVBossKivra::EndDash()
{
    // The old value is tested: 0 after the first dash starts another, 1 after the second brings
    // the boss back at rightPos. StartFifthSkill resets the count.
    if (m_fifthSkillCounter++ == 0)
        Fade(0, kQuickFade, 0, [this] { FifthSkill(); });
    else
        Fade(0, kQuickFade, 0, [this] { AppearAfterFifthSkill(); });
}

void KVBossKivra::AppearAfterFifthSkill()
{
    Object().SetPosition(Vec3(rightPos));
    UpdateDirection(1);
    Fade(1, kQuickFade, 0, [this] { StartShots(Skill::BigShots); });
}

void KVBossKivra::MoveTo(Vec2 des, float moveSpeedRatio)
{
    m_destination = des;
    m_moveSpeed = m_baseSpeed * moveSpeedRatio;
    m_moveDirection = (des - Position().XY()).Normalized();
    if (des != bottomPos)
        skeleton->Loop("run");
    // In this class 1 means facing left and -1 facing right, so a goal to the left gives 1.
    UpdateDirection(Position().x > des.x ? 1 : -1);
}

void KVBossKivra::OnFixedStep()
{
    if (!IsFighting() || !m_destination)
        return;
    myRigidbody->SetVelocity(m_moveSpeed * m_moveDirection);
    // The tolerance grows with the speed, so a fast dash does not slip past its goal: 0.2 at
    // normal speed, 0.5 at ratio 2.5 and 0.14 at 0.7. The base speed must not be zero, as it is
    // the divisor.
    if (HasArrived(*m_destination, m_moveDirection, m_moveSpeed / m_baseSpeed * kArrivalDistance))
        ReachDestination();
}

void KVBossKivra::ReachDestination()
{
    // Copied first, since StopMove empties the optional.
    const Vec2 reached = *m_destination;
    StopMove();
    // Exact comparison works because MoveTo stores the anchor unchanged. The anchors must differ
    // from one another, or the wrong branch is taken.
    if (reached == leftPos)
        UpdateDirection(-1);
    else if (reached == rightPos)
        UpdateDirection(1);
    else if (reached == bottomPos)
        return;

    switch (m_currentSkillIndex) {
    case Skill::SmallShots:
    case Skill::BigShots:
        WindUpShot();
        break;
    case Skill::Scouts:
        // The boss cannot be touched until EndScoutsIfAlone turns the collider back on; the fade
        // shows this to the player.
        m_collider->SetEnabled(false);
        Fade(kUntouchableAlpha, kQuickFade);
        [[fallthrough]];
    case Skill::Turrets:
        skeleton->Play(ANIM_ATTACK3);
        break;
    case Skill::Dashes:
        EndDash();
        break;
    }
}

void KVBossKivra::StopMove()
{
    m_destination.reset();
    myRigidbody->SetVelocity({});
}

void KVBossKivra::UpdateDirection(int direction)
{
    m_direction = direction;
    Mirror(direction);
}

void KVBossKivra::Fade(float targetAlpha, float fadeTime, float delayTime, Callback callback)
{
    // A new fade replaces the old one along with its callback, so a step waiting on the earlier
    // fade is dropped.
    m_fadeTween.Kill();
    m_fadeTween = Tween::Fade(skeleton, targetAlpha, fadeTime)
                      .Delay(delayTime)
                      .OnComplete([this, callback = std::move(callback)] {
                          // The tween may finish after death, and its callback would then start
                          // the next skill.
                          if (callback && !isDead())
                              callback();
                      });
}

void KVBossKivra::Dead()
{
    KVObjectBoss::Dead();
    StopMove();
    StopRoutines();
    // Monsters still listed go with the boss; this comes after the routines are stopped, so none
    // of them can spawn more.
    m_summons.DestroyAll();
}

} // namespace kivra
