#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Schema.h"

namespace kivra {

/// A drawing (SVG) or an image (PNG). Drawings are turned into pixels at the size they are shown, so they stay sharp.
class Picture final : public Asset {
public:
    static constexpr float kPixelsPerUnit = 64;

    /// The margins that keep their size when the picture is sliced, in pixels.
    struct Border {
        float left = 0, top = 0, right = 0, bottom = 0;
    };

    static void Describe(Schema<Picture>& schema);

    Vec2 PixelSize() const { return m_pixelSize; }
    /// In world units.
    Vec2 Size() const { return m_pixelSize / kPixelsPerUnit; }
    /// The point that lies on the object's origin: (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 Pivot() const { return m_pivot; }
    Border Borders() const { return {m_border.min.x, m_border.min.y, m_border.max.x, m_border.max.y}; }
    /// The rectangle it covers around its pivot, in world units.
    Rect Area() const;

    /// Its pixels, for showing at about `zoom` screen pixels per picture pixel.
    const std::shared_ptr<const Texture>& Pixels(float zoom) const;

private:
    /// A whole SVG or PNG file.
    std::string m_bytes;
    Vec2 m_pixelSize;
    Vec2 m_pivot;
    /// Left, top, right and bottom, as content lists them.
    Rect m_border;
    mutable std::map<int, std::shared_ptr<const Texture>> m_textures;
};

using PictureRef = std::shared_ptr<Picture>;

} // namespace kivra
