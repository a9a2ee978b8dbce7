/*
 * Saves small records as JSON texts in the preference store and loads them again. Each Describe
 * lists the fields that take part, and BaseData does the conversion, storing and fallback for the
 * record types. The mission list saves on each change, while the shard list changes only in memory
 * until its Save is called.
 */
#include "game/core/saves/SavedRecords.h"

#include "engine/base/Log.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Schema.h"

namespace kivra {

/// The save holds the type's number, where content would have its name.
template <>
struct Codec<DelayedShardItem> {
    static void Read(const Value& value, DelayedShardItem& out, Reader& reader)
    {
        DescriptionOf<DelayedShardItem>().Read(value, &out, reader);
    }
    static Value Write(const DelayedShardItem& item)
    {
        // Written by hand so that the type goes out as a number; both names must match the fields
        // in Describe.
        return Value::Map{{"type", static_cast<int>(item.type)}, {"quantity", item.quantity}};
    }
};

template <class T>
void BaseData<T>::Save() const
{
    // The cast reaches the derived record, so T must be the class that inherits from BaseData<T>.
    Preferences::SetString(key, ToJson(ToValue(static_cast<const T&>(*this))));
    Preferences::Flush();
}

template <class T>
T BaseData<T>::Load(std::string_view dataKey)
{
    const std::string text = Preferences::GetString(dataKey);
    // Empty text counts as missing and gives a fresh record without a warning.
    if (text.empty())
        return {};
    if (const auto json = ParseJson(text))
        if (const auto record = FromValue<T>(*json))
            return *record;
    Log::Warning("The saved value of \"{}\" is malformed; using its default", dataKey);
    return {};
}

// The template bodies are in this source file, so each new record type needs its own instantiation
// here.
template class BaseData<ListDelayedShardItems>;
template class BaseData<X2RewardMissionInfos>;
template class BaseData<ShopItemShardData>;

void DelayedShardItem::Describe(Schema<DelayedShardItem>& schema)
{
    FIELD(type);
    FIELD(quantity);
}

void ListDelayedShardItems::Describe(Schema<ListDelayedShardItems>& schema)
{
    FIELD(delayedShardItem);
    FIELD(list);
}

void X2RewardMissionItemInfo::Describe(Schema<X2RewardMissionItemInfo>& schema)
{
    FIELD(world);
    FIELD(id);
}

void X2RewardMissionInfos::Describe(Schema<X2RewardMissionInfos>& schema)
{
    FIELD(list);
}

void ShopItemShardData::Describe(Schema<ShopItemShardData>& schema)
{
    FIELD(refreshTime);
    FIELD(itemType);
    FIELD(bought);
}

void ListDelayedShardItems::Add(ObjectAdsType type, int quantity)
{
    delayedShardItem = 1;
    // Entries are not merged, so adding one type twice leaves two entries.
    list.push_back({type, quantity});
}

void ListDelayedShardItems::Clear()
{
    delayedShardItem = 0;
    list.clear();
}

void X2RewardMissionInfos::Add(int world, int id)
{
    list.push_back({world, id});
    Save();
}

void X2RewardMissionInfos::Remove(int world, int id)
{
    // Erases every equal entry, so a mission added twice is gone after one call.
    std::erase(list, X2RewardMissionItemInfo{world, id});
    Save();
}

bool X2RewardMissionInfos::HasItem(int world, int id) const
{
    return std::ranges::count(list, X2RewardMissionItemInfo{world, id}) > 0;
}

} // namespace kivra
