/*
 * Switches between the home root and the game root when openSceneEvent is raised. IOpenScene
 * destroys the old root, starts a waiting routine beside itself, then loads and instantiates the
 * new root. The waiting routine notices that the root or a main camera has appeared, points the
 * canvas at the right camera and starts the transition, whose callback reports the scene as ready.
 * OnStart requests the first switch, so the listener has to be in place from OnCreate.
 */
#include "game/core/boot/GameSceneManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/Canvas.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

void ReportGameReady()
{
    MainController::SceneReady(SceneType::Game);
    // In normal mode a fake index of 5 is sent as 5_0; other modes, or no run at all, send
    // nothing.
    if (const auto run = MainModel::gameInfo; run && run->playMode == PlayMode::Normal)
        TrackingManager::IngameAction(fmt::format("{}_0", ConfigLoader::GetFakeLevelIndex(run->level, run->world)));
}

} // namespace

REGISTER_COMPONENT(GameSceneManager);

void GameSceneManager::Describe(Schema<GameSceneManager>& schema)
{
    FIELD(m_home);
    FIELD(m_game);
    REQUIRED(m_mainAudio);
    REQUIRED(m_uiCamera);
    REQUIRED(m_canvas);
}

void GameSceneManager::OnCreate()
{
    Listen(MainController::openSceneEvent, &GameSceneManager::OnOpenScene);
}

void GameSceneManager::OnStart()
{
    // With three worlds, world levels 0 to 2 leave something to play, while 3 leads home even if
    // forcePlayBegin is set.
    const bool worldsLeft = ConfigLoader::worldLevel() < std::ssize(ConfigLoader::worlds());
    MainController::OpenScene(RemoteConfig::forcePlayBegin && worldsLeft ? SceneType::Game : SceneType::Home);
}

void GameSceneManager::OnOpenScene(SceneType sceneType)
{
    // Stops an earlier switch together with its waiting routine, so that two requests in a row do
    // not both instantiate a root.
    StopRoutines();
    Run(IOpenScene(sceneType));
}

Routine GameSceneManager::IOpenScene(SceneType sceneType)
{
    const bool isHome = sceneType == SceneType::Home;
    co_await NextFrame();
    co_await NextFrame();
    m_mainAudio->SetEnabled(isHome);
    SoundManager::StopMusic();
    // The reference is emptied before the load because IWaitHome takes a set m_currentScene as the
    // sign that the new root exists.
    if (const Ref<SceneObject> old = std::exchange(m_currentScene, nullptr))
        old->Destroy();
    co_await EndOfFrame();

    Run(isHome ? IWaitHome() : IWaitGame());
    MainModel::currentSceneType = sceneType;
    const std::string key = (isHome ? m_home : m_game).key;
    co_await Assets::Load(key);
    if (const Ref<SceneObject> root = Assets::Template(key)) {
        m_currentScene = Instantiate(root, Object());
        co_return;
    }
    Log::Error("The root '{}' cannot be loaded", key);
    // A failed game root leads home, but a failed home root ends the program, as there is nothing
    // left to fall back on.
    if (isHome)
        World::Current().RequestExit(EXIT_FAILURE);
    else
        MainController::OpenScene(SceneType::Home);
}

Routine GameSceneManager::IWaitHome()
{
    co_await Until([this] { return bool(m_currentScene); });
    m_uiCamera->Object().SetActive(true);
    m_canvas->SetCamera(m_uiCamera);
    co_await EndOfFrame();
    MainController::DoSceneTrasition(true, [] { MainController::SceneReady(SceneType::Home); });
}

Routine GameSceneManager::IWaitGame()
{
    co_await Until([] { return Camera::Main() != nullptr; });
    m_uiCamera->Object().SetActive(false);
    m_canvas->SetCamera(Camera::Main());
    co_await EndOfFrame();
    MainController::DoSceneTrasition(true, ReportGameReady);
}

} // namespace kivra
