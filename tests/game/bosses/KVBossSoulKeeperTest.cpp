/*
 * Plays the soul keeper's fight through its states: summons that shield it, the stun that opens it
 * to hits and the skills that follow. Each test first waits for a named state, because what a hit
 * does depends on the state the boss is in.
 */
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

class SoulKeeperTest : public BossTest {
protected:
    void SlaySummons()
    {
        for (const auto& monster : World::FindAll<KVObjectMonster>())
            Hit(*monster, 1000);
    }

    static std::multiset<std::string> Summons()
    {
        // A multiset keeps one entry per monster, so count() tells how many of a kind there are.
        std::multiset<std::string> names;
        for (const auto& monster : World::FindAll<KVObjectMonster>())
            names.insert(monster->Object().Name());
        return names;
    }
};

TEST_F(SoulKeeperTest, ItsShieldBurnsAndHoldsUntilTheLastSummonIsDead)
{
    Fight("bosses/soul-keeper");
    ASSERT_TRUE(Reaches("idle"));
    // With one summon dead and others left, the shield must hold: no stun within 4 seconds, and
    // the hit of 100 leaves the ratio at 1.
    Hit(*World::Find<KVObjectMonster>(), 1000);
    EXPECT_FALSE(Reaches("stun", 4));
    Hit(*boss, 100);
    EXPECT_EQ(boss->HpRatio(), 1);

    wounds.clear();
    MoveHero({7.8f, 1});
    StepSeconds(0.8f);
    EXPECT_EQ(wounds.size(), 2);

    SlaySummons();
    ASSERT_TRUE(Reaches("stun", 4));
    Hit(*boss, 100);
    EXPECT_EQ(boss->currentHP(), boss->maxHP - 100);
    EXPECT_TRUE(Reaches("skill3", 4.1f));
}

TEST_F(SoulKeeperTest, OneHitCanSkipAPhaseAndTheSoulsComeFirst)
{
    Fight("bosses/soul-keeper");
    ASSERT_TRUE(Reaches("idle"));
    SlaySummons();
    ASSERT_TRUE(Reaches("stun"));
    WoundTo(0.2f);
    ASSERT_TRUE(Reaches("skill1", 4.1f));
    ASSERT_TRUE(Reaches("skill4"));
    ASSERT_TRUE(Reaches("skill2"));
    EXPECT_EQ(Summons().count("monster-soul-creep"), 2);
    EXPECT_EQ(Summons().count("monster-bone-pig"), 1);
    EXPECT_EQ(Summons().count("monster-bone-fly"), 0);
}

TEST_F(SoulKeeperTest, IsRefusedWithAPhaseThatSummonsNothing)
{
    EXPECT_ANY_THROW(Add("{extends: bosses/soul-keeper, KVBossSoulKeeper: {m_skillSpawn: [{monsterSummon: []}]}}"));
}

} // namespace
} // namespace kivra
