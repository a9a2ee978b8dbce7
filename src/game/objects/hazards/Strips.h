#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/objects/hazards/HazardPart.h"

namespace kivra {

/// A harmful strip in two halves, each of which pushes bodies out.
class HarmfulStrip : public Component {
public:
    static void Describe(Schema<HarmfulStrip>& schema);

    void ResizeWidth();
    void UpdateForce();
    /// Only the older strip heeds it.
    bool InstantKill() const { return m_instantKill; }

protected:
    void OnCreate() override;

private:
    float m_width = 5;
    int m_forceMagnitude = 10000;
    Ref<BoxCollider> m_left;
    Ref<BoxCollider> m_right;
    Ref<Sprite> m_item;
    bool m_instantKill = false;
};

/// The older strip, which costs level health.
class ObjectFlax final : public HarmfulStrip {
public:
    static void Describe(Schema<ObjectFlax>& schema);

    int GetDamage() const { return m_healthReduce; }

private:
    int m_healthReduce = 20;
};

/// Half of an ObjectFlax.
class ObjectFlaxChild final : public Component {
private:
    void OnCreate() override { m_flax = Object().GetInParents<ObjectFlax>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectFlax> m_flax;
};

/// A strip of spikes.
class KVObjectFlax final : public HarmfulStrip, public HazardDamage {
public:
    static void Describe(Schema<KVObjectFlax>& schema);

    /// Uses up the hero's shield or, without one, ends a roll's immunity. Once a frame, or each collider of the hero's
    /// would take a blow from each half.
    void PierceProtection();

private:
    int m_piercedFrame = -1;
};

/// Half of a KVObjectFlax. It hurts a rolling hero too, and lets an immune one through without a push.
class KVObjectFlaxChild final : public HazardPart {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnImmunity(bool active, bool fromHit, bool blink);

    Ref<KVObjectFlax> m_flax;
};

} // namespace kivra
