/*
 * Picks spots for summoned monsters and runs the tweens that bring monsters and portals into a
 * boss's level. A monster sent through a portal is created switched off and paused; the end of the
 * portal's growth starts its own growth, and the end of that starts its behaviour. Both lists are
 * kept so that monsters and portals can be destroyed later, with their tweens killed first.
 */
#include "game/bosses/BossSummons.h"

#include "engine/physics/Physics.h"
#include "game/combat/KVObjectMonster.h"

namespace kivra {
namespace {

constexpr Vec2 kRoomNeeded{1, 1};
constexpr float kGrowTime = 1;
constexpr float kArrivalZoomTime = 0.5f;

void DestroyEach(std::vector<Ref<SceneObject>>& objects)
{
    // The list is emptied before the first Destroy, so a change made to it meanwhile cannot upset
    // this loop.
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
        if (!object)
            continue;
        // Killed first, or a tween could still scale the object or fire its completion after it is
        // gone.
        Tween::KillAll(object);
        object->Destroy();
    }
}

} // namespace

// m_used takes its size from m_points, so m_points must stay declared first. The count drawn must
// be at least 1, since PickFree indexes without a test.
SpawnPoints::SpawnPoints(const BoxCollider& area, int least, int most, LayerMask obstacles)
    : m_points(Random::Range(least, most)), m_used(m_points.size()), m_obstacles(obstacles)
{
    for (Vec2& point : m_points)
        point = RandomPointInside(area);
}

Vec2 SpawnPoints::RandomPointInside(const BoxCollider& area)
{
    const Vec2 half = area.Size() / 2;
    const Vec2 local{Random::Range(-half.x, half.x), Random::Range(-half.y, half.y)};
    return area.Object().ToWorld(area.Offset() + local);
}

Vec2 SpawnPoints::PickFree()
{
    const int count = static_cast<int>(m_points.size());
    for (int failed = 0;; ++failed) {
        const int index = Random::Range(0, count);
        // With 20 candidates, 20 draws may fail; the 21st is taken untested, so the loop ends even
        // when every spot is used or blocked.
        if (failed == count ||
            (!m_used[index] && Physics::OverlapBox(m_points[index], kRoomNeeded, m_obstacles).empty())) {
            m_used[index] = true;
            return m_points[index];
        }
    }
}

void ArrivalPortal::Hide(const Ref<SceneObject>& portal)
{
    m_portal = portal;
    m_portalScale = portal->LocalScale();
    portal->SetLocalScale(0);
}

Routine ArrivalPortal::IOpen() const
{
    co_await Seconds(1);
    Tween::Scale(m_portal, Vec3(m_portalScale), kArrivalZoomTime);
    co_await Seconds(1);
}

void ArrivalPortal::Close() const
{
    Tween::Scale(m_portal, 0, kArrivalZoomTime).OnComplete([portal = m_portal] { portal->SetActive(false); });
}

Ref<SceneObject> BossSummons::ThroughPortal(const Component& boss, const Ref<SceneObject>& monster,
                                            const Ref<SceneObject>& portal, Vec2 point, Vec2 portalOffset)
{
    const Ref<SceneObject> waiting = Add(boss, monster, point);
    OpenPortal(boss, portal, point + portalOffset).OnComplete([waiting] {
        // The monster may have been destroyed during the portal's second of growth.
        if (waiting)
            Release(waiting);
    });
    return waiting;
}

Ref<SceneObject> BossSummons::Add(const Component& boss, const Ref<SceneObject>& monster, Vec2 point)
{
    const Ref<SceneObject> added = Instantiate(monster, Spawn{boss.Parent(), Vec3(point), 0});
    added->SetActive(false);
    added->Get<KVObjectMonster>()->PauseBehaviour();
    m_currentMonsters.push_back(added);
    return added;
}

Tween BossSummons::OpenPortal(const Component& boss, const Ref<SceneObject>& portal, Vec2 point)
{
    const Ref<SceneObject> opened = Instantiate(portal, Vec3(point), boss.Parent());
    opened->SetActive(true);
    opened->SetLocalScale(0);
    m_portals.push_back(opened);
    return Tween::Scale(opened, 1, kGrowTime);
}

Tween BossSummons::Grow(const Ref<SceneObject>& monster)
{
    monster->SetActive(true);
    // Read before the scale is zeroed, as it is the tween's target. Call this at full size, not
    // during a growth.
    const Vec3 scale = monster->LocalScale();
    monster->SetLocalScale(0);
    return Tween::Scale(monster, scale, kGrowTime);
}

void BossSummons::Release(const Ref<SceneObject>& monster)
{
    Grow(monster).OnComplete([monster] { monster->Get<KVObjectMonster>()->StartBehaviour(); });
}

void BossSummons::ClosePortals()
{
    DestroyEach(m_portals);
}

void BossSummons::DestroyAll()
{
    DestroyEach(m_currentMonsters);
    ClosePortals();
}

} // namespace kivra
