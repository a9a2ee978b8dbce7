/*
 * Runs a boss that stays in place and attacks through a cycle of animations. Three rounds of
 * skill_1 lead to skill_2, with skill_3 put in between once health is low, and then the cycle
 * repeats. OnAnimComplete picks the next skill and IScheduleSkill adds an idle pause before it,
 * while the attack event inside each animation releases the bullets or lightning. Every projectile
 * has its own delayed routine, so one event can spread a volley over time. During skill_2 the
 * fixed step also fits the colliders to a moving bone.
 */
#include "game/bosses/BossShots.h"
#include "game/bosses/BossSummons.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

// Counts rounds of skill_1 before the heavier skills, not single bullets.
constexpr int M_COUNTER_ATTACK = 3;
constexpr float M_TIME_DEFAULT_IDLE = 1.6f;
constexpr int kLeastCandidates = 50;
constexpr int kMostCandidates = 200;
constexpr int kFramesBeforeFreeze = 3;
constexpr std::string_view kBodyBone = "9";

constexpr std::string_view ANIM_APPEAR = "xuat_hien";
constexpr std::string_view ANIM_ATTACK1 = "skill_1";
constexpr std::string_view ANIM_ATTACK2 = "skill_2";
constexpr std::string_view ANIM_ATTACK3 = "skill_3";

} // namespace

/// A rooted giant that spits bursts of seeds and slams lightning down; wounded, it also lobs a volley from its back.
class KVBossJungleGuardian final : public KVObjectBoss {
public:
    static void Describe(Schema<KVBossJungleGuardian>& schema);
    void OnHit(DamageDealerInfo& attackerInfor) override;

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void OnReady() override {}
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override { StartSkill(ANIM_ATTACK1); }
    void Dead() override;
    void OnAnimStart(const TrackEntry& entry) override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;

    Routine IDelayStopAnimAppear();
    Routine IDelayStart();
    // Read afresh at each use, so a drop in health takes effect at the next choice of skill or
    // idle pause.
    bool IsSecondPhase() const { return HpRatio() <= m_nextPhaseRatio; }
    void StartSkill(std::string_view animation);
    Routine IScheduleSkill(std::string_view animation);
    void LookAtPlayer();
    void ColliderBody(bool active);

    void Shoot();
    Routine ISpawnBulletShoot(float delay);
    void RainThunder();
    Routine ISpawnThunder(float delay, Vec2 point);
    void CannonShoot();
    Routine ISpawnBulletCannon(float delay, Vec2 target);

    float m_nextPhaseRatio = 1;
    int m_bodyDamage = 10;
    int m_bulletDamage = 10;
    int m_thunderDamage = 10;
    float m_speedBullet = 8;
    float m_maxHeightCannonShoot = 8;
    // The idle pause in the second phase; the first phase uses M_TIME_DEFAULT_IDLE. At 0 the
    // skills follow one another almost without a break.
    float m_timeDelayIdleSkill = 0;
    float m_timeDelayBulletShoot = 0.2f;
    float m_timeDelayBulletCannon = 0.1f;
    float m_rainThunderTime = 0.1f;
    // The densities are compared as floats with a whole counter, so a fraction rounds up: 3 gives
    // three shots, and 2.5 also gives three.
    float m_densityBulletShoot = 3;
    float m_densityBulletCannon = 10;
    float m_densityThunder = 10;
    Ref<SceneObject> m_headShoot;
    Ref<SceneObject> m_backShoot;
    Ref<BoxCollider> m_handCollider;
    Ref<BoxCollider> m_thunderArea;
    Ref<BoxCollider> m_rainBulletArea;
    Ref<SceneObject> m_bullet;
    Ref<SceneObject> m_bulletCannon;
    Ref<SceneObject> m_thunderEffect;
    LayerMask m_layerObstacle;
    Sound m_audioAppear;
    Sound m_audioDie;
    Sound m_audioGiantSlam;
    Sound m_audioGiantVoice;
    Sound m_audioMutilBullet;
    Sound m_audioTripleBullet;
    Sound m_hitAudio;

    int m_attackIndex = 0;
    /// The body follows the swelling bone.
    bool m_scale = false;
    Ref<SceneObject> m_body;
    Ref<CircleCollider> m_collider;
    Ref<BoxCollider> m_colliderBody;
};

REGISTER_COMPONENT(KVBossJungleGuardian);

