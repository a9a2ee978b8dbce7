/*
 * Runs a boss in a fixed cycle of two dash-and-swing attacks, a rest, and a summoning, then starts
 * over. Routines begin the stages, but the animation callbacks carry the cycle on: OnAnimEvent
 * lands the swing or spawns the doubles, and OnAnimComplete chooses what follows. ReachPlayer
 * turns a dash into a swing. The shared m_currentState decides whether OnFixedStep moves the body
 * and whether a contact may start a swing, and m_firstSkillCounter decides when the swings are
 * over.
 */
#include "game/bosses/BossSummons.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/species/KVMonsterScarecrow.h"

namespace kivra {
namespace {

constexpr int kSwingsPerCycle = 2;
constexpr float kTurnDeadZone = 1;
constexpr float kDashGhostInterval = 0.1f;
constexpr float kSwingGhostInterval = 0.001f;

constexpr std::string_view ANIM_ATTACK = "attack";
constexpr std::string_view ANIM_DASH = "dash";
constexpr std::string_view ANIM_SKILL_1 = "skill_1";

} // namespace

/// A reaper that dashes and swings twice, rests, and plants straw doubles whose wounds are its own.
class KVBossScarecrow final : public KVObjectBoss {
public:
    // Move lets OnFixedStep set the velocity. Attack covers both the swing and the rest before the
    // summoning, and makes ReachPlayer ignore contacts.
    enum class BodyState { Idle, Move, Attack };

    static void Describe(Schema<KVBossScarecrow>& schema);
    void ReachPlayer();

private:
    void OnCreate() override;
    void OnFixedStep() override;
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override { Run(ScheduleFirstSkill()); }
    void Dead() override;
    void OnAnimComplete(const TrackEntry& entry) override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;

    Routine ScheduleFirstSkill();
    void FirstSkill();
    Routine ScheduleSecondSkill();
    void SpawnMonster();
    void Move(std::string_view animMove);
    void StopMove();
    void LookAtPlayer();

    // Zero unless the data sets it, and a dash at zero speed goes nowhere.
    float m_moveSpeed = 0;
    int m_scytheDamage = 20;
    int m_bodyDamage = 10;
    // The number spawned by each summoning, not a cap on the doubles alive: SpawnMonster does not
    // count earlier ones.
    int m_maxMonsterSpawn = 3;
    float m_idleTime = 2;
    Ref<SceneObject> m_childPortal;
    Ref<SceneObject> m_portal;
    Ref<Collider> m_detectArea;
    Ref<Collider> m_attackArea;
    Ref<BoxCollider> m_summonArea;
    ContactFilter m_playerLayer;
    Ref<SceneObject> m_boyPrefab;
    Ref<AfterImages> m_skeletonGhost;
    Sound m_audioCut;
    Sound m_audioSummon;

    ArrivalPortal m_arrival;
    BossSummons m_summons;
    int m_firstSkillCounter = 0;
    BodyState m_currentState = BodyState::Idle;
};

REGISTER_COMPONENT(KVBossScarecrow);

void KVBossScarecrow::Describe(Schema<KVBossScarecrow>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_moveSpeed);
    FIELD(m_scytheDamage);
    FIELD(m_bodyDamage);
    FIELD(m_maxMonsterSpawn);
    FIELD(m_idleTime);
    REQUIRED(m_childPortal);
    REQUIRED(m_portal);
    REQUIRED(m_detectArea);
    REQUIRED(m_attackArea);
    REQUIRED(m_summonArea);
    FIELD(m_playerLayer);
    REQUIRED(m_boyPrefab);
    REQUIRED(m_skeletonGhost);
    FIELD(m_audioCut);
    FIELD(m_audioSummon);
    MESSAGE(ReachPlayer);
}

void KVBossScarecrow::OnCreate()
{
    KVObjectBoss::OnCreate();
    // Needs a child named "body" that carries a KVObjectDealDamage.
    Object().Find("body")->Get<KVObjectDealDamage>()->UpdateDamage(m_bodyDamage);
}

void KVBossScarecrow::Init()
{
    m_baseScale = Vec3(1, 1, 1);
    m_direction = 1;
    m_arrival.Hide(m_portal);
    // Scaled to nothing until the arrival portal has opened and IVisible shows the skeleton.
    skeleton->Object().SetLocalScale(0);
    LeaveInLevel(m_summonArea->Object());
    m_skeletonGhost->SetEnabled(false);
}

Routine KVBossScarecrow::IVisible()
{
    // The portal has to finish opening before the skeleton appears in it; it closes again only
    // after one full idle animation.
    co_await m_arrival.IOpen();
    ShowSkeleton();
    co_await PlayAndWait("idle");
    GameController::DisplayCutsceneBoss(CutsceneBossType::Scarecrow);
    skeleton->Loop("idle");
    m_arrival.Close();
    co_await Seconds(2);
    m_virtualCamera->SetActive(false);
    co_await Seconds(2);
    FinishIntro();
}

