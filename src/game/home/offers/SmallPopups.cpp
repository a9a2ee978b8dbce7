/*
 * Holds the button handlers of four small popups, each of which closes itself by its own
 * PopupType. The shop and the coin popup share two helpers, one that pays coins for a video and
 * one that just closes. The update popup passes the player's answer on to SystemController, and
 * the lucky spin popup can only be closed.
 */
#include "game/home/offers/SmallPopups.h"

#include "game/core/GameConstant.h"
#include "game/core/boot/SystemController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(PopupShopTemp);
REGISTER_COMPONENT(PopupWatchAds);
REGISTER_COMPONENT(PopupUpdate);
REGISTER_COMPONENT(PopupLuckySpin);

namespace {

// Coins are paid and the popup closed inside the reward callback, so pressing the button alone
// does neither. The popup type is captured by value because the callback can outlive this call.
void WatchForCoins(PopupType popup)
{
    SoundManager::PlaySound("click");
    GameController::ShowVideoReward(AdsRewardPlacement::BONUS_COIN, [popup] {
        MainController::UpdateCoin(GameConstant::BONUS_COIN_ADS);
        MainController::ClosePopup(popup);
    });
}

void ClickAndClose(PopupType popup)
{
    SoundManager::PlaySound("click");
    MainController::ClosePopup(popup);
}

} // namespace

void PopupShopTemp::Describe(Schema<PopupShopTemp>& schema)
{
    schema.Base<NativeAdPanel>();
    MESSAGE(WatchAdsOnclick);
    MESSAGE(CloseOnclick);
}

// The ad frame inherited from NativeAdPanel is opened only when the remote setting allows it.
void PopupShopTemp::OnStart()
{
    if (RemoteConfig::useAddPubscale)
        OpenFrameAd();
}

void PopupShopTemp::WatchAdsOnclick()
{
    WatchForCoins(PopupType::Shop);
}

void PopupShopTemp::CloseOnclick()
{
    ClickAndClose(PopupType::Shop);
}

void PopupWatchAds::Describe(Schema<PopupWatchAds>& schema)
{
    MESSAGE(WatchAdsOnclick);
    MESSAGE(CloseOnclick);
}

void PopupWatchAds::WatchAdsOnclick()
{
    WatchForCoins(PopupType::WatchAds);
}

void PopupWatchAds::CloseOnclick()
{
    ClickAndClose(PopupType::WatchAds);
}

void PopupUpdate::Describe(Schema<PopupUpdate>& schema)
{
    MESSAGE(UpdateOnclick);
    MESSAGE(CloseOnclick);
}

// The loading screen is put up before the update is requested, so it takes the place of the popup
// that was just closed.
void PopupUpdate::UpdateOnclick()
{
    MainController::ClosePopup(PopupType::Update);
    MainController::ActiveLoading(true, 0);
    SystemController::DoUpdate();
}

// Closing counts as a refusal, so the pending update is cancelled first.
void PopupUpdate::CloseOnclick()
{
    SystemController::CancelUpdate();
    MainController::ClosePopup(PopupType::Update);
}

void PopupLuckySpin::Describe(Schema<PopupLuckySpin>& schema)
{
    MESSAGE(CloseOnClick);
}

void PopupLuckySpin::CloseOnClick()
{
    MainController::ClosePopup(PopupType::LuckySpin);
}

} // namespace kivra
