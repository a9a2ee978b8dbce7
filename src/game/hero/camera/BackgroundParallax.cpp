/*
 * Holds one background layer at its share of the camera's travel and jumps it along when the view
 * outruns it, so a few sprites look endless. Init measures the layer and must run before Execute,
 * which makes at most one jump a call. UpdateFit scales from the size noted at creation, so
 * repeated calls do not add up.
 */
#include "game/hero/camera/BackgroundParallax.h"

namespace kivra {
namespace {

constexpr float kCopiesPerWrap = 3;
/// The camera must move this far between two wraps.
constexpr float kWrapDistance = 1;

} // namespace

REGISTER_COMPONENT(BackgroundParallax);

void BackgroundParallax::Describe(Schema<BackgroundParallax>& schema)
{
    FIELD(m_parallaxEffect);
    FIELD(m_pivot);
    FIELD(m_customScale);
    FIELD(m_scale);
    FIELD(fitHeight);
}

void BackgroundParallax::OnCreate()
{
    m_baseScale = Object().LocalScale();
}

void BackgroundParallax::Init(Vec2 cameraPosition)
{
    renderers = Object().GetAllInChildren<Sprite>();
    m_startPosX = 0;
    m_length = renderers.empty() ? 0 : kCopiesPerWrap * renderers.front()->Bounds().Width();
    // Two wrap distances away, so the first wrap is not held back.
    m_lastCameraX = cameraPosition.x - 2 * kWrapDistance;
}

bool BackgroundParallax::Execute(float cameraSize, float screenWidth, Vec3 cameraPosition)
{
    const float anchor = m_pivot == SpritePivot::Top ? cameraSize : m_pivot == SpritePivot::Bot ? -cameraSize : 0;
    Object().SetPosition(
        Vec3{m_startPosX + cameraPosition.x * m_parallaxEffect, cameraPosition.y + anchor, cameraPosition.z + 1});

    // A layer of no length would wrap for ever.
    if (m_length <= 0)
        return false;
    const float lag = cameraPosition.x * (1 - m_parallaxEffect);
    if (std::abs(lag - m_startPosX) <= screenWidth || std::abs(cameraPosition.x - m_lastCameraX) <= kWrapDistance)
        return false;
    const float direction = Sign(lag - m_startPosX);
    // With length 30, half width 10 and a lag of 50, the start goes from 0 to 30, still 20 short,
    // so m_lastCameraX stays and the next call may jump to 60.
    m_startPosX += direction * m_length;
    if (direction * (lag - m_startPosX) <= screenWidth)
        m_lastCameraX = cameraPosition.x;
    return true;
}

void BackgroundParallax::UpdateFit(float ratio)
{
    Object().SetLocalScale(Vec3{m_baseScale.x, m_baseScale.y * (m_customScale ? m_scale : ratio), 1});
}

void BackgroundParallax::SetColor(Color color)
{
    for (const Ref<Sprite>& renderer : renderers)
        renderer->color = color;
}

} // namespace kivra
