/*
 * Exercises the bone fly: its stun, death, protective shell and loss of the hero. The constructor
 * prepares a new chase for each test, so every body starts with the fly already after the hero.
 */
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

class FlyersTest : public ArenaTest {
protected:
    FlyersTest()
    {
        fly = Spawn("monsters/bone-fly", {0, 4});
        MoveHero({5, 0});
        // Ten frames let the fly pick up speed towards the hero on its right.
        Step(10);
    }

    bool Plays(const char* name)
    {
        return StepUntil([&] { return fly->skeleton->Animation() == name; });
    }

    Ref<KVObjectMonster> fly;
};

TEST_F(FlyersTest, AHitStunsItForHalfASecondAndADeathDropsIt)
{
    EXPECT_GT(fly->myRigidbody->Velocity().x, 0);
    Hit(*fly, 1);
    // The knockback still carries it left at 0.45 s, and by 0.55 s it is chasing again.
    StepSeconds(0.45f);
    EXPECT_LT(fly->myRigidbody->Velocity().x, 0);
    StepSeconds(0.1f);
    EXPECT_GT(fly->myRigidbody->Velocity().x, 0);

    Hit(*fly, 1000);
    StepSeconds(0.35f);
    EXPECT_LT(fly->myRigidbody->Velocity().y, -5);
}

TEST_F(FlyersTest, TheBoneFlysShellTakesNoDamageAndLeavesTheBlowAsItWas)
{
    ASSERT_TRUE(Plays("hide"));
    // One blow object is sent twice. If the shell zeroed its damage, the second hit would take
    // nothing.
    DamageDealerInfo blow{.damage = 10, .attacker = hero};
    fly->Object().Send("OnHit", blow);
    EXPECT_EQ(fly->currentHP(), fly->maxHP);
    ASSERT_TRUE(Plays("fly"));
    fly->Object().Send("OnHit", blow);
    EXPECT_EQ(fly->currentHP(), fly->maxHP - 10);
}

TEST_F(FlyersTest, LosingTheHeroEndsTheChaseAndLeavesItHittable)
{
    ASSERT_TRUE(Plays("hide"));
    MoveHero({100, 100});
    fly->Immunity(0.5f);
    StepSeconds(4);
    EXPECT_EQ(fly->skeleton->Animation(), "idle");
    Hit(*fly, 10);
    EXPECT_EQ(fly->currentHP(), fly->maxHP - 10);
}

} // namespace
} // namespace kivra
