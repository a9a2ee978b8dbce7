#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// Puts `count` inactive copies under the anchor, the first one `step` to its right and each next one a step further.
void LaySegments(Ref<Collider> segment, SceneObject& anchor, int count, float step);
/// Shows a segment with its collider on for one beat, and waits another.
Routine FlashSegment(Ref<SceneObject> segment, Sound sound, float beat);

/// One blast that hurts the hero and whatever else lies within its circle.
class KVObjectBomb final : public Component {
public:
    static void Describe(Schema<KVObjectBomb>& schema);

    /// Goes off at once. `scale` is that of the effect.
    void Init(int damage, int scale);
    /// The blast's radius.
    float GetSize() const { return m_impactCollider->Radius(); }
    void SetSize(float size) { m_impactCollider->SetRadius(size); }

private:
    Ref<SceneObject> m_effectExplosion;
    ContactFilter m_contactFilter2D;
    Ref<CircleCollider> m_impactCollider;
};

/// Lightning: a second of warning, half a second of harm, and a burst where it meets the ground.
/// The KVObjectDealDamage beside it is what hurts.
class KVObjectThunder final : public Component {
public:
    static void Describe(Schema<KVObjectThunder>& schema);

private:
    void OnCreate() override { m_boxCollider->SetEnabled(false); }
    void OnStart() override;
    Routine IDamageWindow();
    void Burst(Vec2 pointHit);

    Ref<SceneObject> m_fxExplosion;
    Ref<BoxCollider> m_boxCollider;
    Sound m_audioExplosion;
    /// How far below it the ground may be.
    float m_distanceObstacle = 6.5f;
    LayerMask m_layerObstacle;
};

/// One segment of a KVObjectDealDamageTrail.
class KVObjectDealDamageTrailChild final : public Component {
public:
    void Init(int damage) { m_damageDealerInfo = {.damage = damage, .attacker = Object()}; }

private:
    void OnTriggerEnter(Collider& other) override;

    std::optional<DamageDealerInfo> m_damageDealerInfo;
};

/// Harmful segments that run along the ground, one after another, away from a slam.
class KVObjectDealDamageTrail final : public Component {
public:
    static void Describe(Schema<KVObjectDealDamageTrail>& schema);

    /// `direction` is +1 for right and -1 for left. It hurts the hero alone, whatever the filter.
    void Init(const ContactFilter& enemyContactFilter, const DamageDealerInfo& damageDealerInfor, int maxQuantity,
              int direction);

private:
    Routine ISpreadOut();

    Ref<SceneObject> m_right;
    Ref<Collider> m_effect;
    float m_effectDistance = 1;
    Sound m_audioExplode;
};

/// A beam from a boss to a monster that it summoned. It draws back and goes when that monster does.
/// Its sprite is half a unit long and starts at its origin.
class KVObjectMagicLine final : public Component {
public:
    static void Describe(Schema<KVObjectMagicLine>& schema);

    void Init(Ref<SceneObject> start, Ref<SceneObject> end);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnMonsterDead(Ref<SceneObject> monster);
    void SetLength(float scaleX) { Object().SetLocalScale(Vec3(scaleX, m_baseScaleY, 1)); }
    void Stretch(float scaleX, float seconds);

    float m_spreadOutTime = 1;
    float m_spreadInTime = 0.5f;

    Ref<SceneObject> m_start;
    Ref<SceneObject> m_end;
    float m_baseScaleY = 1;
    Tween m_tween;
};

} // namespace kivra
