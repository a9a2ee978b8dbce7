/*
 * Tests the pig, chameleon, frog and cyber, monsters that rush the hero or change form. Each test
 * places the hero, steps time and reads speed, animation or position from the monster handle that
 * the helpers share. Speeds tell patrol from pursuit, and the frog's skin tells its calm form from
 * its angry one. A new spawn assigned to the handle redirects the helpers to it.
 */
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

class LungersTest : public ArenaTest {
protected:
    bool Plays(const char* name, float seconds = 10)
    {
        return StepUntil([&] { return monster->skeleton->Animation() == name; }, seconds);
    }
    float Speed() const { return std::abs(monster->myRigidbody->Velocity().x); }

    Ref<KVObjectMonster> monster;
};

TEST_F(LungersTest, ThePigGivesUpTheChaseAtOnceAndTheChameleonOnlyAtAWall)
{
    const auto pig = Spawn("monsters/pig");
    monster = Spawn("monsters/chameleon");
    MoveHero({5, 0});
    Step(10);
    EXPECT_NEAR(pig->myRigidbody->Velocity().x, 2.6f, 0.5f);
    MoveHero({100, 100});
    StepSeconds(1);
    // The pig is back at patrol pace a second after losing the hero, while the chameleon keeps its
    // charging speed until it turns at the wall.
    EXPECT_NEAR(pig->myRigidbody->Velocity().x, 1.5f, 0.5f);
    EXPECT_NEAR(Speed(), 3.6f, 0.5f);
    ASSERT_TRUE(StepUntil([&] { return monster->Direction() == -1; }));
    EXPECT_GT(monster->Position().x, 10.5f);
    Step(10);
    EXPECT_NEAR(Speed(), 1.4f, 0.5f);
}

TEST_F(LungersTest, TheyTurnAtALedgeOnPatrolButFollowTheHeroOverIt)
{
    // The ledge spans x -2 to 2 with its top at y 4, so a height below 3 means that the monster
    // has gone over the edge.
    Add("{layer: ground, BoxCollider: {size: [4, 1]}}", {0, 3.5f});
    for (const char* key : {"monsters/pig", "monsters/chameleon", "monsters/frog"}) {
        MoveHero({100, 100});
        monster = Spawn(key, {0, 4});
        const auto falls = [&] { return StepUntil([&] { return monster->Position().y < 3; }, 4); };
        EXPECT_FALSE(falls()) << key;
        // Putting it back in the middle gives the pursuit the same start as the patrol.
        monster->Object().SetPosition(Vec3(0, 4, 0));
        MoveHero({6, 4});
        EXPECT_TRUE(falls()) << key;
    }
}

TEST_F(LungersTest, TheChameleonStrikesFastAndDiesAtNormalSpeed)
{
    monster = Spawn("monsters/chameleon");
    MoveHero({2, 0});
    ASSERT_TRUE(Plays("attack"));
    EXPECT_EQ(monster->skeleton->timeScale, 1.5f);
    MoveHero({100, 100});
    ASSERT_TRUE(Plays("walk"));
    EXPECT_EQ(monster->skeleton->timeScale, 1);

    StepSeconds(1.1f);
    MoveHero(monster->Position().XY() + kRight * 2);
    ASSERT_TRUE(Plays("attack"));
    Hit(*monster, 1000);
    // Death cuts the attack short, so the raised speed of 1.5 has to be reset there as well as at
    // the normal end of the strike.
    EXPECT_EQ(monster->skeleton->timeScale, 1);
}

TEST_F(LungersTest, AHitAngersTheFrogAndItCalmsDownToABriskerWalk)
{
    monster = Spawn("monsters/frog");
    Step(10);
    EXPECT_NEAR(Speed(), 1.5f, 0.5f);
    Hit(*monster, 1);
    EXPECT_EQ(monster->skeleton->Animation(), "bienhinh");
    ASSERT_TRUE(Plays("run_2_2"));
    Step(10);
    EXPECT_THAT(monster->skeleton->Skins(), testing::ElementsAre("2"));
    EXPECT_NEAR(Speed(), 4.5f, 0.5f);

    // Ten frames have passed since the angry run began, so the calming starts roughly 4.8 to 5.3 s
    // into it. The calm walk is then twice as fast as the first one, 3 against 1.5.
    EXPECT_FALSE(Plays("bienhinh2", 4.6f));
    ASSERT_TRUE(Plays("bienhinh2", 0.5f));
    ASSERT_TRUE(Plays("run_1_1"));
    Step(10);
    EXPECT_THAT(monster->skeleton->Skins(), testing::ElementsAre("1"));
    EXPECT_NEAR(Speed(), 3, 0.5f);
}

