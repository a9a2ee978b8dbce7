/*
 * Ends a run in one of several ways: a death that is revived or failed, a restart, a win, a skip,
 * or leaving. The run's data sits in `MainModel::gameInfo` and `MainModel::levelResult`, and
 * starting another level replaces both, so code that still needs the old run holds its own
 * pointers. A win records the outcome, pays, saves, chooses what follows and only then raises
 * `quitEvent`, because the choice depends on what was saved. `BarPause`, `DoRevival` and
 * `RootReady` share `m_leaving`, which keeps the pause barred once the root is being left.
 */
#include "game/core/hubs/GameController.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

constexpr int kLevelsBetweenHomeVisits = 5;

// False without a mission manager and for negative worlds, such as the -1 of boss runs, so a true
// result makes `world` usable as a list index.
bool IsMissionWorld(int world)
{
    const auto& missions = MissionManager::instance;
    return missions && world >= 0 && world < std::ssize(missions->worldMissions());
}

int PlayedLevel(const GameInfo& game)
{
    return ConfigLoader::PlayedLevel(game.world, game.level);
}

// Must run before `PayCoins`, since `oldCoin` is the total before the payout. `coin` stays in
// uncashed level coins; `MainController::X2LevelReward` multiplies it by `kCoinValue` itself. A
// lost run stores 0.
void RecordOutcome(LevelResult& result, const GameInfo& game, bool won)
{
    result.isComplete = won;
    result.oldCoin = MainModel::totalCoin;
    result.coin = won ? game.levelCoin : 0;
    result.mapLevel = game.level;
    result.worldLevel = game.world;
}

void RecordWorldProgress(const GameInfo& game)
{
    // The lists are indexed by world below, so they need at least `world + 1` entries first.
    MainModel::PadWorldLists(game.world + 1);
    // Levels count from 0, so this is also the number of levels done: in a world of 20, level 19
    // gives 20 and queues the pass animation, unless the world is already marked as passed.
    const int next = PlayedLevel(game) + 1;
    MainModel::worldProgress[game.world] = next;
    if (next == ConfigLoader::LevelsInWorld(game.world) && MainModel::worldPassed[game.world] == 0)
        MainModel::worldHasPassAnimation = game.world;
}

void PayCoins(int levelCoin)
{
    int coins = levelCoin * GameInfo::kCoinValue;
    // Both exchanges use up the boost, so it covers one payout. The product is cut to a whole
    // number: 25 coins at 1.5 pay 37.
    if (std::exchange(BuffManager::hasBonusLevelCoin, false))
        coins = static_cast<int>(std::exchange(BuffManager::bonusCoins, 1.0f) * static_cast<float>(coins));
    MainModel::UpdateTotalCoin(coins);
}

void SaveLevel(const GameInfo& game, int stars)
{
    ConfigLoader::SaveMapLevel(game.level, game.world, stars, game.playMode);
    if (ConfigLoader::IsBossLevel(game.levelPath))
        MainModel::UpdateBossCollection(ConfigLoader::GetBossName(game.levelPath));
}

QuitGameReason GoOnTo(int level, int world)
{
    MainModel::InitGameInfo(level, world, PlayMode::Normal);
    return QuitGameReason::NextLevel;
}

// Reads the frontier at the time of the call, so the finished level has to be saved before this.
QuitGameReason GoOnToFrontier()
{
    return GoOnTo(ConfigLoader::mapLevel(), ConfigLoader::worldLevel());
}

// `CheckTry` drops only what was tried from the bag. The skin is then cleared whatever its source,
// while a trial weapon from elsewhere stays.
QuitGameReason EndTryOutsAndGoHome()
{
    GameController::CheckTry();
    MainModel::trySkin.clear();
    return QuitGameReason::Win;
}

/// Home, or straight on to another level, whose records it then makes.
QuitGameReason ChooseWhatFollows(const GameInfo& game, const LevelResult& result)
{
    // First plays follow the remote threshold: with `levelBackToMain` at 3, indexes 0 to 2 go
    // straight on, 3 goes home, and later ones fall through to the rules below, as replays do.
    // Going straight on also withdraws the tutorial flag that `WinNormalRun` may just have set.
    if (!result.isReplay && result.fakeLevelIndex < RemoteConfig::levelBackToMain) {
        BuffManager::justCompleteTurorial = false;
        return GoOnToFrontier();
    }
    if (!result.isReplay && result.fakeLevelIndex == RemoteConfig::levelBackToMain)
        return QuitGameReason::Win;

    const int next = PlayedLevel(game) + 1;
    const int levelCount = ConfigLoader::LevelsInWorld(game.world);
    if (next == levelCount) {
        BuffManager::RemoveAllShopItem();
        return EndTryOutsAndGoHome();
    }
    if (!IsMissionWorld(game.world)) {
        MainModel::trySkin.clear();
        return GoOnToFrontier();
    }
    // Levels 5, 10, 15 and so on lead home. Level 0 needs the extra test because 0 % 5 is 0 as
    // well.
    if (game.level > 0 && game.level % kLevelsBetweenHomeVisits == 0)
        return EndTryOutsAndGoHome();
    // Goes on to the following level of the same world, not to the frontier. Equality was handled
    // above, so home is left for a `next` beyond the count.
    return next < levelCount ? GoOnTo(next, game.world) : QuitGameReason::Win;
}

