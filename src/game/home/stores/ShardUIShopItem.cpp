/*
 * Offers one random shard item at a time, for coins or for a video as RemoteConfig::shardShop
 * decides, and replaces it some time after it was bought. The item type, the bought mark and the
 * start of the period live in MainModel::shopItemShardData, so an offer or a running countdown can
 * be picked up when the slot starts again. A purchase goes from GetOnClick through Claim to
 * BuyingCountDown, which ends in RenewItem. A bought offer found at start takes the same way
 * through CalculateCountDown.
 */
#include "game/home/stores/ShardUIShopItem.h"

#include "game/core/GameConstant.h"
#include "game/core/GameUtils.h"
#include "game/core/config/FindFirst.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/SavedTime.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(ShardUIShopItem);

namespace {

constexpr float kRenewalPause = 0.2f;

/// Starts a new period. It does not save.
void SetBought(bool bought)
{
    // A purchase restarts the clock as a renewal does: with a duration of 3600 seconds, an item
    // bought after 1000 is replaced 3600 seconds after the purchase, not 2600.
    MainModel::shopItemShardData.bought = bought ? 1 : 0;
    MainModel::shopItemShardData.refreshTime = SavedTime::FormatDateTime(SavedTime::Now());
}

} // namespace

void ShardUIShopItem::Describe(Schema<ShardUIShopItem>& schema)
{
    schema.Base<StoreOffer>();
    REQUIRED(m_config);
    REQUIRED(m_imageIcon);
    REQUIRED(m_TextPrice);
    REQUIRED(m_TextName);
    REQUIRED(m_TextAmount);
    REQUIRED(m_timeAmount);
    REQUIRED(m_BuyButton);
    REQUIRED(m_buttonBought);
    REQUIRED(m_buttonWatchAds);
    MESSAGE(GetOnClick);
}

void ShardUIShopItem::OnStart()
{
    // Init compares the saved start with this duration, so it has to be set first. The config is
    // held by shared pointer, and its other holders see the new value too.
    m_config->renewDuration = static_cast<float>(RemoteConfig::timeBuyShard);
    Init();
}

void ShardUIShopItem::Init()
{
    m_store = Object().GetInParents<PopupShopHeart>();
    const ItemInfo* saved = Find(static_cast<ItemType>(MainModel::shopItemShardData.itemType));
    // A saved type that the config lacks, or a period that has run out, leads to a new offer. This
    // is also where an unsold offer expires, since a countdown runs only for a bought one.
    if (saved && RemainingTime() >= 0)
        UpdateInfo(*saved);
    else
        RenewItem();
    FetchRemoteConfig();
}

double ShardUIShopItem::RemainingTime() const
{
    const std::optional<CalendarTime> start = SavedTime::ParseDateTime(MainModel::shopItemShardData.refreshTime);
    // A period of 3600 seconds that began 600 seconds ago gives 3000. The -1 for an unreadable
    // start makes Init renew the offer and ends BuyingCountDown at once.
    return start ? start->ToSeconds() + m_config->renewDuration - SavedTime::Now().ToSeconds() : -1;
}

void ShardUIShopItem::RenewItem()
{
    const ItemType type = GetNewItemRandomly();
    MainModel::shopItemShardData.itemType = static_cast<int>(type);
    // The mark must be cleared before UpdateInfo, which would otherwise start another countdown
    // for the new item.
    SetBought(false);
    MainModel::shopItemShardData.Save();
    if (const ItemInfo* info = Find(type))
        UpdateInfo(*info);
    else
        Log::Error("Item Info not found with item {}", EnumName(type));
}

ShardUIShopItem::ItemType ShardUIShopItem::GetNewItemRandomly() const
{
    std::vector<ItemType> types = EnumValues<ItemType>();
    std::erase(types, ItemType::None);
    // The item on show is left out, so a renewal brings a different one. Right after the slot
    // starts there is none yet, and any type but None can be drawn.
    if (m_CurrentItemInfo)
        std::erase(types, m_CurrentItemInfo->itemType);
    const ItemType type = Random::Pick(types);
    Log::Info("New Item Type: {}", EnumName(type));
    return type;
}

const ShardUIShopItem::ItemInfo* ShardUIShopItem::Find(ItemType type) const
{
    return FindFirst(m_config->itemInfos, &ItemInfo::itemType, type);
}

