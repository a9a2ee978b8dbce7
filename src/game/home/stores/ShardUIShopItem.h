#pragma once

#include "game/core/config/ItemConfigs.h"
#include "game/home/stores/HeartStore.h"

namespace kivra {

/// The heart store's slot for shards: one random offer at a time, and another some time after it was bought.
class ShardUIShopItem final : public StoreOffer {
public:
    using ShardType = ShopShardType;
    using ItemType = ShopShardItemType;
    using ItemInfo = ShopShardItemConfig::ItemInfo;

    static void Describe(Schema<ShardUIShopItem>& schema);

private:
    void OnStart() override;
    void Init();
    /// Seconds until the offer's period ends; negative once it has, or if its start is unreadable.
    double RemainingTime() const;
    void RenewItem();
    ItemType GetNewItemRandomly() const;
    const ItemInfo* Find(ItemType type) const;
    void UpdateInfo(const ItemInfo& info);
    void FetchRemoteConfig();
    bool CanBuy() const;
    void GetOnClick();
    void Claim();
    static void SaveAmount(ItemType currentItem, int amountValue);
    Routine CalculateCountDown(double remainingTime);
    Routine BuyingCountDown();
    void ShowTime(double seconds);
    void ShowBought(bool bought);

    std::shared_ptr<ShopShardItemConfig> m_config;
    Ref<Image> m_imageIcon;
    Ref<Label> m_TextPrice;
    Ref<Label> m_TextName;
    Ref<Label> m_TextAmount;
    Ref<Label> m_timeAmount;
    Ref<SceneObject> m_BuyButton;
    Ref<SceneObject> m_buttonBought;
    Ref<SceneObject> m_buttonWatchAds;

    std::optional<ItemInfo> m_CurrentItemInfo;
};

} // namespace kivra
