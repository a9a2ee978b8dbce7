#pragma once

#include "game/enemies/MonsterSpecies.h"

namespace kivra {

/// A species on foot, which feels for ground, walls and ledges with rays from its own box collider.
class WalkingMonster : public MonsterSpecies {
public:
    static void Describe(Schema<WalkingMonster>& schema);

protected:
    /// How far the rays reach beyond the body, in units. A species that differs changes them in its constructor.
    struct Probes {
        float groundDepth = 0.1f;
        float wallReach = 0.2f;
        /// The wall ray starts this far below the body's centre.
        float wallDrop = 0;
        /// The ledge ray starts this far ahead of the body.
        float abyssAhead = 0;
        float abyssDepth = 0.2f;
    };

    void OnCreate() override;

    bool CheckGrounded() const;
    bool CheckWall() const;
    /// Whether the ground ends on that side, by default the one it faces.
    bool CheckAbyss(int side) const;
    bool CheckAbyss() const { return CheckAbyss(m_direction); }
    bool IsBlocked() const { return CheckWall() || CheckAbyss(); }

    /// Forward, with no vertical speed.
    void Walk(float speed)
    {
        myRigidbody->SetVerticalSpeed(0);
        Drive(speed);
    }
    /// Forward, still rising or falling as before.
    void Drive(float speed) { myRigidbody->Drive(Forward().x * speed); }
    /// Walks, and turns at a wall or a ledge.
    void Pace(float speed);

    LayerMask m_groundLayer;
    LayerMask m_wallLayer;
    Probes m_probes;
    Ref<BoxCollider> m_collider;
    /// The collider's bounds at creation, before a spawner scales it.
    Rect m_bounds;
    bool m_moving = false;
};

} // namespace kivra