void KVBossJungleGuardian::Describe(Schema<KVBossJungleGuardian>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_nextPhaseRatio);
    FIELD(m_bodyDamage);
    FIELD(m_bulletDamage);
    FIELD(m_thunderDamage);
    FIELD(m_speedBullet);
    FIELD(m_maxHeightCannonShoot);
    FIELD(m_timeDelayIdleSkill);
    FIELD(m_timeDelayBulletShoot);
    FIELD(m_timeDelayBulletCannon);
    FIELD(m_rainThunderTime);
    FIELD(m_densityBulletShoot);
    FIELD(m_densityBulletCannon);
    FIELD(m_densityThunder);
    REQUIRED(m_headShoot);
    REQUIRED(m_backShoot);
    REQUIRED(m_handCollider);
    REQUIRED(m_thunderArea);
    REQUIRED(m_rainBulletArea);
    REQUIRED(m_bullet);
    REQUIRED(m_bulletCannon);
    REQUIRED(m_thunderEffect);
    FIELD(m_layerObstacle);
    FIELD(m_audioAppear);
    FIELD(m_audioDie);
    FIELD(m_audioGiantSlam);
    FIELD(m_audioGiantVoice);
    FIELD(m_audioMutilBullet);
    FIELD(m_audioTripleBullet);
    FIELD(m_hitAudio);
}

void KVBossJungleGuardian::OnCreate()
{
    KVObjectBoss::OnCreate();
    m_body = Object().Find("body");
    m_body->Get<KVObjectDealDamage>()->UpdateDamage(m_bodyDamage);
    // The hand deals the same damage as the body; only skill_2 switches its collider on.
    m_handCollider->Get<KVObjectDealDamage>()->UpdateDamage(m_bodyDamage);
    m_colliderBody = m_body->Get<BoxCollider>();
    m_collider = Get<CircleCollider>();
}

void KVBossJungleGuardian::Init()
{
    m_direction = m_baseScale.x > 0 ? -1 : 1;
    // The sign has been turned into m_direction, and from here on only the size of the scale is
    // kept.
    m_baseScale.x = std::abs(m_baseScale.x);
    Run(IDelayStopAnimAppear());
}

// Lets the skeleton run for three frames and then freezes it, so the boss holds a still pose until
// IVisible sets the time scale back to 1. The freeze has to come before that, or it would halt the
// entrance; the one-second wait in IVisible leaves room for it.
Routine KVBossJungleGuardian::IDelayStopAnimAppear()
{
    for (int frame = 0; frame < kFramesBeforeFreeze; ++frame)
        co_await NextFrame();
    skeleton->timeScale = 0;
}

Routine KVBossJungleGuardian::IVisible()
{
    co_await Seconds(1);
    PlaySound(m_audioAppear, 50);
    skeleton->Play(ANIM_APPEAR);
    skeleton->timeScale = 1;
    ShowSkeleton();
}

Routine KVBossJungleGuardian::IDelayStart()
{
    GameController::DisplayCutsceneBoss(CutsceneBossType::JungleGuardian);
    skeleton->Loop("idle");
    co_await Seconds(3.5f);
    m_virtualCamera->SetActive(false);
    FinishIntro();
}

void KVBossJungleGuardian::OnAnimStart(const TrackEntry& entry)
{
    if (entry.Is(ANIM_ATTACK1)) {
        // Counted at the start of each round, so the index is 1, 2 and 3 when the rounds complete.
        // The first two are below M_COUNTER_ATTACK and repeat skill_1; the third resets the index
        // and moves on.
        ++m_attackIndex;
    } else if (entry.Is(ANIM_ATTACK2)) {
        PlaySound(m_audioGiantVoice, 30);
        m_scale = true;
    }
}

void KVBossJungleGuardian::OnAnimEvent(const TrackEntry& entry, const std::string& event)
{
    if (event != "attack")
        return;
    if (entry.Is(ANIM_ATTACK1)) {
        PlaySound(m_audioTripleBullet, 50);
        Shoot();
    } else if (entry.Is(ANIM_ATTACK2)) {
        // The hand hurts from the slam until the animation completes, not during the wind-up.
        m_handCollider->SetEnabled(true);
        PlaySound(m_audioGiantSlam, 30);
        Quake();
        RainThunder();
    } else if (entry.Is(ANIM_ATTACK3)) {
        PlaySound(m_audioMutilBullet, 30);
        CannonShoot();
    }
}

void KVBossJungleGuardian::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is(ANIM_APPEAR)) {
        Run(IDelayStart());
    } else if (entry.Is(ANIM_ATTACK1) && m_attackIndex < M_COUNTER_ATTACK) {
        // Rounds follow each other without idle, but StartSkill turns the boss to the hero before
        // each one.
        StartSkill(ANIM_ATTACK1);
    } else if (entry.Is(ANIM_ATTACK1)) {
        m_attackIndex = 0;
        // At low health the order is skill_3, then skill_2, then skill_1 again; otherwise skill_3
        // is left out.
        Run(IScheduleSkill(IsSecondPhase() ? ANIM_ATTACK3 : ANIM_ATTACK2));
    } else if (entry.Is(ANIM_ATTACK2)) {
        // Cleared before the scale is set back to 1, since OnFixedStep would otherwise write the
        // bone's scale over it again.
        m_scale = false;
        m_handCollider->SetEnabled(false);
        m_body->SetLocalScale(1);
        Run(IScheduleSkill(ANIM_ATTACK1));
    } else if (entry.Is(ANIM_ATTACK3)) {
        Run(IScheduleSkill(ANIM_ATTACK2));
    }
}

