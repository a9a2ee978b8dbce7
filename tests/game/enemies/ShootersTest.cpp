/*
 * Lets monsters fire at a hero whom the test moves about, and checks when they attack, where they
 * aim and where their shots end. AwaitShot runs the clock until the level holds a bullet, and
 * Landing builds on it by following the first bullet until it is gone. Neither can tell whose
 * bullet it sees, so earlier shots must have gone before the next shooter is tried.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

class ShootersTest : public ArenaTest {
protected:
    std::vector<Ref<KVEnemyBullet>> Bullets() const { return level->GetAllInChildren<KVEnemyBullet>(); }
    bool AwaitShot() const
    {
        return StepUntil([&] { return !Bullets().empty(); });
    }

    /// Where the next shot is last seen, with the hero out of its way.
    Vec2 Landing()
    {
        EXPECT_TRUE(AwaitShot());
        MoveHero({100, 100});
        const Ref<KVEnemyBullet> bullet = Bullets().at(0);
        Vec2 last;
        // The reference turns false when the bullet goes, so the last position seen is where it
        // ended. The 600 frames, ten seconds, bound the wait.
        for (int frame = 0; bullet && frame < 600; ++frame, Step())
            last = bullet->Position();
        return last;
    }
};

TEST_F(ShootersTest, ATurretCountsOnlyTheTimeThatTheHeroIsInRange)
{
    const auto plinky = Spawn("monsters/plinky", {0, 5});
    MoveHero({3, 0});
    StepSeconds(1.5f);
    MoveHero({100, 100});
    StepSeconds(3);
    MoveHero({3, 0});
    StepSeconds(0.4f);
    // 1.5 + 0.4 = 1.9 seconds in range is too little, and 2.1 is enough. Had the three seconds
    // away counted, it would be attacking already.
    EXPECT_FALSE(plinky->IsAttacking());
    StepSeconds(0.2f);
    EXPECT_TRUE(plinky->IsAttacking());
}

TEST_F(ShootersTest, ARingStepsByWholeDegreesAnticlockwise)
{
    Add("{extends: monsters/plinky, KVMonsterPlinky: {m_bulletPerShoot: 7, m_bulletDamage: 4}}", {0, 5});
    MoveHero({3, 0});
    ASSERT_TRUE(AwaitShot());
    Step(10);
    const auto ring = Bullets();
    ASSERT_EQ(ring.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const Vec2 flight = (ring[i]->Position().XY() - Vec2(0, 5)).Normalized();
        // 360 / 7 is about 51.4, cut to 51, so the shots go at 90, 141, 192 and so on up to 396,
        // which is 36. That leaves a wider gap of 54 degrees between the last and the first.
        EXPECT_NEAR(DeltaAngle(flight.Angle(), 90 + 51.0f * i), 0, 0.1f);
        EXPECT_NEAR(Dot(-ring[i]->Right(), flight), 1, 0.001f);
    }
}

TEST_F(ShootersTest, AScoutFiresWhereItLookedBeforeTheAttack)
{
    const auto scout = Spawn("monsters/scout", {0, 5});
    MoveHero({4, 0});
    ASSERT_TRUE(StepUntil([&] { return scout->IsAttacking(); }));
    // 135 is the reverse of -45, and a line at -45 from height 5 meets the ground at x = 5, close
    // to the landing expected below.
    EXPECT_NEAR(DeltaAngle(scout->skeleton->Object().Rotation(), 135), 0, 0.1f);
    MoveHero({-4, 0});
    EXPECT_NEAR(Landing().x, 4.8f, 0.3f);
}

TEST_F(ShootersTest, EachLobComesDownWhereItsThrowerAims)
{
    // A hero who is too near is overshot: at -1.5 the skeleton's lob lands at -3.5, and at -2 the
    // staffens' lands at -5. The move speed of zero keeps those throwers where they start.
    const struct {
        const char* thrower;
        float heroX;
        float landingX;
    } cases[] = {
        {"{extends: monsters/skeleton, KVMonsterSkeleton: {m_moveSpeed: 0}}", -6, -6},
        {"{extends: monsters/skeleton, KVMonsterSkeleton: {m_moveSpeed: 0}}", -1.5f, -3.5f},
        {"{extends: monsters/staffens, KVMonsterStaffens: {m_moveSpeed: 0}}", -2, -5},
        {"monsters/rock-worm", 5, 5},
        {"{extends: monsters/rock-worm, KVMonsterRockWorm: {m_minBulletHeight: 0}}", 5, 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.thrower);
        MoveHero({each.heroX, 0});
        const auto thrower = Add(each.thrower);
        EXPECT_NEAR(Landing().x, each.landingX, 0.35f);
        thrower->Destroy();
        StepSeconds(2);
    }
}

TEST_F(ShootersTest, AStrafingSkeletonKeepsFacingTheHeroAndStaysOnItsLedge)
{
    // The top of the ledge is at 1.5 + 0.5 = 2 and it reaches from -2 to 2, so walking off it
    // would show as a lower height at the end.
    Add("{layer: ground, BoxCollider: {size: [4, 1]}}", {0, 1.5f});
    MoveHero({8.5f, 0});
    const auto thrower = Spawn("monsters/skeleton", {0, 2});
    std::set<std::string> seen;
    for (int frame = 0; frame < 1800; ++frame, Step()) {
        seen.insert(thrower->skeleton->Animation());
        if (thrower->skeleton->Animation() == "walk_back")
            ASSERT_GT(thrower->Object().LocalScale().x, 0);
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"walk", "walk_back", "idle"}));
    EXPECT_NEAR(thrower->Position().y, 2, 0.05f);
}

TEST_F(ShootersTest, APipoSpoutsWithinItsSpreadHoweverFarTheHeroIs)
{
    Add("monsters/pipo");
    ASSERT_TRUE(AwaitShot());
    ASSERT_EQ(Bullets().size(), 3u);
    for (const auto& seed : Bullets())
        EXPECT_NEAR(seed->Get<Body>()->Velocity().Angle(), 90, 23.5f);
}

TEST_F(ShootersTest, AWormBacksOffToTheEdgeOfItsBandAndWaitsFacingTheHero)
{
    MoveHero({4, 0});
    const auto worm = Spawn("{extends: monsters/rock-worm, KVMonsterRockWorm: {m_attackCoolDown: 10}}");
    StepSeconds(4);
    // The hero is at 4, so the worm has stopped 6 units from him. It went left to get there, yet
    // must end up facing right.
    EXPECT_NEAR(worm->Position().x, -2, 0.1f);
    EXPECT_EQ(worm->Direction(), 1);
    EXPECT_EQ(worm->skeleton->Animation(), "idle");
}

TEST_F(ShootersTest, AWormShootsAtAHeroOverAPitAndTakesItsFixedAreasWithIt)
{
    Add("{layer: ground, BoxCollider: {size: [2, 1]}}", {40, -0.5f});
    MoveHero({45, 1});
    const auto worm =
        Add("{extends: monsters/rock-worm, at: [40, 0], KVMonsterRockWorm: {m_staticAttackLocation: true}}");
    // Measured on both axes: the shot must end at the hero's own height, not just below or above
    // him.
    EXPECT_LT(Distance(Landing(), {45, 1}), 0.3f);
    EXPECT_TRUE(level->Find("near"));
    worm->Destroy();
    Step(2);
    EXPECT_FALSE(level->Find("near"));
}

TEST_F(ShootersTest, AWormsShotOfSpeedZeroLandsAtOnce)
{
    MoveHero({5, 0});
    Add("{extends: monsters/rock-worm, KVMonsterRockWorm: {m_bulletSpeed: 0}}");
    ASSERT_TRUE(StepUntil([&] { return bool(level->Find("debris")); }, 1));
    EXPECT_NEAR(level->Find("debris")->Position().x, 5, 0.01f);
}

} // namespace
} // namespace kivra
