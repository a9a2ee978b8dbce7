/*
 * Runs a boss fight as a chain in which a finished animation or move starts the next step.
 * StartBoss begins a run at the hero, arrival plays skill1, and OnAnimComplete then picks the slam
 * of skill2 or, at low health, the leap and the wall charge; both ways lead back to the run.
 * Animation events time the blows inside an animation, while OnAnimStart keeps m_bodyState in step
 * with what is playing. MoveTo only stores a goal and a callback: OnFrame drives the body, and
 * Arrive fires the callback.
 */
#include "engine/physics/Physics.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/projectiles/AreaDamage.h"

namespace kivra {
namespace {

constexpr float kArrivalDistance = 0.3f;
constexpr float kRunUpGap = 3;
constexpr int kPushFrames = 5;
constexpr float kTrailSpacing = 1.5f;

} // namespace

/// A bull that runs up and shoves, then slams a trail along the floor; wounded, it leaps and charges to the wall.
class KVBossGoldhorn final : public KVObjectBoss {
public:
    enum class BodyState { Idle, Attack, Move, Jump };

    static void Describe(Schema<KVBossGoldhorn>& schema);
    void OnHit(DamageDealerInfo& attackerInfor) override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnReady() override {}
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override { RunUp(); }
    void Dead() override;
    void OnAnimStart(const TrackEntry& entry) override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;
    void OnWall();

    Routine IDelayStart();
    void RunUp();
    void Shove();
    Routine IPushBody();
    Routine IScheduleFirstSkill();
    Routine IScheduleSecondSkill();
    void Slam();
    void Jump();
    Routine IWaitJump();
    Routine IScheduleFourSkill();

    void LookAtPlayer();
    void MoveTo(Vec2 destination, float speed, Callback onComplete);
    void Arrive();
    void StopMove();
    void SetSolid(bool solid);
    Vec2 WallPoint(int direction) const { return PointBeforeWall(direction, m_layerObstacle, m_lastY); }

    // Compared with HpRatio() by <=, so a value of 0.5 brings in the leap and charge from half
    // health down.
    float m_nextPhaseRatio = 1;
    float m_runSpeed = 8;
    float m_goresSpeed = 10;
    int m_bodyDamage = 10;
    int m_trailDamage = 10;
    float m_timeJump = 6;
    float m_rangeJump = 3;
    float m_jumpPower = 10;
    Ref<KVObjectDealDamageTrail> m_effectTrail;
    Ref<Collider> m_attackArea;
    ContactFilter m_targetContactFilter;
    LayerMask m_layerObstacle;
    Sound m_audioAppear;
    Sound m_audioFootsteps;
    Sound m_audioSkillAttackVoice1;
    Sound m_audioSkillAttackVoice2;
    Sound m_audioSkillChargeImpact;
    Sound m_audioSkillChargeVoice;
    Sound m_audioSkillSlamImpact;
    Sound m_audioSkillSlamVoice;
    Sound m_hitAudio;
    Sound m_audioDie;

    // Belongs to the move in m_destination; StopMove clears both together, so an abandoned move
    // leaves nothing to fire.
    Callback onCompleted;
    BodyState m_bodyState = BodyState::Idle;
    int m_attackIndex = 0;
    float m_baseSpeed = 0;
    float m_lastY = 0;
    std::optional<Vec2> m_destination;
    Vec2 m_moveDirection;
    Vec2 m_dirRight;
    Vec2 m_dirLeft;
    RoutineHandle m_push;
    Ref<SceneObject> m_body;
    Ref<Collider> m_collider;
};

REGISTER_COMPONENT(KVBossGoldhorn);

void KVBossGoldhorn::Describe(Schema<KVBossGoldhorn>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_nextPhaseRatio);
    FIELD(m_runSpeed);
    FIELD(m_goresSpeed);
    FIELD(m_bodyDamage);
    FIELD(m_trailDamage);
    FIELD(m_timeJump);
    FIELD(m_rangeJump);
    FIELD(m_jumpPower);
    REQUIRED(m_effectTrail);
    REQUIRED(m_attackArea);
    FIELD(m_targetContactFilter);
    FIELD(m_layerObstacle);
    FIELD(m_audioAppear);
    FIELD(m_audioFootsteps);
    FIELD(m_audioSkillAttackVoice1);
    FIELD(m_audioSkillAttackVoice2);
    FIELD(m_audioSkillChargeImpact);
    FIELD(m_audioSkillChargeVoice);
    FIELD(m_audioSkillSlamImpact);
    FIELD(m_audioSkillSlamVoice);
    FIELD(m_hitAudio);
    FIELD(m_audioDie);
    MESSAGE(OnWall);
}

