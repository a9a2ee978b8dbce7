#pragma once

#include "engine/render/Drawable.h"
#include "engine/ui/UiRect.h"

namespace kivra {

/// An image or a label. It fills its object's UiRect, if there is one.
class Graphic : public Drawable {
public:
    static void Describe(Schema<Graphic>& schema);

    /// In the object's own space.
    Rect Area() const;
    Rect Bounds() const override { return Object().Pose().Bounds(Area()); }
    /// The size it would like to have.
    virtual Vec2 PreferredSize() const = 0;
    /// Gives the rectangle the preferred size.
    void SetNativeSize();

    Color color;
    bool blocksTouch = false;

protected:
    /// Its area when there is no UiRect.
    virtual Rect LooseArea() const { return Rect::Around({}, PreferredSize()); }
};

} // namespace kivra
