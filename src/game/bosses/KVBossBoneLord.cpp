/*
 * Drives a burrowing boss through a loop of animations, in which OnAnimComplete runs the routine
 * that leads to the next step. The order is skill_1 (thrown stones), skill_2_1 to skill_2_3 (dig,
 * chase, surface), skill_3 (stone rain and monsters), then a run whose end in OnFixedStep leads
 * back to skill_1. Animation events fire the attacks inside a clip. Movement goes through
 * m_destination, which MoveTo sets, OnFixedStep follows and StopMove clears. Once health is down
 * to m_nextPhaseRatio, the time scale changes and surfacing throws extra stones.
 */
#include "engine/physics/Physics.h"
#include "game/bosses/BossShots.h"
#include "game/bosses/BossSummons.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr float kRunArrivalDistance = 0.2f;
// Seconds between two aims at the hero, before the time scale is applied.
constexpr float kFollowStep = 0.1f;
constexpr Vec2 kRiseThrowOffset{0, 2};
constexpr float kRiseThrowSpacing = 4;
constexpr Vec2 kRainStoneRoom{3, 3};
constexpr int kRainStoneTries = 101;

} // namespace

/// A skeleton king who throws stones, burrows after the hero, calls a stone rain and monsters, and runs to the wall.
class KVBossBoneLord final : public KVObjectBoss {
public:
    // Only Run changes what happens: OnFixedStep then accepts a looser arrival and continues the
    // skill loop. Idle, Attack and Summon follow from animation starts; Move and Run are set by
    // the routines.
    enum class BodyState { Idle, Attack, Move, Summon, Run };

    static void Describe(Schema<KVBossBoneLord>& schema);
    void OnHit(DamageDealerInfo& attackerInfor) override;

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnReady() override {}
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override { skeleton->Play("skill_1"); }
    void Dead() override;
    void OnAnimStart(const TrackEntry& entry) override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;
    void OnAttack(const TrackEntry& entry);
    // The event may report monsters that this boss never called; for those the list stays as it
    // is.
    void OnMonsterDead(const Ref<SceneObject>& monster) { m_summons.Remove(monster); }

    Routine IDelayStart();
    Routine IScheduleSecondSkill();
    Routine IFollowTargetSecondSkill();
    Routine IScheduleThirdSkill();
    Routine IWaitMove();
    Routine IScheduleResetAllSkill();
    Routine IWaitStone(float duration, Vec2 point);

    void Throw();
    void RiseThrow();
    // With the defaults 5 and 3, stones 0, 1 and 2 get 4, 4.33 and 4.67. The cast comes before the
    // division, so the thirds survive.
    float Apex(int stone) const { return m_maxBulletHeight - float(m_densityBullet - stone) / 3; }
    Vec2 RainPoint(int stone) const;
    void RainAndSummon();

    // With the default ratio of 1 this holds already at full health; a ratio of 0.5 starts the
    // phase at half.
    bool InNextPhase() const { return HpRatio() <= m_nextPhaseRatio; }
    float CurrentTimeScale() const { return InNextPhase() ? m_timeScaleAnimNextPhase : m_baseTimeScale; }
    void FaceTowards(float x);
    void MoveTo(Vec2 des, float moveSpeedRatio);
    void StopMove();
    void SetAboveGround(bool above);

    float m_nextPhaseRatio = 1;
    float m_timeScaleAnimNextPhase = 1.3f;
    float m_moveSpeed = 5;
    int m_bulletDamage = 10;
    int m_rainStoneDamage = 5;
    float m_followTargetUndergroundTime = 3;
    float m_rainStoneTime = 5;
    float m_waitFinishSkill3Time = 2;
    int m_densityBullet = 3;
    int m_densityRainStone = 20;
    int m_densityStoneRiseUp = 2;
    float m_rainStoneGravity = 2;
    int m_maxMonsterSpawn = 3;
    float m_maxBulletHeight = 5;
    Ref<SceneObject> m_shotPoint;
    Ref<SceneObject> m_objectBullet;
    Ref<BoxCollider> m_areaRain;
    Ref<BoxCollider> m_areaSummon;
    Ref<SceneObject> m_childPortal;
    Ref<SceneObject> m_monster;
    LayerMask m_layerMask;
    Sound m_appearSlam;
    Sound m_appearVoice;
    Sound m_groundDig;
    Sound m_groundDigVoice;
    Sound m_meteorCallSlam;
    Sound m_meteorCallVoice;
    Sound m_meteorTossVoice;
    Sound m_hitAudio;

