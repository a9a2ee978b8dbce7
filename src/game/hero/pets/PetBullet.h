#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// A pet's shot: flies straight until it meets the ground or something it can hit.
class PetBullet final : public Component {
public:
    static void Describe(Schema<PetBullet>& schema);

    void Init(Vec2 direction, float speed, float shotDamage, bool isClockWise);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void Turn();
    void Explode();
    DamageDealerInfo attackData() const;

    Ref<SceneObject> m_fxExplosion;
    bool m_autoDestroy = false;
    float m_timeDestroy = 10;
    bool m_canRotate = false;
    float m_rotateSpeed = 0; // degrees per frame; at 0 it points along its body's velocity
    Ref<SceneObject> m_bulletUI;
    Sound m_audioExplode;
    int damage = 10;
    int criticalRate = 5; // rolls of 0 to this, out of 0 to 99
    int criticalDamageRate = 3;

    bool m_rotateClockwise = false;
    Vec2 m_direction;
    float m_speed = 0;
    float m_startTime = 0;
    Vec2 m_startPos;
    bool m_start = false;
};

} // namespace kivra
