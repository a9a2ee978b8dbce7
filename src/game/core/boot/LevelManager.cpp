/*
 * Builds the level of the current run as a child of this object when loadMapEvent is raised.
 * ILoadLevel looks the level up in the configuration, tries a test level first if there is one,
 * and finishes by reporting the level ready or by opening the home scene. When a scene is opened,
 * OnOpenScene destroys the level and unloads its bundle by the key made from m_levelName, so that
 * name has to match the level in place.
 */
#include "game/core/boot/LevelManager.h"

#include "engine/assets/Assets.h"
#include "game/core/boot/EncryptedBundleProvider.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr int kSettleFrames = 3;

int FakeLevelIndex(const GameInfo& run)
{
    // Boss levels are numbered from their own level alone, so level 0 becomes 1.
    return run.playMode == PlayMode::Boss ? run.level + 1 : ConfigLoader::GetFakeLevelIndex(run.level, run.world);
}

std::optional<LevelConfig> ConfiguredLevel(const GameInfo& run)
{
    // With worldLoopBegin at 5, world 12 plays the levels of world 2. A value below 1 turns
    // looping off, which also keeps the remainder from dividing by zero.
    const bool loops = run.playMode == PlayMode::Normal && RemoteConfig::worldLoopBegin >= 1;
    return ConfigLoader::GetLevel(loops ? run.world % RemoteConfig::worldLoopBegin : run.world, run.level,
                                  run.playMode);
}

} // namespace

REGISTER_COMPONENT(LevelManager);

Ref<SceneObject> LevelManager::TopOf(SceneObject& object)
{
    Ref<SceneObject> top(&object);
    for (Ref<SceneObject> parent = top->Parent(); parent && !parent->Get<LevelManager>(); parent = parent->Parent())
        top = parent;
    return top;
}

void LevelManager::OnCreate()
{
    Listen(GameController::loadMapEvent, &LevelManager::ILoadLevel);
    Listen(MainController::openSceneEvent, &LevelManager::OnOpenScene);
}

Routine LevelManager::ILoadLevel()
{
    for (int frame = 0; frame < kSettleFrames; ++frame)
        co_await NextFrame();
    MainModel::inCutscene = false;

    // This is a copy, so the values used after the loads below stay those of the run that started
    // them.
    const GameInfo run = *MainModel::gameInfo;
    if (MainModel::levelResult)
        MainModel::levelResult->fakeLevelIndex = FakeLevelIndex(run);
    if (const std::optional<LevelConfig> configured = ConfiguredLevel(run)) {
        const auto test = RemoteConfig::testLevels.find(configured->levelPath);
        if (test != RemoteConfig::testLevels.end())
            co_await IInstantiate(test->second);
        // Reached with no level when there is no test level for this path or when the test level
        // failed to load.
        if (!m_level)
            co_await IInstantiate(configured->levelPath);
    }

    if (m_level) {
        GameController::LevelReady();
    } else {
        Log::Warning("Level {} of world {} ('{}') cannot be loaded", run.level, run.world, m_levelName);
        MainController::OpenScene(SceneType::Home);
    }
}

// The path is taken by value because the routine still needs it after suspending in the load.
Routine LevelManager::IInstantiate(std::string levelPath)
{
    // Both names are set before the load, so after a failure the warning in ILoadLevel shows the
    // last path tried.
    MainModel::gameInfo->levelPath = m_levelName = levelPath;
    co_await Assets::Load(AssetKeyOf(levelPath));
    if (const Ref<SceneObject> level = Assets::Template(AssetKeyOf(levelPath)))
        m_level = Instantiate(level, Object());
}

void LevelManager::OnOpenScene()
{
    if (!m_level)
        return;
    m_level->Destroy();
    EncryptedBundleResource::ClearLevelBundle(AssetKeyOf(m_levelName));
}

} // namespace kivra