    BodyState m_bodyState = BodyState::Idle;
    // Copy of the configured m_moveSpeed, which MoveTo overwrites. It must not be 0, as
    // OnFixedStep divides by it.
    float m_baseSpeed = 0;
    float m_baseTimeScale = 1;
    // Empty while he has nowhere to go; OnFixedStep then leaves the velocity alone.
    std::optional<Vec2> m_destination;
    Vec2 m_moveDirection;
    BossSummons m_summons;
    Ref<SceneObject> m_body;
    Ref<Collider> m_collider;
};

REGISTER_COMPONENT(KVBossBoneLord);

void KVBossBoneLord::Describe(Schema<KVBossBoneLord>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_nextPhaseRatio);
    FIELD(m_timeScaleAnimNextPhase);
    FIELD(m_moveSpeed);
    FIELD(m_bulletDamage);
    FIELD(m_rainStoneDamage);
    FIELD(m_followTargetUndergroundTime);
    FIELD(m_rainStoneTime);
    FIELD(m_waitFinishSkill3Time);
    FIELD(m_densityBullet);
    FIELD(m_densityRainStone);
    FIELD(m_densityStoneRiseUp);
    FIELD(m_rainStoneGravity);
    FIELD(m_maxMonsterSpawn);
    FIELD(m_maxBulletHeight);
    REQUIRED(m_shotPoint);
    REQUIRED(m_objectBullet);
    REQUIRED(m_areaRain);
    REQUIRED(m_areaSummon);
    REQUIRED(m_childPortal);
    REQUIRED(m_monster);
    FIELD(m_layerMask);
    FIELD(m_appearSlam);
    FIELD(m_appearVoice);
    FIELD(m_groundDig);
    FIELD(m_groundDigVoice);
    FIELD(m_meteorCallSlam);
    FIELD(m_meteorCallVoice);
    FIELD(m_meteorTossVoice);
    FIELD(m_hitAudio);
}

void KVBossBoneLord::OnCreate()
{
    KVObjectBoss::OnCreate();
    m_baseSpeed = m_moveSpeed;
    m_body = Object().Find("body");
    m_collider = Get<Collider>();
    LeaveInLevel(m_areaRain->Object());
}

void KVBossBoneLord::Init()
{
    m_direction = m_baseScale.x > 0 ? -1 : 1;
    m_baseTimeScale = skeleton->timeScale;
    skeleton->Object().SetActive(false);
    Listen(GameController::monsterDeadEvent, &KVBossBoneLord::OnMonsterDead);
}

Routine KVBossBoneLord::IVisible()
{
    co_await Seconds(1);
    skeleton->Object().SetActive(true);
    // At zero scale nothing shows during the three frames in which the animation gets going.
    skeleton->Object().SetLocalScale(0);
    skeleton->Play("xuathien");
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
    ShowSkeleton();
}

Routine KVBossBoneLord::IDelayStart()
{
    GameController::DisplayCutsceneBoss(CutsceneBossType::Lord);
    skeleton->Loop("idle");
    co_await Seconds(3);
    m_virtualCamera->SetActive(false);
    co_await Seconds(1);
    FinishIntro();
}

void KVBossBoneLord::OnAnimStart(const TrackEntry& entry)
{
    // MoveTo has already turned him to the wall; turning to the hero here could make him run
    // backwards.
    if (!entry.Is("run"))
        FaceTowards(PlayerPosition().x);
    if (entry.Is("xuathien") || entry.Is("idle") || entry.Is("skill_2_3"))
        m_bodyState = BodyState::Idle;
    else if (entry.Is("skill_1"))
        m_bodyState = BodyState::Attack;
    else if (entry.Is("skill_3"))
        m_bodyState = BodyState::Summon;
}

void KVBossBoneLord::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is("xuathien"))
        Run(IDelayStart());
    else if (entry.Is("skill_1"))
        Run(IScheduleSecondSkill());
    else if (entry.Is("skill_2_1"))
        Run(IFollowTargetSecondSkill());
    else if (entry.Is("skill_2_3"))
        Run(IScheduleThirdSkill());
    else if (entry.Is("skill_3"))
        Run(IWaitMove());
}

