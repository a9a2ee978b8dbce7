#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"

namespace kivra {

class Label;

/// The most that one text of a stream pays.
inline constexpr int kLevelCoinsPerText = 20;
/// The share of the way that a pulled coin covers in each frame.
inline constexpr float kMagnetPull = 0.2f;

/// "+" and the coins that the player sees for so many level coins.
std::string CoinText(int levelCoins);
/// Moves the label out of the object that paid, and lets it float away with the amount.
void ReleaseCoinText(Ref<Label> label, const SceneObject& payer, int levelCoins);

/// A coin worth one level coin.
class CollectibleCoin : public Component {
public:
    static void Describe(Schema<CollectibleCoin>& schema);

protected:
    /// Pays, and leaves its flash and text behind.
    void Collect();

    bool m_stop = true;

private:
    void ReleaseFlash();

    /// The flash; its parent is the root of the effect.
    Ref<Skeleton> m_effect;
    Ref<Label> m_text;
    Sound m_audioCollect;
};

/// A coin placed in the level. It flies to the hero's magnet.
class ObjectCoin final : public CollectibleCoin {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    void GoLive() { m_stop = m_collected; }
    Routine IFlyToMagnet();
    void DoTrigger();

    bool m_collected = false;
    Ref<SceneObject> m_target;
};

/// One floating "+N" text, which also pays its coins.
class CoinSingleEffect final : public Component {
public:
    static void Describe(Schema<CoinSingleEffect>& schema);

    /// `coins` are level coins.
    void Init(int coins, Vec3 position, Ref<SceneObject> parent);
};

/// Pays a lump of coins as a stream of floating texts.
class CoinEffect final : public Component {
public:
    static void Describe(Schema<CoinEffect>& schema);

    /// `coins` are level coins.
    void Init(int coins, Ref<SceneObject> parent);

    /// Seconds between two texts.
    float timeDelay = 0.2f;

private:
    Routine ICoins(int coins, Ref<SceneObject> parent);

    Ref<CoinSingleEffect> m_coinEffect;
    Sound m_audioCollect;
};

} // namespace kivra
