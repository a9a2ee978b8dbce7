#pragma once

#include "engine/physics/Body.h"
#include "game/core/GameConstant.h"
#include "game/core/model/DamageDealerInfo.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/rewards/ItemDropper.h"
#include "game/objects/rewards/VideoReward.h"

namespace kivra {

class Particles;

/// A winged potion that bursts into a spreading golden circle.
class ObjectGoldPotion final : public VideoReward<Dropable> {
public:
    static void Describe(Schema<ObjectGoldPotion>& schema);

    void Broken();
    void UpdateRadius() { m_effColiider->SetRadius(m_radius); }

private:
    void OnCreate() override { m_effColiider->Object().SetActive(false); }
    void OnStart() override;
    bool IsClaimant(const Collider& other) const override { return IsHero(other); }
    std::string Placement() const override { return AdsRewardPlacement::INGAME_GOLD_POTION; }
    void OnWatched() override;
    void CollectReward() override { Broken(); }

    /// Seconds until the circle has its full radius.
    float m_showTime = 3;
    float m_radius = 0;
    Ref<CircleCollider> m_effColiider;
    Ref<Particles> m_claimEff;
    Ref<Particles> m_spreadEff;
    Ref<Particles> m_coreSpreadEff;
    Ref<Particles> m_core2SpreadEff;
    Sound m_audioCollect;
    Sound m_audioSpread;

    HeldSound m_collectSound;
    HeldSound m_spreadSound;
};

/// The gold potion's circle: it removes each ObjectBase enemy that agrees to be turned.
class ObjectGoldPotionChild final : public Component {
public:
    static void Describe(Schema<ObjectGoldPotionChild>& schema) { FIELD(m_audioTransform); }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnDestroy() override;
    void PlaySound();

    Sound m_audioTransform;
    std::vector<Ref<SceneObject>> m_sounds;
};

/// A giant ball that rolls one way, through the hero, and flattens monsters.
class KVObjectBallBigMike final : public Component {
public:
    static void Describe(Schema<KVObjectBallBigMike>& schema);

    void OnHitMonster(Collider& other);
    void Move(bool toMove) { m_canMove = toMove; }

private:
    void OnCreate() override;
    void OnStart() override { m_canMove = true; }
    void OnFrame() override { m_ball->Rotate(-m_rigidbody->Velocity().x); }
    void OnFixedStep() override;

    float m_force = 20;
    bool m_moveLeft = false;
    Ref<SceneObject> m_ball;
    Ref<Body> m_rigidbody;
    Ref<CircleCollider> m_collider;

    DamageDealerInfo m_damageDealerInfor;
    bool m_canMove = false;
};

} // namespace kivra