void KVBossBoneLord::OnAnimEvent(const TrackEntry& entry, const std::string& event)
{
    // Turns before the attack, as Throw takes the side of its spread from m_direction.
    FaceTowards(PlayerPosition().x);
    if (event == "attack") {
        OnAttack(entry);
    } else if (entry.Is("xuathien") && event == "growl") {
        PlaySound(m_appearVoice, 50);
        GameController::ShakeCameraLoop(1);
    } else if (entry.Is("xuathien") && event == "shake") {
        PlaySound(m_appearSlam, 10);
        Quake();
    } else if (entry.Is("skill_2_1") && event == "done") {
        GameController::ShakeCamera();
        // He stays without body and collider until the attack event of skill_2_3 brings both back.
        SetAboveGround(false);
    }
}

void KVBossBoneLord::OnAttack(const TrackEntry& entry)
{
    if (entry.Is("skill_1")) {
        Quake();
        Throw();
    } else if (entry.Is("skill_2_3")) {
        Quake();
        SetAboveGround(true);
        if (InNextPhase())
            RiseThrow();
    } else if (entry.Is("skill_3")) {
        Quake();
        PlaySound(m_meteorCallSlam, 20);
        RainAndSummon();
    }
}

Routine KVBossBoneLord::IScheduleSecondSkill()
{
    co_await PlayAndWait("idle");
    PlaySound(m_groundDigVoice, 20);
    skeleton->Play("skill_2_1");
}

Routine KVBossBoneLord::IFollowTargetSecondSkill()
{
    m_bodyState = BodyState::Move;
    skeleton->Loop("skill_2_2");
    const Ref<SceneObject> digSound = SoundManager::PlaySound3D(m_groundDig, 20, true, Position());
    if (digSound)
        digSound->SetParent(Object());

    // The wait and the amount taken off grow together, so the chase lasts about
    // m_followTargetUndergroundTime at each time scale. With 3 seconds and a scale of 1.3, 24
    // waits of 0.13 make 3.12 seconds.
    const float step = CurrentTimeScale() * kFollowStep;
    for (float remaining = m_followTargetUndergroundTime; remaining > 0; remaining -= step) {
        // His own height is kept, so he follows the hero along x alone.
        MoveTo({PlayerPosition().x, Position().y}, CurrentTimeScale());
        co_await Seconds(step);
    }

    if (digSound)
        digSound->Destroy();
    // If he has not reached the last aim, it is still set; without this he would slide on while
    // surfacing.
    StopMove();
    PlaySound(m_groundDigVoice, 20);
    skeleton->Play("skill_2_3");
}

Routine KVBossBoneLord::IScheduleThirdSkill()
{
    co_await PlayAndWait("idle");
    PlaySound(m_meteorCallVoice, 20);
    skeleton->Play("skill_3");
}

Routine KVBossBoneLord::IWaitMove()
{
    skeleton->Loop("idle");
    co_await Seconds(m_waitFinishSkill3Time);
    // OnFixedStep reads this to tell the run from the chase, and the start of "run" leaves it
    // unchanged. The run goes to the side he last faced.
    m_bodyState = BodyState::Run;
    MoveTo(PointBeforeWall(-m_direction, m_layerMask, Position().y), CurrentTimeScale());
    skeleton->Loop("run");
}

Routine KVBossBoneLord::IScheduleResetAllSkill()
{
    co_await PlayAndWait("idle");
    skeleton->Play("skill_1");
}

// The stones straddle the hero, a third of the distance apart, and aim at the boss's own height.
// With the boss at x 9 and the hero at 3 on the same level, the spread is 2 and three stones aim
// at 1, 3 and 5. The sign of m_direction makes the first one the farthest on either side. The
// pattern is centred for a density of 3; a fourth stone would aim at 7.
void KVBossBoneLord::Throw()
{
    const BossShot stone{m_objectBullet, Parent(), m_shotPoint->Position(), m_bulletDamage};
    SoundManager::PlaySound3D(m_meteorTossVoice, 50, false, stone.origin);
    const float spread = Distance(Position(), PlayerPosition()) / 3 * float(m_direction);
    for (int i = 0; i < m_densityBullet; ++i)
        stone.Lob({PlayerPosition().x + spread * float(i - 1), Position().y}, Apex(i));
}

