/*
 * Draws a picture stretched, sliced or tiled over an area placed by its pivot. Draw puts the idle
 * motion inside the flipped pose, so both work in local space about the pivot.
 */
#include "engine/render/Sprite.h"

namespace kivra {

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Schema<Sprite>& schema)
{
    schema.Base<Drawable>();
    FIELD(picture);
    FIELD(color);
    FIELD(fill);
    FIELD(mode);
    FIELD(scroll);
    FIELD(bob);
    FIELD(twirl);
    FIELD(sway);
    FIELD(flipX);
    FIELD(flipY);
    FIELD(grey);
    FIELD(additive);
    schema.Field("size", &Sprite::m_size);
    schema.Field("width", &Sprite::m_width);
}

Vec2 Sprite::Size() const
{
    // A set size replaces the picture's own, and a set width then replaces only the x; with
    // neither a size nor a picture the size is zero.
    const Vec2 size = m_size.value_or(picture ? picture->Size() : Vec2{});
    return {m_width.value_or(size.x), size.y};
}

void Sprite::SetSize(Vec2 size)
{
    m_size = size;
    // An earlier SetWidth would otherwise still override the new size.
    m_width.reset();
}

Rect Sprite::Area() const
{
    const Vec2 corner = picture ? -picture->Pivot() * Size() : Vec2{};
    return {corner, corner + Size()};
}

Affine Sprite::Pose() const
{
    return Object().Pose() * Affine{{flipX ? -1.0f : 1.0f, 0}, {0, flipY ? -1.0f : 1.0f}, {}};
}

/// The phase comes from the place, so that a row of things ripples.
Affine Sprite::IdleMotion() const
{
    constexpr float kSwayRate = 1.6f;
    constexpr float kBobRate = 3;
    constexpr float kNarrowest = 0.25f;
    const float time = Clock::Time(), phase = Position().x * 0.6f;
    // The width swings between a quarter and full, so a turning sprite never vanishes edge-on.
    const float width = twirl == 0 ? 1 : Mix(kNarrowest, 1.0f, std::abs(std::cos(time * twirl * kPi - phase)));
    // The lean grows with height: a point at y = 2 shifts twice as far as one at y = 1, and the
    // pivot's level stays put.
    return {{width, 0}, {sway * std::sin(time * kSwayRate - phase), 1}, {0, bob * std::sin(time * kBobRate - phase)}};
}

Rect Sprite::Bounds() const
{
    return Pose().Bounds(Area());
}

void Sprite::Draw(DrawList& list)
{
    if (!picture)
        return;
    const Affine pose = Pose() * IdleMotion();
    const Paint paint{color, fill, grey, additive};
    switch (mode) {
    case SpriteMode::Stretched:
        return list.Draw(*picture, pose, Area(), paint);
    case SpriteMode::Sliced:
        return list.DrawSliced(*picture, pose, Area(), 1 / Picture::kPixelsPerUnit, paint);
    case SpriteMode::Tiled:
        return list.DrawTiled(*picture, pose, Area(), picture->Size(), scroll, paint);
    }
}

} // namespace kivra
