#pragma once

#include "game/combat/KVObjectDealDamage.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/Facing.h"
#include "game/enemies/prototype/MonsterComponents.h"
#include "game/enemies/prototype/StateMachine.h"

namespace kivra {

/// A row of a drop table.
struct DropItemInfo {
    static void Describe(Schema<DropItemInfo>& schema);

    std::string itemName;
    int quantity = 0;
};

/// A walker that is run by a state machine. It stands until it is first hit, then patrols, and its MonsterComponents
/// spill the coins that it carries.
class BaseMonsterBehaviour_Test : public KVObjectInteractive {
public:
    static void Describe(Schema<BaseMonsterBehaviour_Test>& schema);

    /// Set up on first use, since a hit or a pause may come before its first frame.
    kivra::StateMachine& StateMachine();
    std::string CurrentState() const { return m_state ? m_state->GetCurrentState() : StateMachine::InvalidState; }
    void ChangeState(const std::string& key) { StateMachine().ChangeState(key); }
    float MoveSpeed() const { return m_moveSpeed; }
    const MonsterComponentManager& GetComponentManager() const { return _componentManager; }

    virtual void StartBehaviour();
    virtual void PauseBehaviour();
    virtual void PlayerInRange(Collider& /*other*/) {}
    virtual void PlayerOutRange(Collider& /*other*/) {}
    void OnHit(DamageDealerInfo& attackerInfor) override;

    // The steps that its states take.
    virtual void PlaySkeletonAnim(int trackIndex, const std::string& animName, bool isLoop, Callback onComplete = {});
    void UpdateHP(int damage);
    /// Stands in for a hit animation.
    void FakeHurt();
    void Knockback(const DamageDealerInfo& hit);
    void Harmless();
    void OnResumeAfterHit() override;
    void OnDeadFinish() override;
    void PlaySoundWalk();
    void StopSoundWalk() { m_soundWalk.Stop(); }
    void PlaySoundDead() const { SoundManager::PlaySound(m_audioDead); }

    /// What it has still to drop, by name.
    const std::map<std::string, int>& availDropItems() const { return m_availDropItems; }
    int GetItemAmount(const std::string& name) const;
    /// Only for a name that is in stock; 0 takes it out.
    void SetItemAmount(const std::string& name, int amount);
    Ref<SceneObject> CoinPool() const { return m_coinPool; }

protected:
    virtual void InitState();

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { StateMachine().Update(); }
    void OnFixedStep() override;
    void OnDestroy() override;
    /// The HP bar calls this; here dying is the work of the state "Dead".
    void Dead() override {}

private:
    friend class MonsterHitState;
    friend class MonsterDeadState;

    void StockDropItems();
    bool IsBlocked() const;

    float m_moveSpeed = 5;
    std::vector<DropItemInfo> m_dropItems;
    Ref<SceneObject> m_coinPool;
    LayerMask m_groundLayer;
    LayerMask m_wallLayer;
    Sound m_audioDead;
    Sound m_audioWalk;
    Ref<Body> m_coin;
    std::string idleAnim;
    std::string moveAnim;
    std::string attackAnim;
    std::string hitAnim;
    std::string dieAnim;

    std::map<std::string, int> m_availDropItems;
    std::optional<kivra::StateMachine> m_state;
    std::string m_stateBeforeHits;
    Ref<BoxCollider> m_collider;
    Facing m_facing;
    Rect m_bounds;
    Ref<KVObjectDealDamage> m_bodyDamageDealer;
    HeldSound m_soundWalk;
    bool m_startBehaviour = false;
    bool m_paused = false;
    bool firstHit = true;
    MonsterComponentManager _componentManager;
};

} // namespace kivra
