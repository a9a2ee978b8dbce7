#pragma once

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "game/core/Kinds.h"

namespace kivra {

class KVObjectInteractive;
class PetBullet;
class Skeleton;
class TrackEntry;

/// A companion from a boost card: follows the hero and shoots at what it can see.
class Pet : public Component {
public:
    static void Describe(Schema<Pet>& schema);

    void SetTarget(Ref<SceneObject> target) { player = target; }
    PetType GetPetType() const { return petType; }
    /// A share of the hero's own attack.
    static float GetPlayerDameBonus();
    /// Seconds between two attacks.
    float timeAttackTotal() const;

protected:
    /// What sets the kinds apart.
    struct Traits {
        float attackTimeScale;
        float bulletSpeed;
        /// The direction in which its artwork has to be turned around.
        float turnedDirection;
    };

    explicit Pet(Traits traits) : m_traits(traits) {}

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    virtual void Move();
    virtual void Attack();
    virtual void Shoot();
    virtual void Rotate(Vec3 target) = 0;
    void TurnAround(bool turned);

    Ref<Skeleton> skeleton;
    Ref<KVObjectInteractive> enemy; // from the start of an attack to its shot
    bool canAttack = true;

private:
    void OnLeftAction() { direction = -1; }
    void OnRightAction() { direction = 1; }
    void OnWait() { Run(IWait()); }
    void OnUpdateHp(int last, int current);
    Routine IWait();
    void OnAnimEvent(const TrackEntry& entry, const std::string& name);
    bool CanSee(const KVObjectInteractive& target) const;

    float speed = 10;
    Ref<PetBullet> petBullet;
    LayerMask enemyLayerMask;
    LayerMask rayCastLayerMask;
    Ref<SceneObject> spawnBulletPos;
    float timeAttack = 0.5f;
    PetType petType = {};
    float damage = 10;

    const Traits m_traits;
    Ref<SceneObject> player;
    float timer = 0;
    float direction = 1;
};

/// The scout, which runs at the hero's heels and aims with its whole body. Its artwork faces left.
class PetKivra final : public Pet {
public:
    PetKivra() : Pet({.attackTimeScale = 1.5f, .bulletSpeed = 20, .turnedDirection = 1}) {}

private:
    void Shoot() override;
    void Rotate(Vec3 target) override;
};

/// The dragon, which hovers at the hero's shoulder.
class PetFlameDragon final : public Pet {
public:
    PetFlameDragon() : Pet({.attackTimeScale = 1.1f, .bulletSpeed = 10, .turnedDirection = -1}) {}

private:
    void Move() override;
    void Attack() override;
    void Rotate(Vec3 target) override;

    bool isUp = true;
    bool isFly = false;
};

} // namespace kivra
