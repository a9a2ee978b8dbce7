/*
 * Throws the listed loot into the level whenever its object is enabled, and later draws the coins
 * to the hero. ICreate keeps the time: it scatters, waits out both delays and then sets
 * m_activeCollect, without which OnFrame does nothing. Amounts set through SetSpawnAmount count
 * from the next scatter on.
 */
#include "game/bosses/ObjectBossLootSpawner.h"

#include "engine/physics/Body.h"
#include "game/hero/KVPlayerController.h"
#include "game/objects/pickups/PhysicsPickups.h"

namespace kivra {
namespace {

constexpr int kScatterFrames = 3;
/// Of the remaining way, each frame.
constexpr float kPullShare = 0.2f;

} // namespace

REGISTER_COMPONENT(ObjectBossLootSpawner);

void BossLootData::Describe(Schema<BossLootData>& schema)
{
    REQUIRED(loot);
    FIELD(amount);
}

void ObjectBossLootSpawner::Describe(Schema<ObjectBossLootSpawner>& schema)
{
    FIELD(m_autoCollect);
    FIELD(m_lootData);
    REQUIRED(m_collider);
    FIELD(m_autoCollectDelay);
    FIELD(m_preventCollectDelay);
}

void ObjectBossLootSpawner::SetSpawnAmount(const std::vector<int>& amounts)
{
    for (size_t i = 0; i < std::min(amounts.size(), m_lootData.size()); ++i)
        m_lootData[i].amount = amounts[i];
}

void ObjectBossLootSpawner::OnEnable()
{
    Run(ICreate());
    if (const auto hero = World::Find<KVPlayerController>())
        m_player = hero->Object();
}

Routine ObjectBossLootSpawner::ICreate()
{
    Scatter();
    for (int frame = 0; frame < kScatterFrames; ++frame)
        co_await NextFrame();
    m_collider->SetEnabled(false);
    // With the default delays, the pull starts three seconds after the box is switched off.
    co_await Seconds(m_preventCollectDelay);
    if (!m_autoCollect)
        co_return;
    co_await Seconds(m_autoCollectDelay);
    m_activeCollect = true;
    // Without its body, a piece is no longer moved by physics against the positions that OnFrame
    // sets. Pieces already gone are skipped.
    for (const Ref<SceneObject>& loot : m_spawnLoots)
        if (const auto body = loot ? loot->Get<Body>() : nullptr)
            body->DestroyComponent();
}

void ObjectBossLootSpawner::Scatter()
{
    m_spawnLoots.clear();
    const Vec2 half = m_collider->Size() / 2;
    for (const BossLootData& kind : m_lootData) {
        for (int i = 0; i < kind.amount; ++i) {
            // Uses only the upper half of the box: a size of 4 by 2 gives x from -2 to 2 and y
            // from 0 to 1.
            const Vec2 offset{Random::Range(-half.x, half.x), Random::Range(0.0f, half.y)};
            m_spawnLoots.push_back(Instantiate(kind.loot, Vec3(Position().XY() + offset), Parent()));
            m_spawnLoots.back()->SetActive(true);
        }
    }
}

void ObjectBossLootSpawner::OnFrame()
{
    if (!m_autoCollect || !m_activeCollect || !m_player)
        return;
    // Each frame covers a fifth of what remains, so 10 units become 8, then 6.4, and the pace
    // follows the frame rate. Loot other than coins is not pulled.
    for (const Ref<SceneObject>& loot : m_spawnLoots)
        if (loot && loot->Get<ObjectSingleCoinPhysics>())
            loot->SetPosition(Lerp(loot->Position(), m_player->Position(), kPullShare));
}

} // namespace kivra
