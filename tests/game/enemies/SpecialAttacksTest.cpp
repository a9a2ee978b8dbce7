/*
 * Looses bullets, boulders, bombs, thunder and trails on the hero and on other monsters, and
 * checks whom they strike, how fast they move and when they go. Strikes on the hero are gathered
 * in wounds, and times are measured by stepping the clock, so the order of steps and checks
 * matters. Most of it runs in the arena, whose hero has no controller. The two tests at the end
 * play a level instead, because a hittable bullet wounds just a hero with his controller, and the
 * swing must be his own.
 */
#include "engine/render/Particles.h"
#include "game/core/GameLayers.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/KVGameController.h"
#include "game/enemies/projectiles/AreaDamage.h"
#include "game/enemies/projectiles/KVEnemyBulletAttackable.h"
#include "game/enemies/projectiles/KVEnemyPhysicBoulder.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

class SpecialAttacksTest : public ArenaTest {
protected:
    Ref<KVEnemyBulletAttackable> Shoot(std::string_view key, Vec2 from, Vec2 direction, float speed)
    {
        const auto bullet = Spawn<KVEnemyBulletAttackable>(key, from);
        bullet->Init(direction, speed, {.damage = 12, .attacker = bullet->Object()});
        return bullet;
    }

    static float SpeedOf(const Component& flyer)
    {
        const float start = flyer.Position().x;
        Step(6);
        // Six steps make a tenth of a second, hence the factor of ten. The sign gives the
        // direction, and each call uses up that tenth of a second of the test's time.
        return (flyer.Position().x - start) * 10;
    }
};

TEST_F(SpecialAttacksTest, AParryBulletIsReflectedOnceThenSlowedAndLeavesTheBlowIntact)
{
    const auto bullet = Shoot("monsters/parry-bullet", {-5, 5}, kLeft, 6);
    DamageDealerInfo blow{.damage = 20, .attacker = hero};
    bullet->Object().Send("OnHit", blow);
    EXPECT_EQ(blow.damage, 20);
    // From 6 to the left to 9 to the right: turned round and half as fast again.
    EXPECT_NEAR(SpeedOf(*bullet), 9, 0.01f);

    Hit(*bullet, 1);
    StepSeconds(0.6f);
    Hit(*bullet, 1);
    StepSeconds(0.8f);
    // Half of 9 and still to the right, so these later hits slow the bullet without turning it,
    // and the second does not halve it again. The reading ends 1.5 seconds after the first of them
    // but 0.9 after the second, and by 1.1 the slowness is over, so the second hit started its
    // time anew.
    EXPECT_NEAR(SpeedOf(*bullet), 4.5f, 0.01f);
    StepSeconds(0.2f);
    EXPECT_NEAR(SpeedOf(*bullet), 9, 0.01f);
}

TEST_F(SpecialAttacksTest, AParryBulletPassesItsShooterUntilItIsSentBack)
{
    const auto shooter = Spawn("monsters/scout", {0, 5});
    const auto bullet = Shoot("monsters/parry-bullet", {0, 5}, kLeft, 6);
    StepSeconds(0.5f);
    // The bullet started inside the scout and has gone three units to the left by now without
    // harming it.
    EXPECT_EQ(shooter->currentHP(), shooter->maxHP);
    Hit(*bullet, 1);
    ASSERT_TRUE(StepUntil([&] { return !bullet; }, 1));
    EXPECT_EQ(shooter->currentHP(), shooter->maxHP - 12);
}

// The arena's hero wears the tag but not the controller: it is struck like any other object.
TEST_F(SpecialAttacksTest, AHittableBulletKnowsTheHeroByHisControllerNotByHisTag)
{
    MoveHero({0, 0});
    for (const char* key : {"monsters/parry-bullet", "monsters/wave-bullet"}) {
        const auto bullet = Shoot(key, {5, 1}, kLeft, 6);
        ASSERT_TRUE(StepUntil([&] { return !bullet; }, 2)) << key;
        EXPECT_THAT(wounds, testing::IsEmpty()) << key;
    }
}

