#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/core/sound/SoundManager.h"
#include "game/objects/hazards/HazardPart.h"

namespace kivra {

/// A hanging block that drops once the hero has passed below it.
class FallingBlock : public Component {
public:
    static void Describe(Schema<FallingBlock>& schema);

    /// From the moment the hero is noticed, also while the block still hangs.
    bool IsFall() const { return m_fall; }
    /// Removes the whole block, and leaves a sound and an effect where its falling part is.
    void Break(Vec3 position, const Sound& audio, const Ref<SceneObject>& effect);

protected:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Drop();

    float m_timeDelay = 0;
    Ref<Body> m_bodyRigid;
    /// The zone that notices the hero; it is stretched down to the ground.
    Ref<BoxCollider> m_bodyBox;
    Ref<Sprite> m_bodyRender;
    LayerMask m_layerGround;
    Sound m_audio;

    bool m_fall = false;
};

/// The older falling block, which costs level health.
class ObjectFlaxFall final : public FallingBlock {
public:
    static void Describe(Schema<ObjectFlaxFall>& schema);

    int GetDamage() const { return m_healthReduce; }

private:
    int m_healthReduce = 20;
};

/// The falling part of an ObjectFlaxFall: it breaks on whatever it meets first.
class ObjectFlaxFallChild final : public Component {
public:
    static void Describe(Schema<ObjectFlaxFallChild>& schema);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectFlaxFall> m_flax;
    Ref<SceneObject> m_effectDead;
    Sound m_audio;

    bool m_stop = false;
};

/// A falling block.
class KVObjectFlaxFall final : public FallingBlock, public HazardDamage {
public:
    static void Describe(Schema<KVObjectFlaxFall>& schema);
};

/// The falling part of a KVObjectFlaxFall. It breaks on the hero, a monster or the ground; anything else disarms it.
class KVObjectFlaxFallChild final : public HazardPart {
public:
    static void Describe(Schema<KVObjectFlaxFallChild>& schema);

    void Explode() { m_flax->Break(Position(), m_audio, m_effectDead); }

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<KVObjectFlaxFall> m_flax;
    Ref<SceneObject> m_effectDead;
    Sound m_audio;

    bool m_stop = false;
};

} // namespace kivra
