/*
 * Sells one extra card slot by raising BuffManager::justWatchAds, which both ways of paying reach
 * through OpenSlot. While that flag is up CanBuy refuses another sale, so a slot must be filled
 * before the next one is sold. Too few coins lead to a second panel, where a video adds coins but
 * buys nothing by itself. On closing, the flag decides whether the game hears of a bought slot or
 * of a plain close.
 */
#include "game/hero/boosts/PopupGetMoreItem.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/ShopItem.h"
#include "game/level/boosts/BuffIconManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr float kOfferGrowTime = 0.1f;

int HeldCount()
{
    return static_cast<int>(BuffManager::currentBuff.size());
}

} // namespace

REGISTER_COMPONENT(PopupGetMoreItem);

void PopupGetMoreItem::Describe(Schema<PopupGetMoreItem>& schema)
{
    FIELD(countdownText);
    REQUIRED(coinText);
    REQUIRED(IconManager);
    FIELD(coinSpendSound);
    REQUIRED(bg);
    REQUIRED(noti);
    MESSAGE(CoinOnClick);
    MESSAGE(WatchAdsOnClick);
    MESSAGE(CloseOnClick);
    MESSAGE(WatchAdsCoinOnclick);
    MESSAGE(ClosePopupAdsCoin);
}

void PopupGetMoreItem::OnStart()
{
    coins = RemoteConfig::setUpCoinsUnlock;
    coinText->SetText(coins);
    IconManager->DisPlayIconOnly();
}

bool PopupGetMoreItem::CanBuy() const
{
    // m_closed is needed besides the flag, because a video's reward can arrive after the popup was
    // closed.
    return !m_closed && !BuffManager::justWatchAds;
}

void PopupGetMoreItem::OpenSlot()
{
    // Raised first, so that whatever the calls below set off already sees the slot as bought.
    BuffManager::justWatchAds = true;
    IconManager->SetPopupType(PopupType::GetMoreItem);
    IconManager->Unlock();
    GameController::BuyShopItem();
}

void PopupGetMoreItem::CoinOnClick()
{
    if (!CanBuy())
        return;
    SoundManager::PlaySound("click");
    // Having exactly the price is enough: at a price of 1000, a total of 1000 buys and 999 opens
    // the offer.
    if (MainModel::totalCoin < coins) {
        ShowCoinOffer(true);
        noti->SetLocalScale(0);
        // Unscaled, so the panel also grows while game time is stopped; from a scale of 0 it would
        // otherwise stay invisible.
        Tween::Scale(noti, 1, kOfferGrowTime).Unscaled();
        return;
    }
    SoundManager::PlaySound(coinSpendSound);
    MainController::UpdateCoin(-coins);
    OpenSlot();
    // The new slot is still empty and not in the held count, so one is added: with three cards
    // held, slot 4 is reported.
    TrackingManager::ImpressionUnlockCard(HeldCount() + 1);
}

void PopupGetMoreItem::WatchAdsOnClick()
{
    if (!CanBuy())
        return;
    SoundManager::PlaySound("click");
    GameController::ShowVideoReward(AdsRewardPlacement::UNLOCK_CARD, Guard([this] {
                                        // Asked again, since the slot may have been bought with
                                        // coins, or the popup closed, while the video ran.
                                        if (!CanBuy())
                                            return;
                                        OpenSlot();
                                        TrackingManager::WatchAdsUnlockCard();
                                        TrackingManager::WatchAdsUnlockCard(HeldCount() + 1);
                                        TrackingManager::ImpressionUnlockCard(HeldCount() + 1);
                                    }));
}

void PopupGetMoreItem::WatchAdsCoinOnclick()
{
    SoundManager::PlaySound("click");
    GameController::ShowVideoReward(AdsRewardPlacement::COINS_UNLOCK, Guard([this] {
                                        MainController::UpdateCoin(GameConstant::BONUS_COIN_ADS);
                                        TrackingManager::WatchAdsCoinsUnlock();
                                        // Back to the sale, where the player has to press the coin
                                        // button again to spend the new coins.
                                        ShowCoinOffer(false);
                                    }));
}

void PopupGetMoreItem::ClosePopupAdsCoin()
{
    SoundManager::PlaySound("click");
    ShowCoinOffer(false);
}

void PopupGetMoreItem::ShowCoinOffer(bool show)
{
    bg->SetActive(show);
    noti->SetActive(show);
}

void PopupGetMoreItem::CloseOnClick()
{
    m_closed = true;
    SoundManager::PlaySound("click");
    MainController::ClosePopup(PopupType::GetMoreItem);
    // The lock icons are counted from the first slot beyond the free ones, so holding exactly
    // kFreeSlots cards gives index 0.
    if (BuffManager::justWatchAds)
        GameController::DisableLockIcon(HeldCount() - ShopItem::kFreeSlots);
    else
        GameController::ClosePopupGetMoreItem();
}

} // namespace kivra
