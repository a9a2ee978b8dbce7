/*
 * Gives the frontier world's level buttons their world, level and number, and starts a clicked
 * level through MainController if ConfigLoader has it.
 */
#include "game/home/worlds/LevelButtons.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"

namespace kivra {

REGISTER_COMPONENT(SingleButton);
REGISTER_COMPONENT(ButtonManager);

void SingleButton::Describe(Schema<SingleButton>& schema)
{
    REQUIRED(button);
    REQUIRED(textMeshProUGUI);
    FIELD(world);
    FIELD(level);
}

void SingleButton::SetWorldAndLevel(int newWorld, int newLevel)
{
    world = newWorld;
    level = newLevel;
}

void SingleButton::OnCreate()
{
    Listen(button->clicked, &SingleButton::OnClick);
}

void SingleButton::OnClick()
{
    // Levels count from 0, so in a world of 10 levels, level 9 is the last and gets the boss mode.
    const int last = ConfigLoader::LevelsInWorld(world) - 1;
    Log::Info("Level {} of {}", level, last);
    if (level == last)
        Log::Info("boss: {} boss levels", ConfigLoader::config->bossLevels.size());
    const PlayMode mode = level == last ? PlayMode::Boss : PlayMode::Normal;
    if (ConfigLoader::GetLevel(world, level, mode))
        MainController::PlayGame(world, level, mode);
}

void ButtonManager::Describe(Schema<ButtonManager>& schema)
{
    FIELD(listButton);
}

void ButtonManager::OnStart()
{
    const int currentWorld = ConfigLoader::worldLevel();
    // The number of the world's first level in the running total: with a total of 23 and mapLevel
    // at 3, the buttons read 20, 21, 22 and so on.
    const int startLevel = ConfigLoader::GetCurrentTotalLevel() - ConfigLoader::mapLevel();
    for (int level = 0; level < std::ssize(listButton); ++level) {
        SingleButton& button = *listButton[level];
        // A world with fewer levels than the row has buttons leaves spare ones, which are hidden.
        if (level >= ConfigLoader::LevelsInWorld(currentWorld)) {
            button.Object().SetActive(false);
            continue;
        }
        button.ChangeLevelText(std::to_string(startLevel + level));
        button.SetWorldAndLevel(currentWorld, level);
    }
}

} // namespace kivra
