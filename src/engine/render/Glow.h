#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// A point of light, added to what lies behind it: full within the inner radius and angle, gone at the outer ones.
class Glow final : public Drawable {
public:
    static void Describe(Schema<Glow>& schema);

    Glow() { sortingLayer = SortingLayer::Effects; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    Color color{1, 0.85f, 0.5f, 1};
    float intensity = 0.5f;
    float innerRadius = 0;
    float outerRadius = 2;
    /// The width of the cone around the object's up direction, in degrees.
    float innerAngle = 360;
    float outerAngle = 360;

private:
    std::array<float, 3> m_textureShape{};
    std::shared_ptr<const Texture> m_texture;
};

} // namespace kivra
