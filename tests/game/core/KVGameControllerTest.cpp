/*
 * Checks how a hit and a change of the maximum act on the hero's hit points. Each test starts a
 * fresh run and sends hits through the controller, which works on the static fields of the models.
 */
#include "engine/scene/Layers.h"
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

class KVGameControllerTest : public RulesTest {
protected:
    KVGameControllerTest() { StartRun(0, 0); }

    /// The hit points that it costs a hero who is no longer immune.
    static int Cost(int damage, const char* layer, bool fromBody = false)
    {
        const auto attacker = SceneObject::Create("attacker");
        attacker->SetLayer(Layers::Register(layer));
        const int before = KVGameModel::hp();
        // A hit leaves the hero immune for a while, which would hide the cost of the next one.
        KVGameModel::immunity = false;
        KVGameController::HitPlayer({damage, false, fromBody, attacker});
        return before - KVGameModel::hp();
    }
};

TEST_F(KVGameControllerTest, DefenceCountsAgainstMonstersOnlyAndComesFromTheOwnedOutfit)
{
    MainModel::evolveDef = 10;
    MainModel::trySkin = "2";
    KVGameController::UpdateMaxHp();
    EXPECT_EQ(KVGameModel::hp(), 250);
    // 10 points of evolveDef and 2 of the current outfit leave 20 - 12 = 8; with an unknown outfit
    // only the 10 count.
    EXPECT_EQ(Cost(20, "monster"), 8);
    EXPECT_EQ(Cost(5, "enemy-bullet"), 0);
    EXPECT_EQ(Cost(40, "Default"), 40);
    MainModel::currentSkin = MainModel::currentWeapon = "unknown";
    EXPECT_EQ(Cost(20, "monster"), 10);
}

TEST_F(KVGameControllerTest, ShieldRollAndImmunityEachStopTheirHits)
{
    KVGameModel::shield = true;
    EXPECT_EQ(Cost(10, "Default"), 0);
    // Sent directly, because Cost would clear the immunity that the shielded hit left behind.
    KVGameController::HitPlayer({.damage = 10});
    EXPECT_EQ(KVGameModel::hp(), 200);
    KVGameModel::rolling = true;
    EXPECT_EQ(Cost(10, "Default", true), 0);
    EXPECT_EQ(Cost(10, "Default", false), 10);
}

TEST_F(KVGameControllerTest, TheSurvivalBoostSavesTheHeroOnce)
{
    BuffManager::isSurvivalWith1Hp = true;
    EXPECT_EQ(Cost(999, "Default"), 199);
    EXPECT_EQ(BuffManager::bonusCriticalRate, 100);
    // The first hit stopped at 1; this one goes to -1, hence 2.
    EXPECT_EQ(Cost(999, "Default"), 2);
    EXPECT_EQ(BuffManager::bonusCriticalRate, 0);
}

TEST_F(KVGameControllerTest, ADropOfTheMaximumNeverKills)
{
    // From 300 to 250, 120 loses 50. Where the loss would leave nothing, the points stay, capped
    // at the new maximum: 150 becomes 100.
    for (const auto& [hp, newMax, left] : {std::tuple{120, 250, 70}, {150, 100, 100}, {50, 250, 50}}) {
        KVGameModel::max_hp = 300;
        KVGameModel::m_hp = hp;
        RemoteConfig::defaultHP = newMax;
        KVGameController::UpdateMaxHp();
        EXPECT_EQ(KVGameModel::hp(), left);
    }
}

} // namespace
} // namespace kivra
