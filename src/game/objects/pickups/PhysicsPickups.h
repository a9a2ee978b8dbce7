#pragma once

#include "engine/physics/Collider.h"
#include "game/core/components/Trigger2DHelper.h"
#include "game/objects/pickups/Coins.h"

namespace kivra {

/// Scatters bouncing coins over its box, and may pull them to the hero afterwards.
class CoinBurst : public Component {
public:
    static void Describe(Schema<CoinBurst>& schema);

    /// Sets the number of coins from the shown value that they should have in all.
    void UpdateCoin(int coin) { m_numberCoin = m_valueCoins == 0 ? 0 : coin / m_valueCoins; }
    void OnCoinTriggerEnter(const CollisionData& data);

protected:
    explicit CoinBurst(int valueCoins) : m_valueCoins(valueCoins) {}

    void OnFrame() override;
    /// The box stays on for three such waits.
    void Burst(Wait (*scatterWait)());

    Ref<BoxCollider> m_collider;

private:
    Routine ICreate(Wait (*scatterWait)());
    void Scatter();

    /// Shown coins for each coin.
    int m_valueCoins;
    int m_numberCoin = 10;
    bool m_autoCollect = false;
    /// It has the children "effect-collect-coin" and "text-coins-game", and relays its contacts to the burst.
    Ref<SceneObject> m_coinObject;
    Sound m_audioCollect;

    std::vector<Ref<SceneObject>> m_coins;
    Ref<SceneObject> m_player;
    bool m_activeCollect = false;
};

/// A burst of coins each time its object is switched on.
class KVObjectCoinPhysics final : public CoinBurst {
public:
    KVObjectCoinPhysics() : CoinBurst(5) {}

private:
    void OnEnable() override { Burst(NextFrame); }
};

/// A burst of coins when its key is sent, up to a number of times.
class KVObjectCoinPhysicsSpawner final : public CoinBurst {
public:
    static void Describe(Schema<KVObjectCoinPhysicsSpawner>& schema);

    KVObjectCoinPhysicsSpawner() : CoinBurst(100) {}

    void UpdateKey(std::string key) { m_key = std::move(key); }

private:
    void OnCreate() override;
    void OnTrigger(const std::string& key, bool toActive, Ref<SceneObject> triggerSource);

    std::string m_key;
    int m_maxDrop = 1;

    int m_dropCounter = 0;
    bool m_dropped = false;
};

/// A dropped coin, which bounces before a magnet takes it.
class ObjectSingleCoinPhysics final : public CollectibleCoin {
public:
    static void Describe(Schema<ObjectSingleCoinPhysics>& schema);

    void OnTrigger(Collider& other);

private:
    void OnStart() override { m_stop = false; }
    void OnFrame() override;

    Ref<SceneObject> m_target;
    bool hasTarget = false;
};

/// A dropped heart: one more life.
class ObjectSingleHeartPhysics final : public Component {
public:
    static void Describe(Schema<ObjectSingleHeartPhysics>& schema);

    void OnTrigger(Collider& other);

private:
    Sound m_audioCollect;

    bool m_stop = false;
};

} // namespace kivra
