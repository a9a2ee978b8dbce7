/*
 * Lays a belt between two world points and keeps its picture, gears and surface speed in step.
 * Creation settles the end points and fits the line and collider to them; the start sets the
 * picture and the effector's speed. Each frame then advances one offset, counted in pattern
 * lengths, from which both the scrolling and the gears' rotation follow.
 */
#include "game/objects/platforms/ObjectConveyor.h"

namespace kivra {
namespace {

constexpr float kPatternLength = 24;
constexpr float kOffsetRange = 360;
constexpr float kGearDegreesPerPattern = 200;

} // namespace

REGISTER_COMPONENT(ObjectConveyor);

void ObjectConveyor::Describe(Schema<ObjectConveyor>& schema)
{
    FIELD(m_speed);
    FIELD(m_startPoint);
    FIELD(m_endPoint);
    REQUIRED(m_startPointObj);
    REQUIRED(m_endPointObj);
    REQUIRED(m_gearStart);
    REQUIRED(m_gearEnd);
    REQUIRED(m_line);
    REQUIRED(m_collider);
    REQUIRED(m_effector);
    FIELD(m_shader);
}

void ObjectConveyor::OnCreate()
{
    // Points that differ win over the markers, which UpdateLine then moves to them.
    if (m_startPoint == m_endPoint) {
        m_startPoint = m_startPointObj->Position();
        m_endPoint = m_endPointObj->Position();
    }
    UpdateLine();
}

void ObjectConveyor::OnStart()
{
    if (!m_shader)
        return;
    m_line->picture = m_shader;
    m_line->mode = SpriteMode::Tiled;
    m_effector->speed = m_speed;
}

void ObjectConveyor::OnFrame()
{
    if (!m_shader)
        return;
    // At speed 10 the offset falls by about 0.42 a second, turning the gears by about 83 degrees.
    // Wrapping at 360 drops whole patterns and 72000 degrees, which is 200 full turns, so neither
    // picture jumps.
    m_offsetX = std::fmod(m_offsetX - m_speed * Clock::Delta() / kPatternLength, kOffsetRange);
    m_gearStart->SetRotation(m_offsetX * kGearDegreesPerPattern);
    m_gearEnd->SetRotation(m_offsetX * kGearDegreesPerPattern);
    m_line->scroll = {m_offsetX, 0};
}

void ObjectConveyor::UpdateLine()
{
    const Vec2 span = m_endPoint - m_startPoint;
    const Vec2 size{span.Length(), m_line->Size().y};
    m_startPointObj->SetPosition(m_startPoint);
    m_endPointObj->SetPosition(m_endPoint);
    m_line->Object().SetPosition(m_startPoint);
    m_line->Object().SetRotation(span.Angle());
    m_line->SetSize(size);
    m_collider->SetSize(size);
    // The line begins at the start point, so the box is shifted by half the length to cover it.
    m_collider->SetOffset({size.x / 2, m_collider->Offset().y});
}

} // namespace kivra