Routine KVBossScarecrow::ScheduleFirstSkill()
{
    // Without this reset the count would still be 2 after a summoning, and the next cycle would
    // summon after a single swing.
    m_firstSkillCounter = 0;
    co_await NextFrame();
    Move(ANIM_DASH);
}

void KVBossScarecrow::Move(std::string_view animMove)
{
    // Keeps a dash in progress from restarting its animation.
    if (m_currentState == BodyState::Move)
        return;
    m_currentState = BodyState::Move;
    skeleton->Loop(animMove);
    m_detectArea->Object().SetActive(true);
    m_skeletonGhost->SetEnabled(true);
    m_skeletonGhost->interval = kDashGhostInterval;
}

void KVBossScarecrow::OnFixedStep()
{
    if (!IsFighting() || m_currentState != BodyState::Move)
        return;
    // Within one unit he keeps his heading, so he does not flip on every step while level with the
    // player.
    if (std::abs(PlayerPosition().x - Position().x) > kTurnDeadZone)
        LookAtPlayer();
    myRigidbody->SetVelocity({m_direction <= 0 ? -m_moveSpeed : m_moveSpeed, 0});
}

void KVBossScarecrow::ReachPlayer()
{
    if (m_currentState != BodyState::Attack && !isDead())
        FirstSkill();
}

void KVBossScarecrow::FirstSkill()
{
    // StopMove sets the state to Idle, so Attack has to be assigned after it, or a second contact
    // could restart the swing.
    StopMove();
    m_currentState = BodyState::Attack;
    ++m_firstSkillCounter;
    skeleton->Play(ANIM_ATTACK);
    m_skeletonGhost->interval = kSwingGhostInterval;
}

Routine KVBossScarecrow::ScheduleSecondSkill()
{
    StopMove();
    LookAtPlayer();
    skeleton->Loop("idle");
    // Assigned after StopMove for the same reason as in FirstSkill; it shuts out contacts for the
    // whole rest.
    m_currentState = BodyState::Attack;
    co_await Seconds(m_idleTime);
    SoundManager::PlaySound(m_audioSummon);
    skeleton->Play(ANIM_SKILL_1);
}

void KVBossScarecrow::OnAnimEvent(const TrackEntry& entry, const std::string& /*event*/)
{
    // The event's name is not looked at, so each event in the attack animation is a separate hit,
    // and each one in the summoning animation spawns a full group.
    if (entry.Is(ANIM_ATTACK)) {
        m_skeletonGhost->SetEnabled(true);
        SoundManager::PlaySound(m_audioCut);
        HitPlayerIn(*m_attackArea, m_playerLayer, m_scytheDamage);
    } else if (entry.Is(ANIM_SKILL_1)) {
        SpawnMonster();
    }
}

void KVBossScarecrow::OnAnimComplete(const TrackEntry& entry)
{
    if (entry.Is(ANIM_ATTACK)) {
        m_detectArea->Object().SetActive(false);
        m_skeletonGhost->SetEnabled(false);
        // After the first swing the count is 1 and another dash follows; after the second it is 2
        // and the rest begins.
        if (m_firstSkillCounter >= kSwingsPerCycle)
            Run(ScheduleSecondSkill());
        else
            Move(ANIM_DASH);
    } else if (entry.Is(ANIM_SKILL_1)) {
        Run(ScheduleFirstSkill());
    }
}

void KVBossScarecrow::SpawnMonster()
{
    const Rect bounds = m_summonArea->Bounds();
    for (int count = 0; count < m_maxMonsterSpawn; ++count) {
        // Spread at random across the width of the area, but always at the boss's own height.
        const Vec2 point{Random::Range(bounds.min.x, bounds.max.x), Position().y};
        const Ref<SceneObject> minion = m_summons.ThroughPortal(*this, m_boyPrefab, m_childPortal, point, kUp);
        // A prefab without this component still spawns, only without the link to the boss.
        if (const auto scarecrow = minion->Get<KVMonsterScarecrow>())
            scarecrow->Boss = this;
    }
    // One timer closes the portals of the whole group.
    After(BossSummons::kPortalLifetime, [this] { m_summons.ClosePortals(); });
}

void KVBossScarecrow::StopMove()
{
    myRigidbody->SetVelocity({});
    m_currentState = BodyState::Idle;
}

void KVBossScarecrow::LookAtPlayer()
{
    m_direction = SideOfPlayer();
    Mirror(m_direction);
}

void KVBossScarecrow::Dead()
{
    KVObjectBoss::Dead();
    // Cancels a pending rest, which would otherwise end by playing the summoning animation.
    StopRoutines();
    StopMove();
    m_skeletonGhost->SetEnabled(false);
    m_summons.DestroyAll();
}

} // namespace kivra
