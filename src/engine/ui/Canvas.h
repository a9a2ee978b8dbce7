#pragma once

#include "engine/camera/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/UiRect.h"

namespace kivra {

class Graphic;

enum class CanvasMode {
    /// Covers its camera's view: it moves, scales and sizes its own object, so no camera may be below it.
    Screen,
    /// Stays where it is in the level.
    World,
    /// Part of the canvas above it, drawn over the rest of that one and outside its clips.
    Nested,
};

/// Draws all that is drawable below it, later children on top, and lets it be touched. Disabled, it shows nothing.
class Canvas final : public Drawable {
public:
    static constexpr bool kWakesFirst = true;
    /// A screen canvas is at least this large, in its own units, and grows along one axis to fit the screen.
    static constexpr Vec2 kReferenceSize{1920, 1080};
    static void Describe(Schema<Canvas>& schema);

    Canvas() { sortingLayer = SortingLayer::Interface; }

    /// The one it was given, else the current one.
    Camera* Viewer() const override;
    void SetCamera(Ref<Camera> camera);
    CanvasMode Mode() const { return m_mode; }

    Rect Bounds() const override;
    void Draw(DrawList& list) override;
    bool DrawsDescendants() const override { return m_mode != CanvasMode::Nested; }

    /// Follows the camera and arranges the layouts; done in every frame, before drawing.
    void UpdateLayout();
    /// The topmost graphic that takes a touch at that point of the screen.
    Ref<Graphic> GraphicAt(Vec2 screenPoint) const;
    /// The centre of the object's rectangle, in screen pixels.
    static Vec2 ScreenPoint(const SceneObject& object);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CoverView();

    CanvasMode m_mode = CanvasMode::Screen;
    Ref<Camera> m_camera;
};

/// Fades everything at and below its object.
class FadeGroup final : public Component {
public:
    static void Describe(Schema<FadeGroup>& schema);

    float alpha = 1;
    /// False lets touches pass through the whole group, as they do at alpha 0.
    bool blocksTouch = true;
};

/// Cuts what is at and below its object to the object's rectangle. A scroll view does so by itself.
class UiClip final : public Component {};

} // namespace kivra
