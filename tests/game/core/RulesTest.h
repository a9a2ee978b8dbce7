#pragma once

#include "engine/saves/Preferences.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/SceneTest.h"

namespace kivra {

/// The rules without a level: an empty save and two small worlds, of eight and of three levels.
class RulesTest : public SceneTest {
protected:
    RulesTest()
    {
        ConfigLoader::config = Assets::Get<GameConfigObject>("rules/game");
        MainController::LoadConfig();
        Place("rules/mission-manager");
        Step();
        GameController::quitEvent.Add([this](QuitGameReason reason, bool) { quits.push_back(reason); });
    }

    static void SetFrontier(int world, int level)
    {
        ConfigLoader::SetWorldLevel(world);
        ConfigLoader::SetMapLevel(level);
    }

    /// Does what the game root and the level loader do.
    static void StartRun(int world, int level, PlayMode mode = PlayMode::Normal)
    {
        MainModel::InitGameInfo(level, world, mode);
        GameController::Init();
        MainModel::gameInfo->levelPath = ConfigLoader::GetLevel(world, level, mode)->levelPath;
        MainModel::levelResult->fakeLevelIndex = ConfigLoader::GetFakeLevelIndex(level, world);
    }

    std::vector<QuitGameReason> quits;
};

} // namespace kivra
