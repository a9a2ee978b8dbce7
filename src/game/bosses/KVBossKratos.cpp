/*
 * Runs a boss that alternates between chasing the player and playing out one attack coroutine.
 * While the state is Move, OnFixedStep drives the body; ReachPlayer ends the chase and picks a
 * skill, and the closing IRecover of that skill starts the next chase. The skills time the
 * animations, while damage, sounds, slips and the ground trail come from OnAnimEvent, which finds
 * a blow by its place in m_attackAnims. Below the hit-point threshold, m_secondPhaseSkillCounter
 * rotates the skills. OnCutScene also starts an attack when a cutscene finishes.
 */
#include "engine/physics/Physics.h"
#include "game/bosses/KVObjectBoss.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/core/GameUtils.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/enemies/projectiles/AreaDamage.h"
#include "game/hero/KVPlayerStats.h"

namespace kivra {
namespace {

using Combo = std::array<int, 3>;

// Places in m_attackAnims, played left to right. The highest, 4, is why kBlows asks for at least
// five attacks.
constexpr Combo kFirstCombo{4, 1, 2};
constexpr Combo kSecondCombo{3, 2, 2};
constexpr size_t kBlows = 5;
// This slot also closes both ground combos; it sends out a trail only while m_fightOnAir is set.
constexpr int kLandingBlow = 2;
constexpr size_t kJumpStages = 4;
constexpr int kSecondPhaseSkills = 3;
constexpr float kLowestBodyOffset = 0.5f;
constexpr float kTurnDeadZone = 1;
constexpr float kGroundRay = 0.3f;
constexpr float kAirCheckTime = 1;
constexpr float kTrailRay = 20;
constexpr float kTrailBeat = 0.02f;
constexpr float kTimeStop = 0.5f;

} // namespace

/// The hero's rival: runs it down and strikes in combos; wounded, he answers a jump with a leap and a slam.
class KVBossKratos final : public KVObjectBoss {
public:
    // OnFixedStep drives the body only in Move. StopMoveX must put Idle back before the next
    // chase, because MoveToPlayer does nothing while the state is still Move.
    enum class BodyState { Idle, Move, Attack };

    static void Describe(Schema<KVBossKratos>& schema);
    void OnHit(DamageDealerInfo& attackerInfor) override;
    void ReachPlayer(Collider& other);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFixedStep() override;
    void Init() override;
    Routine IVisible() override;
    void StartBoss() override;
    void Dead() override;
    void OnAnimEvent(const TrackEntry& entry, const std::string& event) override;
    void OnCutScene(bool isFull, float duration, bool finish);

    // A ratio equal to the threshold still belongs to the first phase: with 0.5, exactly half is
    // first and 0.49 is second.
    bool IsFirstPhase() const { return HpRatio() >= m_secondPhaseFriction; }
    /// Starts the next of the second phase's two combos; false when it is the turn of the jump attack instead.
    bool StartNextCombo();
    Routine EvaluatePlayerOnAir();
    Routine FirstSkill();
    Routine SecondSkill();
    Routine ThirdSkill();
    Routine IBlows(Combo combo);
    Routine IRecover();
    // Switches to the idle loop at once, but the pause happens only if the caller awaits the
    // returned Wait.
    Wait Rest(float seconds) const;
    void SpawnTrail();
    Routine ITrailSpreadOut(std::vector<Ref<SceneObject>> segments);

    void MoveToPlayer();
    void Idle();
    void StopMoveX();
    void UpdateDirection(int direction);
    Vec2 Forward() const { return {m_direction <= 0 ? -1.0f : 1.0f, 0}; }
    bool Walled() const;
    bool IsGrounded() const { return bool(Physics::Raycast(Position(), kDown, kGroundRay, m_wallLayer)); }
    void SlipForward() { myRigidbody->AddImpulse(Forward() * m_attackSlipForceX); }
    void Freeze();
    void Unfreeze();
    void ResumeTime();

    std::string m_startSecondPhaseKey;
    float m_runSpeed = 6;
    int m_trailDamage = 10;
    // Compared with HpRatio, so this is a share of the hit points and has nothing to do with
    // physics.
    float m_secondPhaseFriction = 0.5f;
    float m_idleBetweenAttackTime = 2;
    float m_idleBetweenSecondSkillTime = 0.5f;
    float m_attackSlipForceX = 10;
    float m_jumpForce = 20;
    Ref<Collider> m_collider;
    Ref<SceneObject> m_trailPrefab;
    ContactFilter m_playerLayer;
    LayerMask m_wallLayer;
    Ref<Collider> m_detectPlayerCollider;
    /// Take-off, hang, after the aerial blows, fall.
    std::vector<std::string> m_jumpAnims;
    // The index of a blow here also selects its area, damage and two sounds, so reordering this
    // list means reordering the other four.
    std::vector<std::string> m_attackAnims;
    std::vector<Ref<Collider>> m_hitPlayerArea;
    std::vector<int> m_damagesBySkill;
    std::vector<Sound> m_audiosBySkill;
    std::vector<Sound> m_audioVoiceBySkill;
    Sound m_audioTrail;
    std::string weaponName;
    CutsceneBossType m_cutsceneBossType = CutsceneBossType::Lord;

