#pragma once

#include "engine/render/Sprite.h"

namespace kivra {

/// One layer of a level's endless background; the level camera moves it.
class BackgroundParallax final : public Component {
public:
    /// The edge of the view that the layer holds on to.
    enum class SpritePivot { Top, Bot, Center };

    static void Describe(Schema<BackgroundParallax>& schema);

    void Init(Vec2 cameraPosition);
    /// Places the layer for a view of that half height and half width. True when it wrapped, which shows next time.
    bool Execute(float cameraSize, float screenWidth, Vec3 cameraPosition);
    void UpdateFit(float ratio);
    void SetAlpha(float targetAlpha) { SetColor(kWhite.WithAlpha(targetAlpha)); }
    void SetColor(Color color);

    bool fitHeight = false;
    std::vector<Ref<Sprite>> renderers;

private:
    void OnCreate() override;

    /// The share of the camera's movement that it follows: 1 is fixed to the view, 0 to the world.
    float m_parallaxEffect = 1;
    SpritePivot m_pivot = SpritePivot::Center;
    bool m_customScale = false;
    float m_scale = 1.2f;

    float m_length = 0;
    float m_startPosX = 0;
    Vec2 m_baseScale{1, 1};
    float m_lastCameraX = 0;
};

} // namespace kivra
