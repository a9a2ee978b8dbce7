/*
 * Runs the loading screen beside GameAssetManager and holds the main scene back until the services
 * have been started. OnCreate loads the configuration, starts the bar and runs IComplete, which
 * waits for assetReady, starts four services with a wait between them, fills the bar and finally
 * calls ActiveScene, the signal GameAssetManager waits for. Loader lives on an object kept across
 * scenes and requests the update check after home is first reported ready.
 */
#include "game/core/boot/LoadingScene.h"

#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "game/core/boot/GameAssetManager.h"
#include "game/core/boot/SystemController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr int kMaxFrameRate = 60;
/// The bar knows nothing of the real progress: it runs most of the way, then creeps.
constexpr float kRunFill = 0.85f;
constexpr float kRunTime = 3;
constexpr float kCreepTime = 15;
constexpr float kFinishTime = 0.1f;
/// Width over height, rounded down.
constexpr int kPhoneRatio = 2;
constexpr float kUpdateCheckDelay = 1;

} // namespace

REGISTER_COMPONENT(LoadingScene);
REGISTER_COMPONENT(Loader);

void LoadingScene::Describe(Schema<LoadingScene>& schema)
{
    REQUIRED(m_process);
}

void LoadingScene::OnCreate()
{
    Screen::KeepAwake();
    // A 120 Hz screen is held to 60 frames, while a 50 Hz screen runs at 50.
    Clock::SetTargetFrameRate(std::min(Screen::RefreshRate(), kMaxFrameRate));
    MainController::LoadConfig();
    // Must be registered before GameAssetManager raises the event, since IComplete waits for a
    // flag that only this handler sets.
    Listen(GameAssetManager::completeEvent, &LoadingScene::OnLoadResourceComplete);
    m_process->fillAmount = 0;
    // The creep starts when the first tween completes, so the bar would be full after 3 + 15 = 18
    // seconds if loading took that long.
    DoProgress(kRunFill, kRunTime, [this] { DoProgress(1, kCreepTime); });
    Run(IComplete());
    // A screen of 2400 by 1080 gives 2 and counts as a phone; 1920 by 1080 gives 1 and counts as a
    // tablet. The height is tested first to avoid dividing by zero.
    MainModel::isTablet = Screen::Height() == 0 || Screen::Width() / Screen::Height() < kPhoneRatio;
    TrackingManager::LoadingStart();
}

void LoadingScene::DoProgress(float target, float time, Callback onComplete)
{
    // The previous tween is stopped first, so that the creep and the final fill do not both drive
    // the bar.
    m_tweener.Kill();
    m_tweener = Tween::Fill(m_process, target, time).Ease(Ease::Linear).OnComplete(std::move(onComplete));
}

void LoadingScene::OnLoadResourceComplete()
{
    m_resourceComplete = true;
    BuffManager::Load();
}

Routine LoadingScene::IComplete()
{
    co_await EndOfFrame();
    if (RemoteConfig::showAppOpen)
        SystemController::InitAppOpen();
    co_await Until([] { return SystemVariable::assetReady; });
    co_await EndOfFrame();
    for (const auto startService : {SystemController::InitBundle, SystemController::InitAnalytics,
                                    SystemController::InitAttribution, SystemController::InitAds}) {
        startService();
        co_await EndOfFrame();
    }
    while (!m_resourceComplete)
        co_await EndOfFrame();
    // ActiveScene comes last because it lets the main scene replace this one.
    DoProgress(1, kFinishTime, [] {
        TrackingManager::LoadingEnd();
        SystemController::LoadingComplete();
        GameAssetManager::api->ActiveScene();
    });
}

void Loader::OnCreate()
{
    Object().KeepAcrossScenes();
    Listen(MainController::readySceneEvent, &Loader::OnSceneReady);
}

void Loader::OnSceneReady(SceneType sceneType)
{
    // A start that goes straight into a game keeps the listener until home is first reached.
    if (sceneType != SceneType::Home)
        return;
    Unlisten(MainController::readySceneEvent);
    Run(ILoad());
}

Routine Loader::ILoad()
{
    co_await Seconds(kUpdateCheckDelay);
    SystemController::InitInappUpdate();
}

} // namespace kivra
