#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// A free-form piece of ground or scenery: a filled outline through control points, with a band along its edge.
class SplineShape final : public Drawable {
public:
    static void Describe(Schema<SplineShape>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    /// The outline in local space: the control points, or the curve through them when `smooth`.
    std::vector<Vec2> Outline() const;

    std::vector<Vec2> points;
    bool smooth = false;
    /// An open shape is only its edge.
    bool openEnded = false;
    Color fillColor{0.69f, 0.44f, 0.25f, 1};
    Color edgeColor{0.17f, 0.13f, 0.2f, 1};
    float edgeWidth = 0.06f;
    /// Repeated along the edge; without one the edge is plain.
    PictureRef edgePicture;
};

} // namespace kivra
