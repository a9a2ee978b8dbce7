#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

#include <any>

namespace kivra {

/// One kind of loot, and how many of it.
struct BossLootData {
    static void Describe(Schema<BossLootData>& schema);

    Ref<SceneObject> loot;
    int amount = 0;
};

/// Whatever a spawner's owner wants to keep with it.
struct SpawnerData {
    const ComponentType* objectType = nullptr;
    std::any param;
};

/// Throws several kinds of loot each time its object is switched on, and later pulls the coins to the hero.
class ObjectBossLootSpawner final : public Component {
public:
    static void Describe(Schema<ObjectBossLootSpawner>& schema);

    /// By the order of the kinds; what either list has too many is left alone.
    void SetSpawnAmount(const std::vector<int>& amounts);

    std::optional<SpawnerData> ownerData;

private:
    void OnEnable() override;
    void OnFrame() override;
    Routine ICreate();
    void Scatter();

    bool m_autoCollect = true;
    std::vector<BossLootData> m_lootData;
    Ref<BoxCollider> m_collider;
    float m_autoCollectDelay = 2;
    float m_preventCollectDelay = 1;

    std::vector<Ref<SceneObject>> m_spawnLoots;
    Ref<SceneObject> m_player;
    bool m_activeCollect = false;
};

} // namespace kivra
