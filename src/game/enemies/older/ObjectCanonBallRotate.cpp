#include "engine/animation/Skeleton.h"

namespace kivra {

/// Keeps the bone "aim" of a cannon's skeleton on a target.
class ObjectCanonBallRotate final : public Component {
public:
    static void Describe(Schema<ObjectCanonBallRotate>& schema)
    {
        REQUIRED(m_skeleton);
        FIELD(m_target);
    }

private:
    void OnCreate() override { Aim(); }
    void OnFrame() override { Aim(); }

    void Aim()
    {
        if (m_target)
            m_skeleton->PinBone("aim", m_skeleton->Object().ToLocal(m_target->Position()));
    }

    Ref<Skeleton> m_skeleton;
    Ref<SceneObject> m_target;
};

/// Marks an object as a flying enemy.
class ObjectMonsterFly4 final : public Component {};

REGISTER_COMPONENT(ObjectCanonBallRotate);
REGISTER_COMPONENT(ObjectMonsterFly4);

} // namespace kivra
