#pragma once

#include "game/enemies/FlyingMonster.h"

namespace kivra {

/// A flyer that heads straight for the hero for a while, and then hides for a while.
class ChasingFlyer : public FlyingMonster {
public:
    static void Describe(Schema<ChasingFlyer>& schema);

protected:
    void OnCreate() override;
    void Chase() { FlyAtPlayer({m_horizontalSpeed, m_verticalSpeed}); }

    float m_flyTime = 2;
    float m_hideTime = 2;
    Ref<CircleCollider> m_followArea;
    Sound m_audioFly;

    bool m_flying = false;

private:
    float m_horizontalSpeed = 5;
    float m_verticalSpeed = 5;
    float m_followRange = 10;
    float m_unfollowRange = 20;
    Vec2 m_followRangeOffset;
    Ref<CircleCollider> m_unFollowArea;
};

} // namespace kivra
