#include "engine/scene/Component.h"

namespace kivra {

namespace {

/// -1 below a mirroring scale, where a turn looks reversed.
float Handedness(Vec3 scale)
{
    return Sign(scale.x) * Sign(scale.y);
}

/// The turn about z, then those about x and y as seen from the front.
Affine TurnOf(Vec3 angles)
{
    const Affine spin = Affine::From({}, angles.z);
    if (angles.x == 0 && angles.y == 0)
        return spin;
    const Vec2 pitch = Vec2::FromAngle(angles.x);
    const Vec2 yaw = Vec2::FromAngle(angles.y);
    return Affine{{yaw.x, 0}, {yaw.y * pitch.y, pitch.x}} * spin;
}

float Quotient(float wanted, float parent, float fallback)
{
    return std::isnormal(parent) ? wanted / parent : fallback;
}

bool IsFinite(Vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// Whether the value changed.
bool Assign(Vec3& part, Vec3 value)
{
    if (!IsFinite(value))
        throw std::domain_error("a pose must be finite");
    return std::exchange(part, value) != value;
}

} // namespace

const SceneObject::Placement& SceneObject::UpdateWorldState() const
{
    static const Placement identity;
    const Placement& parent = m_parent ? m_parent->WorldState() : identity;
    const Affine turn = TurnOf(m_angles);
    const float spin = m_angles.z * Handedness(parent.scale);
    m_world.pose = parent.pose * Affine{turn.xAxis * m_scale.x, turn.yAxis * m_scale.y, m_position};
    m_world.turn = parent.turn * (spin == m_angles.z ? turn : TurnOf({m_angles.x, m_angles.y, spin}));
    m_world.scale = parent.scale * m_scale;
    m_world.rotation = parent.rotation + spin;
    m_world.depth = parent.depth + m_position.z;
    m_poseStale = false;
    if (m_parent)
        m_parent->m_readChildren |= ReadBit(*this);
    return m_world;
}

void SceneObject::PoseChanged()
{
    // Nothing below a stale object has been read since it was told, and what it noted then still stands. Reading a
    // pose reads its parents first, so a stale object only has stale objects below it.
    if (std::exchange(m_poseStale, true))
        return;
    // Children that have not been read since they were last told are stale already. A hook may read one meanwhile.
    const uint64_t read = std::exchange(m_readChildren, 0);
    for (const auto& child : m_children) {
        if ((read | m_readChildren) & ReadBit(*child))
            child->PoseChanged();
    }
    if (m_manyPoseListeners) {
        for (const auto& component : m_components) {
            if (component->Has(Hook::PoseChanged))
                component->OnPoseChanged();
        }
        return;
    }
    for (Component* listener : m_poseListeners) {
        if (listener)
            listener->OnPoseChanged();
    }
}

uint64_t SceneObject::ReadBit(const SceneObject& child)
{
    // Objects lie a few hundred bytes apart: a multiplicative hash spreads their addresses over the 64 bits.
    return uint64_t{1} << (reinterpret_cast<uintptr_t>(&child) * 0x9E3779B97F4A7C15u >> 58);
}

void SceneObject::AdoptWorldState(const Placement& wanted, bool parentWasMirrored)
{
    const Placement& parent = m_parent->WorldState();
    if (const std::optional<Affine> inverse = parent.pose.Inverse())
        m_position = {inverse->Point(wanted.pose.origin), wanted.depth - parent.depth};
    m_scale = {Quotient(wanted.scale.x, parent.scale.x, m_scale.x), Quotient(wanted.scale.y, parent.scale.y, m_scale.y),
               Quotient(wanted.scale.z, parent.scale.z, m_scale.z)};
    m_angles.z = (wanted.rotation - parent.rotation) * Handedness(parent.scale);
    if (parentWasMirrored != (parent.turn.Determinant() < 0))
        m_angles.y = Repeat(m_angles.y + 180, 360);
}

void SceneObject::SetPosition(Vec3 position)
{
    if (!m_parent)
        return SetLocalPosition(position);
    const Placement& parent = m_parent->WorldState();
    if (const std::optional<Affine> inverse = parent.pose.Inverse())
        SetLocalPosition(Vec3(inverse->Point(position), position.z - parent.depth));
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (Assign(m_position, position))
        PoseChanged();
}

void SceneObject::SetRotation(float degrees)
{
    SetLocalRotation(m_parent ? (degrees - m_parent->Rotation()) * Handedness(m_parent->WorldScale()) : degrees);
}

void SceneObject::SetLocalAngles(Vec3 angles)
{
    if (Assign(m_angles, angles))
        PoseChanged();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (Assign(m_scale, scale))
        PoseChanged();
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const
{
    return {Pose().Point(localPoint), WorldState().depth + localPoint.z};
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const
{
    const std::optional<Affine> inverse = Pose().Inverse();
    return {inverse ? inverse->Point(worldPoint) : Vec2(), worldPoint.z - WorldState().depth};
}

} // namespace kivra
