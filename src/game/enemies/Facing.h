#pragma once

#include "engine/render/Sprite.h"

namespace kivra {

/// The side that an object looks to, for whatever turns one without being a KVObjectMonster.
class Facing {
public:
    Facing() = default;
    /// Takes its size and side from how it stands now.
    explicit Facing(const SceneObject& object)
        : m_direction(object.LocalScale().x > 0 ? 1 : -1),
          m_baseScale(std::abs(object.LocalScale().x), object.LocalScale().y)
    {
    }

    /// +1 for right, -1 for left.
    int Direction() const { return m_direction; }
    Vec2 Forward() const { return m_direction > 0 ? kRight : kLeft; }

    /// The HP bar, given by its fill, is never mirrored.
    void Turn(SceneObject& object, int direction, const Ref<Sprite>& healthProgress)
    {
        m_direction = direction;
        object.SetLocalScale(Vec2(m_baseScale.x * float(direction), m_baseScale.y));
        if (healthProgress)
            healthProgress->Parent()->SetLocalScale(Vec2(float(direction), 1));
    }

private:
    int m_direction = 1;
    Vec2 m_baseScale{1, 1};
};

} // namespace kivra