TEST_F(LungersTest, ATouchAngersTheFrogAndItStaysAngryInSightOfTheHero)
{
    monster = Spawn("monsters/frog");
    Step(2);
    MoveHero(monster->Position());
    ASSERT_TRUE(Plays("run_2_2"));
    // Eight seconds exceed the usual countdown of about five, so the hero's presence must be
    // holding it off.
    EXPECT_FALSE(Plays("bienhinh2", 8));
}

TEST_F(LungersTest, NoChangeOfFormInterruptsTheFrogsDeath)
{
    const auto killAndWait = [&] {
        Hit(*monster, 1000);
        // The object must be gone within a second. A change of form that replaced the death
        // animation would keep it alive.
        return StepUntil([&] { return !monster; }, 1);
    };
    const auto angryFrog = [&] {
        monster = Spawn("monsters/frog");
        Hit(*monster, 1);
        return Plays("run_2_2");
    };
    monster = Spawn("monsters/frog");
    EXPECT_TRUE(killAndWait()) << "by its first hit";

    ASSERT_TRUE(angryFrog());
    // This stops just short of the five-second countdown, so the change back would fall due while
    // the frog is dying.
    StepSeconds(4.8f);
    EXPECT_TRUE(killAndWait()) << "as the countdown ends";

    ASSERT_TRUE(angryFrog());
    ASSERT_TRUE(Plays("bienhinh2"));
    ASSERT_TRUE(StepUntil([&] { return monster->skeleton->Current()->Finished(); }));
    EXPECT_TRUE(killAndWait()) << "as it has turned back";
}

TEST_F(LungersTest, AHitSlowsTheCybersDashWhichStopsShortOfTheHero)
{
    monster = Spawn("monsters/cyber");
    MoveHero({6.5f, 0});
    // The first dash comes between 1.5 and 1.8 s after the hero shows up.
    EXPECT_FALSE(Plays("run", 1.5f));
    ASSERT_TRUE(Plays("run", 0.3f));
    const auto travel = [&] {
        const float start = monster->Position().x;
        Step(12);
        return monster->Position().x - start;
    };
    // Twelve frames are 0.2 s, so 1.2 units mean a speed of 6, and the hit halves it to 3.
    EXPECT_NEAR(travel(), 1.2f, 0.15f);
    Hit(*monster, 1);
    EXPECT_NEAR(travel(), 0.6f, 0.1f);
    ASSERT_TRUE(Plays("attack1_2"));
    // The dash ends about 1.65 units short of the hero at 6.5.
    EXPECT_NEAR(monster->Position().x, 4.85f, 0.15f);
    ASSERT_TRUE(Plays("idle"));
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds.front().damage, 18);
}

TEST_F(LungersTest, TheCybersDashEndsAtALedgeOrAtAHeroInItsWay)
{
    Add("{layer: ground, BoxCollider: {size: [4, 1]}}", {0, 3.5f});
    monster = Spawn("monsters/cyber", {0, 4});
    MoveHero({6.5f, 4});
    ASSERT_TRUE(Plays("attack1_2"));
    // The platform ends at x 2, so the edge and not the distant hero stops this dash.
    EXPECT_NEAR(monster->Position().x, 1.65f, 0.2f);

    monster = Spawn("monsters/cyber");
    MoveHero({-6.5f, 0});
    ASSERT_TRUE(Plays("run"));
    MoveHero({-3, 0});
    ASSERT_TRUE(Plays("attack1_2"));
    // Aimed at -6.5 the dash would have run on to about -4.85; stepping into its way ends it
    // before -2.
    EXPECT_GT(monster->Position().x, -2);
}

TEST_F(LungersTest, TheCyberPrefersItsSpinAndWalksAfterTheHeroDuringIt)
{
    // Equal cooldowns make both attacks ready together, so the spin coming first is a preference
    // and not a matter of timing.
    monster = Spawn("{extends: monsters/cyber, MonsterCyber3: {m_cooldown1: 1, m_cooldown2: 1}}");
    const auto blades = monster->Object().Find("spin");
    MoveHero({5, 0});
    ASSERT_TRUE(Plays("attack3_1", 1.2f));
    ASSERT_TRUE(Plays("attack3_2"));
    // Switching sides in mid spin shows that it keeps following the hero instead of holding its
    // first direction.
    MoveHero({-5, 0});
    StepSeconds(1);
    EXPECT_LT(monster->Position().x, -1.5f);
    EXPECT_TRUE(blades->Active());
    MoveHero({100, 100});
    ASSERT_TRUE(Plays("idle"));
    EXPECT_FALSE(blades->Active());
}

} // namespace
} // namespace kivra