// `game` and `result` belong to the run just won. They stay valid through `ChooseWhatFollows`,
// which may replace the model's records, because `CompleteLevel` holds the pointers.
void WinNormalRun(const GameInfo& game, const LevelResult& result)
{
    if (ConfigLoader::IsAtFirstLevel())
        BuffManager::justCompleteTurorial = true;
    GameController::CompleteLevel(game.world, game.level);
    // The doubling touches the total only: 3 points add 6 stars, but the level itself is saved
    // with 3.
    MainModel::UpdateTotalStar(std::exchange(BuffManager::hasX2Star, false) ? 2 * result.point : result.point);
    SaveLevel(game, result.point);
    // The argument is evaluated first, so the next level's records exist by the time `quitEvent`
    // is raised.
    GameController::Quit(ChooseWhatFollows(game, result), false);

    const int overallLevel = ConfigLoader::GetFakeLevelIndex(game.level, game.world);
    if (result.isReplay)
        TrackingManager::CompleteReplayLevel(overallLevel, game.world);
    else
        TrackingManager::CompleteLevel(overallLevel, game.world);
}

void WinBossRun(const GameInfo& game)
{
    GameController::Quit(QuitGameReason::Win, false);
    const auto bosses = ConfigLoader::GetAllBoss();
    // The tracked number is the boss's position in the configured list. A path whose name matches
    // none is not tracked.
    const auto boss = std::ranges::find(bosses, GameController::ExtractBossName(game.levelPath), &BossInfo::bossName);
    if (boss != bosses.end())
        TrackingManager::CompleteBossLevel(static_cast<int>(boss - bosses.begin()));
}

} // namespace

// Tries the ways out in order: a heart, then a plain failure for a boss met in a numbered world,
// then the revive popup.
void GameController::RestartLevel()
{
    StopPlayer(false);
    const auto game = MainModel::gameInfo;
    const auto result = MainModel::levelResult;
    if (!result)
        return;

    if (result->bonusHeart > 0 || MainModel::totalHeart > 0) {
        // A stored heart is spent only when the run has no bonus heart.
        if (result->bonusHeart <= 0)
            MainController::UpdateHeart(-1);
        Revive();
        return;
    }
    if (ConfigLoader::IsBossLevel(game->levelPath) && game->world != -1) {
        MainModel::UpdateFailLevelBoss(game->levelPath);
        // The count is read after the update. With a threshold of 3, a count of 1 or 2 fails the
        // level at once and 3 or more offers the popup.
        if (MainModel::GetFailLevelBoss(game->levelPath) < RemoteConfig::timesToShowBossRevive) {
            FailLevel();
            Quit(QuitGameReason::Fail, true);
            return;
        }
    }
    MainController::OpenPopup(PopupType::ReviveKivra, true);
}

// Without a save point there is nowhere to come back to, so the level starts afresh.
void GameController::Revive()
{
    const auto game = MainModel::gameInfo;
    if (!game->savePoint) {
        RestartGame(false);
        return;
    }
    ActiveInput(true);
    MainModel::ResetSavePoint();
    updateHealthEvent.Raise(game->health);
    updateRevivalCameraEvent.Raise(Vec3{game->savePoint->x, game->savePoint->y, 0});
}

void GameController::BuffHeart()
{
    // A restart in the middle of the revival has dropped the save point.
    if (const auto savePoint = MainModel::gameInfo->savePoint)
        buffHeartEvent.Raise(*savePoint);
}

void GameController::DoRevival()
{
    loadSavePointEvent.Raise(MainModel::gameInfo->savePoint);
    KVGameController::UpdatePlayerImmunity(true, false, true);
    // Fills the bar from either dead value: with a maximum of 100, -1 + 101 is 100, and 0 + 101 is
    // clamped to 100.
    KVGameController::UpdatePlayerHp(KVGameModel::max_hp + 1);
    // The death barred the pause; it is lifted only if nothing has begun leaving the root
    // meanwhile.
    if (!m_leaving)
        MainModel::ignorePause = false;
}

