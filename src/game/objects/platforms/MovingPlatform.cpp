/*
 * Moves bodies along lists of nodes in fixed steps. The base turns the nodes into world points on
 * creation; while started, it first counts down the wait and then lets the subclass spend the
 * distance of the step. The next node's index is the shared state that steers this: one subclass
 * advances it on arrival, the other sets it from a key event.
 */
#include "game/objects/platforms/MovingPlatform.h"

#include "game/core/hubs/GameController.h"

namespace kivra {
namespace {

constexpr float kStepFactor = 0.1f;
constexpr float kArrivalDistance = 0.1f;
constexpr float kShortestWait = 0.001f;

} // namespace

REGISTER_COMPONENT(MovingPlatform);
REGISTER_COMPONENT(MovingPlatformByKey);

std::vector<Vec3> ToWorldNodes(const SceneObject& object, const std::vector<Vec3>& localNodes)
{
    std::vector<Vec3> nodes;
    for (const Vec3 node : localNodes)
        nodes.push_back(object.ToWorld(node));
    return nodes;
}

void WaypointPlatform::Describe(Schema<WaypointPlatform>& schema)
{
    FIELD(speed);
    FIELD(platformType);
    FIELD(localNodes);
    FIELD(waitTimes);
    schema.Check([](const WaypointPlatform& platform) { return platform.Get<Body>() ? "" : "needs a Body"; });
}

void WaypointPlatform::OnCreate()
{
    m_rigibody = Get<Body>();
    m_worldNode = ToWorldNodes(Object(), localNodes);
}

void WaypointPlatform::Init()
{
    m_current = 0;
    m_dir = 1;
    m_next = NodeCount() > 1 ? 1 : 0;
    m_waitTime = WaitAt(0);
    // The other types stand still until StartMoving or a move command.
    m_started = platformType == MovingPlatformType::PingPong;
}

void WaypointPlatform::ResetPlatform()
{
    if (IsNode(0))
        Object().SetPosition(m_worldNode[0]);
    Init();
}

// Swapping makes the node left last the next target. Between nodes 1 and 2 on the way forward, a
// backward command heads for 1 and then 0. An elevator stopped at the last of three nodes has 2 as
// current and 3 as next; the swap makes 2 the target, and arriving there leads on to 1.
void WaypointPlatform::Command(int direction)
{
    m_started = true;
    m_dir = direction;
    std::swap(m_current, m_next);
}

void WaypointPlatform::OnFixedStep()
{
    if (!m_started || m_current == m_next)
        return;
    // An elevator at its end has a next index outside the list. If StartMoving alone sets it
    // going, it stops here before Travel can index with it.
    if (!IsNode(m_next))
        StopMoving();
    else if (m_waitTime > 0)
        m_waitTime -= Clock::Delta();
    else
        Travel(speed * Clock::Delta());
}

bool WaypointPlatform::IsAt(Vec3 node) const
{
    return (node - Position()).Length() < kArrivalDistance;
}

// At speed 10 and a step of 0.02 s the distance is 0.2, and the body moves 0.02, which is one unit
// per second at ratio 1.
void WaypointPlatform::StepTowards(Vec3 node, float distance)
{
    const Vec2 position = Position();
    m_velocity = (node.XY() - position).Normalized() * distance * m_slowSpeedRatio;
    m_rigibody->MovePosition(position + m_velocity * kStepFactor);
}

void MovingPlatform::Travel(float distance)
{
    // Nodes that coincide use up no distance, hence the limit.
    for (int pass = 0; pass < NodeCount() && distance > 0 && m_started; ++pass) {
        // Copied, because Arrive changes `m_next` while this step still goes to the old node.
        const Vec3 target = worldNode()[m_next];
        float move = distance;
        if (IsAt(target)) {
            move = Distance(target, Position());
            Arrive();
        }
        StepTowards(target, move);
        if (m_waitTime > kShortestWait)
            return;
        distance -= move;
    }
}

// Picks the node after the one reached. With three nodes, going forward from 2 gives 0 on a loop,
// and 1 with the direction turned for ping-pong; an elevator keeps 3 and stops, which Command
// relies on.
void MovingPlatform::Arrive()
{
    m_current = m_next;
    m_waitTime = WaitAt(m_current);
    m_next = m_current + m_dir;
    if (IsNode(m_next))
        return;
    switch (platformType) {
    case MovingPlatformType::Loop:
        m_next = m_dir > 0 ? 0 : NodeCount() - 1;
        break;
    case MovingPlatformType::Elevator:
        StopMoving();
        break;
    case MovingPlatformType::PingPong:
        m_dir = -m_dir;
        m_next = m_current + m_dir;
        break;
    }
}

void MovingPlatformByKey::Describe(Schema<MovingPlatformByKey>& schema)
{
    schema.Base<WaypointPlatform>();
    FIELD(keys);
}

void MovingPlatformByKey::OnCreate()
{
    WaypointPlatform::OnCreate();
    Listen(GameController::triggerEvent, &MovingPlatformByKey::OnTrigger);
}

// If nodes share a key, the first one wins.
int MovingPlatformByKey::FindTargetNodeIndex(const std::string& key) const
{
    for (int node = 0; node < NodeCount(); ++node) {
        if (KeyAt(node) == key)
            return node;
    }
    return -1;
}

// Heads straight for the node, whatever lies between. The wait loaded here is the target's, but it
// is served before the platform leaves. A false state is ignored, so letting go of a switch
// doesn't stop the trip.
void MovingPlatformByKey::OnTrigger(const std::string& key, bool state, const Ref<SceneObject>&)
{
    const int node = FindTargetNodeIndex(key);
    if (node < 0 || !state)
        return;
    m_next = node;
    m_waitTime = WaitAt(node);
    StartMoving();
}

// With nodes keyed A, B, none and C, sending B leads to node 1, on to 2, and stops there because 3
// has a key of its own. No wait is loaded on the way.
void MovingPlatformByKey::Travel(float distance)
{
    const Vec3 target = worldNode()[m_next];
    if (IsAt(target)) {
        if (IsNode(m_next + 1) && KeyAt(m_next + 1).empty())
            ++m_next;
        else
            StopMoving();
    }
    StepTowards(target, distance);
}

} // namespace kivra
