/*
 * Has the hero collect coins, stars, potions, an egg and a dash orb, and checks that each pays or
 * heals the right amount and then disappears or rests. Objects are placed in his path or pulled in
 * by a magnet, and results are read from the level and player models or counted through events.
 * Health is lowered before the healing checks so that a gain can show.
 */
#include "engine/render/Glow.h"
#include "engine/ui/Label.h"
#include "game/hero/InputController.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/objects/pickups/Coins.h"
#include "tests/support/LevelTest.h"

namespace kivra {
namespace {

using PickupsTest = LevelTest;

TEST_F(PickupsTest, ACoinPaysOnceAndLeavesNothingBehind)
{
    LoadLevel();
    MoveHero(30);
    // The scene is left to settle before its children are counted, so that later leftovers can
    // only come from the coin.
    StepSeconds(2);
    const int children = Named("scene").ChildCount();
    Place("objects/coin", {30, 4.2f}, Named("scene"));
    Step(3);
    EXPECT_EQ(MainModel::gameInfo->levelCoin, 1);
    // The floating text shows +5 although the level counter rises by 1. It has to vanish too
    // before the child count matches again.
    EXPECT_EQ(Named("scene").Find("text")->Get<Label>()->Text(), "+5");
    StepSeconds(1.1f);
    EXPECT_EQ(Named("scene").ChildCount(), children);
}

TEST_F(PickupsTest, AMagnetPullsACoinToTheHero)
{
    LoadLevel("objects: [{extends: objects/coin, at: [23, 7]}]");
    EXPECT_EQ(MainModel::gameInfo->levelCoin, 0);
    Load("{tag: magnet, layer: player, at: [0, 0.8], CircleCollider: {radius: 5, isTrigger: true}}", Hero());
    EXPECT_TRUE(StepUntil([] { return MainModel::gameInfo->levelCoin == 1; }, 0.5f));
}

TEST_F(PickupsTest, ALumpOfCoinsIsPaidInHundreds)
{
    LoadLevel();
    std::vector<int> totals;
    GameController::updateLevelCoinEvent.Add([&] { totals.push_back(MainModel::gameInfo->levelCoin); });
    // Payments come in steps of 20 with the rest last: 41 gives totals of 20, 40 and 41, and 7 is
    // paid at once. A negative amount pays nothing, but its effect must still remove itself.
    for (const auto& [coins, expected] :
         {std::pair{-3, std::vector<int>{}}, {7, {7}}, {20, {20}}, {41, {20, 40, 41}}}) {
        MainModel::gameInfo->levelCoin = 0;
        totals.clear();
        Place("objects/coin-stream")->Get<CoinEffect>()->Init(coins, Named("scene"));
        StepSeconds(1.7f);
        EXPECT_EQ(totals, expected);
        EXPECT_FALSE(World::Find<CoinEffect>() || World::Find<CoinSingleEffect>());
    }
}

TEST_F(PickupsTest, AStarCountsDoubleOnlyForMissionsAndHealsOnlyWhileHighlighted)
{
    LoadLevel("objects: [{extends: objects/star, at: [30, 5]}, {extends: objects/star, at: [40, 5]}]");
    int missionStars = 0;
    GameController::collectStarEvent.Add([&](int, int value) { missionStars += value; });
    KVGameController::UpdatePlayerHp(-70);
    const int hp = KVGameModel::hp();

    // Only the star taken while highlighted heals, by 30. The second is taken after the highlight
    // is deleted and leaves health unchanged.
    GameController::HighlightStar();
    MoveHero(30);
    EXPECT_EQ(KVGameModel::hp(), hp + 30);
    EXPECT_EQ(World::FindAll<Glow>().size(), 1u);
    GameController::DeleteHighlightStar();
    BuffManager::hasX2Star = true;
    MoveHero(40);
    EXPECT_EQ(KVGameModel::hp(), hp + 30);
    // The doubled star counts 1 + 2 = 3 for missions, while the level result still records 2
    // points.
    EXPECT_EQ(missionStars, 3);
    EXPECT_EQ(MainModel::levelResult->point, 2);
    EXPECT_EQ(MainModel::levelResult->remainPoint(), 0);
}

TEST_F(PickupsTest, APotionFallsAndHealsOnceAndAnEggIsClaimed)
{
    LoadLevel("objects: [{extends: objects/heal-potion, at: [30, 8]}, {extends: objects/dragon-egg, at: [30, 5]}]");
    KVGameController::UpdatePlayerHp(-70);
    const int hp = KVGameModel::hp();
    // Gives the potion time to fall from y 8, so that one visit to x 30 collects both it and the
    // egg.
    StepSeconds(2);
    MoveHero(30);
    EXPECT_EQ(KVGameModel::hp(), hp + 20);
    EXPECT_FALSE(World::FindByName("heal-potion") || World::FindByName("dragon-egg"));
}

TEST_F(PickupsTest, ADashOrbDashesThenStaysAwayForItsDuration)
{
    LoadLevel("objects: [{extends: objects/dash-orb, at: [30, 4.6], ObjectDashCollectible: {m_duration: 2}}]");
    int dashes = 0;
    InputController::dashAction.Add([&] { ++dashes; });
    // The second visit comes 1.2 s after the dash, inside the 2 s duration, and adds nothing. The
    // third comes after 2.4 s and dashes again.
    for (const int expected : {1, 1, 2}) {
        MoveHero(30);
        EXPECT_EQ(dashes, expected);
        EXPECT_FALSE(Named("dash-orb/orb").Active());
        MoveHero(60);
        StepSeconds(1.2f);
    }
}

} // namespace
} // namespace kivra
