#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "game/combat/KVObjectInteractive.h"

namespace kivra {

/// Something that breaks at the first hit and spills coins. It reports no kill.
class CoinSpiller : public KVObjectInteractive {
public:
    static void Describe(Schema<CoinSpiller>& schema);

    void OnHit(DamageDealerInfo& hit) override;
    void OnTrigger(Collider& other);

protected:
    void OnCreate() override;
    /// Returns the playing animation.
    TrackEntry& Break(std::string_view animation);
    void SetWhole(bool whole);

private:
    int coins = 0;
    Vec2 m_force;
    Ref<SceneObject> m_coinObj;
    Sound brokenSound;
    Ref<SceneObject> top;

    Ref<Collider> m_collider;
    Ref<SceneObject> playerGo;
    bool playerIn = false;
    /// It is broken.
    bool isPlayerDead = false;
};

/// A jar, whose shards stay.
class ObjectJars final : public CoinSpiller {
private:
    void Dead() override { Break("break").ThenLoop("idle2"); }
};

/// A wooden block that grows back, and pays each time.
class ObjectBreakableWood final : public CoinSpiller {
public:
    static constexpr const char* ANIM_BREAK = "vo";
    static constexpr const char* ANIM_APPEAR = "hien_ra";

    static void Describe(Schema<ObjectBreakableWood>& schema);

private:
    void Dead() override;
    Routine IRecover();

    float m_recoverDuration = 5;
};

enum class DecorType { Grass, Rock, Lamp, Skull };

/// Scenery that a hit turns into its broken picture.
class ObjectDecor final : public KVObjectInteractive {
public:
    static void Describe(Schema<ObjectDecor>& schema);

    void OnHit(DamageDealerInfo&) override { Dead(); }

private:
    void OnCreate() override;
    void Dead() override;
    void OnDeadFinish() override {}

    PictureRef m_spriteDeadBody;
    DecorType m_decorType = DecorType::Grass;

    Ref<Sprite> m_decorRender;
    Ref<Collider> m_collider;
};

} // namespace kivra
