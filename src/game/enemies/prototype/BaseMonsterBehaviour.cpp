/*
 * Runs a walking monster through a state machine with idle, move, attack, hit and dead states.
 * Physics steps move it only in the move state, and it turns round at walls and ledges. A blow
 * enters the hit state, whose callback restores what the monster was doing, while a loss of all
 * health leads to the dead state, whose callback removes it. Start and pause switch the body's
 * simulation and the walking together. The machine is built on first use, so a blow or a pause may
 * come before OnStart.
 */
#include "game/enemies/prototype/BaseMonsterBehaviour.h"

#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/Footing.h"
#include "game/enemies/prototype/MonsterActionStates.h"

namespace kivra {
namespace {

using StateKey = C_MonsterActionState;

constexpr float kGroundDepth = 0.1f;
constexpr float kProbeReach = 0.2f;
constexpr float kHearingDistance = 10;

} // namespace

REGISTER_COMPONENT(BaseMonsterBehaviour_Test);

void DropItemInfo::Describe(Schema<DropItemInfo>& schema)
{
    FIELD(itemName);
    FIELD(quantity);
}

void BaseMonsterBehaviour_Test::Describe(Schema<BaseMonsterBehaviour_Test>& schema)
{
    schema.Base<KVObjectInteractive>();
    FIELD(m_moveSpeed);
    FIELD(m_dropItems);
    FIELD(m_coinPool);
    FIELD(m_groundLayer);
    FIELD(m_wallLayer);
    FIELD(m_audioDead);
    FIELD(m_audioWalk);
    FIELD(m_coin);
    REQUIRED(idleAnim);
    REQUIRED(moveAnim);
    FIELD(attackAnim);
    FIELD(hitAnim);
    FIELD(dieAnim);
    MESSAGE(ChangeState);
    MESSAGE(StartBehaviour);
    MESSAGE(PauseBehaviour);
    MESSAGE(PlayerInRange);
    MESSAGE(PlayerOutRange);
}

void BaseMonsterBehaviour_Test::OnCreate()
{
    KVObjectInteractive::OnCreate();
    m_collider = Get<BoxCollider>();
    m_facing = Facing(Object());
    // IsBlocked takes its half sizes from these bounds, as they were at creation, and only the
    // centre from the live collider.
    m_bounds = m_collider->Bounds();
    m_bodyDamageDealer = Object().GetInChildren<KVObjectDealDamage>();
    // The body stays out of the simulation until StartBehaviour, so the monster does not fall or
    // get pushed before then.
    if (myRigidbody)
        myRigidbody->SetSimulated(false);
    _componentManager = MonsterComponentManager(this, Object().GetAllInChildren<MonsterComponent>());
    StockDropItems();
}

void BaseMonsterBehaviour_Test::StockDropItems()
{
    for (const auto& [itemName, quantity] : m_dropItems) {
        // This must be read before the next line, whose operator[] adds a missing name at 0.
        // Entries with the same name add up: 3 and 2 make 5.
        const bool isNew = !m_availDropItems.contains(itemName);
        m_availDropItems[itemName] += quantity;
        if (isNew && itemName == "coin")
            for (int i = 0; i < quantity; ++i)
                Instantiate(m_coin, m_coinPool)->Object().SetActive(false);
    }
}

void BaseMonsterBehaviour_Test::OnStart()
{
    // Called only to build the machine and enter idle, if nothing has done so yet.
    StateMachine();
    // A pause that arrived before OnStart still holds.
    if (!m_paused)
        StartBehaviour();
}

void BaseMonsterBehaviour_Test::OnDestroy()
{
    KVObjectInteractive::OnDestroy();
    StopSoundWalk();
}

StateMachine& BaseMonsterBehaviour_Test::StateMachine()
{
    if (!m_state) {
        InitState();
        m_state->ChangeState(StateKey::Idle, idleAnim);
    }
    return *m_state;
}

void BaseMonsterBehaviour_Test::InitState()
{
    m_state.emplace(this);
    m_state->RegisterState(StateKey::Idle, std::make_shared<MonsterIdleState>(idleAnim));
    m_state->RegisterState(StateKey::Move, std::make_shared<MonsterMoveState>(moveAnim));
    m_state->RegisterState(StateKey::Attack, std::make_shared<MonsterAttackState>(attackAnim));
    m_state->RegisterState(StateKey::Hit, std::make_shared<MonsterHitState>(hitAnim));
    m_state->RegisterState(StateKey::Dead, std::make_shared<MonsterDeadState>(dieAnim));
}

void BaseMonsterBehaviour_Test::StartBehaviour()
{
    if (myRigidbody)
        myRigidbody->SetSimulated(true);
    m_startBehaviour = true;
    m_paused = false;
}

void BaseMonsterBehaviour_Test::PauseBehaviour()
{
    if (myRigidbody)
        myRigidbody->SetSimulated(false);
    m_startBehaviour = false;
    m_paused = true;
    // A dying monster keeps its state, so that its death can still run to OnDeadFinish.
    if (CurrentState() != StateKey::Dead)
        StateMachine().ChangeState(StateKey::Idle, idleAnim);
}

void BaseMonsterBehaviour_Test::OnFixedStep()
{
    if (isDead() || !m_startBehaviour || !myRigidbody || CurrentState() != StateKey::Move)
        return;
    // In the air it neither steers nor turns, so a knockback is not overridden by the walk.
    if (!HasFooting(m_collider->Bounds(), kGroundDepth, m_groundLayer))
        return;
    // The turn comes before Drive, so this same step already moves the new way.
    if (IsBlocked() && myRigidbody->IsSimulated())
        m_facing.Turn(Object(), -m_facing.Direction(), healthProgress);
    myRigidbody->Drive(m_moveSpeed * m_facing.Forward().x);
}

bool BaseMonsterBehaviour_Test::IsBlocked() const
{
    const Vec2 middle = m_collider->Bounds().Center();
    // For a monster 1 wide and 2 high, the wall ray reaches 0.7 ahead of the centre, and the ledge
    // ray drops 1.2 from the front edge. A wall hit or a missing floor blocks it.
    const Vec2 half = m_bounds.Size() / 2;
    return Physics::Raycast(middle, m_facing.Forward(), half.x + kProbeReach, m_wallLayer) ||
           !Physics::Raycast(middle + m_facing.Forward() * half.x, kDown, half.y + kProbeReach, m_groundLayer);
}

void BaseMonsterBehaviour_Test::OnHit(DamageDealerInfo& attackerInfor)
{
    const std::string state = StateMachine().GetCurrentState();
    if (state == StateKey::Dead)
        return;
    // A blow during the hit state leaves the stored state alone; otherwise the monster would
    // resume into the hit state itself.
    if (state != StateKey::Hit)
        m_stateBeforeHits = state;
    MonsterHitState::Param param;
    param.value1 = hitAnim;
    param.value2 = [this] { OnResumeAfterHit(); };
    param.value3 = attackerInfor;
    m_state->ChangeState(StateKey::Hit, param);
    // The first blow it survives sets the monster walking at once, whatever it did before. The
    // death check keeps a fatal first blow from pulling it out of the dead state.
    if (std::exchange(firstHit, false) && !isDead())
        m_state->ChangeState(StateKey::Move, moveAnim);
}

// The callback may come after the state has moved on, as after the first blow or a death, and must
// then change nothing.
void BaseMonsterBehaviour_Test::OnResumeAfterHit()
{
    // Each state still holds the name of its animation.
    if (CurrentState() == StateKey::Hit)
        ChangeState(m_stateBeforeHits);
}

void BaseMonsterBehaviour_Test::UpdateHP(int damage)
{
    // Health stops at 0: 5 damage on 3 health leaves 0, not -2.
    m_currentHP = std::max(m_currentHP - float(damage), 0.0f);
    if (isDead()) {
        MonsterDeadState::Param param;
        param.value1 = dieAnim;
        param.value2 = [this] { OnDeadFinish(); };
        StateMachine().ChangeState(StateKey::Dead, param);
    }
    if (!healthProgress)
        return;
    // Each loss of health restarts the timer, so the bar's hiding is counted from the latest one.
    m_hpTimer.Stop();
    m_hpTimer = Run(IHideHp());
    UpdateHpBar();
}

void BaseMonsterBehaviour_Test::FakeHurt()
{
    m_hurtTimer.Stop();
    m_hurtTimer = Run(DelayHitComplete());
}

void BaseMonsterBehaviour_Test::Knockback(const DamageDealerInfo& hit)
{
    if (myRigidbody && hit.attacker && knockbackStrength > 0) {
        // The upward part is made positive, so a blow from above still lifts the monster. With
        // away at (0.6, -0.8), an offset of 0.5 and a strength of 2, the impulse is (1.2, 2.6).
        const Vec2 away = (GetCenterPos() - hit.attacker->Position()).XY().Normalized();
        myRigidbody->AddImpulse(Vec2(away.x, std::abs(away.y) + knockbackDirectionOffset.y) * knockbackStrength);
    }
    InitEffectBlood();
    // The camera shakes only for a kill by the hero, and does so even when no impulse was given.
    if (const auto& killer = AttackerCache().attacker; isDead() && killer && killer->HasTag(GameTag::PLAYER))
        GameController::ShakeCamera();
}

void BaseMonsterBehaviour_Test::Harmless()
{
    if (m_bodyDamageDealer)
        m_bodyDamageDealer->Object().SetActive(false);
}

void BaseMonsterBehaviour_Test::OnDeadFinish()
{
    InitEffectDead();
    Object().Destroy();
}

void BaseMonsterBehaviour_Test::PlaySkeletonAnim(int trackIndex, const std::string& animName, bool isLoop,
                                                 Callback onComplete)
{
    TrackEntry& entry = skeleton->Set(animName, isLoop, trackIndex);
    if (onComplete)
        entry.OnComplete(Guard(std::move(onComplete)));
}

void BaseMonsterBehaviour_Test::PlaySoundWalk()
{
    // A walk sound already held is not doubled, and a dead monster starts none.
    if (!m_soundWalk && !isDead())
        m_soundWalk = SoundManager::PlaySound3D(m_audioWalk, kHearingDistance, true, Position());
}

int BaseMonsterBehaviour_Test::GetItemAmount(const std::string& name) const
{
    return m_availDropItems.contains(name) ? m_availDropItems.at(name) : 0;
}

void BaseMonsterBehaviour_Test::SetItemAmount(const std::string& name, int amount)
{
    // Zero removes the name, and a name not in stock is ignored, so this cannot add an item. After
    // coin is set to 0, setting it to 2 does nothing and GetItemAmount still gives 0.
    if (amount == 0)
        m_availDropItems.erase(name);
    else if (m_availDropItems.contains(name))
        m_availDropItems[name] = amount;
}

} // namespace kivra
