#pragma once

#include "engine/scene/Component.h"

namespace kivra {

/// An upright, flat view of the world, centred on its object.
class Camera final : public Component {
public:
    static constexpr bool kWakesFirst = true;
    static constexpr float kUsualSize = 7;
    static void Describe(Schema<Camera>& schema);

    /// The enabled camera whose `isMain` is set; null when there is none.
    static Camera* Main();
    /// The main camera, else any enabled one; null when there is none.
    static Camera* Current();

    /// The world rectangle it shows.
    Rect View() const;
    /// The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vec2 WorldToViewport(Vec2 world) const;
    Vec2 ViewportToWorld(Vec2 viewport) const;
    /// Screen points are pixels from the bottom left.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 screen) const;

    /// Half the height of the view, in world units.
    float size = kUsualSize;
    bool isMain = false;
    Color background{0.17f, 0.13f, 0.2f, 1};

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace kivra
