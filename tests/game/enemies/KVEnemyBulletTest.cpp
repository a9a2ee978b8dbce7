/*
 * Covers the enemy bullet: flight, homing, lifetime, and what it bursts on or passes through. Fire
 * spawns one with optional field overrides and launches it at speed 5. A handle turns false once
 * its object is destroyed, and the tests use that to tell a burst from a pass.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"

#include "game/core/GameLayers.h"
#include "game/core/hubs/KVGameController.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

class KVEnemyBulletTest : public ArenaTest {
protected:
    Ref<KVEnemyBullet> Fire(Vec2 from, Vec2 direction, std::string_view fields = "")
    {
        const auto bullet =
            Spawn<KVEnemyBullet>(fmt::format("{{extends: monsters/bullet, KVEnemyBullet: {{{}}}}}", fields), from);
        // Without Init the bullet has neither heading nor speed; the direction need not have unit
        // length.
        bullet->Init(direction, 5);
        return bullet;
    }
};

TEST_F(KVEnemyBulletTest, ItFliesStraightGrowsAndExpires)
{
    const auto bullet = Fire({1, 1}, {3, 4}, "m_timeDestroy: 2.5, m_scaleCurve: {0: 1, 4: 3}");
    bullet->SetDoScale();
    // Two seconds at speed 5 along (0.6, 0.8) add (6, 8) to the start. The curve from 1 to 3 over
    // 4 s is at 2 by then, and 32 more frames go past the 2.5 s lifetime.
    Step(120);
    EXPECT_NEAR(Distance(bullet->Position(), {7, 9}), 0, 0.01f);
    EXPECT_NEAR(bullet->Object().LocalScale().x, 2, 0.01f);
    Step(32);
    EXPECT_FALSE(bullet);
}

TEST_F(KVEnemyBulletTest, HomingTurnsItAThirdOfTheWayEachFrameAndRatioZeroIsSafe)
{
    // So distant a hero lies practically straight up, 90 degrees from the launch direction, of
    // which one frame turns about 26.
    MoveHero({0, 1000});
    const auto homing = Fire({0, 2}, kRight);
    const auto stiff = Fire({0, 2}, kRight);
    homing->SetHoming(hero, 1);
    stiff->SetHoming(hero, 0);
    Step();
    EXPECT_NEAR((homing->Position().XY() - Vec2(0, 2)).Angle(), 26, 0.5f);
    // A ratio of zero must still give one ordinary frame of travel, 5 / 60, and no invalid
    // position.
    EXPECT_NEAR(Distance(stiff->Position(), {0, 2}), 5.0f / 60, 0.001f);
}

TEST_F(KVEnemyBulletTest, ItBurstsOnWhatItsRulesDoNotLetItPass)
{
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"layer: ground, tag: ground", "", false},
        {"layer: ground, tag: ground", "m_canPassGround: true", true},
        {"layer: breakable-door", "m_canPassGround: true", true},
        {"layer: ground, tag: wall", "m_canPassGround: true", false},
        {"layer: player, tag: magnet", "", true},
        {"layer: box, tag: decor", "", true},
        {"layer: box, tag: monster", "", true},
        {"layer: box, tag: monster", "m_fromMonster: false", false},
        {"layer: player", "m_continueAfterHitPlayer: true", true},
    };
    for (const auto& [obstacle, fields, passes] : cases) {
        const auto block = Add(fmt::format("{{{}, BoxCollider: {{}}}}", obstacle), {2, 3});
        const auto bullet = Fire({0, 3}, kRight, fields);
        // One second takes the bullet 5 units, well beyond the block at x 2, so a surviving one
        // has really passed.
        StepSeconds(1);
        EXPECT_EQ(bool(bullet), passes) << obstacle << " / " << fields;
        block->DestroyNow();
    }
}

TEST_F(KVEnemyBulletTest, ItBurstsOnARealMonsterOrBossUnlessAMonsterFiredIt)
{
    for (const auto& [target, layer] :
         {std::pair{"monsters/scarecrow", layers::kMonster}, {"bosses/scarecrow", layers::kBoss}}) {
        const auto monster = Add(target, {3, 0});
        ASSERT_EQ(monster->Layer(), layer);
        for (const bool fromMonster : {true, false}) {
            const auto bullet = Fire({0, 1}, kRight, fromMonster ? "" : "m_fromMonster: false");
            // The handle is tested first because a burst bullet has no position to read.
            ASSERT_TRUE(StepUntil([&] { return !bullet || bullet->Position().x > 6; }, 2));
            EXPECT_EQ(bool(bullet), fromMonster) << target;
            if (bullet)
                bullet->Object().DestroyNow();
        }
        monster->DestroyNow();
    }
}

TEST_F(KVEnemyBulletTest, ItHurtsARollingHero)
{
    // Rolling is a shared flag of the game model, set directly so that no roll has to be
    // performed.
    KVGameModel::rolling = true;
    MoveHero({3, 0});
    const auto bullet = Fire({0, 1}, kRight);
    ASSERT_TRUE(StepUntil([&] { return !bullet; }, 1));
    EXPECT_EQ(wounds.size(), 1u);
}

TEST_F(KVEnemyBulletTest, ItsWaveStandsOnTheSurfaceThatItHit)
{
    Define("{define: test/wave, active: false}");
    Fire({9, 3}, kRight, "m_groundHitWave: test/wave, m_groundHitFilter: ground");
    StepSeconds(1);
    // The template is inactive, so an active wave shows that the bullet switched it on. Its up
    // axis points left, away from the wall on the right.
    EXPECT_TRUE(Named("wave").Active());
    EXPECT_NEAR(Distance(Named("wave").Up(), kLeft), 0, 0.01f);
}

TEST_F(KVEnemyBulletTest, ALobbedOneIsRemovedWhenItFallsOutOfSightButNotWhenItRisesOut)
{
    Load("{at: [50, 0], Camera: {isMain: true, size: 3}}");
    const auto bullet = Spawn<Body>("monsters/lobbed-bullet", {50, 0});
    bullet->SetVelocity({0, 15});
    // Being able to follow it down to y -2 proves that it survived leaving the view at the top;
    // only the exit below may remove it.
    ASSERT_TRUE(StepUntil([&] { return bullet->Position().y < -2; }));
    EXPECT_TRUE(StepUntil([&] { return !bullet; }, 0.5f));
}

} // namespace
} // namespace kivra
