#pragma once

#include "engine/base/PerWorld.h"
#include "game/core/Kinds.h"

namespace kivra {

class ShopItem;

/// The boost cards that the player holds, which last for a world, and their effects, which every level's end
/// clears and the next level's start applies again.
class BuffManager {
public:
    using Cards = std::vector<std::shared_ptr<ShopItem>>;
    static constexpr std::size_t kMaxCards = 7;
    static constexpr int kFreeResets = 3; // re-rolls per day

    /// Holds a detached copy of the card, unless one of its kind is held.
    static void AddBuff(const ShopItem& card);
    static bool HasBuff(ItemType type) { return GetItem(type) != nullptr; }
    static std::shared_ptr<ShopItem> GetItem(ItemType type);
    static void ActivateAllItemWhenStartLevel();
    static void CheckHasSkill();
    /// Clears the effects; the cards stay held.
    static void ResetBuffFromShop();
    static void RemoveAllShopItem();
    /// Takes the cards' effects off the hero and the input buttons.
    static void RemoveCurrentUI();

    static void Save();
    /// Needs the card catalogue.
    static void Load();

    /// Renews the daily count first, if a new day has begun.
    static bool HasFreeReset();
    static bool NewDate();
    static void SaveTime();

    // Effects.
    inline static bool& hasBonusLevelCoin = PerWorld(false);
    inline static float& bonusCoins = PerWorld(1.0f);
    inline static bool& hasX2Star = PerWorld(false);
    inline static int& bonusCriticalRate = PerWorld(0);
    inline static bool& isSurvivalWith1Hp = PerWorld(false);
    inline static bool& isAfterSurvivalWith1Hp = PerWorld(false);
    inline static int& bonusCriticalRateInSurvival = PerWorld(100);
    inline static bool& attack3rdCrit100 = PerWorld(false);
    inline static float& timeUseWeaponBonus = PerWorld(0.0f); // seconds
    inline static float& damageBonusPercent = PerWorld(0.0f);
    inline static float& criticalDamageBonusPercent = PerWorld(0.0f);
    inline static float& petDamageBonusPercent = PerWorld(0.0f);
    inline static int& bonusHealth = PerWorld(0);
    inline static float& petAttackSpeedBonus = PerWorld(0.0f); // a fraction
    inline static float& reduceCooldownPercent = PerWorld(0.0f);

    inline static auto& currentBuff = PerWorld<Cards>();
    inline static int& currentLevel = PerWorld(0); // the overall level of the last pick
    inline static bool& resetSuccessful = PerWorld(false);
    inline static bool& isResetting = PerWorld(false);
    inline static bool& justWatchAds = PerWorld(false);
    inline static bool& isSelectInLevel = PerWorld(false);
    inline static bool& hadPropel = PerWorld(false);
    inline static bool& hadRolling = PerWorld(false);
    inline static int& resetInDay = PerWorld(kFreeResets);
    inline static bool& justCompleteTurorial = PerWorld(false);
};

} // namespace kivra
