/*
 * Runs one boss as a state machine driven by cooldowns and animations. Two routines wait out the
 * cooldowns and each raise a ready flag; the fixed step, while the state is IDLE, takes a flag and
 * starts a dash or the tornadoes. The attacks themselves are launched by the "attack" events of
 * the animations, and the state returns to IDLE when the ring has been fired or the tornado
 * animation completes. A cooldown starts again only from its attack, so an animation that never
 * sent the event would end that skill for good.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/core/GameLayers.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/behaviours/AirMovement.h"
#include "game/enemies/behaviours/MonsterShootBehavior.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"

namespace kivra {
namespace {

constexpr int kVolleyDamage = 10;
constexpr float kFullCircle = 360;
constexpr float kMarkerLinger = 1;
constexpr float kTornadoRay = 20;
constexpr float kSinkRay = 50;
constexpr float kSinkTime = 1;

/// The origin when there is none.
Vec2 GroundBelow(Vec2 point, float depth)
{
    return Physics::Raycast(point, kDown, depth, LayerMask::Of(layers::kGround, layers::kGroundOneWay)).point;
}

} // namespace

/// A flyer that dashes about, fires rings of ice and raises tornadoes under the hero; stunned once, it returns fiercer.
class BossStormQueen final : public KVObjectBoss {
public:
    // SKILL1 lasts from the start of a dash to the end of its volley, SKILL2 from the start to the
    // end of the tornado animation. The tornadoes themselves may outlast SKILL2.
    enum class BossState { INACTIVE, IDLE, SKILL1, SKILL2, STUN };

    static void Describe(Schema<BossStormQueen>& schema);
    void OnHit(DamageDealerInfo& attackerInfor) override;

private:
    void OnFixedStep() override;
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override;
    void Dead() override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;

    Routine IDelayStart();
    void Dash();
    Routine ISkill1();
    Routine ISkill2();
    void BeginTornadoes();
    void NextOfThreeTornadoes();
    Routine ITornado(Vec2 position, bool endSkill);
    Ref<KVEnemyBullet> PlaceTornado(const Ref<KVEnemyBullet>& tornado, Vec2 position) const;
    // True from the moment health falls to the given share, such as 500 of 1000 at 0.5, until the
    // stun has ended and raised m_phase.
    bool PhaseIsDue() const { return m_phase <= 0 && m_currentHP <= maxHP * m_phaseTransition; }
    Routine IStun();

    float m_skill1Cooldown = 0;
    float m_moveDelay = 0;
    int m_phase1BulletCount = 0;
    int m_phase2BulletCount = 0;
    float m_bulletSpeed = 0;
    float m_phase1ShootDelay = 0;
    float m_phase2ShootDelay = 0;
    float m_moveDuration = 0;
    float m_skill2Cooldown = 0;
    float m_tornadoHitDelay = 0;
    float m_tornadoDuration = 0;
    float m_tornadoSpacing = 0;
    float m_phaseTransition = 0;
    float m_stunDuration = 0;
    Ref<SceneObject> m_shootOrigin;
    Ref<Collider> m_moveArea;
    Ref<KVEnemyBullet> m_smallTornado;
    Ref<KVEnemyBullet> m_bigTornado;
    Sound m_audioShootIce;
    Sound m_audioShootTornado;
    Sound m_audioAppear;
    Sound m_audioAppearFlap;
    Sound m_audioDead;
    Ref<AfterImages> m_ghost;

    BossState m_state = BossState::INACTIVE;
    int m_phase = 0;
    bool m_readySkill1 = false;
    bool m_readySkill2 = false;
    int m_tornadoCount = 0;
    // The ground below the hero when the tornado animation began; only the attack with three
    // tornadoes uses it.
    Vec2 m_target;
    int m_bulletCount = 0;
    float m_shootDelay = 0;
    Ref<SceneObject> m_smallTornadoObject;
    Ref<MonsterRandomMoveBehavior> m_mover;
    Ref<MonsterShootBehavior> m_shooter;
};

REGISTER_COMPONENT(BossStormQueen);

void BossStormQueen::Describe(Schema<BossStormQueen>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_skill1Cooldown);
    FIELD(m_moveDelay);
    FIELD(m_phase1BulletCount);
    FIELD(m_phase2BulletCount);
    FIELD(m_bulletSpeed);
    FIELD(m_phase1ShootDelay);
    FIELD(m_phase2ShootDelay);
    FIELD(m_moveDuration);
    FIELD(m_skill2Cooldown);
    FIELD(m_tornadoHitDelay);
    FIELD(m_tornadoDuration);
    FIELD(m_tornadoSpacing);
    FIELD(m_phaseTransition);
    FIELD(m_stunDuration);
    REQUIRED(m_shootOrigin);
    REQUIRED(m_moveArea);
    REQUIRED(m_smallTornado);
    REQUIRED(m_bigTornado);
    FIELD(m_audioShootIce);
    FIELD(m_audioShootTornado);
    FIELD(m_audioAppear);
    FIELD(m_audioAppearFlap);
    FIELD(m_audioDead);
    REQUIRED(m_ghost);
}

void BossStormQueen::Init()
{
    m_direction = m_baseScale.x > 0 ? -1 : 1;
    skeleton->Object().SetLocalScale(0);
    LeaveInLevel(m_moveArea->Object());
    m_mover = Get<MonsterRandomMoveBehavior>();
    m_shooter = Get<MonsterShootBehavior>();
}

Routine BossStormQueen::IVisible()
{
    co_await Seconds(1);
    SoundManager::PlaySound(m_audioAppear);
    // OnAnimComplete leads from here through "skill_1_1" to a loop of "skill_1_2", which
    // IDelayStart ends with "skill_1_3".
    skeleton->Play("in_battle");
    co_await IDelayStart();
}

Routine BossStormQueen::IDelayStart()
{
    co_await NextFrame();
    ShowSkeleton();
    co_await Seconds(2);
    GameController::DisplayCutsceneBoss(CutsceneBossType::StormQueen);
    co_await Seconds(2);
    skeleton->Play("skill_1_3");
    co_await Seconds(1);
    m_virtualCamera->SetActive(false);
    co_await Seconds(1);
    FinishIntro();
}

void BossStormQueen::StartBoss()
{
    m_state = BossState::IDLE;
    m_bulletCount = m_phase1BulletCount;
    m_shootDelay = m_phase1ShootDelay;
    // The state is IDLE, so this fires nothing and only waits out the time to the first dash.
    Run(ISkill1());
    Run(ISkill2());
}

void BossStormQueen::OnFixedStep()
{
    if (isDead() || m_state == BossState::SKILL2)
        return;
    TurnToPlayer();
    if (m_state != BossState::IDLE)
        return;
    // At most one thing starts per step, the stun first. A flag is cleared only when its turn
    // comes, so with both ready the dash stays due until she is idle again.
    if (PhaseIsDue())
        Run(IStun());
    else if (std::exchange(m_readySkill2, false))
        BeginTornadoes();
    else if (std::exchange(m_readySkill1, false))
        Dash();
}

void BossStormQueen::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is("in_battle")) {
        skeleton->Play("skill_1_1");
    } else if (entry.Is("skill_1_1")) {
        skeleton->Loop("skill_1_2");
    } else if (entry.Is("skill_2") || entry.Is("skill_3")) {
        m_state = BossState::IDLE;
        skeleton->Loop("idle");
    } else if (entry.Is("skill_1_3") || (entry.Is("hit") && m_state == BossState::IDLE)) {
        skeleton->Loop("idle");
    }
}

void BossStormQueen::OnAnimEvent(const TrackEntry& entry, const std::string& event)
{
    // The entrance plays the volley's animation too, and must not fire one.
    if (entry.Is("skill_1_1") && m_state == BossState::INACTIVE) {
        PlayStartEffect();
        SoundManager::PlaySound(m_audioAppearFlap);
        return;
    }
    if (event != "attack")
        return;
    if (entry.Is("skill_1_1")) {
        Run(m_shooter->IShootArcDelayed(kDown, m_bulletCount, m_shootOrigin->Position(), kVolleyDamage, m_bulletSpeed,
                                        kFullCircle, m_shootDelay));
        // The state is still SKILL1, so this waits for the volley to end before the cooldown.
        Run(ISkill1());
    } else if (entry.Is("skill_2")) {
        // Aims at where the hero is now, not where he was when the skill began.
        Run(ITornado(GroundBelow(PlayerPosition() + kUp / 2, kTornadoRay), true));
    } else if (entry.Is("skill_3")) {
        NextOfThreeTornadoes();
    }
}

void BossStormQueen::Dash()
{
    m_state = BossState::SKILL1;
    m_mover->m_destination = MonsterRandomMoveBehavior::GetRandomPointInCollider(m_moveArea);
    const Ref<KVEnemyBullet> marker = PlaceTornado(m_smallTornado, m_mover->m_destination);
    marker->Init({}, 0);
    m_smallTornadoObject = marker->Object();
    m_ghost->SetEnabled(true);
    Run(m_mover->MoveRandom(m_moveDuration, m_moveDelay, [this] {
        // Starts only when the move is over; its attack event then fires the volley.
        skeleton->Play("skill_1_1");
        m_ghost->SetEnabled(false);
        if (m_smallTornadoObject)
            m_smallTornadoObject->Destroy(kMarkerLinger);
    }));
}

Routine BossStormQueen::ISkill1()
{
    if (m_state == BossState::SKILL1) {
        SoundManager::PlaySound(m_audioShootIce);
        // The time the whole ring takes: 12 bullets at 0.05 s would make 0.6 s.
        co_await Seconds(float(m_bulletCount) * m_shootDelay);
        skeleton->Play("skill_1_3");
        m_state = BossState::IDLE;
    }
    co_await Seconds(m_skill1Cooldown);
    m_readySkill1 = true;
}

Routine BossStormQueen::ISkill2()
{
    co_await Seconds(m_skill2Cooldown);
    m_readySkill2 = true;
}

void BossStormQueen::BeginTornadoes()
{
    m_state = BossState::SKILL2;
    m_tornadoCount = 0;
    m_target = GroundBelow(PlayerPosition(), kTornadoRay);
    skeleton->Play(m_phase == 0 ? "skill_2" : "skill_3");
}

void BossStormQueen::NextOfThreeTornadoes()
{
    const int index = m_tornadoCount++;
    // With a spacing of 3 and a direction of 1, the tornadoes rise at 0, +3 and -3 from the
    // target. The third ends the skill, so the animation has to send exactly three attack events:
    // with fewer the cooldown never restarts, with more it runs more than once.
    const int side = index == 0 ? 0 : index == 1 ? m_direction : -m_direction;
    Run(ITornado(m_target + Vec2(m_tornadoSpacing * float(side), 0), index >= 2));
}

Routine BossStormQueen::ITornado(Vec2 position, bool endSkill)
{
    SoundManager::PlaySound(m_audioShootTornado);
    const Ref<KVEnemyBullet> tornado = PlaceTornado(m_bigTornado, position);
    tornado->SetTimeDestroy(m_tornadoDuration);
    tornado->Init({}, 0);
    tornado->Object().GetInChildren<Particles>()->Play();
    co_await Seconds(m_tornadoHitDelay);
    // The tornado may have been destroyed during the wait.
    if (tornado)
        tornado->Get<BoxCollider>()->SetEnabled(true);
    if (!endSkill)
        co_return;
    // The cooldown starts when the tornado has had its time: a hit delay of 1, a duration of 3 and
    // a cooldown of 8 make the skill ready 12 s after the attack event.
    co_await Seconds(m_tornadoDuration);
    co_await ISkill2();
}

Ref<KVEnemyBullet> BossStormQueen::PlaceTornado(const Ref<KVEnemyBullet>& tornado, Vec2 position) const
{
    // Goes under her parent and not under herself, so it does not move along with her.
    const Ref<KVEnemyBullet> placed = Instantiate(tornado, Vec3(position), Parent());
    placed->SetDoScale();
    placed->Object().SetActive(true);
    return placed;
}

Routine BossStormQueen::IStun()
{
    m_state = BossState::STUN;
    skeleton->Loop("stun");
    co_await Seconds(m_stunDuration);
    // Nothing waits between here and the raised m_phase, so no fixed step can find her idle with
    // the stun still due and start it again.
    m_state = BossState::IDLE;
    skeleton->Play("idle");
    m_bulletCount = m_phase2BulletCount;
    m_shootDelay = m_phase2ShootDelay;
    ++m_phase;
}

void BossStormQueen::OnHit(DamageDealerInfo& attackerInfor)
{
    if (isDead())
        return;
    KVObjectBoss::OnHit(attackerInfor);
    // In another state the hit animation would cut short the one whose events and completion carry
    // the skill on.
    if (m_state != BossState::IDLE)
        return;
    skeleton->Play("hit");
    // The end of a stun would replace the death animation, and with it the reward.
    if (PhaseIsDue() && !isDead())
        Run(IStun());
}

void BossStormQueen::Dead()
{
    m_mover->EndMove();
    if (m_smallTornadoObject)
        m_smallTornadoObject->Destroy();
    // Otherwise a pending skill or stun could still change the state and the animation while she
    // sinks.
    StopRoutines();
    m_moveArea->Object().SetActive(false);
    SoundManager::PlaySound(m_audioDead);
    const Vec3 ground = GroundBelow(Position(), kSinkRay);
    // The base class finishes the death only once she has reached the ground.
    Tween::Move(Object(), ground, kSinkTime).OnComplete([this] { KVObjectBoss::Dead(); });
}

} // namespace kivra