void KVBossJungleGuardian::StartSkill(std::string_view animation)
{
    LookAtPlayer();
    skeleton->Play(animation);
}

// The view is kept across the wait, so its text must outlive the routine. The ANIM_ constants do;
// a view of a temporary string would dangle.
Routine KVBossJungleGuardian::IScheduleSkill(std::string_view animation)
{
    skeleton->Loop("idle");
    co_await Seconds(IsSecondPhase() ? m_timeDelayIdleSkill : M_TIME_DEFAULT_IDLE);
    // The boss turns after the pause, so it faces where the hero is now and not where he was when
    // the last skill ended.
    StartSkill(animation);
}

void KVBossJungleGuardian::LookAtPlayer()
{
    m_direction = SideOfPlayer();
    Mirror(m_direction);
}

void KVBossJungleGuardian::OnFixedStep()
{
    if (!m_scale)
        return;
    // The body must be scaled first, because the circle below is fitted to the bounds that result.
    m_body->SetLocalScale(Vec3(skeleton->BoneScale(kBodyBone), 1));
    const Rect body = m_colliderBody->Bounds();
    const Vec2 gap = body.Center() - Position().XY();
    // Only the size of the gap is used: a body centre 2 left of and 3 above the boss gives the
    // offset (2, 3). The circle is then as tall as the body, so a height of 4 gives the radius 2.
    m_collider->SetOffset({std::abs(gap.x), std::abs(gap.y)});
    m_collider->SetRadius(body.Size().y / 2);
}

void KVBossJungleGuardian::Shoot()
{
    for (int shot = 0; float(shot) < m_densityBulletShoot; ++shot)
        Run(ISpawnBulletShoot(float(shot) * m_timeDelayBulletShoot));
}

Routine KVBossJungleGuardian::ISpawnBulletShoot(float delay)
{
    co_await Seconds(delay);
    // The aim is taken after the delay, so each bullet of a burst goes to where the hero is at its
    // own launch.
    BossShot{m_bullet, Parent(), m_headShoot->Position(), m_bulletDamage}.FireAt(PlayerPosition() + kUp, m_speedBullet);
}

void KVBossJungleGuardian::RainThunder()
{
    SpawnPoints points(*m_thunderArea, kLeastCandidates, kMostCandidates, m_layerObstacle);
    for (int strike = 0; float(strike) < m_densityThunder; ++strike) {
        // Points are picked here, while the picker is still alive, and handed to the routine by
        // value. Only the moment of each strike is random, within m_rainThunderTime.
        const Vec2 point = points.PickFree();
        Run(ISpawnThunder(Random::Range(0.0f, m_rainThunderTime), point));
    }
}

Routine KVBossJungleGuardian::ISpawnThunder(float delay, Vec2 point)
{
    co_await Seconds(delay);
    const Ref<SceneObject> strike = Instantiate(m_thunderEffect, Vec3(point), Parent());
    strike->SetActive(true);
    strike->Get<KVObjectDealDamage>()->UpdateDamage(m_thunderDamage);
}

void KVBossJungleGuardian::CannonShoot()
{
    SpawnPoints points(*m_rainBulletArea, kLeastCandidates, kMostCandidates, m_layerObstacle);
    // The targets are fixed when the volley starts, unlike the aim of skill_1. Ten balls at the
    // default spacing leave between 0 and 0.9 seconds.
    for (int ball = 0; float(ball) < m_densityBulletCannon; ++ball)
        Run(ISpawnBulletCannon(float(ball) * m_timeDelayBulletCannon, points.PickFree()));
}

Routine KVBossJungleGuardian::ISpawnBulletCannon(float delay, Vec2 target)
{
    co_await Seconds(delay);
    BossShot{m_bulletCannon, Parent(), m_backShoot->Position(), m_bulletDamage}.Facing(target).Lob(
        target, m_maxHeightCannonShoot);
}

// Covers the hand as well, so passing true would arm it outside skill_2.
void KVBossJungleGuardian::ColliderBody(bool active)
{
    m_body->SetActive(active);
    m_collider->SetEnabled(active);
    m_handCollider->SetEnabled(active);
}

void KVBossJungleGuardian::OnHit(DamageDealerInfo& attackerInfor)
{
    KVObjectBoss::OnHit(attackerInfor);
    PlaySound(m_hitAudio, 10);
    // The name hit has no branch in the animation callbacks, so being hit does not move the skill
    // cycle on.
    if (!isDead())
        skeleton->Play("hit", 1);
}

void KVBossJungleGuardian::Dead()
{
    KVObjectBoss::Dead();
    SoundManager::PlaySound(m_audioDie);
    // Keeps OnFixedStep from reshaping the colliders if death comes in the middle of skill_2.
    m_scale = false;
    ColliderBody(false);
    // Shots and strikes still waiting out their delay are routines too, and must not appear after
    // death.
    StopRoutines();
}

} // namespace kivra