void KVBossGoldhorn::OnCreate()
{
    KVObjectBoss::OnCreate();
    m_body = Object().Find("body");
    m_body->Get<KVObjectDealDamage>()->UpdateDamage(m_bodyDamage);
    m_collider = Get<Collider>();
}

void KVBossGoldhorn::Init()
{
    m_direction = m_baseScale.x > 0 ? -1 : 1;
    // WallPoint reads m_lastY, so this must be stored before the two wall points are worked out.
    m_lastY = Position().y;
    m_dirLeft = WallPoint(-1);
    m_dirRight = WallPoint(1);
    skeleton->Object().SetActive(false);
}

// The skeleton is switched on at zero scale and gets three frames of its entrance before
// ShowSkeleton, so the pose it held before is not seen.
Routine KVBossGoldhorn::IVisible()
{
    skeleton->Object().SetLocalScale(0);
    co_await Seconds(1);
    skeleton->Object().SetActive(true);
    skeleton->Play("xuat_hien");
    PlaySound(m_audioAppear, 50);
    for (int frame = 0; frame < 3; ++frame)
        co_await NextFrame();
    ShowSkeleton();
}

Routine KVBossGoldhorn::IDelayStart()
{
    skeleton->Loop("idle");
    GameController::DisplayCutsceneBoss(CutsceneBossType::Goldhorn);
    m_virtualCamera->SetActive(false);
    co_await Seconds(3.5f);
    FinishIntro();
}

void KVBossGoldhorn::OnAnimStart(const TrackEntry& entry)
{
    // The wind-up skill3_1_ready_at has to be tested before the skill3_ prefix below, which would
    // otherwise count it as a jump. Names without a branch, such as skill2 and hit, leave the
    // state as it was.
    if (entry.Is("xuat_hien") || entry.Is("idle") || entry.Is("skill3_1_ready_at") || entry.Is("skill4")) {
        m_bodyState = BodyState::Idle;
    } else if (entry.Is("skill1")) {
        m_bodyState = BodyState::Attack;
        m_attackIndex = 0;
    } else if (entry.Is("run") || entry.Is("skill4_2")) {
        m_bodyState = BodyState::Move;
    } else if (entry.Name().starts_with("skill3_")) {
        m_bodyState = BodyState::Jump;
    }
}

void KVBossGoldhorn::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is("xuat_hien")) {
        Run(IDelayStart());
    } else if (entry.Is("skill1")) {
        LookAtPlayer();
        // This is the only fork in the chain. Health is read anew after each skill1, so the change
        // of phase waits until the shove has ended.
        if (HpRatio() <= m_nextPhaseRatio) {
            PlaySound(m_audioSkillSlamVoice, 10);
            skeleton->Play("skill3_1_ready_at");
        } else {
            Run(IScheduleSecondSkill());
        }
    } else if (entry.Is("skill2")) {
        RunUp();
    } else if (entry.Is("skill3_1_ready_at")) {
        Jump();
    } else if (entry.Is("skill3_4_at_end")) {
        Run(IScheduleFourSkill());
    }
}

