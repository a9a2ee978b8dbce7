/*
 * Tests the bookkeeping behind collected cards: which ones are held, how they are saved as text,
 * when their effect applies and when the free rerolls return. A small card with a settable kind
 * and value takes the place of the shipped ones, so its effect can be read from bonusHealth. Held
 * cards, bonuses and preferences are shared static state, which each test sets before it checks.
 */
#include "game/core/config/ItemConfigs.h"
#include "game/hero/boosts/ShopItem.h"
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

/// Adds its designer value to the hero's maximum hit points.
class HealthCard final : public ShopItem {
public:
    static void Describe(Schema<HealthCard>& schema)
    {
        schema.Base<ShopItem>();
        FIELD(health);
    }
    void ActivateItem() override { BuffManager::bonusHealth += health; }
    // Lets one class pose as a card of whichever kind a test needs; the value doubles as a mark
    // that tells two cards apart.
    void Make(ItemType kind, int value)
    {
        type = kind;
        health = value;
    }

private:
    int health = 0;
};

class BuffManagerTest : public RulesTest {
protected:
    // The shop config starts empty, so the cards that loading can restore are just those a test
    // puts in.
    BuffManagerTest() { ConfigLoader::shopItemConfig = std::make_shared<ShopItemConfig>(); }

    static Ref<HealthCard> Card(ItemType type, int health)
    {
        const auto object = SceneObject::Create("card");
        object->SetActive(false);
        const auto card = object->Add<HealthCard>();
        card->Make(type, health);
        return card;
    }
};

TEST_F(BuffManagerTest, HeldCardsOutliveTheirObjectsAndApplyAgainInEachLevel)
{
    StartRun(0, 0);
    for (const auto& card :
         {Card(ItemType::Increase50Health, 50), Card(ItemType::Increase50Health, 7), Card(ItemType::PropelSkill, 1)}) {
        card->GetItem();
        // The held card must not depend on the scene object it was collected from.
        card->Object().DestroyNow();
    }
    // The second card of the same kind is refused, or the sum would be 57. The skill card's 1 is
    // missing too, since a skill is held now and applied at the start of a level.
    EXPECT_EQ(BuffManager::bonusHealth, 50);
    EXPECT_EQ(Preferences::GetString("current_shop_items"), "25,29");

    GameController::RestartGame(true);
    EXPECT_EQ(BuffManager::bonusHealth, 0);
    BuffManager::ActivateAllItemWhenStartLevel();
    // Both held cards are applied here, so 50 + 1 of these points come from them.
    EXPECT_EQ(KVGameModel::hp(), 251);
    EXPECT_TRUE(BuffManager::hadPropel);
}

TEST_F(BuffManagerTest, LoadingRestoresTheKnownCardsWithoutApplyingThem)
{
    ConfigLoader::shopItemConfig->shopItems = {Card(ItemType::X5Coins, 5), Card(ItemType::RollSkill, 1)};
    // Entries may be names or numbers. RollSkill and 4, which is X5Coins, match cards in the
    // config; junk, 99 and 2 have none and are skipped, which leaves two cards in the order of the
    // text.
    Preferences::SetString("current_shop_items", "RollSkill,junk,99,2,4");
    BuffManager::Load();
    ASSERT_EQ(BuffManager::currentBuff.size(), 2u);
    EXPECT_EQ(BuffManager::bonusHealth, 0);
    BuffManager::currentBuff[1]->GetClone()->ActivateItem();
    EXPECT_EQ(BuffManager::bonusHealth, 5);
}

TEST_F(BuffManagerTest, FreeRerollsAreRenewedOnAnyOtherDay)
{
    Clock::SetNow(CalendarTime{2030, 3, 7, 12}.ToSeconds());
    for (const auto& [day, renewed] : {std::pair{"03/07/2030", false},
                                       {"03/06/2030", true},
                                       {"03/07/2029", true},
                                       {"", true},
                                       {"13/45/2030", false}}) {
        // With the count at -1 there is nothing left to spend, so a true result has to come from a
        // renewal.
        Preferences::SetInt("reset_item_free_count", -1);
        Preferences::SetString("reset_item_free_time", day);
        EXPECT_EQ(BuffManager::HasFreeReset(), renewed) << day;
    }
    // The impossible date was refused in the last round, but it must not lock the player out: the
    // next call succeeds and today's date is stored.
    EXPECT_TRUE(BuffManager::HasFreeReset());
    EXPECT_EQ(Preferences::GetString("reset_item_free_time"), "03/07/2030");
}

} // namespace
} // namespace kivra
