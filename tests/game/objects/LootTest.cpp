/*
 * Breaks crates, jars and chests, triggers coin spawners and collects loose loot, checking how
 * much drops, when it is paid and what remains. Loot first exists as physics objects, counted with
 * Count, and reaches Coins() only when the hero collects it, so many checks depend on how long the
 * test has stepped. Hits are either sent directly as a message or struck with the attack key.
 */
#include "engine/render/Sprite.h"
#include "game/objects/breakables/Crates.h"
#include "game/objects/pickups/HealPickups.h"
#include "game/objects/pickups/PhysicsPickups.h"
#include "tests/game/objects/ObjectsTest.h"

#include <ranges>

namespace kivra {

namespace {

using LootTest = ObjectsTest;

TEST_F(LootTest, ABurstScattersAndThenFliesToTheHero)
{
    // Loaded inactive so that UpdateCoin can set the amount before the burst starts.
    LoadLevel("objects: [{extends: objects/coin-burst, active: false, at: [40, 5]}]");
    The<KVObjectCoinPhysics>().UpdateCoin(34);
    Named("coin-burst").SetActive(true);
    // The coins are thrown up first: they pass y 5.5 from a start at 5, are still unpaid after 1.9
    // s and are paid by 2.9 s.
    StepSeconds(0.3f);
    EXPECT_GT(Named("coin").Position().y, 5.5f);
    StepSeconds(1.6f);
    EXPECT_EQ(Coins(), 0);
    StepSeconds(1);
    EXPECT_EQ(Coins(), 6);
}

TEST_F(LootTest, ACoinSpawnerCountsOnlyItsOwnTrueTriggers)
{
    LoadLevel(R"(objects: [{extends: objects/coin-spawner, at: [40, 5], vars: {coins: 2},
        KVObjectCoinPhysicsSpawner: {m_maxDrop: 2, m_valueCoins: 100}}])");
    // A false state and a key in different case must not use up either of the two allowed drops.
    Send("gate", false);
    Send("Gate");
    // The first two triggers add 40 each; the third exceeds m_maxDrop and leaves the total at 80.
    for (const int paid : {40, 80, 80}) {
        Send("gate");
        StepSeconds(3);
        EXPECT_EQ(Coins(), paid);
    }
}

TEST_F(LootTest, LooseLootPaysOnceAndAMagnetWaitsBeforePulling)
{
    LoadLevel("objects: [{extends: objects/loose-heart, at: [30, 4.3]}, {extends: objects/loose-coin, at: [33, 4.3]}]");
    const int hearts = MainModel::totalHeart;
    MoveHero(30);
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);
    // The magnet is a child of the hero and moves with him. The coin 3 units away is inside its
    // radius of 5, yet is not paid in the first 0.75 s.
    Load("{tag: magnet, layer: player, at: [0, 0.8], CircleCollider: {radius: 5, isTrigger: true}}", Hero());
    StepSeconds(0.75f);
    EXPECT_EQ(Coins(), 0);
    StepSeconds(0.5f);
    EXPECT_EQ(Coins(), 1);
}

TEST_F(LootTest, ARewardRowWinsUpToAndIncludingItsRate)
{
    const auto wins = [](CrackingChestReward row) {
        return std::ranges::count_if(std::views::iota(0, 2000), [&](int) { return row.Roll(); });
    };
    // A rate of 0 still wins about one roll in a hundred, so 2000 rolls give about 20; the
    // tolerance of 15 absorbs chance. A rate of 99 wins every roll, unless the value is 0.
    EXPECT_NEAR(wins({.value = 1, .spawnRate = 0}), 20, 15);
    EXPECT_EQ(wins({.value = 1, .spawnRate = 99}), 2000);
    EXPECT_EQ(wins({.value = 0, .spawnRate = 99}), 0);
}

TEST_F(LootTest, ACrateDropsEveryWinningRowEvenWithoutSoundsOrAHeart)
{
    // The heart row wins but has no object to spawn; the rows after it must still drop their loot.
    LoadLevel(R"(objects: [{extends: objects/crate, at: [12, 4], KVCrackingBox: {m_audiosBreak: [], m_heartObj: null,
        m_rewards: [{rewardType: Heart, value: 1, spawnRate: 99}, {value: 2, spawnRate: 99},
                    {rewardType: HealPotionLarge, value: 1, spawnRate: 99}]}}])");
    Hit(Named("crate"));
    EXPECT_EQ(Named("scene").Find("splinters")->Rotation(), 90);
    StepSeconds(1);
    EXPECT_EQ(Count<ObjectSingleCoinPhysics>(), 2);
    EXPECT_TRUE(World::FindByName("large-heal-potion"));
    EXPECT_FALSE(World::FindByName("crate"));
}

TEST_F(LootTest, AFlimsyCrateDropsOnceThoughBodyAndFeetLandOnIt)
{
    LoadLevel("objects: [{extends: objects/flimsy-crate, at: [30, 4]}]");
    MoveHero(30, 5.1f);
    StepSeconds(1.2f);
    // Some coins may already have been collected by now, so lying and paid coins are added.
    // Breaking the crate twice would push the sum above 3.
    EXPECT_EQ(Count<ObjectSingleCoinPhysics>() + Coins(), 3);
    EXPECT_FALSE(World::FindByName("flimsy-crate"));
}

TEST_F(LootTest, AWeaponOpensAChestForExactlyItsCoins)
{
    LoadLevel("objects: [{extends: objects/chest, at: [20.8, 4], vars: {coins: 47}}]");
    EXPECT_EQ(Coins(), 0);
    for (int blow = 0; blow < 2; ++blow) {
        Press(Key::S);
        StepSeconds(0.5f);
    }
    EXPECT_TRUE(StepUntil([] { return !World::FindByName("chest"); }));
    EXPECT_EQ(Coins(), 47);
}

TEST_F(LootTest, AJarStaysBrokenWoodGrowsBackAndNeitherIsAKill)
{
    LoadLevel(R"(objects: [{extends: objects/jar, at: [40, 4]}, {extends: objects/wood-block, at: [50, 4]},
        {extends: objects/decor, at: [60, 4]}])");
    GameController::killMonsterEvent.Add([] { ADD_FAILURE(); });
    const PictureRef whole = The<Sprite>("decor").picture;
    // Uncollected coins stay in the count between rounds. The second round adds just one to the
    // first 4, because the jar does not break again.
    for (const int coins : {4, 5}) {
        for (const char* name : {"jar", "wood-block", "decor"})
            Hit(Named(name));
        EXPECT_EQ(Count<ObjectSingleCoinPhysics>(), coins);
        // The block's collider comes back between 5.4 s and 5.8 s after the hit, in time for the
        // second round.
        StepSeconds(5.4f);
        EXPECT_FALSE(The<Collider>("wood-block").Enabled());
        StepSeconds(0.4f);
        EXPECT_TRUE(The<Collider>("wood-block").Enabled());
    }
    EXPECT_EQ(The<Skeleton>("jar").Animation(), "idle2");
    EXPECT_NE(The<Sprite>("decor").picture, whole);
}

} // namespace

} // namespace kivra