void GameController::Finish(Vec3 startFinishPoint, Vec3 finishPoint)
{
    finishEvent.Raise(Vec2{startFinishPoint.x, startFinishPoint.y}, Vec2{finishPoint.x, finishPoint.y});
    StopPlayer(true);
    BarPause(true);
}

void GameController::CompleteLevel()
{
    // Copies of the pointers: going on to the next level replaces the model's.
    const auto game = MainModel::gameInfo;
    const auto result = MainModel::levelResult;
    // `isComplete` alone is not enough: going on installs a new result, and a second call would
    // then pay for a level not yet played. `m_runCompleted` belongs to the controller and survives
    // that swap.
    if (!result || result->isComplete || m_runCompleted)
        return;
    m_runCompleted = true;
    RecordOutcome(*result, *game, true);

    if (game->playMode == PlayMode::Normal && IsMissionWorld(game->world))
        RecordWorldProgress(*game);
    PayCoins(game->levelCoin);
    if (game->playMode == PlayMode::Boss)
        WinBossRun(*game);
    else
        WinNormalRun(*game, *result);
    // Comes last because the payout and the star total above still read their boosts.
    BuffManager::ResetBuffFromShop();
}

// Saves the level with 0 stars, then takes the ordinary winning path, so the coins gathered so far
// are paid too.
void GameController::SkipLevelInCurrentWorld()
{
    if (!MainModel::levelResult || m_runCompleted)
        return;
    TrackingManager::SkipLevelInGame(MainModel::gameInfo->level, MainModel::gameInfo->world);
    SaveLevel(*MainModel::gameInfo, 0);
    CompleteLevel();
}

// Records the loss but does not leave; the caller follows with `Quit`.
void GameController::FailLevel()
{
    const auto game = MainModel::gameInfo;
    const auto result = MainModel::levelResult;
    if (!result)
        return;
    BuffManager::ResetBuffFromShop();
    RecordOutcome(*result, *game, false);
    if (result->playMode == PlayMode::Normal)
        TrackingManager::FailLevel(game->level, game->world);
}

void GameController::RestartGame(bool force)
{
    BuffManager::ResetBuffFromShop();
    // The copied pointer keeps the old level's data alive while `InitGameInfo` replaces the
    // model's.
    const auto game = MainModel::gameInfo;
    MainModel::InitGameInfo(game->level, game->world, game->playMode);
    Quit(QuitGameReason::Restart, force);
}

void GameController::Quit(QuitGameReason reason, bool force)
{
    BarPause(true);
    quitEvent.Raise(reason, force);
}

// Bars the pause without marking a departure, so that `DoRevival` can lift the bar again.
void GameController::HeroDown()
{
    BarPause(false);
}

void GameController::RootReady()
{
    MainModel::ignorePause = false;
    m_leaving = false;
}

// `m_leaving` is sticky: after `Finish`, a later `HeroDown` passes false but does not clear it.
// Only `RootReady` does.
void GameController::BarPause(bool leaving)
{
    MainModel::ignorePause = true;
    m_leaving = m_leaving || leaving;
}

void GameController::QuitLevel()
{
    // With no result, later calls to `CompleteLevel`, `FailLevel` or `X2LevelReward` return
    // without effect.
    MainModel::levelResult.reset();
    BuffManager::ResetBuffFromShop();
    Quit(QuitGameReason::Back, true);
}

void GameController::CheckTry()
{
    if (std::exchange(MainModel::tryWeaponFromBag, false))
        MainModel::tryWeapon.clear();
    if (std::exchange(MainModel::trySkinFromBag, false))
        MainModel::trySkin.clear();
}

// Returns the run of letters, digits and underscores after the mark: "a/trial_fire_golem.x" gives
// "fire_golem". A mark followed by no such character is passed over for the next one; with none
// left the result is empty.
std::string GameController::ExtractBossName(std::string_view levelPath)
{
    constexpr std::string_view kMark = "trial_";
    // Taking `unsigned char` matters: `std::isalnum` is undefined for negative values, which a
    // plain `char` can hold.
    const auto isWordCharacter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    for (auto at = levelPath.find(kMark); at != std::string_view::npos; at = levelPath.find(kMark, at + 1)) {
        const std::string_view rest = levelPath.substr(at + kMark.size());
        if (const auto end = std::ranges::find_if_not(rest, isWordCharacter); end != rest.begin())
            return {rest.begin(), end};
    }
    return {};
}

} // namespace kivra