    BodyState m_currentState = BodyState::Idle;
    int m_secondPhaseSkillCounter = 0;
    // Stays set after a jump attack until FirstSkill or SecondSkill clears it.
    bool m_fightOnAir = false;
    bool m_detectingPlayerOnAir = false;
    bool m_secondPhaseKeyFired = false;
    // True only while this boss has set the time scale to 0, so that ResumeTime leaves the clock
    // alone otherwise.
    bool m_holdsTime = false;
    float m_baseGravityScale = 0;
};

REGISTER_COMPONENT(KVBossKratos);

void KVBossKratos::Describe(Schema<KVBossKratos>& schema)
{
    schema.Base<KVObjectBoss>();
    FIELD(m_startSecondPhaseKey);
    FIELD(m_runSpeed);
    FIELD(m_trailDamage);
    FIELD(m_secondPhaseFriction);
    FIELD(m_idleBetweenAttackTime);
    FIELD(m_idleBetweenSecondSkillTime);
    FIELD(m_attackSlipForceX);
    FIELD(m_jumpForce);
    REQUIRED(m_collider);
    REQUIRED(m_trailPrefab);
    FIELD(m_playerLayer);
    FIELD(m_wallLayer);
    REQUIRED(m_detectPlayerCollider);
    FIELD(m_jumpAnims);
    FIELD(m_attackAnims);
    FIELD(m_hitPlayerArea);
    FIELD(m_damagesBySkill);
    FIELD(m_audiosBySkill);
    FIELD(m_audioVoiceBySkill);
    FIELD(m_audioTrail);
    FIELD(weaponName);
    FIELD(m_cutsceneBossType);
    MESSAGE(ReachPlayer);
    schema.Check([](const KVBossKratos& boss) {
        // The shortest of the four lists decides, since OnAnimEvent indexes them without a bounds
        // check. With five attacks and sizes 5, 5, 4 and 5, blows is 4 and the data is rejected; a
        // sixth attack would need six entries in each.
        const size_t blows = std::min({boss.m_hitPlayerArea.size(), boss.m_damagesBySkill.size(),
                                       boss.m_audiosBySkill.size(), boss.m_audioVoiceBySkill.size()});
        const bool whole = boss.m_jumpAnims.size() >= kJumpStages && boss.m_attackAnims.size() >= kBlows &&
                           blows >= boss.m_attackAnims.size();
        return whole ? "" : "needs four jump animations, and five attacks with an area, a damage and two sounds each";
    });
}

void KVBossKratos::OnCreate()
{
    KVObjectBoss::OnCreate();
    m_baseGravityScale = myRigidbody->gravityScale;
    // Set on the prefab itself, before SpawnTrail instantiates any segment from it.
    m_trailPrefab->Get<KVObjectDealDamage>()->UpdateDamage(m_trailDamage);
}

void KVBossKratos::OnDestroy()
{
    KVObjectBoss::OnDestroy();
    // If he is destroyed during the death pause, the time scale would otherwise stay at 0 for the
    // whole game.
    ResumeTime();
}

void KVBossKratos::Init()
{
    m_direction = m_baseScale.x > 0 ? 1 : -1;
    if (weaponName == "wp6")
        GameExtension::SetSkin(*skeleton, "wp6");
    else
        GameExtension::SetMixSkin(*skeleton, "4", "w6");
    Listen(CutSceneController::transitionEvent, &KVBossKratos::OnCutScene);
}

Routine KVBossKratos::IVisible()
{
    co_await Seconds(2);
    GameController::DisplayCutsceneBoss(m_cutsceneBossType);
    skeleton->Object().SetLocalScale(1);
    co_await PlayAndWait("idle");
    m_virtualCamera->SetActive(false);
    co_await Rest(2);
    FinishIntro();
}

void KVBossKratos::StartBoss()
{
    Physics::Ignore(*m_collider, player->Object());
    MoveToPlayer();
}

void KVBossKratos::MoveToPlayer()
{
    if (m_currentState == BodyState::Move)
        return;
    m_detectPlayerCollider->Object().SetActive(true);
    UpdateDirection(SideOfPlayer());
    m_currentState = BodyState::Move;
    skeleton->Loop("run");
}

void KVBossKratos::OnFixedStep()
{
    if (!IsFighting() || m_currentState != BodyState::Move)
        return;
    // Cancels vertical speed on each step of the chase, so the run stays level.
    myRigidbody->SetVerticalSpeed(0);
    myRigidbody->Drive(Forward().x * m_runSpeed);
    // The product is positive once he has run past the player. Heading right at x = 5 with the
    // player at 3.5 gives 1.5 and he turns; at 4.5 it gives 0.5 and he runs on, which avoids
    // flipping back and forth on the spot.
    if ((Position().x - PlayerPosition().x) * Forward().x > kTurnDeadZone)
        UpdateDirection(-m_direction);
    if (Walled())
        UpdateDirection(-m_direction);
}

void KVBossKratos::ReachPlayer(Collider& other)
{
    // Colliders whose offset lies below the limit do not count as reaching the player.
    if (isDead() || other.Offset().y < kLowestBodyOffset)
        return;
    // Stays off for the whole attack; MoveToPlayer turns it on again for the next chase.
    m_detectPlayerCollider->Object().SetActive(false);
    StopMoveX();
    // In the second phase the flag is tested before StartNextCombo, so a contact during the air
    // check neither starts another skill nor uses up a turn.
    if (IsFirstPhase())
        Run(FirstSkill());
    else if (!m_detectingPlayerOnAir && !StartNextCombo())
        Run(EvaluatePlayerOnAir());
}

void KVBossKratos::OnCutScene(bool /*isFull*/, float /*duration*/, bool finish)
{
    // StartNextCombo takes its turn first. Only when it declines does the player's footing decide
    // between the ground combo and the leap, here without the waiting period of
    // EvaluatePlayerOnAir.
    if (finish && !isDead() && player && !StartNextCombo())
        Run(player->isGround() ? FirstSkill() : ThirdSkill());
}

bool KVBossKratos::StartNextCombo()
{
    // Turn 0 runs SecondSkill and turn 1 FirstSkill. On turn 2, (2 + 1) % 3 wraps to 0, so the
    // call returns false and the caller picks the attack; the following call is turn 0 again.
    const int turn = m_secondPhaseSkillCounter;
    m_secondPhaseSkillCounter = (turn + 1) % kSecondPhaseSkills;
    if (m_secondPhaseSkillCounter == 0)
        return false;
    Run(turn == 0 ? SecondSkill() : FirstSkill());
    return true;
}

Routine KVBossKratos::EvaluatePlayerOnAir()
{
    skeleton->Loop("idle");
    StopMoveX();
    m_detectingPlayerOnAir = true;
    const auto onAir = [this] { return player && !player->isGround(); };
    // Gives the player up to a second to jump and stops waiting as soon as that happens. The
    // condition is read again below because the loop can also end by timeout.
    for (float waited = 0; !onAir() && waited < kAirCheckTime; waited += Clock::Delta())
        co_await NextFrame();
    Run(onAir() ? ThirdSkill() : FirstSkill());
    m_detectingPlayerOnAir = false;
}

Routine KVBossKratos::FirstSkill()
{
    m_fightOnAir = false;
    // With the default times this combo holds 3.5 seconds of rest besides its animations: 0.5
    // here, 0.5 in each of two gaps, and 2 in IRecover.
    co_await Rest(m_idleBetweenSecondSkillTime);
    co_await IBlows(kFirstCombo);
    // Clears the horizontal speed left over from the slips of the blows.
    StopMoveX();
    co_await IRecover();
}

Routine KVBossKratos::SecondSkill()
{
    m_fightOnAir = false;
    co_await IBlows(kSecondCombo);
    co_await IRecover();
}

Routine KVBossKratos::ThirdSkill()
{
    // Must be set before the first blow, or OnAnimEvent would push him forward in the air and
    // leave out the trail on landing.
    m_fightOnAir = true;
    myRigidbody->AddImpulse({0, m_jumpForce});
    co_await PlayAndWait(m_jumpAnims[0]);

    skeleton->Loop(m_jumpAnims[1]);
    // Holds him at the height reached during the take-off animation while the first aerial blow
    // plays; the second one plays after the release.
    Freeze();
    co_await PlayAndWait(m_attackAnims[0]);
    Unfreeze();
    co_await PlayAndWait(m_attackAnims[1]);

    co_await PlayAndWait(m_jumpAnims[2]);
    skeleton->Loop(m_jumpAnims[3]);
    // The landing blow waits for real ground contact, so the fall may last as long as the drop
    // requires.
    while (!IsGrounded())
        co_await NextFrame();
    co_await PlayAndWait(m_attackAnims[kLandingBlow]);
    co_await IRecover();
}

Routine KVBossKratos::IBlows(Combo combo)
{
    for (size_t blow = 0; blow < combo.size(); ++blow) {
        if (blow > 0)
            co_await Rest(m_idleBetweenSecondSkillTime);
        co_await PlayAndWait(m_attackAnims[combo[blow]]);
    }
}

Routine KVBossKratos::IRecover()
{
    co_await Rest(m_idleBetweenAttackTime);
    MoveToPlayer();
}

Wait KVBossKratos::Rest(float seconds) const
{
    skeleton->Loop("idle");
    return Seconds(seconds);
}

void KVBossKratos::OnAnimEvent(const TrackEntry& entry, const std::string& event)
{
    if (event != "attack")
        return;
    // There is no break after a match, so slots that share one animation name would each strike.
    for (int blow = 0; blow < std::ssize(m_attackAnims); ++blow) {
        if (!entry.Is(m_attackAnims[blow]))
            continue;
        PlaySound(m_audiosBySkill[blow], 20);
        PlaySound(m_audioVoiceBySkill[blow], 20);
        HitPlayerIn(*m_hitPlayerArea[blow], m_playerLayer, m_damagesBySkill[blow]);
        if (!m_fightOnAir)
            SlipForward();
        else if (blow == kLandingBlow)
            SpawnTrail();
    }
}

void KVBossKratos::SpawnTrail()
{
    // Without a wall within the ray's length there is no trail at all.
    const CastHit wall = Physics::Raycast(GetCenterPos(), Forward(), kTrailRay, m_wallLayer);
    if (!wall)
        return;
    std::vector<Ref<SceneObject>> segments;
    // One segment per whole unit up to the wall: a wall 7.8 units away gives 7 segments, at 1 to 7
    // units ahead. Under one unit gives none, and the routine then ends at once.
    const int count = TruncateToInt(std::abs(wall.point.x - GetCenterPos().x));
    for (int step = 1; step <= count; ++step) {
        segments.push_back(Instantiate(m_trailPrefab, Position() + Forward() * float(step), Parent()));
        segments.back()->SetActive(false);
    }
    // The list moves into the coroutine's own parameter, since the local one is gone before the
    // segments have all flashed.
    Run(ITrailSpreadOut(std::move(segments)));
}

Routine KVBossKratos::ITrailSpreadOut(std::vector<Ref<SceneObject>> segments)
{
    for (const Ref<SceneObject>& segment : segments) {
        GameController::ShakeCameraWeak();
        co_await FlashSegment(segment, m_audioTrail, kTrailBeat);
    }
}

void KVBossKratos::Idle()
{
    StopRoutines();
    skeleton->Loop("idle");
    StopMoveX();
}

void KVBossKratos::StopMoveX()
{
    m_currentState = BodyState::Idle;
    myRigidbody->SetHorizontalSpeed(0);
}

void KVBossKratos::UpdateDirection(int direction)
{
    m_direction = direction;
    // Mirror gets the opposite sign of the travel direction, so m_direction and the mirroring must
    // be changed together here.
    Mirror(-direction);
}

bool KVBossKratos::Walled() const
{
    return bool(Physics::Raycast(GetCenterPos(), Forward(), m_collider->Bounds().Size().x, m_wallLayer));
}

void KVBossKratos::Freeze()
{
    // Drops the take-off speed, so that he does not resume the climb when released.
    myRigidbody->SetVelocity({});
    myRigidbody->freezePosition = true;
}

void KVBossKratos::Unfreeze()
{
    myRigidbody->freezePosition = false;
    myRigidbody->gravityScale = m_baseGravityScale;
}

void KVBossKratos::OnHit(DamageDealerInfo& attackerInfor)
{
    KVObjectBoss::OnHit(attackerInfor);
    // The exchange comes last, so the flag is spent only by the first hit that leaves him alive in
    // the second phase with a key configured. Later hits stop here.
    if (isDead() || IsFirstPhase() || m_startSecondPhaseKey.empty() || std::exchange(m_secondPhaseKeyFired, true))
        return;
    GameController::DoTrigger(m_startSecondPhaseKey, true, nullptr);
    Idle();
}

void KVBossKratos::Dead()
{
    // Ends a running skill, which could otherwise go on to another blow or chase.
    StopRoutines();
    if (deadKeyTrigger.empty()) {
        KVObjectBoss::Dead();
        return;
    }
    m_holdsTime = true;
    Clock::SetTimeScale(0);
    // Counted in real seconds, because game time does not advance at scale 0. The base death is
    // held back until the pause is over.
    After(RealSeconds(kTimeStop), [this] {
        ResumeTime();
        KVObjectBoss::Dead();
    });
}

// A pause that began in the meantime restarts the time itself when it ends.
void KVBossKratos::ResumeTime()
{
    // Clearing the flag in the same step makes a second call, such as the one from OnDestroy, do
    // nothing.
    if (std::exchange(m_holdsTime, false) && !MainModel::paused)
        Clock::SetTimeScale(1);
}

} // namespace kivra
