/*
 * Ends a cutscene: clears the shared flag, tells the listeners, and tracks the step when the map
 * level is 0.
 */
#include "game/core/hubs/CutSceneController.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "game/services/analytics/TrackingManager.h"

namespace kivra {

void CutSceneController::Finish()
{
    // Cleared before the event, so listeners already find it false.
    MainModel::inCutscene = false;
    finishEvent.Raise();
    if (const auto& game = MainModel::gameInfo; game && ConfigLoader::mapLevel() == 0)
        TrackingManager::IngameAction(fmt::format("{}_0", ConfigLoader::GetFakeLevelIndex(game->level, game->world)));
}

} // namespace kivra
