/*
 * Fights the jungle guardian: seeds in bursts, then a slam for which its body swells, and a volley
 * that belongs to its wounded state.
 */
#include "game/enemies/projectiles/AreaDamage.h"
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

using JungleGuardianTest = BossTest;

TEST_F(JungleGuardianTest, SpitsThreeBurstsOfThreeAndThenSwellsIntoItsSlam)
{
    Fight("bosses/jungle-guardian", {0, 0}, {6, 0});
    EXPECT_EQ(boss->Object().LocalScale(), Vec3(1, 1, 1));
    // Gathered over the whole phase, since early seeds may be gone before the last are spat: three
    // bursts of three make 9.
    std::set<WeakRef> seeds;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const auto& seed : World::FindAll<KVEnemyBullet>())
                seeds.insert(seed);
            return boss->skeleton->Animation() == "skill_2";
        },
        20));
    EXPECT_EQ(seeds.size(), 9);
    EXPECT_FALSE(wounds.empty());

    const Ref<Collider> hand = boss->Object().Find("hand")->Get<Collider>();
    Hit(*boss, 1);
    // After 1.1 seconds the body has swollen but the hand does no harm yet; at 1.8 the slam is on.
    StepSeconds(1.1f);
    EXPECT_GT(boss->Get<CircleCollider>()->Radius(), 2);
    EXPECT_FALSE(hand->Enabled());
    StepSeconds(0.7f);
    EXPECT_TRUE(hand->Enabled());
    EXPECT_EQ(World::FindAll<KVObjectThunder>().size(), 5);
    ASSERT_TRUE(Reaches("idle", 1));
    EXPECT_FALSE(hand->Enabled());
    EXPECT_FALSE(Reaches("skill_3", 12));
}

TEST_F(JungleGuardianTest, ItsDeathCutsAVolleyShort)
{
    Fight("bosses/jungle-guardian", {0, 0});
    WoundTo(0.5f);
    ASSERT_TRUE(Reaches("skill_3"));
    StepSeconds(0.92f);
    WoundTo(0);
    StepSeconds(0.9f);
    // Two were out when it died, and 0.9 seconds later there must be no third.
    EXPECT_EQ(World::FindAll<KVEnemyBullet>().size(), 2);
}

} // namespace
} // namespace kivra
