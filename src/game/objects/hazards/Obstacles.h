#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// A row of thorns, one unit apart.
class ObjectThorn final : public Component {
public:
    static void Describe(Schema<ObjectThorn>& schema);

    void SpawnThorn();
    /// Spares the first child, which is the pattern.
    void RemoveAllThorn();

    std::vector<Ref<SceneObject>> thorns;

private:
    void OnCreate() override;
    void OnStart() override;

    int m_damage = 10;
    int m_amount = 0;
    Ref<SceneObject> m_thorn;
};

/// One thorn. Once cut down it neither shows nor hurts.
class ObjectThornChild final : public KVObjectInteractive {
public:
    static void Describe(Schema<ObjectThornChild>& schema);

private:
    void Dead() override;

    Ref<Sprite> m_renderer;
    std::vector<PictureRef> m_sprites;
    Ref<Collider> m_collider;
};

/// A boulder that physics moves; this turns its picture and makes its sounds.
class ObjectRock final : public Component {
public:
    static void Describe(Schema<ObjectRock>& schema);

private:
    void OnCreate() override { m_collider = Get<CircleCollider>(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

    Ref<Body> m_rigidbody;
    Ref<SceneObject> m_rock;
    LayerMask m_groundMask;
    Sound m_audioRoll;
    Sound m_audioImpact;

    Ref<CircleCollider> m_collider;
    bool m_isFalling = false;
    HeldSound m_soundRoll;
    HeldSound m_soundImpact;
};

/// Costs the hero one point of level health on entry.
class ObjecPillar final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

} // namespace kivra
