/*
 * Changes the player's lasting data and tells the screens about it through events. Most changes go
 * to `MainModel` first and are announced afterwards, so listeners that read the model find the new
 * state. Entering a level follows one path: `InitGameInfo` makes the run's records, an
 * interstitial may be requested, the mask closes, and then the game scene opens. Steps that wait
 * for an advertisement or the mask are handed over as callbacks, so the calls that start them
 * return without waiting for the scene.
 */
#include "game/core/hubs/MainController.h"

#include "engine/base/Log.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

// The scene is opened from the mask's callback, so the swap happens once the mask has closed.
void OpenGameBehindMask()
{
    MainController::DoSceneTrasition(false, [] { MainController::OpenScene(SceneType::Game); });
}

void OpenGameAfterInterstitial(const std::string& placement)
{
    // With the interstitial on, this call opens nothing itself: the game starts when the event's
    // listener runs the callback it is given.
    if (RemoteConfig::ShowInterTest)
        GameController::ShowInterstitial.Raise(placement, OpenGameBehindMask);
    else
        OpenGameBehindMask();
}

void SkipFrontier()
{
    // Must be read before `SaveMapLevel`, which moves the frontier on. The tracking call comes
    // before the save for the same reason, and the `InitGameInfo` below it already gets the next
    // level.
    const std::string levelPath = ConfigLoader::GetCurrentLevel();
    TrackingManager::SkipLevelHome(ConfigLoader::mapLevel(), ConfigLoader::worldLevel());
    ConfigLoader::SaveMapLevel(ConfigLoader::mapLevel(), ConfigLoader::worldLevel(), 0, PlayMode::Normal);
    if (ConfigLoader::IsBossLevel(levelPath))
        MainModel::UpdateBossCollection(ConfigLoader::GetBossName(levelPath));
    MainModel::InitGameInfo(ConfigLoader::mapLevel(), ConfigLoader::worldLevel(), PlayMode::Normal);
    OpenGameBehindMask();
}

} // namespace

void MainController::DoSceneTrasition(bool isOpen, const std::function<void()>& onDone)
{
    if (!isOpen)
        ClosePopup(PopupType::Pause);
    sceneTransitionEvent.Raise(isOpen, onDone);
}

void MainController::SceneReady(SceneType sceneType)
{
    // Lifts the pause bar before the scene is announced, so that listeners may already open the
    // pause.
    GameController::RootReady();
    readySceneEvent.Raise(sceneType);
}

void MainController::ActiveLoading(bool active, int childIndex)
{
    // With the V mask in use, requests to hide the loading sign are dropped as well as those to
    // show it.
    if (!RemoteConfig::useVMask)
        activeLoadingEvent.Raise(active, childIndex);
}

bool MainController::PlayGame(int world, int level, PlayMode playMode)
{
    // Checked before `InitGameInfo`, so a refusal leaves the current run's records as they were.
    if (!ConfigLoader::GetLevel(world, level, playMode)) {
        Log::Error("There is no level {} in world {} to play in {} mode", level, world, EnumName(playMode));
        return false;
    }
    MainModel::InitGameInfo(level, world, playMode);
    if (playMode == PlayMode::Boss) {
        if (const auto bossLevel = ConfigLoader::GetLevel(world, level, playMode))
            MainModel::ClearNotiBossUnlock(bossLevel->levelName);
    } else if (MainModel::levelResult->isReplay) {
        TrackingManager::Impression("IMPRESSION_SELECT_LEVEL_REPLAY");
    }
    TransitionSceneGame();
    return true;
}

// Unlike `PlayGame`, this does not look the level up first, so the caller must pass one that
// exists.
void MainController::ReplayGame(int world, int level, PlayMode playMode)
{
    MainModel::InitGameInfo(level, world, playMode);
    OpenGameAfterInterstitial(AdsInterstitialPlacement::REPLAY);
}

void MainController::TransitionSceneGame()
{
    OpenGameAfterInterstitial(AdsInterstitialPlacement::PLAY);
}

void MainController::SkipLevel()
{
    // Nothing is skipped yet: `SkipFrontier` is the callback, left to the listener that shows the
    // video.
    GameController::ShowVideoReward.Raise(AdsRewardPlacement::SKIP_LEVEL, SkipFrontier);
}

void MainController::OpenPopup(PopupType type, bool playAnim)
{
    // Only the pause is held back; the revive popup, for one, has to open while the hero is down
    // and the pause is barred.
    if (type != PopupType::Pause || !MainModel::ignorePause)
        openPopupEvent.Raise(type, playAnim);
}

