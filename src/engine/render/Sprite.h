#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// How a sprite fills its `size`.
enum class SpriteMode { Stretched, Sliced, Tiled };

/// A picture in the world.
class Sprite final : public Drawable {
public:
    static void Describe(Schema<Sprite>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    /// In local units: the picture's own size until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetWidth(float width) { m_width = width; }

    PictureRef picture;
    Color color{1, 1, 1, 1};
    /// See Paint::fill.
    Color fill{1, 1, 1, 0};
    SpriteMode mode = SpriteMode::Stretched;
    /// Shifts a tiled picture, in copies of it.
    Vec2 scroll;
    // Idle motions. They are only drawn, so they cost nothing off screen.

    /// How far it floats up and down, in local units.
    float bob = 0;
    /// Half turns about its upright axis, per second.
    float twirl = 0;
    /// How far the top leans to and fro in the wind, per unit of height.
    float sway = 0;

    bool flipX = false;
    bool flipY = false;
    bool grey = false;
    bool additive = false;

private:
    Rect Area() const;
    Affine Pose() const;
    Affine IdleMotion() const;

    std::optional<Vec2> m_size;
    std::optional<float> m_width;
};

} // namespace kivra
