#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Effectors.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// A liquid that takes the hero's input, sinks it and kills it. Boxes that fall in grow heavy.
class LiquidPool : public Component {
protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Whether this collider of the hero's counts as the hero entering or leaving.
    virtual bool Counts(const Collider& heroCollider) const = 0;
    /// The gravity scale that the hero gets back.
    virtual float NormalGravity() const = 0;
    /// Every frame, once the hero has been sinking for a moment.
    virtual void OnHeroSinking() {}
    virtual void BeforeFinalBlow() {}
    virtual void OnOtherEnter(Collider& /*other*/) {}

    void DrainHero();

    float m_delayKillTime = 2;
    Sound m_sound;

private:
    void TakeHero(Body& body);
    void ReleaseHero(Body& body);
    void OnRevive();
    Routine IKill();
    Routine ISink();

    Ref<Body> m_player;
    float m_playerMass = 0;
    bool m_killing = false;
    RoutineHandle m_killRoutine;
    RoutineHandle m_sankRoutine;
};

/// The older lava: it empties the level health before the final blow, and ignores monsters.
class ObjectLava final : public LiquidPool {
public:
    static void Describe(Schema<ObjectLava>& schema);

private:
    bool Counts(const Collider&) const override { return true; }
    float NormalGravity() const override { return 3; }
    void BeforeFinalBlow() override;

    bool m_ready = true;
};

/// A pool that drains the hero's hit points as it sinks, and swallows monsters too.
class DrowningPool : public LiquidPool {
private:
    bool Counts(const Collider& heroCollider) const override;
    float NormalGravity() const override { return 5; }
    void OnHeroSinking() override;
    void OnOtherEnter(Collider& other) override;
    Routine IKillMonster(Ref<KVObjectMonster> monster);
    Routine ISinkMonster(Ref<Body> body);

    std::vector<Ref<KVObjectMonster>> m_killedMonster;
};

/// Lava.
class KVObjectLava final : public DrowningPool {
public:
    static void Describe(Schema<KVObjectLava>& schema);

private:
    bool m_ready = true;
};

/// Deep water, laid out from one size.
class ObjectWater final : public DrowningPool {
public:
    static void Describe(Schema<ObjectWater>& schema);

    ObjectWater() { m_delayKillTime = 1; }
    void AdjustComponentSizes();

private:
    void OnStart() override { AdjustComponentSizes(); }

    Vec2 m_size{6, 2};
    Ref<SceneObject> m_renderer;
    Ref<BoxCollider> m_boxCollider;
    Ref<BuoyancyEffector> m_buoyancyEffector;
    Ref<SceneObject> m_splash;
    Ref<SceneObject> m_bubble;
    float m_Width = 0;
};

} // namespace kivra
