#pragma once

#include "engine/ui/Graphic.h"

namespace kivra {

/// What an image does when its picture has another shape than its rectangle. A picture with borders is always sliced.
enum class ImageFit { Contain, Cover, Stretch };

/// Where a partly filled image starts: at the left, at the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };

/// A picture on a canvas, at one unit per pixel. Without a picture it is unseen but still takes touches.
class Image final : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    Image() { blocksTouch = true; }

    Vec2 PreferredSize() const override { return picture ? picture->PixelSize() : Vec2(); }
    void Draw(DrawList& list) override;

    PictureRef picture;
    ImageFit fit = ImageFit::Contain;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// 0 to 1.
    float fillAmount = 1;
    /// Without a picture, a plain rectangle of its colour.
    bool solid = false;
    bool grey = false;

private:
    Rect FilledPart() const;
    void DrawRadial(DrawList& list, const Rect& area, const Rect& shown, const Paint& paint) const;
};

} // namespace kivra
