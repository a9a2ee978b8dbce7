#pragma once

#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/enemies/Facing.h"

namespace kivra {

/// Walks its object along the ground, for a species that calls `Walk` in every physics step.
class MonsterWalkBehavior final : public Component {
public:
    static void Describe(Schema<MonsterWalkBehavior>& schema);

    void Walk(bool stop, bool checkWall, bool checkAbyss, bool isDead, bool startBehaviour,
              const Ref<Sprite>& healthProgress);
    /// Also stored in `m_isGrounded`.
    bool CheckGrounded();
    /// A wall is anything above the spot in front of its feet, up to five times its height.
    bool CheckWall() const;
    bool CheckAbyss() const;
    /// Does nothing while its body is not simulated.
    void UpdateDirection(int dir, const Ref<Sprite>& healthProgress);
    int Direction() const { return m_facing.Direction(); }
    void SetSpeed(float speed) { m_moveSpeed = speed; }

    bool m_isGrounded = false;

private:
    void OnCreate() override;

    float m_moveSpeed = 0;
    Ref<Body> m_body;
    Ref<BoxCollider> m_collider;
    /// The collider's bounds at creation, before a spawner scales it.
    Rect m_bounds;
    Facing m_facing;
    LayerMask m_groundLayer;
    LayerMask m_wallLayer;
};

/// Carries its object through one arc, during which nothing stops its body.
class MonsterPounceBehavior final : public Component {
public:
    /// Ignored during a pounce.
    void Pounce(Vec2 target, float jumpPower, float duration, Callback callback);
    /// Drops it where it is, without the callback.
    void EndPounce();

private:
    bool m_isPoucing = false;
    Tween m_pounceTween;
};

/// A stretch of ground that a monster can rise from.
struct BurrowArea {
    static void Describe(Schema<BurrowArea>& schema);

    /// Content gives it relative to the monster.
    Vec3 center;
    float width = 0;
    /// Degrees, clockwise.
    float rotation = 0;
};

/// Picks the places where a burrowing monster comes up.
class MonsterBurrowBehavior final : public Component {
public:
    static void Describe(Schema<MonsterBurrowBehavior>& schema);

    /// `rotation` receives that of the chosen area.
    Vec3 GetBurrowRisePoint(float& rotation) const;

private:
    void OnCreate() override;

    std::vector<BurrowArea> m_burrowAreas;
};

} // namespace kivra
