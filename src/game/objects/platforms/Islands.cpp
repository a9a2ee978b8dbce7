/*
 * Moves islands along a path of nodes and draws the ropes of paths. The chain first turns its
 * local nodes into world nodes, may fill itself with evenly spaced copies, and then hands its
 * speed, path and loop setting to each island, which from there on moves by itself in the late
 * frame. At the last node an island either heads back to the first or shakes and reappears there.
 * Separate components draw rope and pins for platforms that keep their own path.
 */
#include "game/objects/platforms/Islands.h"

#include "engine/animation/Animator.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "game/core/GameUtils.h"
#include "game/objects/platforms/KVMovingPlatform.h"
#include "game/objects/platforms/PlatformCatchers.h"

namespace kivra {
namespace {

constexpr float kRopeThickness = 0.21f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kShakeTime = 0.5f;
constexpr Vec2 kShakeStrength{0.1f, 0.1f};
constexpr int kShakeVibrato = 50;

Ref<SceneObject> ShowCopy(Ref<SceneObject> source, Ref<SceneObject> parent)
{
    const Ref<SceneObject> copy = Instantiate(source, parent);
    copy->SetActive(true);
    return copy;
}

void DestroyChildren(const SceneObject& container)
{
    for (const Ref<SceneObject>& child : container.Children())
        child->DestroyNow();
}

} // namespace

REGISTER_COMPONENT(ObjectInfinityIsland);
REGISTER_COMPONENT(ObjectIslandInfinityChild);
REGISTER_COMPONENT(ObjectIsland);
REGISTER_COMPONENT(KVObjectIsland);

void ObjectInfinityIsland::Describe(Schema<ObjectInfinityIsland>& schema)
{
    REQUIRED(localNodes);
    FIELD(islandSpeed);
    FIELD(loop);
    FIELD(islands);
    FIELD(childStartIndexs);
    FIELD(m_islandCount);
    FIELD(m_child);
    REQUIRED(m_islandContainer);
    FIELD(m_rope);
    FIELD(m_ropeContainer);
    FIELD(startPoint);
    FIELD(endPoint);
}

void ObjectInfinityIsland::OnCreate()
{
    // Comes first, because the spacing, the ropes and the islands' own paths are all taken from
    // the world nodes.
    m_worldNodes = ToWorldNodes(Object(), localNodes);
    UpdateStartEndPos();
    // Without a count, the islands set in the scene keep their places and their start indexes, and
    // just the ropes are drawn.
    if (m_islandCount <= 0)
        return UpdateRopes();
    RemoveAllIslands();
    islands.clear();
    while (std::ssize(islands) < m_islandCount) {
        // AddIsland fills the last slot, so an empty one is appended for it first. The slot counts
        // even if there is no m_child to copy, which lets the loop end.
        islands.emplace_back();
        AddIsland();
    }
    // Waits until all slots exist, as the spacing depends on their number.
    UpdateAllIslandPos();
}

void ObjectInfinityIsland::OnStart()
{
    // Islands without an index of their own get 0 and start from the first node.
    childStartIndexs.resize(islands.size());
    for (size_t slot = 0; slot < islands.size(); ++slot) {
        if (islands[slot])
            islands[slot]->Get<ObjectIslandInfinityChild>()->Init(*this, childStartIndexs[slot]);
    }
}

void ObjectInfinityIsland::UpdateAllIslandPos()
{
    if (m_worldNodes.empty() || islands.empty())
        return;
    float length = 0;
    for (size_t i = 0; i + 1 < m_worldNodes.size(); ++i)
        length += (m_worldNodes[i + 1] - m_worldNodes[i]).Length();
    const float spacing = length / static_cast<float>(islands.size());
    childStartIndexs.resize(islands.size());
    for (size_t slot = 0; slot < islands.size(); ++slot) {
        // The half step centres each island in its share of the path: 4 islands on a length of 20
        // stand at 2.5, 7.5, 12.5 and 17.5.
        if (islands[slot])
            PlaceIsland(slot, spacing * (static_cast<float>(slot) + 0.5f));
    }
    UpdateRopes();
}

void ObjectInfinityIsland::PlaceIsland(size_t slot, float distance)
{
    // Walks the segments and takes off the length of each one passed. With segments of 4 and 6, a
    // distance of 7 leaves 3 on the second, so the start index becomes 1.
    for (size_t i = 0; i + 1 < m_worldNodes.size(); ++i) {
        const Vec3 segment = m_worldNodes[i + 1] - m_worldNodes[i];
        if (distance <= segment.Length()) {
            childStartIndexs[slot] = static_cast<int>(i);
            return islands[slot]->SetPosition(m_worldNodes[i] + segment.Normalized() * distance);
        }
        distance -= segment.Length();
    }
    islands[slot]->SetPosition(Vec3{});
}

void ObjectInfinityIsland::UpdateRopes()
{
    if (!m_rope || !m_ropeContainer)
        return;
    // Old pieces go first, so that repeated calls do not pile up ropes. A path of n nodes gets n -
    // 1 pieces, and none from the last node back to the first, even for a loop.
    DestroyChildren(*m_ropeContainer);
    for (size_t i = 0; i + 1 < m_worldNodes.size(); ++i) {
        const Vec2 segment = m_worldNodes[i + 1] - m_worldNodes[i];
        const Ref<SceneObject> rope = ShowCopy(m_rope, m_ropeContainer);
        rope->Get<Sprite>()->SetSize({segment.Length(), kRopeThickness});
        rope->SetRotation(segment.Angle());
        rope->SetPosition(Vec3(m_worldNodes[i].XY()));
        rope->SetLocalScale(1);
    }
}

void ObjectInfinityIsland::UpdateStartEndPos()
{
    if (startPoint && !localNodes.empty())
        startPoint->SetLocalPosition(localNodes.front());
    if (endPoint && !localNodes.empty())
        endPoint->SetLocalPosition(localNodes.back());
}

void ObjectInfinityIsland::AddIsland()
{
    if (!m_child || islands.empty())
        return;
    islands.back() = ShowCopy(m_child, m_islandContainer);
    islands.back()->SetName("island-" + std::to_string(islands.size() - 1));
}

void ObjectInfinityIsland::RemoveIsland()
{
    if (!islands.empty() && islands.back())
        islands.back()->DestroyNow();
}

void ObjectInfinityIsland::RemoveAllIslands()
{
    // Clears the slots but keeps their number; callers that want an empty list must clear it
    // themselves, as OnCreate does.
    std::ranges::fill(islands, Ref<SceneObject>());
    std::ranges::fill(childStartIndexs, 0);
    DestroyChildren(*m_islandContainer);
}

void ObjectIslandInfinityChild::OnCreate()
{
    if (const Ref<SceneObject> gear = Object().Find("child"))
        m_gearAnimation = gear->Get<Animator>();
    TurnGear(false);
}

void ObjectIslandInfinityChild::Init(const ObjectInfinityIsland& parent, int startIndex)
{
    m_speed = parent.islandSpeed;
    // A copy, so later changes to the chain's nodes, speed or loop setting do not reach an island
    // already initialised.
    m_path = parent.worldNode();
    m_loop = parent.loop;
    m_passedIndex = startIndex;
    m_targetIndex = startIndex + 1;
    // Also guarantees at least two nodes for a moving island, which the index arithmetic in
    // TargetNextPoint relies on.
    if (startIndex >= 0 && m_targetIndex < std::ssize(m_path))
        SetOff();
}

void ObjectIslandInfinityChild::SetOff()
{
    UpdateMoveDirection(m_passedIndex, m_targetIndex);
    TurnGear(true);
    m_moving = true;
}

void ObjectIslandInfinityChild::TurnGear(bool turning)
{
    if (m_gearAnimation)
        m_gearAnimation->speed = turning ? 1 : 0;
}

void ObjectIslandInfinityChild::UpdateMoveDirection(int startIndex, int targetIndex)
{
    // Computed once per segment and kept until the next node, so both indexes must be valid when
    // SetOff is called.
    m_moveDirection = (m_path[targetIndex] - m_path[startIndex]).Normalized();
}

void ObjectIslandInfinityChild::OnLateFrame()
{
    if (!m_moving)
        return;
    const Vec3 step = m_moveDirection * m_speed * Clock::Delta();
    Object().Translate({Right() * step.x + Up() * step.y, step.z});
    const Vec3 ahead = m_path[m_targetIndex] - Position();
    // Catches a step that jumps past the arrival radius. With the node at 10 and the island at
    // 10.3, the distance of 0.3 is over 0.1, but the negative dot product still ends the segment.
    const bool overshot = Dot(ahead, m_moveDirection) < 0;
    if (ahead.Length() >= kArrivalDistance && !overshot)
        return;
    m_moving = false;
    // Snapping to the node keeps small errors from adding up over many segments.
    Object().SetPosition(m_path[m_targetIndex]);
    TargetNextPoint();
}

void ObjectIslandInfinityChild::TargetNextPoint()
{
    m_passedIndex = m_targetIndex;
    // Wraps after the last node: of 4 nodes, index 3 is followed by 0. That 0 means travelling
    // back for a loop, and a restart for the others.
    m_targetIndex = (m_targetIndex + 1) % static_cast<int>(m_path.size());
    if (m_targetIndex > 0 || m_loop)
        return SetOff();
    // Prepared now for the SetOff in VibrateComplete. m_moving stays false until then, so
    // OnLateFrame does not interfere with the shake.
    m_passedIndex = 0;
    m_targetIndex = 1;
    TurnGear(false);
    Tween::ShakePosition(Object(), kShakeTime, kShakeStrength, kShakeVibrato).OnComplete(Guard([this] {
        Run(VibrateComplete());
    }));
}

Routine ObjectIslandInfinityChild::VibrateComplete()
{
    // Done before the jump to the first node, while the island is still at the end of its path.
    if (const Ref<KVPlatformCatcher> catcher = Get<KVPlatformCatcher>())
        catcher->RemovePlayer();
    Object().SetPosition(m_path.front());
    co_await NextFrame();
    SetOff();
}

void PathDrawer::Describe(Schema<PathDrawer>& schema)
{
    FIELD(m_line);
    FIELD(m_point);
}

void PathDrawer::UpdateLine()
{
    const std::vector<Vec3> nodes = Nodes();
    // The copies hang under the parent rather than the platform, so they do not travel along with
    // it.
    if (m_line)
        ShowCopy(m_line, Parent())->Get<Line>()->points.assign(nodes.begin(), nodes.end());
    if (!m_point)
        return;
    for (const Vec3 node : nodes)
        ShowCopy(m_point, Parent())->SetPosition(node);
}

std::vector<Vec3> ObjectIsland::Nodes() const
{
    return Get<MovingPlatform>()->worldNode();
}

std::vector<Vec3> KVObjectIsland::Nodes() const
{
    // This platform keeps two-dimensional nodes, so they are converted to the Vec3 that UpdateLine
    // draws.
    return GameExtension::ToVector3Array(Get<KVMovingPlatform>()->worldNodes());
}

} // namespace kivra
