/*
 * Draws a picture or a plain rectangle into a UI rectangle, wholly or partly filled. Draw first
 * turns away what can't be seen, then picks one of four ways: plain, sliced, radial or a simple
 * part. Areas are worked out as shares from 0 to 1, which PointOf and PartOf map onto both the
 * target and the picture.
 */
#include "engine/ui/Image.h"

namespace kivra {

REGISTER_COMPONENT(Image);

namespace {

constexpr Vec2 kMiddle{0.5f, 0.5f};

Vec2 PointOf(const Rect& area, Vec2 share)
{
    return area.min + area.Size() * share;
}

Rect PartOf(const Rect& area, const Rect& share)
{
    return {PointOf(area, share.min), PointOf(area, share.max)};
}

bool HasBorders(const Picture& picture)
{
    const Picture::Border& border = picture.Borders();
    return border.left + border.top + border.right + border.bottom > 0;
}

/// Where a clock hand, `turn` of the way round from the top, meets the edge of the unit square.
Vec2 RimPoint(float turn)
{
    // Stretching the longer component to 0.5 puts the point on the square's edge: an eighth of a
    // turn is 45 degrees and gives the corner (1, 1).
    const Vec2 hand = Vec2::FromAngle(90 - 360 * turn);
    return kMiddle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

void Image::Describe(Schema<Image>& schema)
{
    schema.Base<Graphic>();
    FIELD(picture);
    FIELD(fit);
    FIELD(fillMethod);
    FIELD(fillAmount);
    FIELD(solid);
    FIELD(grey);
}

void Image::Draw(DrawList& list)
{
    if (!picture && !solid)
        return;
    Rect area = Area();
    // Written as a negation so that a NaN fill is turned away too.
    if (color.a <= 0 || !(fillAmount > 0) || area.Width() <= 0 || area.Height() <= 0)
        return;
    const Affine& pose = Object().Pose();
    const Paint paint{.tint = color, .grey = grey};
    if (!picture)
        return list.FillRect(pose, PartOf(area, FilledPart()), color);
    if (HasBorders(*picture) && fillMethod != FillMethod::Radial)
        return list.DrawSliced(*picture, pose, PartOf(area, FilledPart()), 1, paint);

    const Vec2 natural = picture->PixelSize();
    // For a 100x50 picture in a 200x200 area this is (2, 4). Contain scales by 2, to 200x100;
    // Cover shows (0.5, 1) of the picture, its middle half.
    const Vec2 stretch{area.Width() / natural.x, area.Height() / natural.y};
    Rect shown{{0, 0}, {1, 1}};
    if (fit == ImageFit::Contain)
        area = Rect::Around(area.Center(), natural * std::min(stretch.x, stretch.y));
    else if (fit == ImageFit::Cover)
        shown = Rect::Around(kMiddle, stretch / std::max(stretch.x, stretch.y));

    if (fillMethod == FillMethod::Radial && fillAmount < 1)
        DrawRadial(list, area, shown, paint);
    else
        list.DrawPart(*picture, pose, PartOf(area, FilledPart()), PartOf(shown, FilledPart()), paint);
}

Rect Image::FilledPart() const
{
    const float amount = Clamp01(fillAmount);
    return {{0, 0},
            {fillMethod == FillMethod::Horizontal ? amount : 1, fillMethod == FillMethod::Vertical ? amount : 1}};
}

void Image::DrawRadial(DrawList& list, const Rect& area, const Rect& shown, const Paint& paint) const
{
    constexpr float kEighth = 0.125f;
    const auto corner = [&](Vec2 share) { return Corner{PointOf(area, share), PointOf(shown, share)}; };
    // Corners of the square lie on multiples of an eighth, so no triangle cuts across one. A fill
    // of 0.3 draws up to 0.125, 0.25 and 0.3.
    for (float turn = 0; turn < fillAmount; turn += kEighth) {
        const Vec2 end = RimPoint(std::min(turn + kEighth, fillAmount));
        list.DrawTriangle(*picture, Object().Pose(), {corner(kMiddle), corner(RimPoint(turn)), corner(end)}, paint);
    }
}

} // namespace kivra
