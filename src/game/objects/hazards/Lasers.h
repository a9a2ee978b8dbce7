#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Line.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "game/core/model/DamageDealerInfo.h"

namespace kivra {

/// A beam along the object's up direction. Each time it is switched on it warns, widens, and only then has a collider.
class LaserControl final : public Component {
public:
    static void Describe(Schema<LaserControl>& schema);

    /// Sets the length of the wind-up; negative times are ignored.
    void LaserStartDelay(float seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { PlaceBeam(); }
    void OnFrame() override { PlaceBeam(); }
    void PlaceBeam();
    void Widen();

    float m_maxLength = 10;
    float m_startWidth = 0.5f;
    float m_startDelay = 1;
    float m_width = 2;
    Ref<SceneObject> m_startBeam;
    Ref<SceneObject> m_endBeam;
    ContactFilter m_filter;

    Ref<Line> m_lineRenderer;
    Ref<EdgeCollider> m_collider;
};

/// Runs the line on its object through a list of pictures.
class AnimatedTextureLoop final : public Component {
public:
    static void Describe(Schema<AnimatedTextureLoop>& schema);

    std::vector<PictureRef> textures;
    float fps = 30;

private:
    void OnStart() override { lineRenderer = Get<Line>(); }
    void OnFrame() override;

    Ref<Line> lineRenderer;
    size_t animationStep = 0;
    float fpsCounter = 0;
};

/// Emitters around a centre that turns, or sweeps between two limits. Each beam ends at the first thing it meets.
class RotatingLaser : public Component {
public:
    static void Describe(Schema<RotatingLaser>& schema);

    /// Switches the beams; the turning goes on.
    void Active(bool toActive);

protected:
    void OnStart() override;
    void OnFrame() override;

    /// Every frame, for what each beam ends at.
    virtual void Burn(Collider& target) = 0;

private:
    struct Beam {
        Ref<Sprite> line;
        Ref<SceneObject> emitter;
        Ref<Particles> impact;
    };

    void StartTurning();
    void Cast(const Beam& beam);
    static void Miss(const Beam& beam, float length);

    float m_timeRotate = 1;
    bool m_useLimits = true;
    /// Points in the world that the sweep turns towards; with `m_relativeLimits`, offsets from the centre.
    Vec2 m_minAngle;
    Vec2 m_maxAngle;
    bool m_relativeLimits = false;
    bool m_clockwise = false;
    std::vector<Ref<Sprite>> m_lines;
    Ref<SceneObject> m_startPoint;
    std::vector<Ref<SceneObject>> m_endPoints;
    ContactFilter m_layerMask{LayerMask()};
    Ref<Particles> m_fx;
    bool m_lockRotate = false;

    std::vector<Beam> m_beams;
    bool m_actived = true;
};

/// The older rotating laser, which empties the level health.
class ObjectLaser final : public RotatingLaser {
private:
    void Burn(Collider& target) override;
};

/// A rotating laser.
class KVObjectLaser final : public RotatingLaser {
public:
    static void Describe(Schema<KVObjectLaser>& schema);

private:
    void OnStart() override;
    void Burn(Collider& target) override;

    int m_damage = 10;
    /// The least time between two blows to monsters, for all beams together.
    float m_monsterDealDamageDuration = 0;

    DamageDealerInfo m_infor;
    float m_monsterDealDamageTimer = 0;
};

} // namespace kivra