TEST_F(SpecialAttacksTest, ABurstBulletStaysBurstWhenItIsStruck)
{
    MoveHero({0, 0});
    const auto shooter = Spawn("monsters/scout", {2, 0});
    const auto bullet = Shoot("monsters/parry-bullet", {5, 1}, kLeft, 6);
    // At the burst the picture is hidden while the object lives on for a moment, and the blow is
    // dealt in that gap. If it sent the bullet back to the right, the scout would be in its way,
    // which is why its health is checked at the end.
    ASSERT_TRUE(StepUntil([&] { return !bullet->Object().Find("picture")->ActiveSelf(); }, 2));
    const Vec3 burst = bullet->Position();
    Hit(*bullet, 1);
    Step(6);
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->Position(), burst);
    ASSERT_TRUE(StepUntil([&] { return !bullet; }, 0.3f));
    EXPECT_EQ(shooter->currentHP(), shooter->maxHP);
}

TEST_F(SpecialAttacksTest, AWaveSpreadsBothWaysAlongTheSurfaceThatWasStruck)
{
    MoveHero({-3, 0});
    Shoot("monsters/wave-bullet", {0, 2}, kDown, 6);
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 2));
    EXPECT_EQ(Named("bullet-wave/left").ChildCount(), 5);
    // When the hero three units to the left is struck, the third part on the right is lit and the
    // fourth is not, so the far side keeps advancing too.
    EXPECT_TRUE(Named("bullet-wave/right").Child(2).Active());
    EXPECT_FALSE(Named("bullet-wave/right").Child(3).Active());
    ASSERT_TRUE(StepUntil([&] { return !level->Find("bullet-wave"); }));

    Shoot("monsters/wave-bullet", {10, 8}, kRight, 6);
    StepSeconds(0.5f);
    // The up direction of the wave points out of the surface struck, here back to the left,
    // against the flight.
    EXPECT_NEAR(Named("bullet-wave").Up().x, -1, 0.01f);
}

TEST_F(SpecialAttacksTest, ABoulderLandsRollsAndBurstsOnAWallOrTheHero)
{
    auto boulder = Spawn<KVEnemyPhysicBoulder>("monsters/boulder", {-6, 3});
    boulder->Init(kLeft, 4);
    Step(2);
    EXPECT_FALSE(The<Particles>("boulder").IsPlaying());
    StepSeconds(1);
    EXPECT_NEAR(boulder->Get<Body>()->Velocity().x, -4, 0.1f);
    // Rolling to the left turns the picture anticlockwise, which is a growing angle.
    EXPECT_GT(Named("boulder/picture").Rotation(), 0);
    EXPECT_TRUE(The<Particles>("boulder").IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return !boulder; }, 1.5f));

    MoveHero({3, 0});
    boulder = Spawn<KVEnemyPhysicBoulder>("monsters/boulder", {0, 1});
    boulder->Init(kRight, 4);
    EXPECT_TRUE(StepUntil([&] { return !boulder; }, 1.2f));
    EXPECT_FALSE(wounds.empty());
}

