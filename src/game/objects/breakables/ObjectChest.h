#pragma once

#include "game/objects/pickups/Coins.h"

namespace kivra {

/// A chest that a weapon opens. It pays its coins as a stream of texts, and goes.
class ObjectChest final : public Component {
public:
    static void Describe(Schema<ObjectChest>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    Routine IPay();

    /// Level coins.
    int coins = 100;
    /// Seconds between two texts.
    float timeDelay = 0.2f;
    /// Where the texts start; without it, where `m_coinEffect` stands.
    Ref<SceneObject> m_center;
    Ref<CoinSingleEffect> m_coinEffect;
    Ref<Skeleton> m_skeleton;
    Sound m_audioOpen;
    Sound m_audioCollect;

    bool m_opened = false;
};

} // namespace kivra
