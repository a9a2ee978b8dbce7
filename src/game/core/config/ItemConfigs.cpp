/*
 * Describes the shop, user item, shard and reward configurations to the schema and looks up their
 * entries by type or boss name. The shop lookups all go through `GetShopItemObject`, which returns
 * the first matching card, and then take a clone, an icon or a text from it. When nothing matches,
 * they return null or an empty string.
 */
#include "game/core/config/ItemConfigs.h"

#include "engine/render/Picture.h"
#include "game/core/config/FindFirst.h"
#include "game/hero/boosts/ShopItem.h"

namespace kivra {

REGISTER_ASSET(ShopItemConfig);
REGISTER_ASSET(UserItemConfig);
REGISTER_ASSET(ShopShardItemConfig);
REGISTER_ASSET(RewardConfig);

void ShopShardItemConfig::ItemInfo::Describe(Schema<ItemInfo>& schema)
{
    FIELD(shardType);
    FIELD(itemType);
    FIELD(spriteIcon);
    FIELD(itemName);
    FIELD(price);
    FIELD(amount);
}

void ShopItemConfig::Describe(Schema<ShopItemConfig>& schema)
{
    FIELD(shopItems);
}

void UserItem::Describe(Schema<UserItem>& schema)
{
    FIELD(type);
    FIELD(name);
    FIELD(image);
}

void UserItemConfig::Describe(Schema<UserItemConfig>& schema)
{
    FIELD(userItems);
}

void ShopShardItemConfig::Describe(Schema<ShopShardItemConfig>& schema)
{
    FIELD(itemInfos);
    FIELD(renewDuration);
}

void RewardItem::Describe(Schema<RewardItem>& schema)
{
    FIELD(bossName);
    FIELD(amount);
    FIELD(rewardType);
}

void RewardConfig::Describe(Schema<RewardConfig>& schema)
{
    FIELD(rewardSprites);
    FIELD(rewardItems);
    FIELD(collectMultiplier);
}

// Returns what the card's `GetClone` makes, whereas `GetShopItemObject` hands out the configured
// card itself, shared by all who ask.
std::shared_ptr<ShopItem> ShopItemConfig::GetShopItem(ItemType type) const
{
    const Ref<ShopItem> card = GetShopItemObject(type);
    return card ? card->GetClone() : nullptr;
}

Ref<ShopItem> ShopItemConfig::GetShopItemObject(ItemType type) const
{
    // `shopItems` must hold no empty entries, as each card is asked for its type directly.
    for (const Ref<ShopItem>& card : shopItems)
        if (card->GetItemType() == type)
            return card;
    return nullptr;
}

PictureRef ShopItemConfig::GetSprite(ItemType type) const
{
    const Ref<ShopItem> card = GetShopItemObject(type);
    return card ? card->GetIconWithoutFrame() : nullptr;
}

std::string ShopItemConfig::GetStringInfo(ItemType type) const
{
    const Ref<ShopItem> card = GetShopItemObject(type);
    return card ? card->GetInfoString() : "";
}

// Null means either that the type is not listed or that its record has no image.
PictureRef UserItemConfig::GetIcon(UserItemType type) const
{
    const UserItem* item = FindFirst(userItems, &UserItem::type, type);
    return item ? item->image : nullptr;
}

// The name must match exactly. The pointer leads into `rewardItems` and holds only while that list
// is unchanged.
const RewardItem* RewardConfig::GetRewardConfig(std::string_view bossName) const
{
    return FindFirst(rewardItems, &RewardItem::bossName, bossName);
}

} // namespace kivra
