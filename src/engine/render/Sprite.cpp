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
    const Vec2 size = m_size.value_or(picture ? picture->Size() : Vec2{});
    return {m_width.value_or(size.x), size.y};
}

void Sprite::SetSize(Vec2 size)
{
    m_size = size;
    m_width.reset();
}

Rect Sprite::Area() const
{
    const Vec2 corner = picture ? -picture->Pivot() * Size() : Vec2{};
    return {corner, corner + Size()};
}

Affine Sprite::Pose() const
{
    const Affine& pose = Object().Pose();
    if (!flipX && !flipY && sway == 0)
        return pose;
    constexpr float kSwayRate = 1.6f;
    const float lean = sway * std::sin(Clock::Time() * kSwayRate + pose.origin.x);
    return pose * Affine{{flipX ? -1.0f : 1.0f, 0}, {lean, flipY ? -1.0f : 1.0f}, {}};
}

Rect Sprite::Bounds() const
{
    return Pose().Bounds(Area());
}

void Sprite::Draw(DrawList& list)
{
    if (!picture)
        return;
    const Paint paint{color, fill, grey, additive};
    switch (mode) {
    case SpriteMode::Stretched:
        return list.Draw(*picture, Pose(), Area(), paint);
    case SpriteMode::Sliced:
        return list.DrawSliced(*picture, Pose(), Area(), 1 / Picture::kPixelsPerUnit, paint);
    case SpriteMode::Tiled:
        return list.DrawTiled(*picture, Pose(), Area(), picture->Size(), scroll, paint);
    }
}

} // namespace kivra
