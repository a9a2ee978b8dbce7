#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "game/combat/KVObjectInteractive.h"
#include "game/core/Kinds.h"

namespace kivra {

/// What all bosses share: unhurt until its intro is over, it fights, and the last of an arena to die pays the reward.
class KVObjectBoss : public KVObjectInteractive {
public:
    static void Describe(Schema<KVObjectBoss>& schema);

    /// Hurts only once the fight has begun, but always reports the boss bar.
    void OnHit(DamageDealerInfo& attackerInfor) override;
    bool IsBoss() const override { return true; }
    bool IsFighting() const { return canAttacked && !isDead(); }
    float HpRatio() const { return m_currentHP / maxHP; }

    float visibleRange = 10;
    std::string animIdle;
    std::vector<Ref<KVObjectBoss>> sameBossesInLevel;
    Ref<CircleCollider> visibleCollider;
    int coin = 5;
    bool canAttacked = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnResumeAfterHit() override {}
    void Dead() override;
    /// Releases the coins and the reward, and destroys the boss.
    void OnDeadFinish() override;

    /// The level is ready: loops `animIdle` from the next frame on.
    virtual void OnReady();
    /// When it starts, with `m_baseScale` and `m_spineScale` recorded. It hides its body here.
    virtual void Init() {}
    /// From the hero's entry on, with the intro camera on. The intro must end in FinishIntro.
    virtual Routine IVisible() = 0;
    /// The fight begins; once.
    virtual void StartBoss() = 0;

    // The skeleton's callbacks, on any track. None reaches a dead boss.
    virtual void OnAnimStart(const TrackEntry& /*entry*/) {}
    virtual void OnAnimComplete(const TrackEntry& /*entry*/) {}
    virtual void OnAnimEvent(const TrackEntry& /*entry*/, const std::string& /*event*/) {}

    void FinishIntro();
    void PlayStartEffect() const;
    /// Switches the skeleton on, at its recorded scale.
    void ShowSkeleton() const;
    /// Plays the animation once and waits for its length.
    Wait PlayAndWait(std::string_view animation) const;

    /// Faces the hero, unless it is within one unit to either side.
    void TurnToPlayer();
    /// +1 unless the hero is to its left.
    int SideOfPlayer();
    /// The base scale, its x multiplied by `sign`.
    void Mirror(int sign) const;
    /// Within `tolerance` of the destination, or past it on a move along `direction`.
    bool HasArrived(Vec2 destination, Vec2 direction, float tolerance) const;
    /// Two units short of the wall on that side (+1 is right), at the height `y`; without a wall, 20 units away.
    Vec2 PointBeforeWall(int side, LayerMask walls, float y) const;
    /// Moves one of its children out to the level, so that it stays in place.
    void LeaveInLevel(SceneObject& child) const { child.SetParent(Parent()); }

    /// A sound from where it stands.
    void PlaySound(const Sound& clip, float distance) const;
    /// The camera's vibration at a heavy blow.
    static void Quake();
    /// Hurts the hero if it overlaps the area now.
    void HitPlayerIn(const Collider& area, const ContactFilter& filter, int damage) const;

    Ref<SceneObject> m_virtualCamera;
    /// +1 or -1; which way that is differs from boss to boss.
    int m_direction = 0;
    Vec3 m_baseScale;
    Vec2 m_spineScale;

private:
    void OnAppear();
    void OnReadyPlay();
    void UpdateDirection(Vec3 direction);
    void ReleaseCoins() const;
    bool IsLastToGo() const;

    Ref<SceneObject> m_coinPhysic;
    Ref<SceneObject> m_effectStartFight;

    bool m_introOver = false;
    bool m_gone = false;
};

/// The arena's trigger: the hero's first touch starts the intro of every boss.
class BossVisibleRange final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;

    bool m_stop = false;
};

} // namespace kivra
