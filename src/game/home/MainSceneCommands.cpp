/*
 * Answers taps on the home screen's buttons. DescribeCommands registers the handlers as messages;
 * many of them share ClickAndOpen, which plays the click and asks MainController for a popup, and
 * then report the tap to TrackingManager. Rewards go through MainController too, for the two video
 * buttons from a callback handed to GameController. The handlers keep no state of their own, and
 * the play hand is the one object of the scene they touch.
 */
#include "game/home/MainScene.h"

#include "engine/saves/Preferences.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

void Click()
{
    SoundManager::PlaySound("click");
}

void ClickAndOpen(PopupType type, bool playAnim)
{
    Click();
    MainController::OpenPopup(type, playAnim);
}

} // namespace

void MainScene::DescribeCommands(Schema<MainScene>& schema)
{
    MESSAGE(PlayOnclick);
    MESSAGE(PlayFastOnClick);
    MESSAGE(RetryOnclick);
    MESSAGE(WorldLevelOnClick);
    MESSAGE(ModeSelectionOnClick);
    MESSAGE(DailyRewardOnclick);
    MESSAGE(HeartStoreOnClick);
    MESSAGE(KeepSkinOnClick);
    MESSAGE(SkinSelectionOnClick);
    MESSAGE(UpdateInfoUserOnclick);
    MESSAGE(HeartAdsOnclick);
    MESSAGE(SkipLevelOnclick);
    MESSAGE(X2LevelRewardOnclick);
    MESSAGE(X2FreeLevelRewardOnclick);
    MESSAGE(EvolveOnClick);
    MESSAGE(BagOnClick);
}

// RetryOnclick leads on to WorldLevelOnClick, so the tap reports one play impression, clicks once
// and opens the world level popup.
void MainScene::PlayOnclick()
{
    MainController::ActiveReady(false);
    RetryOnclick();
    m_playHand->SetActive(false);
}

// With showSelectWorld off this ends in the same popup as PlayOnclick, but without the ActiveReady
// call. With it on, the current world and map level start at once in normal mode.
void MainScene::PlayFastOnClick()
{
    if (!RemoteConfig::showSelectWorld) {
        RetryOnclick();
        m_playHand->SetActive(false);
        return;
    }
    Click();
    TrackingManager::ImpressionsPlay();
    // Stored on the direct path alone; the branch above leaves this preference as it is.
    Preferences::SetInt("end_tutorial_click", 1);
    MainController::PlayGame(ConfigLoader::worldLevel(), ConfigLoader::mapLevel(), PlayMode::Normal);
    TrackingManager::ImpressionsWorldMap();
    MainController::ClosePopup(PopupType::WorldLevel);
}

void MainScene::RetryOnclick()
{
    TrackingManager::ImpressionsPlay();
    WorldLevelOnClick();
}

void MainScene::WorldLevelOnClick()
{
    ClickAndOpen(PopupType::WorldLevel, false);
}

void MainScene::ModeSelectionOnClick()
{
    ClickAndOpen(PopupType::BossCollection, true);
    TrackingManager::Impression("IMPRESSION_BUTTON_BOSSES");
}

void MainScene::DailyRewardOnclick()
{
    ClickAndOpen(PopupType::DailyReward, true);
    TrackingManager::Impression("IMPRESSION_DAILY_REWARD");
}

void MainScene::HeartStoreOnClick()
{
    ClickAndOpen(PopupType::HeartStore, true);
}

void MainScene::KeepSkinOnClick()
{
    ClickAndOpen(PopupType::UnlockSkin, false);
    TrackingManager::Impression("IMPRESSION_BUTTON_COMBO");
}

void MainScene::SkinSelectionOnClick()
{
    ClickAndOpen(PopupType::SkinSelection, false);
    TrackingManager::Impression("IMPRESSION_BUTTON_SELECT_SKIN");
}

void MainScene::UpdateInfoUserOnclick()
{
    TrackingManager::Impression("IMPRESSION_AVATAR");
}

// The heart is given inside the callback, so it is up to ShowVideoReward when it is paid.
void MainScene::HeartAdsOnclick()
{
    Click();
    GameController::ShowVideoReward("menu_live", [] { MainController::BonusHeart(1); });
    TrackingManager::WatchAdsMenuLive();
}

void MainScene::SkipLevelOnclick()
{
    Click();
    MainController::SkipLevel();
}

void MainScene::X2LevelRewardOnclick()
{
    Click();
    GameController::ShowVideoReward("x2_reward", [] {
        MainController::X2LevelReward();
        TrackingManager::WatchAdsX2Reward();
    });
}

void MainScene::X2FreeLevelRewardOnclick()
{
    Click();
    MainController::X2LevelReward();
}

// Below levelShowEvolve the tap still clicks but opens nothing; on exactly that level the popup
// already opens.
void MainScene::EvolveOnClick()
{
    Click();
    if (ConfigLoader::GetCurrentTotalLevel() >= RemoteConfig::levelShowEvolve)
        MainController::OpenPopup(PopupType::Evolve, true);
}

void MainScene::BagOnClick()
{
    ClickAndOpen(PopupType::Bag, true);
    TrackingManager::ImpressionsBag();
}

} // namespace kivra
