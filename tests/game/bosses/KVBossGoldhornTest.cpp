/*
 * Fights Goldhorn through its shove, its trail slam, and the leap and charge it turns to once
 * wounded. The tests wait for named animations and then check where it stands, whether its
 * collider is on and who dealt a wound.
 */
#include "engine/physics/Physics.h"
#include "game/enemies/projectiles/AreaDamage.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

using GoldhornTest = BossTest;

TEST_F(GoldhornTest, StopsShortOfTheHeroShovesAndThenSlamsATrailToTheWall)
{
    Fight("bosses/goldhorn");
    ASSERT_TRUE(Reaches("skill1"));
    EXPECT_NEAR(boss->Position().x, -2, 0.35f);
    EXPECT_TRUE(wounds.empty());
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 1));
    // The wound must come from the boss itself and not from touching its body, which tells the
    // shove from a collision.
    EXPECT_EQ(wounds[0].attacker, Ref(&boss->Object()));
    EXPECT_FALSE(wounds[0].fromBody);

    MoveHero({10, 0});
    ASSERT_TRUE(Reaches("skill2"));
    // The real hero steps physics with each frame; on the fixed clock a segment, live for a frame or two, may fall
    // between two steps.
    Physics::SetStepsPerFrame(true);
    wounds.clear();
    StepSeconds(1.8f);
    ASSERT_FALSE(wounds.empty());
    EXPECT_TRUE(wounds[0].attacker->Get<KVObjectDealDamageTrailChild>());
}

TEST_F(GoldhornTest, WoundedItLeapsUntouchablyAndChargesToTheWall)
{
    Fight("bosses/goldhorn");
    WoundTo(0.5f);
    ASSERT_TRUE(Reaches("skill3_2_up"));
    EXPECT_TRUE(boss->Get<Collider>()->Enabled());
    ASSERT_TRUE(Reaches("skill3_3_down"));
    EXPECT_NEAR(boss->Position().y, 5, 0.1f);
    EXPECT_FALSE(boss->Get<Collider>()->Enabled());
    // The hero stands at 5, yet the charge has to run on past him to the wall at 10.
    MoveHero({5, 0});
    ASSERT_TRUE(Reaches("skill3_4_at_end"));
    EXPECT_TRUE(boss->Get<Collider>()->Enabled());
    ASSERT_TRUE(Reaches("skill4_2"));
    ASSERT_TRUE(Reaches("idle"));
    EXPECT_NEAR(boss->Position().x, 10, 0.35f);

    ASSERT_TRUE(Reaches("run"));
    boss->Object().Send("OnWall");
    EXPECT_EQ(boss->skeleton->Animation(), "skill1");
}

TEST_F(GoldhornTest, ASwingAtItComingDownFromItsLeapFindsNothingAndLandsOnceItIsDown)
{
    Fight("bosses/goldhorn");
    WoundTo(0.5f);
    ASSERT_TRUE(Reaches("skill3_3_down"));
    const float wounded = boss->currentHP();
    // The same swing is tried in the air and after the landing; the hit at the end shows that the
    // miss was due to the leap and not to a swing out of reach.
    MoveHero(boss->Position() + Vec2(-1.5f, 0.5f));
    Swing();
    EXPECT_EQ(boss->currentHP(), wounded);

    ASSERT_TRUE(Reaches("skill3_4_at_end"));
    MoveHero(boss->Position() + Vec2(-1.5f, 0));
    Swing();
    EXPECT_LT(boss->currentHP(), wounded);
}

TEST_F(GoldhornTest, ArrivesWhenItOvershoots)
{
    // This is 2.5 units a frame at 60 frames a second, so it can step right over its stopping
    // place and must still count as arrived.
    Fight("{extends: bosses/goldhorn, KVBossGoldhorn: {m_runSpeed: 150}}", {5.5f, 0});
    EXPECT_TRUE(Reaches("skill1", 1));
}

TEST_F(GoldhornTest, NeverBacksIntoTheWall)
{
    // The hero is nearer than the distance it likes to keep, and the wall is behind it, so it has
    // to shove from where it stands.
    Fight("bosses/goldhorn", {10, 0}, {9, 0});
    EXPECT_TRUE(Reaches("skill1", 1));
}

} // namespace
} // namespace kivra
