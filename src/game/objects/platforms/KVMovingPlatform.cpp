/*
 * Builds one tween sequence from the path, with a wait before each move, and lets the commands
 * play, pause or reverse it. World nodes must be ready before Init, which also chooses how the
 * sequence repeats.
 */
#include "game/objects/platforms/KVMovingPlatform.h"

namespace kivra {
namespace {

/// An endless path starts this many passes in, so that it can also be played backward without end.
constexpr int kFirstPass = 1000001;

} // namespace

REGISTER_COMPONENT(KVMovingPlatform);

void KVMovingPlatform::Describe(Schema<KVMovingPlatform>& schema)
{
    FIELD(autoPlay);
    FIELD(speed);
    FIELD(platformType);
    FIELD(localNodes);
    FIELD(waitTimes);
}

void KVMovingPlatform::OnCreate()
{
    // Converted once, before any movement, because local nodes would shift along with the
    // platform.
    for (const Vec2 node : localNodes)
        m_worldNode.push_back(Object().ToWorld(node));
}

bool KVMovingPlatform::CanMove() const
{
    // An empty path gives false without reaching front().
    return speed > 0 && std::ranges::any_of(m_worldNode, [&](Vec2 node) { return node != m_worldNode.front(); });
}

void KVMovingPlatform::Init(bool addLoopNode)
{
    if (!CanMove())
        return;
    const bool closed = platformType == MovingPlatformType::Loop;
    if (closed && addLoopNode)
        m_worldNode.push_back(m_worldNode.front());

    m_sequence = Tween::Sequence(*this).KeepAlive();
    for (size_t i = 0; i + 1 < m_worldNode.size(); ++i) {
        // A distance of 3 at speed 5 takes 3 / (5 * 0.1) = 6 seconds.
        const float seconds = Distance(m_worldNode[i], m_worldNode[i + 1]) / (speed * M_MOVE_RATIO);
        m_sequence.AppendInterval(WaitAt(i));
        m_sequence.Append(Tween::Move(Object(), Vec3(m_worldNode[i + 1]), seconds).Ease(Ease::Linear));
    }
    // A yoyo plays this interval at the end of one pass and again at the start of the next, so two
    // halves make the full wait.
    if (!closed)
        m_sequence.AppendInterval(WaitAt(std::max(waitTimes.size(), m_worldNode.size()) - 1) / 2);

    // An elevator runs its path once. The odd pass number makes a yoyo begin on a backward pass.
    if (platformType != MovingPlatformType::Elevator)
        m_sequence.Loops(Tween::kForever, closed ? LoopType::Restart : LoopType::Yoyo).Seek(0, kFirstPass);
    if (!autoPlay)
        m_sequence.Pause();
}

void KVMovingPlatform::RestartMove()
{
    m_sequence.Kill();
    // False keeps a closed path from gaining another copy of its first node at each restart.
    Init(false);
}

} // namespace kivra
