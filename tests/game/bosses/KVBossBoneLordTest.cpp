/*
 * Fights the bone lord through its stone throws, its burrowing, its run to the wall at 10 and its
 * summons. Animation names mark the phases, and the collider tells whether it can be struck. Where
 * stones will land is worked out from their flight as soon as they appear, so the tests need not
 * wait for them to come down.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

class BoneLordTest : public BossTest {
protected:
    /// Where the next stones come down to the height `y`, from left to right.
    static std::vector<float> Landings(float y)
    {
        // This cannot be an ASSERT, which returns without a value and so needs a void function.
        EXPECT_TRUE(StepUntil([] { return bool(World::Find<KVEnemyBullet>()); }));
        std::vector<float> landings;
        for (const auto& stone : World::FindAll<KVEnemyBullet>()) {
            const Vec2 from = stone->Position(), speed = stone->Get<Body>()->Velocity();
            // The later root of from.y + speed.y * t - 9.81 * t * t / 2 = y. A stone at rest 4.905
            // above y takes sqrt(2 * 9.81 * 4.905) / 9.81 = 1 second. If a stone never gets as
            // high as y, the root is not a number.
            const float flight = (speed.y + std::sqrt(speed.y * speed.y + 2 * 9.81f * (from.y - y))) / 9.81f;
            landings.push_back(std::round(from.x + speed.x * flight));
        }
        std::ranges::sort(landings);
        return landings;
    }
};

TEST_F(BoneLordTest, ThrowsAroundTheHeroBurrowsAfterItAndRunsToItsWall)
{
    Fight("bosses/bone-lord", {6, 0}, {-3, 0});
    EXPECT_EQ(Landings(0), (std::vector<float>{-6, -3, 0}));
    ASSERT_TRUE(Reaches("skill_2_2"));
    EXPECT_FALSE(boss->Get<Collider>()->Enabled());
    // The stones may have hurt the hero already. Cleared here, the list shows that the burrowing
    // does no harm and the rising does.
    wounds.clear();
    ASSERT_TRUE(Reaches("skill_2_3"));
    EXPECT_NEAR(boss->Position().x, -3, 0.2f);
    EXPECT_TRUE(wounds.empty());
    ASSERT_TRUE(Reaches("idle"));
    EXPECT_FALSE(wounds.empty());
    EXPECT_FALSE(World::Find<KVEnemyBullet>());

    MoveHero({4, 0});
    ASSERT_TRUE(Reaches("run"));
    ASSERT_TRUE(Reaches("skill_1"));
    EXPECT_NEAR(boss->Position().x, 10, 0.3f);
}

TEST_F(BoneLordTest, ASwingAtItUndergroundFindsNothingAndLandsOnceItHasRisen)
{
    Fight("bosses/bone-lord", {6, 0}, {-3, 0});
    ASSERT_TRUE(Reaches("skill_2_2"));
    ASSERT_TRUE(StepUntil([&] { return std::abs(boss->Position().x - hero->Position().x) < 0.5f; }));
    const float whole = boss->currentHP();
    Swing();
    EXPECT_EQ(boss->currentHP(), whole);

    ASSERT_TRUE(Reaches("skill_2_3"));
    // The collider comes back some time after the rising animation starts, so the animation alone
    // is too early a sign for the second swing.
    ASSERT_TRUE(StepUntil([&] { return boss->Get<Collider>()->Enabled(); }));
    MoveHero(boss->Position() - Vec2(1.2f, 0));
    Swing();
    EXPECT_LT(boss->currentHP(), whole);
}

TEST_F(BoneLordTest, WoundedItHurriesSpraysStonesAndStillArrivesWhenItOvershoots)
{
    // At 60 frames a second this is 1.5 units a frame, enough to jump past a target that is only
    // checked for closeness.
    Fight("{extends: bosses/bone-lord, KVBossBoneLord: {m_moveSpeed: 90}}", {6, 0}, {0, 0});
    WoundTo(0.5f);
    EXPECT_FLOAT_EQ(boss->skeleton->timeScale, 1.3f);
    ASSERT_TRUE(Reaches("skill_2_3"));
    boss->Object().SetPosition(Vec2());
    MoveHero({11, 0});
    // The stones fall evenly around the boss, which was just put at the origin, and not around the
    // hero at 11.
    EXPECT_EQ(Landings(2), (std::vector<float>{-8, -4, 4, 8}));
    ASSERT_TRUE(Reaches("run"));
    EXPECT_TRUE(Reaches("skill_1", 3));
}

TEST_F(BoneLordTest, DyingTakesOnlyItsLatestSummonAlongEvenFromAGrowingPortal)
{
    Fight("bosses/bone-lord");
    const auto monsters = [] { return World::FindAll<KVObjectMonster>(true); };
    ASSERT_TRUE(StepUntil([&] { return monsters().size() == 1; }, 20));
    const auto first = monsters()[0];
    StepSeconds(1.5f);
    EXPECT_TRUE(first->Object().Active() && !first->startBehaviour);
    StepSeconds(1);
    EXPECT_TRUE(first->startBehaviour);
    EXPECT_FALSE(World::FindByName("portal"));

    ASSERT_TRUE(StepUntil([&] { return monsters().size() == 2; }, 30));
    // Half a second after the second monster appears its portal is still growing, and death has to
    // remove both. The first monster, already on its own, must stay.
    StepSeconds(0.5f);
    WoundTo(0);
    StepSeconds(3);
    EXPECT_EQ(monsters(), std::vector{first});
    EXPECT_FALSE(World::FindByName("portal"));
}

} // namespace
} // namespace kivra
