#pragma once

#include "engine/scene/Component.h"

namespace kivra {

class KVObjectMonster;

/// Makes copies of a template, on a timer or once for each trigger of its key, up to a number alive.
class ObjectSpawner final : public Component {
public:
    static void Describe(Schema<ObjectSpawner>& schema);

    std::vector<Ref<SceneObject>>& SpawnedObjectList() { return m_spawnedObjects; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTrigger(const std::string& key, bool state, Ref<SceneObject> source);
    void TrySpawn();

    /// Empty: it runs on the timer.
    std::string m_key;
    int m_maxAmount = 3;
    float m_spawnDuration = 5;
    Ref<SceneObject> m_objectToSpawn;
    Ref<SceneObject> m_spawnPoint;

    float m_timer = 0;
    std::vector<Ref<SceneObject>> m_spawnedObjects;
};

/// A zone at or below a spawner, which removes the spawner's copies that reach it.
class ObjectSpawnerDestroyer final : public Component {
private:
    void OnCreate() override { m_spawner = Object().GetInParents<ObjectSpawner>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<ObjectSpawner> m_spawner;
};

/// Brings hidden monsters in through portals when its key is sent, and hears of their deaths.
class MonsterTrigger : public Component {
public:
    static void Describe(Schema<MonsterTrigger>& schema);

protected:
    virtual void Begin() = 0;
    virtual void OnMonsterDead(Ref<SceneObject> monster) = 0;

    void StartListening();
    void BringIn(const std::vector<Ref<SceneObject>>& members);

    bool m_actived = false;

private:
    void OnTrigger(const std::string& key, bool state, Ref<SceneObject> source);
    void OpenPortalFor(Ref<KVObjectMonster> monster);

    std::string m_key;
    /// Seconds until a monster acts: half for its portal to grow, half for itself.
    float m_readySpawnTime = 2;
    Ref<SceneObject> m_portalPrefab;
};

/// An ambush of one group, which sends its next key when the last monster is dead.
class KVObjectTriggerMonster final : public MonsterTrigger {
public:
    static void Describe(Schema<KVObjectTriggerMonster>& schema);

private:
    void OnStart() override;
    void Begin() override { BringIn(m_monsters); }
    void OnMonsterDead(Ref<SceneObject> monster) override;

    std::string m_nextWaveKey;
    /// Members that are no monsters just appear.
    std::vector<Ref<SceneObject>> m_monsters;

    std::vector<Ref<SceneObject>> m_realMonsters;
};

/// The monsters that come in together.
struct MonsterWave {
    static void Describe(Schema<MonsterWave>& schema) { FIELD(monsters); }

    void SetActive(bool active) const;

    std::vector<Ref<SceneObject>> monsters;
};

/// Wave after wave under a banner; after the last it sends its next key and goes.
class KVObjectTriggerMonsterWaves final : public MonsterTrigger {
public:
    static void Describe(Schema<KVObjectTriggerMonsterWaves>& schema);

private:
    void OnStart() override;
    void Begin() override;
    void OnMonsterDead(Ref<SceneObject> monster) override;
    int WaveCount() const { return static_cast<int>(waves.size()); }

    std::string m_nextKey;
    std::vector<MonsterWave> waves;

    int currentWave = 0;
};

} // namespace kivra