void ShardUIShopItem::UpdateInfo(const ItemInfo& info)
{
    m_CurrentItemInfo = info;
    m_imageIcon->picture = info.spriteIcon;
    m_TextName->SetText(info.itemName);
    m_TextAmount->SetText(fmt::format("x{}", info.amount));
    m_TextPrice->SetText(info.price);
    if (MainModel::shopItemShardData.bought == 1)
        Run(CalculateCountDown(RemainingTime()));
}

void ShardUIShopItem::FetchRemoteConfig()
{
    (RemoteConfig::shardShop ? m_BuyButton : m_buttonWatchAds)->SetActive(true);
}

bool ShardUIShopItem::CanBuy() const
{
    return m_CurrentItemInfo && MainModel::shopItemShardData.bought != 1;
}

void ShardUIShopItem::GetOnClick()
{
    if (!CanBuy())
        return;
    if (!RemoteConfig::shardShop) {
        GameController::ShowVideoReward(AdsRewardPlacement::BUY_BOOSTER, Guard([this] {
                                            // The offer may have been bought or renewed while the
                                            // video played. CanBuy also guarantees the item that
                                            // Claim dereferences.
                                            if (!CanBuy())
                                                return;
                                            Claim();
                                            TrackingManager::BuyShardWithAd();
                                        }));
    } else if (Charge(m_CurrentItemInfo->price)) {
        Claim();
        TrackingManager::BuyShardWithCoin();
    }
}

void ShardUIShopItem::Claim()
{
    m_store->UpdateBuyShard();
    m_soundClaim = SoundManager::PlaySound(m_audioClaim);
    // The mark is set before SaveAmount, because Claim has no save of its own and relies on the
    // one made there.
    SetBought(true);
    SaveAmount(m_CurrentItemInfo->itemType, m_CurrentItemInfo->amount);
    UpdateMaskColor(kSoldOutShade, kMaskFadeTime);
    CreateCloneIcons(*m_imageIcon, m_CurrentItemInfo->amount, &PopupShopHeart::GetBagDestination);
    Run(BuyingCountDown());
}

/// This saves the whole model, and the offer with it.
void ShardUIShopItem::SaveAmount(ItemType currentItem, int amountValue)
{
    // There is no default, so a new ItemType needs a case here; without one its claim would add no
    // shards.
    switch (currentItem) {
    case ItemType::Bamboo:
        return MainModel::UpdateWeaponShard(WeaponShardType::Bamboo, amountValue);
    case ItemType::BambooStaff:
        return MainModel::UpdateWeaponShard(WeaponShardType::BambooStaff, amountValue);
    case ItemType::Mace:
        return MainModel::UpdateWeaponShard(WeaponShardType::Mace, amountValue);
    case ItemType::ScrollZanko:
        return MainModel::UpdateSkinShard(SkinShardType::ScrollZanko, amountValue);
    case ItemType::MonkZanko:
        return MainModel::UpdateSkinShard(SkinShardType::MonkZanko, amountValue);
    case ItemType::None:
        return;
    }
}

Routine ShardUIShopItem::CalculateCountDown(double remainingTime)
{
    ShowBought(true);
    // The time is counted down locally in steps of one second: 2.5 shows 2, 1 and 0 before the
    // final 0. A start of 0 or less goes straight to the renewal.
    for (; remainingTime > 0; --remainingTime) {
        ShowTime(remainingTime);
        co_await Seconds(1);
    }
    ShowTime(0);
    co_await Seconds(kRenewalPause);
    RenewItem();
    ShowBought(false);
}

Routine ShardUIShopItem::BuyingCountDown()
{
    ShowBought(true);
    // The clock is read anew on each pass, so delays between the waits do not add up. It measures
    // from the time that Claim has just stored through SetBought.
    while (RemainingTime() > 0) {
        ShowTime(RemainingTime());
        co_await Seconds(1);
    }
    ShowTime(0);
    RenewItem();
    ShowBought(false);
}

void ShardUIShopItem::ShowTime(double seconds)
{
    m_timeAmount->SetText(TimeExtension::FormatTime(FormatTimeType::HouMinSec, TruncateToInt(seconds)));
}

void ShardUIShopItem::ShowBought(bool bought)
{
    m_mask->Object().SetActive(bought);
    m_timeAmount->Object().SetActive(bought);
    m_buttonBought->SetActive(bought);
    if (bought)
        m_BuyButton->SetActive(false);
    else
        FetchRemoteConfig();
}

} // namespace kivra