void KVBossGoldhorn::OnAnimEvent(const TrackEntry& entry, const std::string& event)
{
    // Tested before the animation's name, so a step event in any animation gives the sound and the
    // shake.
    if (event == "step") {
        PlaySound(m_audioFootsteps, 5);
        GameController::ShakeCameraWeak();
    } else if (entry.Is("xuat_hien") && event == "shake") {
        GameController::ShakeCameraLoop(1);
    } else if (entry.Is("xuat_hien") && event == "land") {
        Quake();
    } else if (entry.Is("skill1") && event == "attack") {
        Shove();
    } else if ((entry.Is("skill2") || entry.Is("skill3_4_at_end")) && event == "attack") {
        Slam();
    }
}

void KVBossGoldhorn::RunUp()
{
    LookAtPlayer();
    // Too close to the hero it backs away, and would never arrive at a point inside the wall.
    const float x = Clamp(PlayerPosition().x - float(m_direction) * kRunUpGap, m_dirLeft.x, m_dirRight.x);
    // With the hero at x 10 and m_direction 1 the goal is x 7; a right wall point at x 6 would
    // pull it back to 6.
    MoveTo({x, m_lastY}, m_runSpeed, [this] { skeleton->Play("skill1"); });
    if (m_bodyState != BodyState::Move)
        skeleton->Loop("run");
}

void KVBossGoldhorn::Shove()
{
    GameController::ShakeCameraWeak();
    // Two pushes at once would both write the velocity, and the older one would stop the newer one
    // early.
    m_push.Stop();
    m_push = Run(IPushBody());
    // The index is reset when skill1 starts, so its first shove uses voice 1, the second voice 2,
    // the third voice 1 again.
    PlaySound(m_attackIndex++ % 2 == 0 ? m_audioSkillAttackVoice1 : m_audioSkillAttackVoice2, 10);
}

// Sets the velocity again at the end of five frames, then tests the attack area once, where the
// push has carried the boss, and stops. OnFrame does not interfere, because Arrive has cleared the
// destination by then.
Routine KVBossGoldhorn::IPushBody()
{
    for (int frame = 0; frame < kPushFrames; ++frame) {
        co_await EndOfFrame();
        myRigidbody->SetVelocity(knockbackDirectionOffset * float(m_direction));
    }
    HitPlayerIn(*m_attackArea, m_targetContactFilter, m_bodyDamage);
    StopMove();
}

Routine KVBossGoldhorn::IScheduleFirstSkill()
{
    co_await PlayAndWait("idle");
    RunUp();
}

Routine KVBossGoldhorn::IScheduleSecondSkill()
{
    co_await PlayAndWait("idle");
    LookAtPlayer();
    skeleton->Play("skill2");
}

void KVBossGoldhorn::Slam()
{
    PlaySound(m_audioSkillSlamImpact, 50);
    Quake();
    const Vec2 forward{float(m_direction), 0};
    // The length is measured from one unit behind the boss, though the trail starts one unit
    // ahead. At x 0 facing right with the wall point at x 8, that is 9 / 1.5 = 6 pieces; a
    // remainder is cut off, so 10 / 1.5 also gives 6.
    const int count = TruncateToInt(Distance(Position() - forward, WallPoint(m_direction)) / kTrailSpacing);
    const auto trail = Instantiate(m_effectTrail, Spawn{Parent(), Position() + forward, 0});
    trail->Object().SetActive(true);
    trail->Init(m_targetContactFilter, {.damage = m_trailDamage, .attacker = Object()}, count, m_direction);
}

void KVBossGoldhorn::Jump()
{
    Quake();
    LookAtPlayer();
    // Keeps the landing short of the wall: with 2 units left it leaps 2, with 5 left it leaps the
    // default m_rangeJump of 3.
    const float range = std::min(Distance(Position(), WallPoint(m_direction)), m_rangeJump);
    const Vec2 target = Position() + Vec2(float(m_direction) * range, 0);
    Tween::Jump(Object(), target, m_jumpPower, m_timeJump).OnComplete([this] {
        // The tween is not stored, so it can end after death. Landing would then turn the body and
        // collider back on, which Dead() has switched off.
        if (isDead())
            return;
        SetSolid(true);
        skeleton->Play("skill3_4_at_end");
    });
    Run(IWaitJump());
}

