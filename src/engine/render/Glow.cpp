/*
 * Shows a light as a square texture that is computed here and drawn additively. Draw keeps the
 * texture until the ratio of the radii or an angle changes; colour and intensity go into the tint,
 * so they can change each frame without new pixels.
 */
#include "engine/render/Glow.h"

namespace kivra {
namespace {

constexpr int kSide = 64;

/// 1 up to `inner`, falling to 0 at `outer`.
float Falloff(float value, float inner, float outer)
{
    // Equal limits never reach the division, since one of the two tests has then already answered.
    return value <= inner ? 1 : value >= outer ? 0 : (outer - value) / (outer - inner);
}

std::shared_ptr<const Texture> RenderLight(float innerShare, float innerAngle, float outerAngle)
{
    std::vector<uint32_t> pixels;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The pixel's centre, from -63/64 to 63/64 on each axis; the top row gets the positive
            // y.
            const Vec2 offset = Vec2(2 * x + 1 - kSide, kSide - 2 * y - 1) / kSide;
            const float reach = Falloff(offset.Length(), innerShare, 1);
            const float cone = Falloff(2 * std::abs(SignedAngle(kUp, offset)), innerAngle, outerAngle);
            // White with its alpha multiplied in, so one byte serves all four channels: a reach of
            // 0.5 inside the full cone gives 63, or 0x3f3f3f3f.
            pixels.push_back(static_cast<uint32_t>(reach * reach * cone * 255) * 0x01010101);
        }
    }
    return std::make_shared<Texture>(kSide, kSide, std::move(pixels));
}

} // namespace

REGISTER_COMPONENT(Glow);

void Glow::Describe(Schema<Glow>& schema)
{
    schema.Base<Drawable>();
    FIELD(color);
    FIELD(intensity);
    FIELD(innerRadius);
    FIELD(outerRadius);
    FIELD(innerAngle);
    FIELD(outerAngle);
}

Rect Glow::Bounds() const
{
    return Object().Pose().Bounds(Rect::Around({}, Vec2{2, 2} * outerRadius));
}

void Glow::Draw(DrawList& list)
{
    const std::array shape{InverseLerp(0, outerRadius, innerRadius), innerAngle, outerAngle};
    if (!m_texture || shape != m_textureShape) {
        m_textureShape = shape;
        m_texture = RenderLight(shape[0], innerAngle, outerAngle);
    }
    list.DrawTexture(m_texture, Object().Pose(), Rect::Around({}, Vec2{2, 2} * outerRadius),
                     {.tint = color.WithAlpha(color.a * intensity), .additive = true});
}

} // namespace kivra
