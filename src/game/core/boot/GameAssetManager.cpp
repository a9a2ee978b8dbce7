/*
 * Loads, in a fixed order, the preload list, five configurations, the current level and the main
 * scene. It then raises completeEvent, sets assetReady and checks every frame whether ActiveScene
 * has been called; once it has, the old scene is cleared and the main one instantiated. A
 * configuration or main scene that fails to load ends in GiveUp, which requests the program's
 * exit.
 */
#include "game/core/boot/GameAssetManager.h"

#include "engine/assets/Assets.h"
#include "game/core/boot/LevelManager.h"
#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/config/StyleConfigs.h"

namespace kivra {
namespace {

constexpr std::string_view kMainScene = "scenes/main";

} // namespace

REGISTER_COMPONENT(GameAssetManager);

void GameAssetManager::Describe(Schema<GameAssetManager>& schema)
{
    FIELD(m_preloadAssets);
}

void GameAssetManager::OnCreate()
{
    if (!api)
        api = this;
    // ILoad still has to instantiate the main scene after ClearScene, so its object must survive
    // the clearing.
    Object().KeepAcrossScenes();
    Run(ILoad());
}

template <class Config>
Routine GameAssetManager::ILoadConfig(AssetKey asset, std::shared_ptr<Config>* loaded)
{
    co_await Assets::Load(asset.key);
    *loaded = Assets::Get<Config>(asset.key);
    if (!*loaded) {
        GiveUp(asset.key);
        // Suspends after GiveUp so that control does not return to ILoad, which would go on with a
        // null configuration.
        co_await NextFrame();
    }
}

Routine GameAssetManager::ILoad()
{
    co_await EndOfFrame();
    for (const AssetKey& asset : m_preloadAssets) {
        co_await Assets::Load(asset.key);
        Assets::Template(asset.key);
    }

    const Ref<ConfigLoader> loader = ConfigLoader::instance;
    co_await ILoadConfig(loader->configAsset, &ConfigLoader::config);
    co_await ILoadConfig(loader->shopItemConfigAsset, &ConfigLoader::shopItemConfig);
    co_await ILoadConfig(loader->userItemConfigAsset, &ConfigLoader::userItemConfig);
    co_await ILoadConfig(loader->buttonStyleConfigAsset, &ConfigLoader::buttonStyleConfig);
    co_await ILoadConfig(loader->bossRewardConfigAsset, &ConfigLoader::bossRewardConfig);

    const std::string level = LevelManager::AssetKeyOf(ConfigLoader::GetCurrentLevel());
    co_await Assets::Load(level);
    // The result is not checked: LevelManager loads the level again by its own key and falls back
    // to home if that fails.
    Assets::Template(level);

    co_await Assets::Load(kMainScene);
    const Ref<SceneObject> scene = Assets::Template(kMainScene);
    if (!scene)
        co_return GiveUp(kMainScene);

    completeEvent.Raise();
    SystemVariable::assetReady = true;
    while (!m_activeScene)
        co_await NextFrame();
    World::Current().ClearScene();
    Instantiate(scene);
}

void GameAssetManager::GiveUp(std::string_view key)
{
    Log::Error("The game cannot start: '{}' cannot be loaded", key);
    World::Current().RequestExit(EXIT_FAILURE);
    StopRoutines();
}

} // namespace kivra
