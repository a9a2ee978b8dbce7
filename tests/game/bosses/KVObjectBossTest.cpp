/*
 * Covers what bosses have in common: rewards after death, reports of the hit point bar, the intro
 * that must end before a boss can be hurt, refused set-ups, spawn points and loot. Handlers on the
 * game's events collect stars and keys, while the journal counts events by name. Timing matters,
 * since rewards arrive in steps after the boss object itself has gone.
 */
#include "game/bosses/BossSummons.h"
#include "game/bosses/ObjectBossLootSpawner.h"
#include "game/core/GameLayers.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/objects/pickups/PhysicsPickups.h"
#include "tests/support/BossTest.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

// Gathers the stars and trigger keys raised during a test, so that rewards can still be checked
// when the boss that paid them no longer exists.
class KVObjectBossTest : public BossTest {
protected:
    KVObjectBossTest()
    {
        GameController::collectStarEvent.Add([this](int, int value) { stars += value; });
        GameController::triggerEvent.Add([this](const std::string& key, bool, auto) { keys.push_back(key); });
    }

    // Returns when the reference to the boss turns empty, not at the fatal hit, so times in the
    // tests that follow it count from the removal of the object.
    void Slay(const Ref<KVObjectBoss>& victim)
    {
        Hit(*victim, 100000);
        ASSERT_TRUE(StepUntil([&] { return !victim; }));
    }

    static int Points() { return Journal::Count("updatePointEvent"); }

    int stars = 0;
    std::vector<std::string> keys;
};

TEST_F(KVObjectBossTest, PaysItsPointsAQuarterSecondApartAndThenItsStarsAndKey)
{
    BuffManager::hasX2Star = true;
    Fight("bosses/goldhorn");
    Slay(boss);
    EXPECT_EQ(Points(), 1);
    EXPECT_GT(World::Find<KVObjectCoinPhysics>()->Object().WorldScale().x, 0);
    // Payments fall at about 0, 0.25 and 0.5 seconds. After 0.4 seconds two have been made and the
    // key is still to come; after 0.6 the third, the doubled stars and the key are all in.
    StepSeconds(0.4f);
    EXPECT_EQ(Points(), 2);
    EXPECT_TRUE(keys.empty());
    StepSeconds(0.2f);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(stars, 6);
    EXPECT_EQ(keys, std::vector<std::string>{"boss-dead"});
}

TEST_F(KVObjectBossTest, ReportsItsBarBeforeTheFightAndAfterItsDeath)
{
    std::vector<int> reports;
    GameController::updateBossHpEvent.Add([&](int, int current) { reports.push_back(current); });
    boss = Spawn<KVObjectBoss>("{extends: bosses/goldhorn, KVBossGoldhorn: {maxHP: 100}}");
    Step(2);
    Hit(*boss, 30);
    MoveHero({-5, 0});
    ASSERT_TRUE(StepUntil([&] { return boss->canAttacked; }));
    for (const int damage : {30, 90, 30})
        Hit(*boss, damage);
    // The hit before the fight costs nothing. Then 30 leaves 70, 90 stops at 0 instead of -20, and
    // the last hit on the dead boss reports 0 again.
    EXPECT_EQ(reports, (std::vector{100, 70, 0, 0}));
}

TEST_F(KVObjectBossTest, StopsPayingWhenTheRunEnds)
{
    Fight("{extends: bosses/goldhorn, KVBossGoldhorn: {m_coinPhysic: null}}");
    Slay(boss);
    // A new run begins while payments are outstanding. They must be dropped, or the points, stars
    // and key of the old fight would be credited to the new run.
    MainModel::InitGameInfo(0, 0, PlayMode::Normal);
    StepSeconds(1);
    EXPECT_EQ(MainModel::levelResult->point, 0);
    EXPECT_EQ(stars, 0);
    EXPECT_TRUE(keys.empty());
}

TEST_F(KVObjectBossTest, TwoBossesStartAfterTheirOwnIntrosAndPayOnce)
{
    Add("children: {boss-bull: {extends: bosses/goldhorn, at: [6, 0]}, "
        "boss-queen: {extends: bosses/storm-queen, at: [5, 1]}}");
    const Ref<KVObjectBoss> bull = The<KVObjectBoss>("boss-bull"), queen = The<KVObjectBoss>("boss-queen");
    Step(2);
    MoveHero({-5, 0});
    ASSERT_TRUE(StepUntil([&] { return bull->canAttacked; }));
    // The two intros differ in length, so the bull can be hit while the queen cannot. The
    // appearance is still announced once for the pair.
    EXPECT_FALSE(queen->canAttacked);
    ASSERT_TRUE(StepUntil([&] { return queen->canAttacked; }));
    EXPECT_EQ(Journal::Count("bossAppearEvent"), 1);

    // A second start would break into its shove with another run-up.
    boss = bull;
    ASSERT_TRUE(Reaches("skill1"));
    GameController::BossReady();
    EXPECT_EQ(bull->skeleton->Animation(), "skill1");

    Hit(*queen, 100000);
    Slay(bull);
    // No point event has come by the time the bull is gone, although the queen was struck first.
    // Later there are three point events and one key for the pair, not a set for each boss.
    EXPECT_EQ(Points(), 0);
    StepSeconds(3);
    EXPECT_FALSE(queen);
    EXPECT_EQ(Points(), 3);
    EXPECT_EQ(keys.size(), 1);
}

