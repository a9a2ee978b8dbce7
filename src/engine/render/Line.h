#pragma once

#include "engine/render/Drawable.h"

namespace kivra {

/// A band through a list of points: a beam, a rope, a path.
class Line final : public Drawable {
public:
    static void Describe(Schema<Line>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;

    std::vector<Vec2> points;
    /// Whether the points are in the world or relative to the object.
    bool worldSpace = false;
    bool loop = false;
    float width = 0.1f;
    float widthMultiplier = 1;
    /// Runs along the line from left to right; without one the line is plain.
    PictureRef picture;
    /// Repeats the picture in its own proportions, instead of stretching it over each segment.
    bool tiled = false;
    Color color{1, 1, 1, 1};
    bool additive = false;

private:
    Affine Pose() const;
};

/// A tapering ribbon that its object leaves behind as it moves. Disabling it clears it.
class Trail final : public Drawable {
public:
    static void Describe(Schema<Trail>& schema);

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    void Clear() { m_marks.clear(); }

    /// How long each point of it lasts, in seconds.
    float time = 0.3f;
    float width = 0.3f;
    Color color{1, 1, 1, 1};
    bool additive = false;

private:
    /// A place the object passed.
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    void OnLateFrame() override;
    void OnDisable() override;

    PictureRef m_picture;
    std::vector<Mark> m_marks;
};

/// The look of a line; see Line.
struct Band {
    float width = 0;
    const Picture* picture = nullptr;
    bool tiled = false;
    bool closed = false;
};

void DrawBand(DrawList& list, const Affine& pose, std::span<const Vec2> points, const Band& band, const Paint& paint);
/// The rectangle that holds the points, with a margin on every side.
Rect Enclosing(std::span<const Vec2> points, float margin);

} // namespace kivra
