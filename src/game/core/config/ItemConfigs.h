#pragma once

#include "engine/scene/Schema.h"
#include "game/core/Kinds.h"

namespace kivra {

class Picture;
class ShopItem;

/// The catalogue of boost cards: one template per kind.
class ShopItemConfig final : public Asset {
public:
    static void Describe(Schema<ShopItemConfig>& schema);

    /// A detached copy of the template; null for a kind that the catalogue lacks.
    std::shared_ptr<ShopItem> GetShopItem(ItemType type) const;
    Ref<ShopItem> GetShopItemObject(ItemType type) const;
    std::shared_ptr<Picture> GetSprite(ItemType type) const;
    std::string GetStringInfo(ItemType type) const;

    std::vector<Ref<ShopItem>> shopItems;
};

/// Something that the player collects.
struct UserItem {
    static void Describe(Schema<UserItem>& schema);

    UserItemType type = {};
    std::string name;
    std::shared_ptr<Picture> image;
};

/// Names and icons of what the player collects.
class UserItemConfig final : public Asset {
public:
    static void Describe(Schema<UserItemConfig>& schema);

    std::shared_ptr<Picture> GetIcon(UserItemType type) const;

    std::vector<UserItem> userItems;
};

/// What the shard shop may offer.
class ShopShardItemConfig final : public Asset {
public:
    struct ItemInfo {
        static void Describe(Schema<ItemInfo>& schema);

        ShopShardType shardType = {};
        ShopShardItemType itemType = {};
        std::shared_ptr<Picture> spriteIcon;
        std::string itemName;
        int price = 0;  // coins
        int amount = 0; // shards per purchase
    };

    static void Describe(Schema<ShopShardItemConfig>& schema);

    std::vector<ItemInfo> itemInfos;
    float renewDuration = 0; // seconds between two offers
};

/// What beating a boss of the collection pays.
struct RewardItem {
    static void Describe(Schema<RewardItem>& schema);

    std::string bossName;
    int amount = 0;
    RewardType rewardType = {};
};

/// The rewards of the boss collection.
class RewardConfig final : public Asset {
public:
    static void Describe(Schema<RewardConfig>& schema);

    const RewardItem* GetRewardConfig(std::string_view bossName) const;
    void ApplyRemote(int collectedMultiplier) { collectMultiplier = collectedMultiplier; }

    std::vector<std::shared_ptr<Picture>> rewardSprites; // by `RewardType`
    std::vector<RewardItem> rewardItems;
    int collectMultiplier = 0;
};

} // namespace kivra
