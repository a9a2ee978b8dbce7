/*
 * Places rectangles relative to an anchor on their parent's rectangle. Follow is the centre of it:
 * it finds the anchor point anew, moves the object by as much as that point moved, and passes the
 * update on to the children. Setters that change the anchor or size end in Follow.
 */
#include "engine/ui/UiRect.h"

namespace kivra {

REGISTER_COMPONENT(UiRect);

// Spans are shares of the parent with y pointing up. A single point has no size; the Fill anchors
// cover a side or the whole.
Rect AnchorSpan(Anchor anchor)
{
    const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
    switch (anchor) {
    case Anchor::Center:
        return point(0.5f, 0.5f);
    case Anchor::Left:
        return point(0, 0.5f);
    case Anchor::Right:
        return point(1, 0.5f);
    case Anchor::Top:
        return point(0.5f, 1);
    case Anchor::Bottom:
        return point(0.5f, 0);
    case Anchor::TopLeft:
        return point(0, 1);
    case Anchor::TopRight:
        return point(1, 1);
    case Anchor::BottomLeft:
        return point(0, 0);
    case Anchor::BottomRight:
        return point(1, 0);
    case Anchor::Fill:
        return {{0, 0}, {1, 1}};
    case Anchor::FillLeft:
        return {{0, 0}, {0, 1}};
    case Anchor::FillRight:
        return {{1, 0}, {1, 1}};
    case Anchor::FillTop:
        return {{0, 1}, {1, 1}};
    case Anchor::FillBottom:
        return {{0, 0}, {1, 0}};
    }
    return {};
}

Rect AlignIn(const Rect& area, Vec2 size, Anchor anchor)
{
    // In a width of 100, a size of 40 at Right starts at 60. A size of 140 at Center starts at -20
    // and overhangs evenly.
    const Vec2 corner = area.min + (area.Size() - size) * AnchorSpan(anchor).Center();
    return {corner, corner + size};
}

void UiRect::Describe(Schema<UiRect>& schema)
{
    schema.Field("anchor", &UiRect::m_anchor);
    schema.Field("size", &UiRect::m_size);
    schema.Field("pivot", &UiRect::m_pivot);
    FIELD(ignoreLayout);
    // Described so that a copy of a placed rectangle is not moved to its anchor twice.
    schema.Field("anchorPoint", &UiRect::m_anchorPoint);
}

void UiRect::SetAnchor(Anchor anchor)
{
    m_anchor = anchor;
    Follow();
}

void UiRect::SetExtraSize(Vec2 size)
{
    if (size == m_size)
        return;
    m_size = size;
    Follow();
}

Rect UiRect::Offsets() const
{
    const Vec2 corner = AnchoredPosition() - m_size * m_pivot;
    return {corner, corner + m_size};
}

void UiRect::SetOffsets(const Rect& offsets)
{
    // The size goes first, because the position is worked out from the new one.
    SetExtraSize(offsets.Size());
    SetAnchoredPosition(offsets.min + m_size * m_pivot);
}

Rect UiRect::Area() const
{
    const Vec2 size = Size();
    // The pivot is the origin: a width of 100 with pivot 0.5 runs from -50 to 50.
    return {-size * m_pivot, size - size * m_pivot};
}

Rect UiRect::AreaInParent() const
{
    const Rect area = Area();
    const Vec2 position = Object().LocalPosition();
    return {area.min + position, area.max + position};
}

void UiRect::OnCreate()
{
    // A parent's Follow may already have placed this one.
    if (!m_placed)
        Follow();
}

void UiRect::OnParentChanged()
{
    if (!m_placed)
        return;
    // The object stays where re-parenting put it.
    m_anchorPoint = AnchorPoint();
}

Rect UiRect::AnchorArea() const
{
    const Ref<SceneObject> parent = Parent();
    const Ref<UiRect> outer = parent ? parent->Get<UiRect>() : nullptr;
    // Without a parent rectangle the anchor is the parent's origin.
    if (!outer)
        return {};
    const Rect area = outer->Area();
    const Rect span = AnchorSpan(m_anchor);
    return {area.min + area.Size() * span.min, area.min + area.Size() * span.max};
}

Vec2 UiRect::AnchorPoint() const
{
    const Rect area = AnchorArea();
    // The pivot matters here for Fill anchors; a single point has no size to share out.
    return area.min + area.Size() * m_pivot;
}

void UiRect::Follow()
{
    // Read before the anchor point is replaced and set again afterwards, which keeps the distance
    // to the anchor.
    const Vec2 anchored = AnchoredPosition();
    const Vec2 point = AnchorPoint();
    if (point != std::exchange(m_anchorPoint, point))
        SetAnchoredPosition(anchored);
    m_placed = true;
    // Children follow even if the point stayed, since this rectangle's size may have changed.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (const Ref<UiRect> child = Object().Child(i).Get<UiRect>())
            child->Follow();
    }
}

} // namespace kivra
