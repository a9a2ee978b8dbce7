/*
 * Puts copies and hidden monsters into the level and keeps account of which are still alive. A
 * spawner holds its living copies in a list that limits new ones; death reports and the destroyer
 * zone take entries out. The monster triggers hide their members at start, wait for a key, and
 * bring them in through portals. Deaths then shrink the current group, and an emptied group sends
 * the next key or calls the next wave.
 */
#include "game/objects/mechanisms/Spawners.h"

#include "engine/physics/Collider.h"
#include "game/combat/KVObjectMonster.h"
#include "game/core/hubs/GameController.h"
#include "game/enemies/older/ObjectBase.h"
#include "game/objects/mechanisms/Reveals.h"

namespace kivra {

namespace {

constexpr float kPortalLinger = 0.2f;

void GrowIn(Ref<KVObjectMonster> monster, float seconds)
{
    // The monster may be gone by the time its portal has grown.
    if (!monster)
        return;
    SceneObject& object = monster->Object();
    object.SetActive(true);
    // The full scale must be read before it is set to zero, or the tween would have nothing to
    // grow to. Behaviour starts only when the growth is complete.
    const Vec3 scale = object.LocalScale();
    object.SetLocalScale(0);
    Tween::Scale(object, scale, seconds).OnComplete([monster] { monster->StartBehaviour(); });
}

} // namespace

REGISTER_COMPONENT(ObjectSpawner);
REGISTER_COMPONENT(ObjectSpawnerDestroyer);
REGISTER_COMPONENT(KVObjectTriggerMonster);
REGISTER_COMPONENT(KVObjectTriggerMonsterWaves);

void ObjectSpawner::Describe(Schema<ObjectSpawner>& schema)
{
    FIELD(m_key);
    FIELD(m_maxAmount);
    FIELD(m_spawnDuration);
    FIELD(m_objectToSpawn);
    REQUIRED(m_spawnPoint);
}

void ObjectSpawner::OnStart()
{
    // A death report frees a place under m_maxAmount. Monsters from elsewhere are not in the list,
    // so erasing them does nothing.
    Listen(GameController::monsterDeadEvent,
           [this](Ref<SceneObject> monster) { std::erase(m_spawnedObjects, monster); });
    Listen(GameController::triggerEvent, &ObjectSpawner::OnTrigger);
}

void ObjectSpawner::OnFrame()
{
    if (!m_key.empty())
        return;
    m_timer += Clock::Delta();
    if (m_timer < m_spawnDuration)
        return;
    // The timer restarts even when the limit blocks the spawn. With a duration of 5, a place freed
    // at second 6 is filled at about second 10.
    m_timer = 0;
    TrySpawn();
}

void ObjectSpawner::OnTrigger(const std::string& key, bool state, Ref<SceneObject>)
{
    // A spawner without a key belongs to the timer, so a trigger sent with an empty key must not
    // fire it.
    if (state && key == m_key && !m_key.empty())
        TrySpawn();
}

void ObjectSpawner::TrySpawn()
{
    if (!m_objectToSpawn || std::ssize(m_spawnedObjects) >= m_maxAmount)
        return;
    const Ref<SceneObject> copy = Instantiate(m_objectToSpawn, Spawn{Parent(), m_spawnPoint->Position(), 0});
    copy->SetActive(true);
    m_spawnedObjects.push_back(copy);
}

void ObjectSpawnerDestroyer::OnTriggerEnter(Collider& other)
{
    const Ref<SceneObject> object = other.Object();
    // The erase doubles as the test of ownership: an object that this spawner did not make is left
    // alone. An object with an ObjectBase is turned away before the erase and so keeps its place
    // in the list.
    if (m_spawner && !object->Get<ObjectBase>() && std::erase(m_spawner->SpawnedObjectList(), object) > 0)
        object->Destroy();
}

void MonsterTrigger::Describe(Schema<MonsterTrigger>& schema)
{
    FIELD(m_key);
    FIELD(m_readySpawnTime);
    REQUIRED(m_portalPrefab);
}

void MonsterTrigger::StartListening()
{
    Listen(GameController::triggerEvent, &MonsterTrigger::OnTrigger);
    Listen(GameController::monsterDeadEvent, [this](Ref<SceneObject> monster) {
        // Monsters also report when they go with the level.
        if (!Object().Dying())
            OnMonsterDead(monster);
    });
}

void MonsterTrigger::OnTrigger(const std::string& key, bool state, Ref<SceneObject>)
{
    // The exchange comes last, so only a matching key sent with true uses up the single start.
    if (key == m_key && state && !std::exchange(m_actived, true))
        Begin();
}

void MonsterTrigger::BringIn(const std::vector<Ref<SceneObject>>& members)
{
    for (const Ref<SceneObject>& member : members) {
        if (!member)
            continue;
        if (const auto monster = member->Get<KVObjectMonster>())
            OpenPortalFor(monster);
        else
            member->SetActive(true);
    }
}

void MonsterTrigger::OpenPortalFor(Ref<KVObjectMonster> monster)
{
    // Behaviour stays paused through both growth phases; GrowIn starts it again.
    monster->PauseBehaviour();
    const Ref<SceneObject> portal = Instantiate(m_portalPrefab, Spawn{Parent(), monster->GetCenterPos(), 0});
    // With the default of 2 seconds the portal grows during the first, the monster during the
    // next, and the portal is destroyed at 2.2.
    const float half = m_readySpawnTime / 2;
    portal->SetLocalScale(0);
    Tween::Scale(portal, 1, half).OnComplete([monster, half] { GrowIn(monster, half); });
    portal->Destroy(m_readySpawnTime + kPortalLinger);
}

void KVObjectTriggerMonster::Describe(Schema<KVObjectTriggerMonster>& schema)
{
    schema.Base<MonsterTrigger>();
    FIELD(m_nextWaveKey);
    FIELD(m_monsters);
}

void KVObjectTriggerMonster::OnStart()
{
    if (m_monsters.empty())
        return;
    SetAllActive(m_monsters, false);
    // Only these members hold back the next key. Other members are shown with the group but are
    // not waited for.
    for (const Ref<SceneObject>& member : m_monsters) {
        if (member && member->Get<KVObjectMonster>())
            m_realMonsters.push_back(member);
    }
    StartListening();
}

void KVObjectTriggerMonster::OnMonsterDead(Ref<SceneObject> monster)
{
    // Deaths from the whole level arrive here. Without this return, a stranger's death after the
    // group is emptied would send the next key again.
    if (std::erase(m_realMonsters, monster) == 0)
        return;
    std::erase(m_monsters, monster);
    if (m_realMonsters.empty())
        GameController::DoTrigger(m_nextWaveKey, true, nullptr);
}

void MonsterWave::SetActive(bool active) const
{
    SetAllActive(monsters, active);
}

void KVObjectTriggerMonsterWaves::Describe(Schema<KVObjectTriggerMonsterWaves>& schema)
{
    schema.Base<MonsterTrigger>();
    FIELD(m_nextKey);
    FIELD(waves);
}

void KVObjectTriggerMonsterWaves::OnStart()
{
    if (waves.empty()) {
        Object().Destroy();
        return;
    }
    for (const MonsterWave& wave : waves)
        wave.SetActive(false);
    StartListening();
}

void KVObjectTriggerMonsterWaves::Begin()
{
    GameController::StartWave(true, currentWave, WaveCount());
    BringIn(waves[currentWave].monsters);
}

void KVObjectTriggerMonsterWaves::OnMonsterDead(Ref<SceneObject> monster)
{
    // Ignores deaths before the key has come, and keeps the index below within range once the last
    // wave is over.
    if (!m_actived || currentWave >= WaveCount())
        return;
    std::erase(waves[currentWave].monsters, monster);
    if (!waves[currentWave].monsters.empty())
        return;

    // With three waves, the index going from 0 to 1 brings in the second wave, and going from 2 to
    // 3 ends the sequence. It is already past the end when the next key goes out, so a death
    // reported during that call is ignored.
    if (++currentWave < WaveCount()) {
        BringIn(waves[currentWave].monsters);
        GameController::StartWave(true, currentWave, WaveCount());
    } else {
        GameController::DoTrigger(m_nextKey, true, nullptr);
        GameController::StartWave(false, currentWave, WaveCount());
        Object().Destroy();
    }
}

} // namespace kivra