void MainController::UpdateCoin(int coin)
{
    MainModel::UpdateTotalCoin(coin);
    updateCoinEvent.Raise(MainModel::totalCoin);
    // Sent after the total has changed, so that listeners judge what is affordable by the new
    // amount.
    NotifyRewards();
}

void MainController::UpdateStar(int star)
{
    MainModel::UpdateTotalStar(star);
    updateStarEvent.Raise(MainModel::totalStar);
}

void MainController::UpdateHeart(int heart)
{
    MainModel::UpdateHeart(heart);
    updateHeartEvent.Raise(MainModel::totalHeart);
}

void MainController::BonusCoin(int coin)
{
    MainModel::UpdateTotalCoin(coin);
    bonusCoinEvent.Raise(coin);
    NotifyRewards();
}

void MainController::BonusHeart(int heart)
{
    MainModel::UpdateHeart(heart);
    bonusHeartEvent.Raise(heart);
}

void MainController::X2LevelReward()
{
    if (!MainModel::levelResult)
        return;
    // `coin` is the count before conversion and without the bonus multiplier. If the base pay was
    // 100 and a 1.5 boost made it 150, this adds 100. After a loss it is 0.
    BonusCoin(MainModel::levelResult->coin * GameInfo::kCoinValue);
    resetUiEvent.Raise();
}

void MainController::BuySkinWithCoin(const std::string& skin)
{
    MainModel::BuySkin(skin);
    TrackingManager::UnlockSkin(skin);
}

// Goes through the coin version, so the unlock is tracked as well; no price is taken in either.
void MainController::BuySkinWithAds(const std::string& skin)
{
    BuySkinWithCoin(skin);
}

void MainController::BuyWeaponWithCoin(const std::string& weaponSkinName)
{
    MainModel::BuyWeapon(weaponSkinName);
}

void MainController::BuyWeaponWithAds(const std::string& weaponSkinName)
{
    MainModel::BuyWeapon(weaponSkinName);
}

void MainController::SelectSkin(const std::string& skin)
{
    MainModel::SetCurrentSkin(skin);
    updateCharacterEvent.Raise();
}

void MainController::SelectWeapon(const std::string& weaponSkinName)
{
    MainModel::SetCurrentWeapon(weaponSkinName);
    updateCharacterEvent.Raise();
}

void MainController::TrySkin(const std::string& skin)
{
    MainModel::trySkin = skin;
    updateCharacterEvent.Raise();
    GameController::ChangeSkin(skin);
}

// An unconfigured weapon changes nothing. Otherwise the trial name is stored before `TryWeapon()`
// raises its event, and the weapon then goes through `EquipWeapon` like any other.
void MainController::TryWeapon(WeaponName weaponName)
{
    const WeaponConfig* weapon = ConfigLoader::config->GetWeapon(weaponName);
    if (!weapon)
        return;
    MainModel::tryWeapon = weapon->weaponSkinName;
    TryWeapon();
    EquipWeapon(weaponName);
}

void MainController::EquipWeapon(WeaponName newWeapon)
{
    const WeaponConfig* weapon = ConfigLoader::config->GetWeapon(newWeapon);
    if (!weapon)
        return;
    equipWeaponEvent.Raise(weapon->weaponSkinName);
    // The event above is raised on each call, but a weapon already on the list stops here, so the
    // tutorial and the save are for newly equipped ones.
    if (std::ranges::count(MainModel::equipedWeapons, EnumName(newWeapon)) > 0)
        return;
    if (newWeapon == WeaponName::BattleAxe)
        GameController::ActivateInputTutorial(InputTutorialType::Hold, InputTutorialTarget::Fight, true);
    MainModel::SaveEquipWeapons(newWeapon);
}

void MainController::LoadConfig()
{
    MainModel::LoadConfig();
}

// Raises the home screen's events again so that its views redraw from the model. The level result
// may be null here, as it is after `QuitLevel`.
void MainController::UpdateUI()
{
    updateCharacterEvent.Raise();
    updateLevelResultEvent.Raise(MainModel::levelResult);
    updateHeartEvent.Raise(MainModel::totalHeart);
    updateSpinEvent.Raise();
    updateKeyTreasureEvent.Raise();
    updateNotiEvolveEvent.Raise();
    displayEvolveTurorialHandEvent.Raise();
    showEvolveEvent.Raise();
    showModeSelectionEvent.Raise();
    ChangeWorld(true);
}

void MainController::IntroduceNewMode(PlayMode mode, bool toShow)
{
    introduceNewModeEvent.Raise(mode, toShow);
    // The mode is saved as introduced whichever value `toShow` has, so hiding the introduction
    // records it too.
    ConfigLoader::SaveIntroducedModes(mode);
}

} // namespace kivra