TEST_F(SpecialAttacksTest, AFallingBoulderBurstsOnAMonsterUnlessAMonsterDroppedItAndARollingOneGoesThrough)
{
    const auto below = Spawn("monsters/scarecrow", {0, 0});
    const auto ahead = Spawn("monsters/scarecrow", {4, 0});
    ASSERT_EQ(below->Object().Layer(), layers::kMonster);
    for (const bool fromMonster : {true, false}) {
        const auto boulder = Spawn<KVEnemyPhysicBoulder>(
            fmt::format("{{extends: monsters/boulder, KVEnemyPhysicBoulder: {{m_fromMonster: {}}}}}", fromMonster),
            {0, 4});
        boulder->Init(kRight, 4);
        StepSeconds(0.6f);
        // The boulder marked as a monster's passes the scarecrow below it. The other bursts on it
        // and is gone.
        ASSERT_EQ(bool(boulder), fromMonster);
        if (boulder) {
            EXPECT_TRUE(boulder->isGrounded());
            EXPECT_TRUE(StepUntil([&] { return boulder->Position().x > 6; }, 2)) << "it was held up";
            EXPECT_NEAR(ahead->Position().x, 4, 0.01f) << "it pushed";
            boulder->Object().DestroyNow();
        }
    }

    // The kind that burst when it fell on a scarecrow starts here close to the ground, and must
    // pass those at 0 and 4. Nine units at speed 4 take 2.25 of the 3 seconds allowed.
    const auto rolling = Spawn<KVEnemyPhysicBoulder>(
        "{extends: monsters/boulder, KVEnemyPhysicBoulder: {m_fromMonster: false}}", {-3, 0.5f});
    rolling->Init(kRight, 4);
    EXPECT_TRUE(StepUntil([&] { return rolling->Position().x > 6; }, 3)) << "it burst or was held up";
}

TEST_F(SpecialAttacksTest, ABombHurtsTheHeroOnceAndTheMonstersInItsCircle)
{
    MoveHero({1, 0});
    const auto near = Spawn("monsters/scarecrow", {-1, 0});
    const auto far = Spawn("monsters/scarecrow", {-4, 0});
    const auto bomb = Spawn<KVObjectBomb>("monsters/bomb");
    bomb->Init(7, 1);
    // Checked without a step, so the damage has to be dealt inside Init.
    EXPECT_EQ(wounds.size(), 1u);
    EXPECT_EQ(near->currentHP(), near->maxHP - 7);
    EXPECT_EQ(far->currentHP(), far->maxHP);
    EXPECT_TRUE(StepUntil([&] { return !bomb; }, 0.3f));
}

TEST_F(SpecialAttacksTest, ThunderWarnsForASecondAndAlwaysGoes)
{
    // The strike comes after one second in all three cases. From one unit higher the thunder goes
    // 0.6 seconds sooner, and with no explosion effect set it must still go on time.
    const struct {
        const char* thunder;
        float height;
        float lifetime;
    } cases[] = {{"monsters/thunder", 6, 2.1f},
                 {"monsters/thunder", 7, 1.5f},
                 {"{extends: monsters/thunder, KVObjectThunder: {m_fxExplosion: null}}", 6, 2.1f}};
    MoveHero({0, 0});
    for (const auto& each : cases) {
        wounds.clear();
        const float start = Clock::Time();
        const auto thunder = Add(each.thunder, {0, each.height});
        ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }));
        EXPECT_NEAR(Clock::Time() - start, 1, 0.07f);
        ASSERT_TRUE(StepUntil([&] { return !thunder; }));
        EXPECT_NEAR(Clock::Time() - start, each.lifetime, 0.07f);
    }
}

TEST_F(SpecialAttacksTest, ATrailRunsAwayFromTheSlamAtASteadyPace)
{
    MoveHero({-7.5f, 0});
    const auto trail = Spawn<KVObjectDealDamageTrail>("monsters/damage-trail");
    trail->Init({}, {.damage = 9}, 5, -1);
    StepSeconds(0.12f);
    // The hero is unhurt at 0.12 seconds but hurt by 0.22, which rules out a trail that lights its
    // whole length at once.
    EXPECT_TRUE(wounds.empty());
    StepSeconds(0.1f);
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds[0].damage, 9);
    EXPECT_TRUE(StepUntil([&] { return !trail; }, 3));
}

