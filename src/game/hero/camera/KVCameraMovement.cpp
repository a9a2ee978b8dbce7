/*
 * Moves a follow target towards the hero late in the frame, then places the background layers
 * around the camera. Events drive the rest: zoom, offset zones, borders, shakes, rain and a change
 * of background. Zooms and camera blends share one tween, so starting either stops the other, and
 * both pass their size through UpdateParallax to keep the layers fitted. OnCreate notes the
 * starting size, offset and border that the later steps return to.
 */
#include "game/hero/camera/KVCameraMovement.h"

#include "engine/physics/Collider.h"
#include "game/core/components/ContinuousImpulse.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/KVPlayerController.h"
#include "game/hero/camera/BackgroundParallax.h"
#include "game/hero/camera/ObjectChangeCameraOffset.h"

namespace kivra {
namespace {

constexpr float kReviveDelay = 0.5f;
constexpr float kUsualBlendTime = 1;
constexpr float kZoomRepairTime = 0.25f;
constexpr float kOffsetTime = 2;
constexpr int kBorderDelayFrames = 3;
constexpr int kOutgoingBackgroundOrder = -2;
constexpr Color kRainTint{0.62f, 0.62f, 0.62f, 1};

} // namespace

REGISTER_COMPONENT(KVCameraMovement);

void KVCameraMovement::Describe(Schema<KVCameraMovement>& schema)
{
    FIELD(m_scale);
    FIELD(m_smoothTime);
    FIELD(m_maxForceUpdateY);
    REQUIRED(m_cameraFollowTarget);
    REQUIRED(m_background);
    REQUIRED(m_camera);
    REQUIRED(m_shaker);
    REQUIRED(m_shakerLoop);
    FIELD(m_borders);
    FIELD(m_audioRain);
    FIELD(m_player);
}

void KVCameraMovement::OnCreate()
{
    // The unscaled size stays the measure for fitting and smoothing; m_startSize is what a zoom
    // ratio of 1 means.
    m_baseSize = m_camera->size;
    m_startSize = m_baseSize * m_scale;
    m_baseOffset = m_camera->followOffset;
    m_realCamera = Get<Camera>();
    m_brain = Get<CameraBrain>();
    m_brain->blendStyle = BlendStyle::Linear;
    m_virtualLiveCamera = m_camera;
    m_parallaxes = m_background->GetAllInChildren<BackgroundParallax>();
    m_playerCameraConfiner = m_camera->Get<CameraConfiner>();
    m_baseBorder = m_playerCameraConfiner->shape;

    Listen(m_brain->cameraActivated, &KVCameraMovement::OnVirtualCameraActive);
    Listen(GameController::updateRevivalCameraEvent, &KVCameraMovement::OnUpdateTarget);
    Listen(GameController::zoomCameraEvent, &KVCameraMovement::OnZoom);
    Listen(GameController::shakeCameraEvent, &KVCameraMovement::OnShake);
    Listen(GameController::shakeCameraWeakEvent, &KVCameraMovement::OnShakeWeak);
    Listen(GameController::shakeCameraLoopEvent, &KVCameraMovement::OnShakeLoop);
    Listen(GameController::vibrateCustomEvent, &KVCameraMovement::OnVibrateCustom);
    Listen(GameController::updateTargetYCameraEvent, &KVCameraMovement::OnUpdateTargetY);
    Listen(GameController::loadSavePointEvent, &KVCameraMovement::OnLoadSavePoint);
    Listen(GameController::vibrateCameraEvent, &KVCameraMovement::OnVibrate);
    Listen(GameController::vibrateCameraYEvent, &KVCameraMovement::OnVibrateY);
    Listen(GameController::updateWeatherEvent, &KVCameraMovement::OnUpdateWeather);
    Listen(GameController::updateBlendTimeEvent, &KVCameraMovement::OnUpdateBlendTime);
    Listen(GameController::changeBackgroundEvent, &KVCameraMovement::OnChangeBackground);
    Listen(GameController::maskTeleClosedEvent, &KVCameraMovement::OnMaskTeleClosed);
    Listen(GameController::changeCameraOffsetEvent, &KVCameraMovement::OnChangeOffSet);
}

void KVCameraMovement::OnStart()
{
    for (const Ref<BackgroundParallax>& layer : m_parallaxes)
        layer->Init(Position());
    OnZoom(1, 0);
    Run(IFindPlayer());
}

void KVCameraMovement::OnLateFrame()
{
    if (m_player)
        FollowPlayer();
    PlaceLayers(m_parallaxes);
    if (m_fakeBackground)
        PlaceLayers(m_fakeParallaxes);
    // Another virtual camera can have a size that OnZoom never set, so the layers are fitted to
    // the size really shown.
    if (m_virtualLiveCamera != m_camera)
        UpdateParallax(m_realCamera->size);
}

void KVCameraMovement::OnDestroy()
{
    m_soundRain.Stop();
    Impulses::Clear();
}

Routine KVCameraMovement::IFindPlayer()
{
    while (!m_player) {
        if (const Ref<KVPlayerController> hero = World::Find<KVPlayerController>())
            m_player = hero->Object();
        else
            co_await NextFrame();
    }
    m_targetY = m_player->Position().y;
    m_cameraFollowTarget->SetPosition(m_player->Position());
    Impulses::SetIgnoreTimeScale(true);
}

void KVCameraMovement::FollowPlayer()
{
    const Vec2 player = m_player->Position();
    // A fall is followed at once, a climb only from m_maxForceUpdateY upwards: with 4 and a held
    // height of 0, a hop to 3 leaves the view level and a rise to 4 moves it. Smaller climbs count
    // once OnUpdateTargetY reports them.
    if (player.y < m_targetY || player.y - m_targetY >= m_maxForceUpdateY)
        m_targetY = player.y;
    // A wider view takes longer to catch up: twice m_baseSize doubles the smoothing time.
    const float smoothTime = m_camera->size / m_baseSize * m_smoothTime;
    m_cameraFollowTarget->SetPosition(
        SmoothDamp(m_cameraFollowTarget->Position(), {player.x, m_targetY}, m_velocity, smoothTime, Clock::Delta()));
}

void KVCameraMovement::OnUpdateTarget(Vec3 targetPos)
{
    m_targetY = targetPos.y;
    After(kReviveDelay, [this] { DelayRevive(); });
}

void KVCameraMovement::DelayRevive()
{
    if (MainModel::gameInfo && MainModel::gameInfo->savePoint)
        UpdateBorder(*MainModel::gameInfo->savePoint);
    GameController::BuffHeart();
}

void KVCameraMovement::OnVirtualCameraActive(Ref<VirtualCamera> to, Ref<VirtualCamera>)
{
    // The exchange returns the old flag, so the first activation only sets it and is otherwise
    // ignored.
    if (!std::exchange(m_firstTime, true))
        return;
    m_virtualLiveCamera = to;
    m_tweener.Kill();
    const float targetSize = to->size;
    const bool toPlayer = to == m_camera;
    // A cut has no blend to follow, so the layers take the new size at once. Cutting back to the
    // player's camera also undoes a blend time set by OnUpdateBlendTime.
    if (!m_brain->IsBlending()) {
        if (toPlayer)
            m_brain->blendTime = kUsualBlendTime;
        UpdateParallax(targetSize);
        return;
    }
    m_tweener = Tween::Value(*this, m_currentParallaxSize, targetSize, m_brain->BlendDuration(),
                             [this](float size) { UpdateParallax(size); });
    m_tweener.Ease(Ease::Linear).OnComplete([=, this] {
        // The blend may have stopped a zoom halfway, leaving the player's camera at, say, 5.5
        // instead of 5. Unless a zoom is wanted, the rest is made up here after the blend.
        if (toPlayer && !m_zoomed && !Approximately(m_targetSize, targetSize))
            OnZoom(1, kZoomRepairTime);
    });
}

void KVCameraMovement::OnZoom(float ratio, float time)
{
    m_zoomed = !Approximately(ratio, 1);
    m_tweener.Kill();
    m_targetSize = m_startSize * ratio;
    const auto apply = [this](float size) {
        m_camera->size = size;
        UpdateParallax(size);
    };
    // A tween starts from the present size, so a zoom that interrupts another goes on without a
    // jump.
    if (Approximately(time, 0))
        apply(m_targetSize);
    else
        m_tweener = Tween::Value(*this, m_camera->size, m_targetSize, time, apply).Ease(Ease::Linear);
}

// The zone entered first rules until it is left: inside A, entering B changes nothing, leaving A
// glides to B's offset, and leaving B glides to the base one.
void KVCameraMovement::OnChangeOffSet(Ref<ObjectChangeCameraOffset> zone, bool entered)
{
    // Zones that no longer exist are dropped too, so they cannot hold the front place.
    std::erase_if(m_offsetQueue, [&](const auto& queued) { return !queued || (!entered && queued == zone); });
    if (entered && std::ranges::find(m_offsetQueue, zone) == m_offsetQueue.end())
        m_offsetQueue.push_back(zone);

    const Ref<ObjectChangeCameraOffset> first = m_offsetQueue.empty() ? nullptr : m_offsetQueue.front();
    if (first && first == m_currentOffsetChanger)
        return;
    m_currentOffsetChanger = first;
    m_changeOffsetTweener.Kill();
    m_changeOffsetTweener =
        Tween::To(m_camera, &VirtualCamera::followOffset, first ? first->offset : m_baseOffset, kOffsetTime);
}

void KVCameraMovement::UpdateBorder(Vec3 destination)
{
    if (m_borders.empty())
        return;
    // Where borders overlap, the first in the list wins; a destination in none gets the border the
    // camera began with.
    const auto found = std::ranges::find_if(
        m_borders, [&](const Ref<Collider>& border) { return border && border->Bounds().Contains(destination); });
    const Ref<Collider> target = found == m_borders.end() ? m_baseBorder : *found;
    if (target != m_playerCameraConfiner->shape)
        Run(IDelayActiveConfiner(target));
}

// Swaps the shape while the confiner is off and turns it on a frame later. A null border leaves it
// off, so the view is then unconfined.
Routine KVCameraMovement::IDelayActiveConfiner(Ref<Collider> border)
{
    for (int frame = 0; frame < kBorderDelayFrames; ++frame)
        co_await NextFrame();
    m_playerCameraConfiner->SetEnabled(false);
    m_playerCameraConfiner->shape = border;
    co_await NextFrame();
    if (border)
        m_playerCameraConfiner->SetEnabled(true);
}

void KVCameraMovement::Shake(ImpulseShape shape, float duration, float force)
{
    m_shaker->definition.shape = shape;
    m_shaker->definition.duration = duration;
    m_shaker->Shake(force);
}

void KVCameraMovement::OnVibrateCustom(Vec3 vibration, float duration)
{
    m_shaker->definition.duration = duration;
    m_shaker->definition.Raise(vibration);
}

void KVCameraMovement::OnShakeLoop(float time)
{
    m_shakerLoop->Active(true, time);
}

void KVCameraMovement::OnChangeBackground(Season season, float fadeTime)
{
    const Ref<SceneObject> source = ConfigLoader::config ? ConfigLoader::config->GetBackground(season) : nullptr;
    if (!source)
        return;
    // A change during a cross-fade drops the older of the two backgrounds at once, and the
    // half-faded one becomes the outgoing one.
    if (m_fakeBackground)
        m_fakeBackground->Destroy();
    m_fakeBackground = m_background;
    m_fakeBackground->GetOrAdd<SortingGroup>()->sortingOrder = kOutgoingBackgroundOrder;
    m_fakeParallaxes = m_parallaxes;

    m_background = Instantiate(source, m_fakeBackground->Position(), m_fakeBackground->Parent());
    m_parallaxes = m_background->GetAllInChildren<BackgroundParallax>();
    for (const Ref<BackgroundParallax>& layer : m_parallaxes) {
        layer->Init(Position());
        layer->SetAlpha(0);
    }
    UpdateParallax(m_currentParallaxSize);
    // New layers start at 0 however far the camera has come, and a call makes at most one jump per
    // layer, so the jumps are repeated here until they have caught up instead of showing frame by
    // frame.
    while (PlaceLayers(m_parallaxes)) {
    }
    FadeInBackground(fadeTime);
}

void KVCameraMovement::FadeInBackground(float fadeTime)
{
    // The old tween must end before its completion can destroy the background that has just become
    // the outgoing one.
    m_fadeTween.Kill();
    m_fadeTween = Tween::Value(*this, 0.0f, 1, fadeTime, [this](float alpha) {
        for (const Ref<BackgroundParallax>& layer : m_parallaxes)
            layer->SetAlpha(alpha);
    });
    // Cleared before the destruction, so OnLateFrame stops placing the old layers.
    m_fadeTween.OnComplete([this] { std::exchange(m_fakeBackground, nullptr)->Destroy(); });
}

void KVCameraMovement::OnUpdateWeather(Weather weather)
{
    if (weather != Weather::Rain)
        return;
    if (!m_soundRain)
        m_soundRain = SoundManager::PlaySound(m_audioRain, true);
    for (const Ref<Sprite>& sprite : m_background->GetAllInChildren<Sprite>())
        sprite->color = kRainTint;
}

void KVCameraMovement::UpdateParallax(float size)
{
    m_currentParallaxSize = size;
    for (const auto* layers : {&m_parallaxes, &m_fakeParallaxes}) {
        for (const Ref<BackgroundParallax>& layer : *layers) {
            // The outgoing layers stay listed after their background is destroyed, hence the null
            // test.
            if (layer && layer->fitHeight)
                layer->UpdateFit(size / m_baseSize);
        }
    }
}

/// True when any of them wrapped.
bool KVCameraMovement::PlaceLayers(const std::vector<Ref<BackgroundParallax>>& layers) const
{
    const Vec2 halfView = m_realCamera->View().Size() / 2;
    bool wrapped = false;
    // A layer is placed even when an earlier one has wrapped, as the or-assignment does not cut
    // short.
    for (const Ref<BackgroundParallax>& layer : layers)
        wrapped |= layer->Execute(halfView.y, halfView.x, Position());
    return wrapped;
}

} // namespace kivra
