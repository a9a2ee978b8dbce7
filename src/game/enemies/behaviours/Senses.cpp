#include "engine/physics/Body.h"
#include "game/core/GameLayers.h"

namespace kivra {

/// Makes its `enter` calls in every physics step that the hero spends in its trigger, and its `exit` calls after he
/// leaves. While its monster's body is held still the trigger is off, which is not the hero leaving: it makes the
/// `exit` calls only if he is gone when the body is let go.
class MonsterDetectionBehavior final : public Component {
public:
    static void Describe(Schema<MonsterDetectionBehavior>& schema)
    {
        schema.Field("enter", &MonsterDetectionBehavior::m_onEnter);
        schema.Field("exit", &MonsterDetectionBehavior::m_onExit);
    }

private:
    void OnCreate() override { m_trigger = Get<Collider>(); }
    void OnTriggerStay(Collider& other) override { Call(m_onEnter, other); }

    void OnTriggerExit(Collider& other) override
    {
        if (!HeldStill())
            Call(m_onExit, other);
        else if (IsHero(other))
            m_exitWithheld = true;
    }

    void OnFixedStep() override
    {
        if (!m_exitWithheld || HeldStill())
            return;
        m_exitWithheld = false;
        if (!m_trigger->FirstOverlap(LayerMask::Of(layers::kPlayer)))
            m_onExit.Invoke();
    }

    bool HeldStill() const
    {
        const Ref<Body> body = m_trigger ? m_trigger->AttachedBody() : nullptr;
        return body && !body->IsSimulated();
    }

    static bool IsHero(const Collider& other) { return other.Object().Layer() == layers::kPlayer; }

    static void Call(const BoundCalls& calls, const Collider& other)
    {
        if (IsHero(other))
            calls.Invoke();
    }

    BoundCalls m_onEnter;
    BoundCalls m_onExit;
    Ref<Collider> m_trigger;
    bool m_exitWithheld = false;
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
