#pragma once

#include "engine/base/Math.h"
#include "engine/render/Picture.h"

namespace kivra {

/// How something is coloured as it is drawn.
struct Paint {
    Color tint{1, 1, 1, 1};
    /// Covers the picture inside its outline, by as much as this colour's alpha: the hit flash.
    Color fill{1, 1, 1, 0};
    bool grey = false;
    /// Adds light instead of covering.
    bool additive = false;
};

/// A corner of a polygon, and the point of the picture it shows: (0, 0) is the bottom left, (1, 1) the top right.
struct Corner {
    Vec2 position;
    Vec2 uv;
};

/// What one frame shows, back to front. Callers work in world space: `pose` takes their local space there, and
/// `area` is the local rectangle that the picture is stretched over.
class DrawList {
public:
    /// A textured triangle or parallelogram in screen pixels (y down); its `uv` have (0, 0) at the top left.
    struct Shape {
        std::shared_ptr<const Texture> texture;
        std::array<Corner, 4> corners;
        int cornerCount = 4;
        Color tint;
        bool additive = false;
        Rect clip;
    };

    /// What a canvas lays over the paint of all that it draws.
    struct Look {
        float opacity = 1;
        bool grey = false;
    };
    Look look;

    /// Empties the list for a frame of that many pixels.
    void Begin(int width, int height, Color background);
    /// Sets the part of the world that fills the screen, for what is drawn from now on.
    void LookAt(const Rect& view);
    const Rect& View() const { return m_view; }
    /// Screen pixels per local unit under `pose`: the size to render text at.
    float PixelsPerUnit(const Affine& pose) const;

    /// At its own size, with its pivot on the origin.
    void Draw(const Picture& picture, const Affine& pose, const Paint& paint = {});
    void Draw(const Picture& picture, const Affine& pose, const Rect& area, const Paint& paint = {});
    /// Only `part` of the picture (in uv) is shown, stretched over `area`.
    void DrawPart(const Picture& picture, const Affine& pose, const Rect& area, const Rect& part, const Paint& paint);
    /// The borders keep their size, at `unitsPerPixel` local units per picture pixel; they shrink if they don't fit.
    void DrawSliced(const Picture& picture, const Affine& pose, const Rect& area, float unitsPerPixel,
                    const Paint& paint = {});
    /// Repeats the picture, each copy `tileSize` large, from the bottom left; `scroll` shifts it, in copies.
    void DrawTiled(const Picture& picture, const Affine& pose, const Rect& area, Vec2 tileSize, Vec2 scroll,
                   const Paint& paint = {});
    void DrawTriangle(const Picture& picture, const Affine& pose, const std::array<Corner, 3>& corners,
                      const Paint& paint = {});
    void DrawTexture(const std::shared_ptr<const Texture>& texture, const Affine& pose, const Rect& area,
                     const Paint& paint = {});
    void FillRect(const Affine& pose, const Rect& area, Color color);
    void FillTriangle(const Affine& pose, Vec2 a, Vec2 b, Vec2 c, Color color);

    /// Until the matching PopClip, only what lies in this world rectangle (and in the earlier ones) is drawn.
    void PushClip(const Rect& worldArea);
    void PopClip();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Color Background() const { return m_background; }
    const std::vector<Shape>& Shapes() const { return m_shapes; }

private:
    Vec2 ToScreen(Vec2 world) const;
    Shape Place(const Affine& pose, std::span<const Corner> corners) const;
    Shape PlaceQuad(const Affine& pose, const Rect& area, const Rect& part) const;
    bool Shows(const Shape& shape, const Paint& paint) const;
    void Add(Shape shape, const Picture& picture, const Paint& paint);
    void Add(Shape shape, const std::shared_ptr<const Texture>& texture, const Paint& paint);

    int m_width = 0;
    int m_height = 0;
    Color m_background;
    Rect m_view;
    std::vector<Rect> m_clips;
    std::vector<Shape> m_shapes;
};

} // namespace kivra
