/*
 * Fights the scarecrow boss and checks its swings, the doubles it plants and the portals that
 * vanish when it dies.
 */
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

using ScarecrowBossTest = BossTest;

TEST_F(ScarecrowBossTest, SwingsTwiceAndThenPlantsDoublesWhoseWoundsAreItsOwn)
{
    Fight("bosses/scarecrow");
    ASSERT_TRUE(Reaches("skill_1"));
    ASSERT_EQ(wounds.size(), 4) << "each swing meets both the body and the feet";
    EXPECT_EQ(wounds[1].damage, 20);

    StepSeconds(3.2f);
    const auto doubles = World::FindAll<KVObjectMonster>();
    ASSERT_EQ(doubles.size(), 3);
    // The boss is expected to lose the double's maxHP rather than the 500 dealt, so damage beyond
    // what the double had left is not passed on.
    Hit(*doubles[0], 500);
    EXPECT_EQ(boss->currentHP(), boss->maxHP - doubles[0]->maxHP);
}

TEST_F(ScarecrowBossTest, TakesItsGrowingPortalsWithItWhenItDies)
{
    Fight("bosses/scarecrow");
    ASSERT_TRUE(StepUntil([] { return !World::FindAll<KVObjectMonster>(true).empty(); }, 20));
    StepSeconds(0.5f);
    WoundTo(0);
    StepSeconds(3);
    EXPECT_TRUE(World::FindAll<KVObjectMonster>(true).empty());
    EXPECT_FALSE(level->Find("harvest-portal"));
}

} // namespace
} // namespace kivra
