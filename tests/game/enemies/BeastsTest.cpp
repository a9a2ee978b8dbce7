/*
 * Drives wolves, an alpha wolf and a wind dancer through simulated time in a test arena and judges
 * them by the animation they play, their position and what they spawn. The fixture's helpers read
 * the shared beast handle, so a test has to fill it by spawning before it calls them. Moving the
 * hero is the usual stimulus, and (100, 100) serves as out of reach. Many checks come in pairs, a
 * wait that must fail and a short one that must succeed, which together bracket a delay.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

class BeastsTest : public ArenaTest {
protected:
    bool Plays(std::string_view name, float within = 10)
    {
        return StepUntil([&] { return beast->skeleton->Animation() == name; }, within);
    }
    bool Rises()
    {
        // Arena ground lies at y 0, so a height of 1.5 means the beast is well off it.
        return StepUntil([&] { return beast->Position().y > 1.5f; });
    }
    bool ClawsOut() const { return beast->Object().Find("claws")->Active(); }
    void PauseADancerThatFollowsTheHero()
    {
        beast = Spawn("monsters/wind-dancer", {6, 4});
        MoveHero({0, 0});
        StepSeconds(1);
        // One second of following comes first, so the pause lands in the middle of the pursuit and
        // not before it.
        beast->PauseBehaviour();
    }

    Ref<KVObjectMonster> beast;
};

TEST_F(BeastsTest, AWolfPatrolsTileGroundBetweenALedgeAndWhatHangsOverItsWay)
{
    // The wolf stands on the full bottom row, and the lone tile in column 7 hangs above that
    // floor. The floor runs on to x 8, so the turn near 6.15 is caused by the tile, while the one
    // near 0.75 is caused by the edge at 0.
    Add("{layer: ground, TileMap: {rows: ['       #', '', '', '########']}, TileCollider: {}}", {0, 4});
    beast = Spawn("monsters/wolf", {2, 5});
    ASSERT_TRUE(StepUntil([&] { return beast->Direction() == -1; }));
    EXPECT_NEAR(beast->Position().x, 6.15f, 0.15f);
    ASSERT_TRUE(StepUntil([&] { return beast->Direction() == 1; }));
    EXPECT_NEAR(beast->Position().x, 0.75f, 0.15f);
}

TEST_F(BeastsTest, AWolfLeapsToTheGroundBelowTheHeroRestsAndLeapsAgain)
{
    beast = Spawn("monsters/wolf");
    MoveHero({-4, 2});
    ASSERT_TRUE(Plays("jump4"));
    EXPECT_NEAR(Distance(beast->Position(), {-4, 0}), 0, 0.1f);
    ASSERT_TRUE(Plays("idle"));
    // The rest is bracketed: no new leap within 1.7 s, then one within the next 0.3 s.
    EXPECT_FALSE(Plays("jump1", 1.7f));
    ASSERT_TRUE(Plays("jump1", 0.3f));

    ASSERT_TRUE(Rises());
    MoveHero({100, 100});
    Hit(*beast, 1);
    EXPECT_EQ(beast->skeleton->Animation(), "jump3");
    EXPECT_TRUE(beast->myRigidbody->IsDynamic());
    EXPECT_TRUE(Plays("run"));
}

TEST_F(BeastsTest, WolvesLeapOnTheSpotAtAHeroOverAPit)
{
    // This ground spans x 48.5 to 51.5 with its top at 0, so the hero at 54 has nothing beneath
    // him to land on.
    Add("{layer: ground, BoxCollider: {size: [3, 1]}}", {50, -0.5f});
    MoveHero({54, 0});
    for (const auto& [key, landing] : {std::pair{"monsters/wolf", "jump4"}, {"monsters/alpha-wolf", "jump_attack_3"}}) {
        beast = Spawn(key, {50, 0});
        ASSERT_TRUE(Plays(landing)) << key;
        EXPECT_NEAR(beast->Position().x, 50, 0.2f) << key;
    }
}

TEST_F(BeastsTest, TheAlphaStrikesThreeTimesUpCloseAndDeathDrawsInItsClaws)
{
    // Without forward momentum the alpha stays in reach of the hero for all three strikes.
    beast = Spawn("{extends: monsters/alpha-wolf, MonsterAlphaWolf: {m_attackForwardMomentum: 0}}");
    MoveHero({1.8f, 0});
    ASSERT_TRUE(Plays("attack_1"));
    for (const char* strike : {"attack_1", "attack_2", "attack_3"}) {
        ASSERT_TRUE(StepUntil([&] { return ClawsOut(); }, 1));
        EXPECT_EQ(beast->skeleton->Animation(), strike);
        ASSERT_TRUE(StepUntil([&] { return !ClawsOut(); }, 0.3f));
    }
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds.front().damage, 15);

    // The fatal hit has to arrive while the claws are out, or the check after it would prove
    // nothing.
    ASSERT_TRUE(StepUntil([&] { return ClawsOut(); }));
    Hit(*beast, 1000);
    EXPECT_FALSE(ClawsOut());
}

TEST_F(BeastsTest, TheAlphaIsKnockedOutOfItsPounceAndRunsOnOnceItLands)
{
    beast = Spawn("monsters/alpha-wolf");
    MoveHero({6, 0});
    ASSERT_TRUE(Rises());
    Hit(*beast, 1);
    EXPECT_EQ(beast->skeleton->Animation(), "idle");
    ASSERT_TRUE(Plays("run", 1));
    // Together with the wait for the run, this shows that the alpha was back near the ground when
    // it started running.
    EXPECT_LT(beast->Position().y, 0.6f);
}

TEST_F(BeastsTest, AnAttackThatCutsTheAlphasChaseWaitShortIsFinishedAndItChasesAgain)
{
    const auto send = [&](const char* message) { beast->Object().Send(message); };
    beast = Spawn("monsters/alpha-wolf");
    Step(2);
    for (int round = 0; round < 2; ++round) {
        // No step runs between these messages, so the chase wait begun by leaving the inner range
        // is cut short at once by the hero's return. The second round shows that nothing stale is
        // left from the first.
        for (const char* message : {"PlayerInInner", "PlayerOutInner", "PlayerInInner", "PlayerInOuter"})
            send(message);
        ASSERT_TRUE(Plays("attack_3", 2));
        ASSERT_TRUE(Plays("run"));
        send("PlayerInInner");
        send("PlayerOutInner");
        // An undisturbed chase wait lasts between 0.25 and 0.35 s.
        EXPECT_FALSE(Plays("run", 0.25f));
        EXPECT_TRUE(Plays("run", 0.1f));
        StepSeconds(1.5f);
    }
}

TEST_F(BeastsTest, TheDancerHoversOnTheNearerSideThenFiresIceAndATornado)
{
    beast = Spawn("monsters/wind-dancer", {6, 4});
    MoveHero({0, 0});
    StepSeconds(3);
    // The dancer came from the right, so it hovers 3.5 units to the right of the hero.
    EXPECT_LT(Distance(beast->Position(), {3.5f, 1.2f}), 0.6f);
    ASSERT_TRUE(Plays("up"));
    ASSERT_TRUE(Plays("attack"));
    EXPECT_NEAR(beast->Position().y, 3, 0.05f);
    ASSERT_TRUE(StepUntil([&] { return level->GetAllInChildren<KVEnemyBullet>().size() == 3; }, 1));

    ASSERT_TRUE(Plays("skill_view"));
    ASSERT_TRUE(StepUntil([&] { return bool(level->Find("tornado")); }, 1));
    Step(30);
    // Half a second on, the tornado is on the ground, 2 units from the dancer on the hero's side.
    EXPECT_NEAR(Distance(Named("tornado").Position(), {beast->Position().x - 2, 0}), 0, 0.3f);
    MoveHero({100, 100});
    StepSeconds(1);
    const Vec2 rest = beast->Position();
    EXPECT_FALSE(Plays("attack", 5));
    EXPECT_NEAR(Distance(beast->Position(), rest), 0, 0.01f);
}

TEST_F(BeastsTest, APausedDancerThatFollowsTheHeroGoesOnAttackingHim)
{
    PauseADancerThatFollowsTheHero();
    ASSERT_TRUE(Plays("attack", 4));
    EXPECT_TRUE(StepUntil([&] { return level->GetAllInChildren<KVEnemyBullet>().size() == 3; }, 1));
    // The attack cycle goes on even though the pause has taken the body out of the simulation.
    EXPECT_FALSE(beast->myRigidbody->IsSimulated());
}

TEST_F(BeastsTest, ADancerLetGoAfterTheHeroLeftWhileItWasPausedFinishesItsMoveAndStaysBehind)
{
    PauseADancerThatFollowsTheHero();
    ASSERT_TRUE(Plays("up", 4));
    MoveHero({100, 100});
    // One step lets the hero's departure register while the dancer is still paused.
    Step();
    beast->StartBehaviour();
    ASSERT_TRUE(Plays("attack", 2));
    const Vec2 rest = beast->Position();
    EXPECT_FALSE(Plays("skill_view", 4));
    EXPECT_NEAR(Distance(beast->Position(), rest), 0, 0.01f);
}

TEST_F(BeastsTest, TheDancerAttacksOverAPitFromWhereItIs)
{
    beast = Spawn("monsters/wind-dancer", {54, 2});
    MoveHero({50, 0});
    ASSERT_TRUE(Plays("attack"));
    // Over ground it attacks from y 3; here it stays around its hovering height.
    EXPECT_NEAR(beast->Position().y, 1.2f, 0.6f);
    EXPECT_TRUE(Plays("skill_view"));
}

TEST_F(BeastsTest, ADancerThatIsKilledWhileRisingFalls)
{
    beast = Spawn("{extends: monsters/wind-dancer, MonsterWindDancer: {canBeKnockback: false}}", {4, 1});
    MoveHero({0, 0});
    ASSERT_TRUE(Plays("up"));
    Hit(*beast, 1000);
    Step(30);
    EXPECT_EQ(beast->skeleton->Animation(), "die");
    EXPECT_LT(beast->Position().y, 0.2f);
}

} // namespace
} // namespace kivra
