#include "engine/physics/Collider.h"
#include "game/core/GameLayers.h"

namespace kivra {

/// Makes its `enter` calls in every physics step that the hero spends in its trigger, and its `exit` calls after.
class MonsterDetectionBehavior final : public Component {
public:
    static void Describe(Schema<MonsterDetectionBehavior>& schema)
    {
        schema.Field("enter", &MonsterDetectionBehavior::m_onEnter);
        schema.Field("exit", &MonsterDetectionBehavior::m_onExit);
    }

private:
    void OnTriggerStay(Collider& other) override { Call(m_onEnter, other); }
    void OnTriggerExit(Collider& other) override { Call(m_onExit, other); }

    static void Call(const BoundCalls& calls, const Collider& other)
    {
        if (other.Object().Layer() == layers::kPlayer)
            calls.Invoke();
    }

    BoundCalls m_onEnter;
    BoundCalls m_onExit;
};

/// Reports whatever its trigger touches; its layer decides what that can be.
class MonsterHitGroundBehavior final : public Component {
public:
    static void Describe(Schema<MonsterHitGroundBehavior>& schema)
    {
        FIELD(m_onHitGround);
        FIELD(m_onStayGround);
    }

private:
    void OnTriggerEnter(Collider& /*other*/) override { m_onHitGround.Invoke(); }
    void OnTriggerStay(Collider& /*other*/) override { m_onStayGround.Invoke(); }

    BoundCalls m_onHitGround;
    BoundCalls m_onStayGround;
};

REGISTER_COMPONENT(MonsterDetectionBehavior);
REGISTER_COMPONENT(MonsterHitGroundBehavior);

} // namespace kivra