void KVBossBoneLord::RiseThrow()
{
    const BossShot stone{m_objectBullet, Parent(), Position() + kRiseThrowOffset, m_bulletDamage};
    // Two stones per round, one each way: from x 10 with a density of 2 they aim at 14, 6, 18 and
    // 2, level with the throwing point.
    for (int i = 1; i <= m_densityStoneRiseUp; ++i)
        for (const Vec2 side : {kRight, kLeft})
            stone.Lob(stone.origin + side * kRiseThrowSpacing * float(i), Apex(i));
}

void KVBossBoneLord::RainAndSummon()
{
    for (int stone = 0; stone < m_densityRainStone; ++stone) {
        const Vec2 point = RainPoint(stone);
        // The spot is chosen now, but each stone waits in its own routine and drops at a random
        // moment within m_rainStoneTime.
        Run(IWaitStone(Random::Range(0.0f, m_rainStoneTime), point));
    }

    // Lets go of the previous wave before the new one joins the list, so Dead destroys just the
    // latest wave.
    m_summons.Forget();
    SpawnPoints points(*m_areaSummon, 20, 100, m_layerMask);
    for (int i = 0; i < m_maxMonsterSpawn; ++i)
        m_summons.ThroughPortal(*this, m_monster, m_childPortal, points.PickFree());
    // By then a portal has grown for 1 second and its monster for another. Closing within the
    // first second would kill the portal's tween and leave the monster switched off.
    After(BossSummons::kPortalLifetime, [this] { m_summons.ClosePortals(); });
}

// A crowded area costs up to kRainStoneTries overlap queries per stone, after which the last spot
// is used although it is blocked. The index serves the log line alone.
Vec2 KVBossBoneLord::RainPoint(int stone) const
{
    Vec2 point;
    for (int tries = 0; tries < kRainStoneTries; ++tries) {
        point = SpawnPoints::RandomPointInside(*m_areaRain);
        if (Physics::OverlapBox(point, kRainStoneRoom, m_layerMask).empty())
            return point;
    }
    Log::Info("[DEBUG] - {0} - Don't choose position stone!!!", stone);
    return point;
}

Routine KVBossBoneLord::IWaitStone(float duration, Vec2 point)
{
    co_await Seconds(duration);
    BossShot{m_objectBullet, Parent(), point, m_rainStoneDamage}.Drop(m_rainStoneGravity);
}

void KVBossBoneLord::FaceTowards(float x)
{
    // 1 means the target lies to the left: at x 5 with the hero at 2, m_direction is 1. A step
    // towards the target therefore has the sign of -m_direction.
    m_direction = Position().x > x ? 1 : -1;
    Mirror(m_direction);
}

void KVBossBoneLord::MoveTo(Vec2 des, float moveSpeedRatio)
{
    m_destination = des;
    m_moveSpeed = m_baseSpeed * moveSpeedRatio;
    m_moveDirection = (des - Position().XY()).Normalized();
    FaceTowards(des.x);
}

// The speed ratio only widens the run's arrival; the pace is always the base speed.
void KVBossBoneLord::OnFixedStep()
{
    if (!IsFighting() || !m_destination)
        return;
    myRigidbody->SetVelocity(m_baseSpeed * m_moveDirection);
    const bool running = m_bodyState == BodyState::Run;
    // At a time scale of 1.3 the run gets a tolerance of 0.2 * 1.3 = 0.26; the chase gets none.
    if (!HasArrived(*m_destination, m_moveDirection, running ? kRunArrivalDistance * m_moveSpeed / m_baseSpeed : 0))
        return;
    // Clearing the destination keeps the next fixed step from scheduling the skill a second time.
    StopMove();
    if (running)
        Run(IScheduleResetAllSkill());
}

void KVBossBoneLord::StopMove()
{
    m_destination.reset();
    myRigidbody->SetVelocity({});
}

void KVBossBoneLord::SetAboveGround(bool above)
{
    m_body->SetActive(above);
    m_collider->SetEnabled(above);
}

void KVBossBoneLord::OnHit(DamageDealerInfo& attackerInfor)
{
    KVObjectBoss::OnHit(attackerInfor);
    // Follows the base call, so that a hit that crosses the phase ratio changes the animation
    // speed at once.
    skeleton->timeScale = CurrentTimeScale();
    PlaySound(m_hitAudio, 10);
}

void KVBossBoneLord::Dead()
{
    KVObjectBoss::Dead();
    StopMove();
    // Also ends the stones still waiting in IWaitStone and the step to the next skill.
    StopRoutines();
    m_summons.DestroyAll();
}

} // namespace kivra
