/*
 * Keeps the list of boost cards, applies and clears their effects, and stores the list and the
 * daily re-roll count in the preferences. Cards and effects live apart: Load only fills the list,
 * and ActivateAllItemWhenStartLevel applies what is held. Effects must be cleared with
 * ResetBuffFromShop before that, because a card may add to a value: a critical rate card of 10
 * activated twice would give 20.
 */
#include "game/hero/boosts/BuffManager.h"

#include "engine/saves/Preferences.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/saves/PlayerPrefsExtension.h"
#include "game/hero/boosts/ShopItem.h"

namespace kivra {

namespace {

constexpr std::string_view kCardsKey = "current_shop_items";
constexpr std::string_view kLevelKey = "current_level_shop_item";
constexpr std::string_view kResetCountKey = "reset_item_free_count";
constexpr std::string_view kResetDayKey = "reset_item_free_time";

std::string DayText(const CalendarTime& day)
{
    return fmt::format("{:02}/{:02}/{:04}", day.month, day.day, day.year);
}

std::string Today()
{
    return DayText(CalendarTime::FromSeconds(Clock::LocalNow()));
}

bool IsDayText(const std::string& text)
{
    // Formatting the parsed day must give back the same text, so 3/7/2024 is refused where
    // 03/07/2024 passes, and so is anything trailing the year.
    CalendarTime day;
    return std::sscanf(text.c_str(), "%2d/%2d/%4d", &day.month, &day.day, &day.year) == 3 && day.IsValid() &&
           DayText(day) == text;
}

/// From its name or its number.
std::optional<ItemType> ParseItemType(const std::string& text)
{
    for (const ItemType type : EnumValues<ItemType>())
        if (text == EnumName(type) || text == std::to_string(static_cast<int>(type)))
            return type;
    return std::nullopt;
}

} // namespace

void BuffManager::AddBuff(const ShopItem& card)
{
    const ItemType type = card.GetItemType();
    if (HasBuff(type))
        return;
    const auto held = currentBuff.emplace_back(card.GetClone());
    // During a reset the card is only put in the list, neither activated nor saved.
    if (isResetting)
        return;
    // The HUD switches the two skills on, once their icon has flown.
    if (type != ItemType::RollSkill && type != ItemType::PropelSkill)
        held->ActivateItem();
    Save();
}

std::shared_ptr<ShopItem> BuffManager::GetItem(ItemType type)
{
    const auto card = std::ranges::find(currentBuff, type, &ShopItem::GetItemType);
    return card != currentBuff.end() ? *card : nullptr;
}

void BuffManager::ActivateAllItemWhenStartLevel()
{
    // Walks a copy, so a card that changes currentBuff while activating cannot break the loop.
    for (const auto& card : Cards(currentBuff)) {
        card->ActivateItem();
        // The marks are only ever raised here; CheckHasSkill can also lower them.
        hadPropel |= card->GetItemType() == ItemType::PropelSkill;
        hadRolling |= card->GetItemType() == ItemType::RollSkill;
    }
    // Waits until the loop has ended, when the cards have set bonusHealth.
    KVGameController::UpdateMaxHp();
}

void BuffManager::CheckHasSkill()
{
    hadPropel = HasBuff(ItemType::PropelSkill);
    hadRolling = HasBuff(ItemType::RollSkill);
}

void BuffManager::ResetBuffFromShop()
{
    hasBonusLevelCoin = false;
    bonusCoins = 1;
    hasX2Star = false;
    bonusCriticalRate = 0;
    isSurvivalWith1Hp = false;
    isAfterSurvivalWith1Hp = false;
    attack3rdCrit100 = false;
    timeUseWeaponBonus = 0;
    damageBonusPercent = 0;
    criticalDamageBonusPercent = 0;
    petDamageBonusPercent = 0;
    bonusHealth = 0;
    petAttackSpeedBonus = 0;
    reduceCooldownPercent = 0;
    KVGameModel::shield = false;
    KVGameController::UpdateMaxHp();
    GameController::DeleteHighlightStar();
}

void BuffManager::RemoveAllShopItem()
{
    // Effects already applied stay; ResetBuffFromShop and RemoveCurrentUI take those off.
    currentBuff.clear();
    Preferences::SetString(kCardsKey, "");
}

void BuffManager::RemoveCurrentUI()
{
    GameController::DeactivateMagent();
    GameController::RemovePet(PetType::KivraScout);
    GameController::RemovePet(PetType::FlameDragon);
    GameController::DeactiveBubbleShield();
    GameController::ActiveRollingSkill(false);
    GameController::ActivePropelSkill(false);
}

void BuffManager::Save()
{
    std::vector<int> types;
    // Only the kinds are stored; a card's own values come from the catalogue in Load.
    for (const auto& card : currentBuff)
        types.push_back(static_cast<int>(card->GetItemType()));
    PlayerPrefsExtension::SetListInt(kCardsKey, types);
    Preferences::SetInt(kLevelKey, currentLevel);
    Preferences::Flush();
}

void BuffManager::Load()
{
    currentLevel = Preferences::GetInt(kLevelKey);
    // Appends without clearing, so currentBuff should be empty before; a piece of unknown kind, or
    // one the catalogue lacks, is skipped.
    for (const std::string& piece : PlayerPrefsExtension::GetNames(kCardsKey))
        if (const auto type = ParseItemType(piece))
            if (auto card = ConfigLoader::shopItemConfig->GetShopItem(*type))
                currentBuff.push_back(std::move(card));
}

bool BuffManager::HasFreeReset()
{
    resetInDay = Preferences::GetInt(kResetCountKey, kFreeResets);
    // A count of 0 saved yesterday becomes 3 here. Asking does not spend a re-roll.
    if (NewDate()) {
        resetInDay = kFreeResets;
        SaveTime();
    }
    return resetInDay > 0;
}

bool BuffManager::NewDate()
{
    const std::string day = Preferences::GetString(kResetDayKey);
    // Any day other than today counts as new, even a later one after the clock is set back.
    if (day.empty() || IsDayText(day))
        return day != Today();
    // Text that is no date is deleted and reported as no new day, so this call does not refill the
    // count.
    Preferences::DeleteKey(kResetDayKey);
    Preferences::Flush();
    return false;
}

void BuffManager::SaveTime()
{
    Preferences::SetString(kResetDayKey, Today());
    Preferences::SetInt(kResetCountKey, resetInDay);
    Preferences::Flush();
}

} // namespace kivra