Routine KVBossGoldhorn::IWaitJump()
{
    skeleton->Play("skill3_2_up");
    float height = 0;
    // Samples the height, waits a frame and compares. Going from 2 to 2.5 keeps the loop running;
    // from 2.5 to 2.4 ends it, so the fall animation starts just past the top.
    do {
        height = Position().y;
        co_await NextFrame();
    } while (Position().y > height);
    skeleton->Play("skill3_3_down");
    // The body and collider stay off during the fall, until the tween's callback in Jump turns
    // them on again.
    SetSolid(false);
}

Routine KVBossGoldhorn::IScheduleFourSkill()
{
    // The side is fixed before the wind-up of skill4, so a hero who crosses over meanwhile does
    // not turn the charge.
    LookAtPlayer();
    PlaySound(m_audioSkillChargeVoice, 10);
    co_await PlayAndWait("skill4");
    MoveTo(m_direction >= 0 ? m_dirRight : m_dirLeft, m_goresSpeed, [this] {
        PlaySound(m_audioSkillChargeImpact, 30);
        Quake();
        Run(IScheduleFirstSkill());
    });
    skeleton->Loop("skill4_2");
}

void KVBossGoldhorn::LookAtPlayer()
{
    m_direction = SideOfPlayer();
    // The sign is flipped because the art looks left at positive scale; Init reads the first
    // direction by the same rule.
    Mirror(-m_direction);
}

void KVBossGoldhorn::MoveTo(Vec2 destination, float speed, Callback onComplete)
{
    m_destination = destination;
    m_baseSpeed = speed;
    onCompleted = std::move(onComplete);
    // Worked out once, so the run keeps a straight line and does not follow a hero who moves on.
    m_moveDirection = (destination - Position().XY()).Normalized();
}

void KVBossGoldhorn::OnFrame()
{
    if (!IsFighting() || !m_destination)
        return;
    myRigidbody->SetVelocity(m_baseSpeed * m_moveDirection);
    if (HasArrived(*m_destination, m_moveDirection, kArrivalDistance))
        Arrive();
}

void KVBossGoldhorn::OnWall()
{
    // Touching a wall counts as arrival only in run or skill4_2; a shove or leap that meets the
    // wall must not fire a callback.
    if (m_bodyState == BodyState::Move)
        Arrive();
}

void KVBossGoldhorn::Arrive()
{
    // StopMove comes after the callback and would wipe a destination set inside it. A callback may
    // therefore play an animation or start a routine that waits first, as IScheduleFirstSkill
    // does, but must not call MoveTo directly.
    if (onCompleted)
        onCompleted();
    StopMove();
}

void KVBossGoldhorn::StopMove()
{
    m_destination.reset();
    onCompleted = nullptr;
    myRigidbody->SetVelocity({});
}

void KVBossGoldhorn::SetSolid(bool solid)
{
    m_body->SetActive(solid);
    m_collider->SetEnabled(solid);
}

void KVBossGoldhorn::OnHit(DamageDealerInfo& attackerInfor)
{
    KVObjectBoss::OnHit(attackerInfor);
    PlaySound(m_hitAudio, 10);
    if (!isDead())
        skeleton->Play("hit", 1);
}

void KVBossGoldhorn::Dead()
{
    KVObjectBoss::Dead();
    PlaySound(m_audioDie, 20);
    // Drops the arrival callback too, so a late OnWall finds nothing to call and cannot start
    // another attack.
    StopMove();
    SetSolid(false);
    StopRoutines();
}

} // namespace kivra
