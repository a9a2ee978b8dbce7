#pragma once

#include "game/core/Kinds.h"

namespace kivra {

template <class T>
class Schema;

/// A record that saves itself as JSON under its own key.
template <class T>
class BaseData {
public:
    std::string_view Key() const { return key; }
    /// Also flushes the store.
    void Save() const;
    /// A fresh record when the text is missing or malformed.
    static T Load(std::string_view dataKey);

protected:
    explicit BaseData(std::string_view key) : key(key) {}

    std::string_view key;
};

/// Weapon shard pieces of one kind, picked up in a level.
struct DelayedShardItem {
    static void Describe(Schema<DelayedShardItem>& schema);

    ObjectAdsType type = {};
    int quantity = 0;
};

/// The shard pieces that the home screen has yet to reveal.
struct ListDelayedShardItems : BaseData<ListDelayedShardItems> {
    static void Describe(Schema<ListDelayedShardItems>& schema);
    ListDelayedShardItems() : BaseData("delayed_shard_items") {}

    /// Neither of these saves.
    void Add(ObjectAdsType type, int quantity);
    void Clear();
    void Load() { *this = BaseData::Load(key); }

    int delayedShardItem = 0; // 1 while pieces are waiting
    std::vector<DelayedShardItem> list;
};

/// A mission, by its world and position.
struct X2RewardMissionItemInfo {
    static void Describe(Schema<X2RewardMissionItemInfo>& schema);
    bool operator==(const X2RewardMissionItemInfo&) const = default;

    int world = 0;
    int id = 0;
};

/// The mission rewards whose doubled claim is pending.
struct X2RewardMissionInfos : BaseData<X2RewardMissionInfos> {
    static void Describe(Schema<X2RewardMissionInfos>& schema);
    X2RewardMissionInfos() : BaseData("X2_REWARD_MISSION_INFOS") {}

    /// Both save.
    void Add(int world, int id);
    void Remove(int world, int id);
    bool HasItem(int world, int id) const;
    void Load() { *this = BaseData::Load(key); }

    std::vector<X2RewardMissionItemInfo> list;
};

/// The shard shop's current offer.
struct ShopItemShardData : BaseData<ShopItemShardData> {
    static void Describe(Schema<ShopItemShardData>& schema);
    ShopItemShardData() : BaseData("shop_item_shard_info") {}

    void Load() { *this = BaseData::Load(key); }

    std::string refreshTime;
    int itemType = -1;
    int bought = 0;
};

} // namespace kivra