TEST_F(KVObjectBossTest, IsReportedUnderTheNameItIsGivenAndRefusedUnderOneWithoutBoss)
{
    EXPECT_THAT([&] { Add("children: {b1: bosses/scarecrow}"); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::HasSubstr(R"(KVBossScarecrow needs "boss" in its object's name, which is "b1")")));
    // The name entry overrides the key b1, and the resulting name is what counts: scarecrow is
    // refused here, while boss-a below is accepted and is also what the kill event carries.
    EXPECT_ANY_THROW(Add("children: {b1: {extends: bosses/scarecrow, name: scarecrow}}"));

    std::vector<std::string> kills;
    GameController::killBossEvent.Add([&](int, const std::string& name) { kills.push_back(name); });
    Add("children: {b1: {extends: bosses/scarecrow, name: boss-a, at: [6, 0]}}");
    boss = The<KVObjectBoss>("boss-a");
    Step(2);
    MoveHero({-5, 0});
    ASSERT_TRUE(StepUntil([&] { return boss->canAttacked; }, 20));
    Slay(boss);
    EXPECT_EQ(kills, std::vector<std::string>{"boss-a"});
}

TEST_F(KVObjectBossTest, WithoutAHeroItNeitherTurnsNorFights)
{
    hero->DestroyNow();
    boss = Spawn<KVObjectBoss>("bosses/storm-queen", {6, 1});
    Step(2);
    // No hero can walk up to the boss, so its appearance is raised by hand. The intro still ends
    // with one ready event, but the boss stays closed to attacks and its x scale stays 1, which
    // means it has not turned.
    GameController::BossAppear();
    StepSeconds(10);
    EXPECT_EQ(Journal::Count("bossReadyEvent"), 1);
    EXPECT_FALSE(boss->canAttacked);
    EXPECT_EQ(boss->Object().LocalScale().x, 1);
}

TEST_F(KVObjectBossTest, IsRefusedIfItCouldNeverDie)
{
    // Adding the object throws if either the bar or the death animation is null, so such a boss
    // fails when it is loaded and not in the middle of a fight.
    EXPECT_ANY_THROW(Add("{extends: bosses/goldhorn, KVBossGoldhorn: {healthProgress: null}}"));
    EXPECT_ANY_THROW(Add("{extends: bosses/goldhorn, KVBossGoldhorn: {deadAnimation: null}}"));
}

TEST_F(KVObjectBossTest, SpawnPointsAvoidObstaclesButNeverSearchForEver)
{
    const LayerMask ground = LayerMask::Of(layers::kGround);
    SpawnPoints halfBuried(*Spawn<BoxCollider>("BoxCollider: {size: [4, 6]}"), 50, 100, ground);
    // Part of the box lies in the ground, so one free point could be luck; five draws in a row
    // make that unlikely.
    for (int i = 0; i < 5; ++i)
        EXPECT_GT(halfBuried.PickFree().y, 0.45f);

    // Here the whole box is inside the ground and no free point exists. PickFree must give up and
    // return a blocked point, below 0, instead of looping.
    SpawnPoints buried(*Spawn<BoxCollider>("BoxCollider: {}", {0, -2}), 50, 100, ground);
    EXPECT_LT(buried.PickFree().y, 0);
}

using BossLootTest = GameTest;

TEST_F(BossLootTest, OnlyCoinsArePulledAndOnlyAfterBothDelays)
{
    PlayLevel(R"(
extends: levels/spring
map: |
  .H..................
  ####################
children:
  loot:
    active: false
    at: [14, 2]
    layer: probe
    BoxCollider: {size: [2, 2], isTrigger: true}
    ObjectBossLootSpawner: {m_collider: ., m_lootData: [{loot: objects/loose-coin}, {loot: objects/loose-heart, amount: 1}]})");
    // The spawner starts inactive so that its amounts can be set before it wakes. The 4 goes to
    // the coins, the first loot entry; the heart keeps the amount of 1 given in the level.
    The<ObjectBossLootSpawner>().SetSpawnAmount({4});
    Named("loot").SetActive(true);
    StepSeconds(3);
    EXPECT_FALSE(The<BoxCollider>("loot").Enabled());
    const auto coins = World::FindAll<ObjectSingleCoinPhysics>();
    ASSERT_EQ(coins.size(), 4);
    EXPECT_NEAR(coins[0]->Position().x, 14, 2);

    // Until now the coins lay around x 14, where they were spawned. Within this second all 4 reach
    // the hero and are counted, while the heart stays where it is and has lost its Body.
    StepSeconds(1);
    EXPECT_EQ(MainModel::gameInfo->levelCoin, 4);
    EXPECT_NEAR(The<ObjectSingleHeartPhysics>().Position().x, 14, 2);
    EXPECT_FALSE(The<ObjectSingleHeartPhysics>().Get<Body>());
}

} // namespace
} // namespace kivra
