#pragma once

#include "game/enemies/MonsterSpecies.h"

namespace kivra {

/// A species in the air. It notices the hero at one range and loses it at a wider one, is stunned by hits and drops
/// when it dies.
class FlyingMonster : public MonsterSpecies {
public:
    void OnHit(DamageDealerInfo& attackerInfor) override;
    void PlayerInRange(Collider& other) override;
    void PlayerOutRange(Collider& other) override;

protected:
    /// Each is called once as `m_playerInRange` changes, and never once it is dead.
    virtual void OnPlayerNoticed() = 0;
    virtual void OnPlayerLost() = 0;

    /// Skips `Step` while it is stunned.
    void OnFixedStep() override;
    void Dead() override;

    /// Heads for the hero's chest, at a speed for each axis.
    void FlyAtPlayer(Vec2 speed);
    /// A random offset of length `radius` that is at least `minHeight` high; straight up when none turns up.
    static Vec2 RandomOffsetAbove(float minHeight, float radius);
    void EndHitStun() { m_hitStunEnd = 0; }

    /// Seconds; a species that hits do not stun sets 0.
    float m_hitStunTime = 0.5f;
    bool m_playerInRange = false;

private:
    double m_hitStunEnd = 0;
};

} // namespace kivra
