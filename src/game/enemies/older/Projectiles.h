#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// A solid shot that flies along one axis from its muzzle, and costs one point of the level's health.
class ObjectMonsterFireBullet final : public Component {
public:
    static void Describe(Schema<ObjectMonsterFireBullet>& schema);

    /// It flies left for `direction` 0 and otherwise down, or the other way from a mirrored shooter.
    /// Neither `damage` nor `bulletType` changes what it does.
    void Init(int damage, float bulletSpeed, int direction, const std::string& bulletType, bool soundDefault);
    Routine DelayAnim(std::string bulletType);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Burst();

    Ref<SceneObject> m_shootPoint;
    Ref<Skeleton> m_skeleton;
    Sound m_audioBullet;
    Sound m_audioShoot;

    bool m_dead = false;
    bool m_launched = false;
    double m_startTime = 0;
    float m_bulletSpeed = 0;
    int m_direction = 0;
    Vec2 m_startPos;
    Vec2 m_lastPos;
    Vec3 m_baseScale;
    /// The muzzle's, which carries the shooter's facing.
    Vec2 m_scale;
};

/// Waits for the hero's touch, then curves to its target and tells it "OnHit".
class ObjectBulletCircular final : public Component {
public:
    inline static Event<> cicularActivedEvent{"cicularActivedEvent"};

    static void Describe(Schema<ObjectBulletCircular>& schema);

    /// `speed` is the share of the way that it covers in a second.
    void Init(float speed, bool clockwise, float centerOffset, Ref<SceneObject> target);
    void StartMove() { m_actived = true; }

private:
    void OnCreate() override { m_startPos = Position(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    float m_speed = 0;
    bool m_clockwise = false;
    float m_centerOffset = 3;
    Ref<SceneObject> m_target;

    float m_slerpTime = 0;
    Vec3 m_startPos;
    bool m_actived = false;
};

/// A lobbed bomb that goes off on the first thing it touches.
class ObjectBulletMushroom final : public Component {
public:
    static void Describe(Schema<ObjectBulletMushroom>& schema);

    /// It is thrown away from `parent`, and farther from a high `shotPoint`.
    void Init(const SceneObject& shotPoint, const SceneObject& parent);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> m_bulletIcon;
    Ref<SceneObject> m_fxExplode;
    float m_minXRange = 6;
    float m_maxRange = 10;
    float m_flyTime = 1.5f;
    Sound m_audioExplode;

    bool m_start = false;
    HeldSound m_soundExplode;
};

} // namespace kivra
