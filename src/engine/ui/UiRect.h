#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// A point of a rectangle, or with "Fill" the whole of it or one of its edges.
enum class Anchor {
    Center,
    Left,
    Right,
    Top,
    Bottom,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,
    FillLeft,
    FillRight,
    FillTop,
    FillBottom
};

/// What the anchor covers of a rectangle that runs from (0, 0) to (1, 1).
Rect AnchorSpan(Anchor anchor);
/// A rectangle of that size inside `area`, pushed towards the anchor.
Rect AlignIn(const Rect& area, Vec2 size, Anchor anchor);

/// A rectangle that hangs from an anchor in its parent's. The object's position is its pivot, so moving the object in
/// any way moves the rectangle. In content, `at` is the anchored position.
class UiRect final : public Component {
public:
    static constexpr bool kWakesFirst = true;
    static void Describe(Schema<UiRect>& schema);

    /// Keeps the anchored position.
    void SetAnchor(Anchor anchor);
    /// From the anchor to the pivot.
    Vec2 AnchoredPosition() const { return Object().LocalPosition().XY() - m_anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { Object().SetLocalPosition(position + m_anchorPoint); }

    Vec2 Size() const { return AnchorArea().Size() + m_size; }
    void SetSize(Vec2 size) { SetExtraSize(size - AnchorArea().Size()); }
    /// How much larger it is than what its anchor covers: the size itself, unless it fills.
    Vec2 ExtraSize() const { return m_size; }
    void SetExtraSize(Vec2 size);

    /// From the anchor's lower left corner to its own, and likewise for the upper right.
    Rect Offsets() const;
    void SetOffsets(const Rect& offsets);

    Vec2 Pivot() const { return m_pivot; }
    /// In the object's own space.
    Rect Area() const;
    /// In the parent's space.
    Rect AreaInParent() const;
    Rect WorldArea() const { return Object().Pose().Bounds(Area()); }

    /// A layout leaves it where it is.
    bool ignoreLayout = false;

private:
    void OnCreate() override;
    void OnParentChanged() override;
    Rect AnchorArea() const;
    Vec2 AnchorPoint() const;
    /// Moves it and its descendants along with their anchors.
    void Follow();

    Anchor m_anchor = Anchor::Center;
    Vec2 m_size;
    Vec2 m_pivot{0.5f, 0.5f};
    /// The part of the local position that is owed to the anchor.
    Vec2 m_anchorPoint;
    bool m_placed = false;
};

} // namespace kivra
