#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "game/combat/KVObjectInteractive.h"

namespace kivra {

enum class CrackingChestRewardType { Coin, Heart, HealPotionMini, HealPotionLarge };

/// One row of a crate's reward table. The rows are rolled independently.
struct CrackingChestReward {
    static void Describe(Schema<CrackingChestReward>& schema);

    bool Roll() const;

    CrackingChestRewardType rewardType = CrackingChestRewardType::Coin;
    /// How many objects it throws.
    int value = 0;
    /// It wins when a number from 0 to 99 is at most this.
    int spawnRate = 0;
};

/// Throws copies of a template from one unit above a breakable. `force.x` is the most that they are pushed sideways.
void ThrowLoot(Ref<SceneObject> loot, int count, Vec3 from, Ref<SceneObject> parent, Vec2 force,
               void (Body::*push)(Vec2) = &Body::AddImpulse);

/// A crate that is beaten open for its rewards.
class KVCrackingBox final : public KVObjectInteractive {
public:
    static void Describe(Schema<KVCrackingBox>& schema);

    void OnHit(DamageDealerInfo& hit) override;
    bool IsCrate() const override { return true; }

private:
    void OnCreate() override;
    void OnStart() override;
    void Dead() override;
    void OnDeadFinish() override { Object().Destroy(); }

    void DropItem();
    Ref<SceneObject> LootOf(CrackingChestRewardType type) const;
    void ShowCrack();

    std::vector<CrackingChestReward> m_rewards;
    Vec2 m_force;
    float m_brokenDelay = 0.02f;
    /// Its copy appears where it stands itself.
    Ref<SceneObject> m_effectBroken;
    Ref<SceneObject> m_coinObj;
    Ref<SceneObject> m_heartObj;
    Ref<SceneObject> m_healPotionMini;
    Ref<SceneObject> m_healPotionLarge;
    std::vector<Sound> m_audiosBreak;

    Ref<BoxCollider> m_collider;
    DamageDealerInfo m_damageDealer;
    Ref<SceneObject> m_parent;
};

/// A flimsy crate of coins and hearts, which breaks when the hero bumps into it.
class ObjectCrackingBox final : public Component {
public:
    static void Describe(Schema<ObjectCrackingBox>& schema);

private:
    void OnStart() override { m_skeleton->Loop("idle"); }
    void OnCollisionEnter(const Collision& collision) override;
    void Break();
    void DropItem();

    std::vector<CrackingChestReward> m_rewards;
    /// A force for one physics step, where the other breakables give an impulse.
    Vec2 m_force;
    float m_brokenDelay = 0.02f;
    Ref<Skeleton> m_skeleton;
    Ref<SceneObject> m_coinObj;
    Ref<SceneObject> m_heartObj;
    std::vector<Sound> m_audiosBreak;

    bool m_broken = false;
};

} // namespace kivra
