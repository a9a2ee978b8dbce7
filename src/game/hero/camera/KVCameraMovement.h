/*
 * Declares a component that is driven by events: apart from Describe, its members are private. The
 * short handlers turn an event straight into a stored height, a blend time or a preset shake,
 * while the longer ones work on the state below. That state falls into groups for following,
 * zooming, offset zones and the two backgrounds of a cross-fade.
 */
#pragma once

#include "engine/camera/Camera.h"
#include "engine/camera/Impulse.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "game/core/Kinds.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

class BackgroundParallax;
class ContinuousImpulse;
class ObjectChangeCameraOffset;

/// The level camera: follows the hero without bobbing on small hops, zooms, shakes and carries the background.
class KVCameraMovement final : public Component {
public:
    static void Describe(Schema<KVCameraMovement>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    Routine IFindPlayer();
    void FollowPlayer();
    // Takes over a height that was too small a climb for FollowPlayer to follow by itself.
    void OnUpdateTargetY(float y) { m_targetY = y; }
    void OnUpdateTarget(Vec3 targetPos);
    void DelayRevive();
    void OnLoadSavePoint() { Impulses::Clear(); }

    void OnVirtualCameraActive(Ref<VirtualCamera> to, Ref<VirtualCamera> from);
    void OnUpdateBlendTime(float time) { m_brain->blendTime = time; }
    void OnZoom(float ratio, float time);
    void OnChangeOffSet(Ref<ObjectChangeCameraOffset> zone, bool entered);
    void OnMaskTeleClosed(Vec3 destination) { UpdateBorder(destination); }
    void UpdateBorder(Vec3 destination);
    Routine IDelayActiveConfiner(Ref<Collider> border);

    void Shake(ImpulseShape shape, float duration, float force);
    // The presets differ in shape, duration and force; each overwrites what the last one left in
    // the shared source.
    void OnShake() { Shake(ImpulseShape::Explosion, 0.2f, 1); }
    void OnShakeWeak() { Shake(ImpulseShape::Explosion, 0.2f, 0.3f); }
    void OnVibrate(float force) { Shake(ImpulseShape::Rumble, 0.1f, force); }
    void OnVibrateY() { Shake(ImpulseShape::Explosion, 0.5f, 0.5f); }
    void OnVibrateCustom(Vec3 vibration, float duration);
    void OnShakeLoop(float time);

    void OnChangeBackground(Season season, float fadeTime);
    void FadeInBackground(float fadeTime);
    void OnUpdateWeather(Weather weather);
    void UpdateParallax(float size);
    bool PlaceLayers(const std::vector<Ref<BackgroundParallax>>& layers) const;

    float m_scale = 1;
    float m_smoothTime = 0.2f;
    /// A climb this far above the held height re-aims the view in mid-air.
    float m_maxForceUpdateY = 4;
    Ref<SceneObject> m_cameraFollowTarget;
    Ref<SceneObject> m_background;
    Ref<VirtualCamera> m_camera;
    Ref<ImpulseSource> m_shaker;
    Ref<ContinuousImpulse> m_shakerLoop;
    std::vector<Ref<Collider>> m_borders;
    Sound m_audioRain;
    Ref<SceneObject> m_player;

    Ref<Camera> m_realCamera;
    Ref<CameraBrain> m_brain;
    Ref<VirtualCamera> m_virtualLiveCamera;
    Ref<CameraConfiner> m_playerCameraConfiner;
    Ref<Collider> m_baseBorder;
    // False until the first activation, which OnVirtualCameraActive skips.
    bool m_firstTime = false;

    Vec2 m_velocity;
    // The held height, which stays below the hero during small climbs.
    float m_targetY = 0;

    // The size before m_scale; fitting and smoothing are measured against it.
    float m_baseSize = 0;
    float m_startSize = 0;
    // Where the last zoom was heading, even if a blend stopped it on the way.
    float m_targetSize = 0;
    float m_currentParallaxSize = 0;
    // True while the last ratio asked for is not 1; it holds back the repair after a blend.
    bool m_zoomed = false;
    /// A zoom, or the background following a blend: the one ends the other.
    Tween m_tweener;

    Vec2 m_baseOffset;
    // In order of entry, without duplicates; the front one sets the offset.
    std::vector<Ref<ObjectChangeCameraOffset>> m_offsetQueue;
    Ref<ObjectChangeCameraOffset> m_currentOffsetChanger;
    Tween m_changeOffsetTweener;

    std::vector<Ref<BackgroundParallax>> m_parallaxes;
    /// The outgoing background, during a cross-fade.
    Ref<SceneObject> m_fakeBackground;
    // The entries turn null once their background is destroyed.
    std::vector<Ref<BackgroundParallax>> m_fakeParallaxes;
    Tween m_fadeTween;
    HeldSound m_soundRain;
};

} // namespace kivra
