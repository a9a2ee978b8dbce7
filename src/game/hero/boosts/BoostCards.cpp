// The card classes. Content and saves know them by name and kind; code uses them only as a ShopItem.
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/RunRecords.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/hero/boosts/ShopItem.h"

namespace kivra {

/// A card that acts once, on the running level, instead of being held.
class InstantCard : public ShopItem {
public:
    bool IsHeld() const override { return false; }
};

/// Level coins that pay `coins` when the level is won.
class AddCoinsItem final : public InstantCard {
public:
    static void Describe(Schema<AddCoinsItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(coins);
    }
    void GetItem() override
    {
        GameController::UpdateCoin(coins / GameInfo::kCoinValue);
        GameController::AddCoinsFromShop(coins / GameInfo::kCoinValue);
    }

private:
    int coins = 300;
};

/// Extra lives.
class AddHeartItem final : public InstantCard {
public:
    static void Describe(Schema<AddHeartItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(amount);
    }
    void GetItem() override { GameController::AddHeartFromShop(amount); }

private:
    int amount = 1;
};

/// Restores some hit points, or all.
class HealItem final : public InstantCard {
public:
    static void Describe(Schema<HealItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(amount);
        FIELD(hp);
        FIELD(healFullHp);
    }
    void GetItem() override
    {
        KVGameController::UpdatePlayerHp(healFullHp ? KVGameModel::max_hp - KVGameModel::hp() : hp);
    }

private:
    int amount = 1;
    int hp = 100;
    bool healFullHp = false;
};

/// Extra lives, and a coin multiplier for this level unless the larger one is held.
class MultiCoinsAndAddHeartItem final : public InstantCard {
public:
    static void Describe(Schema<MultiCoinsAndAddHeartItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(x);
        FIELD(amount);
    }
    void GetItem() override
    {
        if (!BuffManager::HasBuff(ItemType::X5Coins))
            ActivateItem();
        GameController::AddHeartFromShop(amount);
    }
    void ActivateItem() override
    {
        BuffManager::hasBonusLevelCoin = true;
        BuffManager::bonusCoins = x;
    }

private:
    float x = 2;
    int amount = 1;
};

/// Doubles this level's stars.
class MultiStarItem final : public InstantCard {
public:
    static void Describe(Schema<MultiStarItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(x);
    }
    void GetItem() override { ActivateItem(); }
    void ActivateItem() override { BuffManager::hasX2Star = true; }

private:
    float x = 2;
};

/// Multiplies what each level's coins pay.
class MultiCoinItem final : public ShopItem {
public:
    static void Describe(Schema<MultiCoinItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(x);
    }
    void GetItem() override
    {
        ActivateItem();
        ShopItem::GetItem();
    }
    void ActivateItem() override
    {
        BuffManager::hasBonusLevelCoin = true;
        BuffManager::bonusCoins = x;
    }

private:
    float x = 2;
};

/// Lends a weapon at the start of each level.
class ActivateWeapon final : public ShopItem {
public:
    static void Describe(Schema<ActivateWeapon>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(m_weapon);
    }
    void GetItem() override
    {
        type = ItemType::Weapon;
        ActivateItem();
        ShopItem::GetItem();
    }
    void ActivateItem() override { MainController::TryWeapon(m_weapon); }

private:
    WeaponName m_weapon = {};
};

/// One lethal hit leaves 1 hit point. Only the pick arms it: in later levels the held card does nothing.
class SurvivalWith1HpItem final : public ShopItem {
public:
    static void Describe(Schema<SurvivalWith1HpItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(bonusCritialRate);
    }
    void GetItem() override
    {
        BuffManager::isSurvivalWith1Hp = true;
        ShopItem::GetItem();
    }

private:
    int bonusCritialRate = 0;
};

/// The third step of a combo is always critical.
class Attack3rd100Critical final : public ShopItem {
public:
    void ActivateItem() override { BuffManager::attack3rdCrit100 = true; }
};

/// A shield that takes one hit in each level.
class GetBubbleShield final : public ShopItem {
public:
    void ActivateItem() override { GameController::BubbleShield(true); }
};

/// The flame dragon follows the hero.
class PetFlameDragonItem final : public ShopItem {
public:
    void ActivateItem() override { GameController::CreatePet(PetType::FlameDragon); }
};

/// The scout follows the hero.
class PetKivraScoutItem final : public ShopItem {
public:
    void ActivateItem() override { GameController::CreatePet(PetType::KivraScout); }
};

/// The propel button. At the pick it is the card bar that grants it, with an animation.
class GetPropelSkillItem final : public ShopItem {
public:
    void ActivateItem() override { GameController::ActivePropelSkill(true); }
};

/// The roll button, granted like the propel button.
class GetRollSkillItem final : public ShopItem {
public:
    void ActivateItem() override { GameController::ActiveRollingSkill(true); }
};

/// Makes the level's stars glow and heal. The time limit is a label only.
class HighlightStarItem final : public ShopItem {
public:
    static void Describe(Schema<HighlightStarItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(times);
        FIELD(hasTimeLimit);
    }
    void ActivateItem() override { GameController::HighlightStar(); }

private:
    float times = 15;
    bool hasTimeLimit = true;
};

/// Pulls coins to the hero. The time limit is a label only.
class MagnetItem final : public ShopItem {
public:
    static void Describe(Schema<MagnetItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(times);
        FIELD(hasTimeLimit);
    }
    void ActivateItem() override { GameController::ActiveMagnet(); }

private:
    float times = 20;
    bool hasTimeLimit = true;
};

/// More critical hits, in points out of 100.
class IncreaseCriticalRateItem final : public ShopItem {
public:
    static void Describe(Schema<IncreaseCriticalRateItem>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(criticalRate);
    }
    void SetItem(float value) override { criticalRate = TruncateToInt(value); }
    void ActivateItem() override { BuffManager::bonusCriticalRate += criticalRate; }

private:
    int criticalRate = 10;
};

/// More hit points at most.
class IncreaseMaxHealth final : public ShopItem {
public:
    static void Describe(Schema<IncreaseMaxHealth>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(health);
    }
    void SetItem(float value) override { health = TruncateToInt(value); }
    void ActivateItem() override { BuffManager::bonusHealth = health; }

private:
    int health = 0;
};

/// Lent weapons stay longer.
class IncreaseTimeUseWeapon final : public ShopItem {
public:
    static void Describe(Schema<IncreaseTimeUseWeapon>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(time);
    }
    void SetItem(float value) override { time = value; }
    void ActivateItem() override
    {
        BuffManager::timeUseWeaponBonus = time;
        GameController::BonusTimeUseWeapon();
    }

private:
    float time = 0; // seconds
};

/// A card that sets one of the percentages of BuffManager.
class PercentCard : public ShopItem {
public:
    static void Describe(Schema<PercentCard>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(percent);
    }
    void SetItem(float value) override { percent = value; }
    void ActivateItem() override { m_effect = percent; }

protected:
    PercentCard(float& effect, float defaultPercent) : m_effect(effect), percent(defaultPercent) {}

private:
    float& m_effect;
    float percent;
};

/// More weapon damage.
class IncreaseXPercentDamage final : public PercentCard {
public:
    IncreaseXPercentDamage() : PercentCard(BuffManager::damageBonusPercent, 20) {}
};

/// More damage from critical hits.
class IncreaseXPercentCriticalDamage final : public PercentCard {
public:
    IncreaseXPercentCriticalDamage() : PercentCard(BuffManager::criticalDamageBonusPercent, 100) {}
};

/// More damage from pets.
class IncreaseXPercentPetDamage final : public PercentCard {
public:
    IncreaseXPercentPetDamage() : PercentCard(BuffManager::petDamageBonusPercent, 100) {}
};

/// Pets attack more often. Its `percent` is a fraction: 0.15 for fifteen percent.
class IncreaseXPercentPetAttackSpeed final : public PercentCard {
public:
    IncreaseXPercentPetAttackSpeed() : PercentCard(BuffManager::petAttackSpeedBonus, 0) {}
};

/// Skills are ready again sooner.
class ReduceCountDown final : public PercentCard {
public:
    ReduceCountDown() : PercentCard(BuffManager::reduceCooldownPercent, 0) {}
};

REGISTER_COMPONENT(ActivateWeapon);
REGISTER_COMPONENT(AddCoinsItem);
REGISTER_COMPONENT(AddHeartItem);
REGISTER_COMPONENT(Attack3rd100Critical);
REGISTER_COMPONENT(GetBubbleShield);
REGISTER_COMPONENT(GetPropelSkillItem);
REGISTER_COMPONENT(GetRollSkillItem);
REGISTER_COMPONENT(HealItem);
REGISTER_COMPONENT(HighlightStarItem);
REGISTER_COMPONENT(IncreaseCriticalRateItem);
REGISTER_COMPONENT(IncreaseMaxHealth);
REGISTER_COMPONENT(IncreaseTimeUseWeapon);
REGISTER_COMPONENT(IncreaseXPercentCriticalDamage);
REGISTER_COMPONENT(IncreaseXPercentDamage);
REGISTER_COMPONENT(IncreaseXPercentPetAttackSpeed);
REGISTER_COMPONENT(IncreaseXPercentPetDamage);
REGISTER_COMPONENT(MagnetItem);
REGISTER_COMPONENT(MultiCoinItem);
REGISTER_COMPONENT(MultiCoinsAndAddHeartItem);
REGISTER_COMPONENT(MultiStarItem);
REGISTER_COMPONENT(PetFlameDragonItem);
REGISTER_COMPONENT(PetKivraScoutItem);
REGISTER_COMPONENT(ReduceCountDown);
REGISTER_COMPONENT(SurvivalWith1HpItem);

} // namespace kivra