TEST_F(SpecialAttacksTest, ATrailLightsASegmentAUnitFurtherEvery40Milliseconds)
{
    // With its own spacing.
    const auto trail = Spawn<KVObjectDealDamageTrail>(
        "{KVObjectDealDamageTrail: {m_right: ./right, m_effect: monsters/trail-segment}, children: {right: {}}}");
    trail->Init({}, {.damage = 9}, 5, -1);
    const auto segments = trail->Object().GetAllInChildren<KVObjectDealDamageTrailChild>(true);
    ASSERT_EQ(segments.size(), 5u);
    const std::vector<float> lit = TimesShown(segments);
    ASSERT_EQ(lit.size(), segments.size());
    for (size_t i = 0; i < lit.size(); ++i) {
        // 0.04 seconds is 2.4 frames, so a segment may be up to a frame off. Rounding each wait up
        // to three frames would add up, putting the fifth segment at 0.2 instead of 0.16, and
        // fail.
        EXPECT_NEAR(lit[i], 0.04f * static_cast<float>(i), 1.0f / 60) << i;
        EXPECT_FLOAT_EQ(segments[i]->Object().LocalPosition().x, -static_cast<float>(i + 1)) << i;
    }
    EXPECT_LE(lit.back(), 0.2f);
}

TEST_F(SpecialAttacksTest, AMagicLineGoesWithItsOwnMonsterOnly)
{
    int reports = 0;
    GameController::objectDestroyedEvent.Add([&] { ++reports; });
    const auto other = Add("monsters/scout", {0, 5});
    const auto tied = Add("monsters/scout", {0, 8});
    const auto line = Spawn<KVObjectMagicLine>("monsters/magic-line");
    line->Init(other, tied);
    other->Destroy();
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(line->Object().LocalScale().x, 5);
    // Both scouts were placed at x = 0 with the tied one higher, so the line points straight up,
    // and it does so with the other scout already gone.
    EXPECT_NEAR(line->Right().y, 1, 0.001f);

    tied->Destroy();
    StepSeconds(0.6f);
    EXPECT_FALSE(line);
    EXPECT_EQ(reports, 1);
}

using ParryTest = GameTest;

TEST_F(ParryTest, BothHittableBulletsHurtTheHeroOnceButNotFromItsMagnet)
{
    PlayLevel(R"(
extends: levels/spring
map: |
  ..H.................
  ####################)");
    std::vector<DamageDealerInfo> wounds;
    KVGameController::hitPlayerEvent.Add([&](const DamageDealerInfo& hit) { wounds.push_back(hit); });
    // With the magnet on, the hero has one more part that a shot can meet. The shot must still
    // reach him and give exactly one wound.
    Hero().Find("magnet")->SetActive(true);
    for (const char* key : {"monsters/parry-bullet", "monsters/wave-bullet"}) {
        wounds.clear();
        const auto bullet = Place(key, Hero().Position().XY() + Vec2(6, 1), Level())->Get<KVEnemyBulletAttackable>();
        bullet->Init(kLeft, 6, {.damage = 12, .attacker = bullet->Object()});
        ASSERT_TRUE(StepUntil([&] { return !bullet; }, 2)) << key;
        EXPECT_TRUE(Hero().Find("magnet")->Active());
        ASSERT_EQ(wounds.size(), 1u) << key;
        EXPECT_EQ(wounds[0].damage, 12);
        StepSeconds(2);
    }
}

TEST_F(ParryTest, TheHerosOwnSwingSendsAShotBack)
{
    PlayLevel(R"(
extends: levels/spring
map: |
  ..H.................
  ####################)");
    const Vec2 start = Hero().Position().XY() + Vec2(2.2f, 1);
    const auto bullet = Place("monsters/parry-bullet", start, Level())->Get<KVEnemyBulletAttackable>();
    bullet->Init(kLeft, 3, {.damage = 12});
    Press(Key::S);
    // Left alone, the shot would keep moving left, so two units to the right of its start means
    // that it was sent back. The reference is tested first because the shot may have burst on the
    // hero.
    EXPECT_TRUE(StepUntil([&] { return bullet && bullet->Position().x > start.x + 2; }, 2));
}

} // namespace
} // namespace kivra
