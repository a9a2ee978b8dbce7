/*
 * Fights the storm queen in a test scene and follows her by the names of her animations, the
 * bullets in the world, the hero's wounds and the journal of events. Each test changes one field
 * of hers to bring out the behaviour it is after, then wounds her or lets time pass.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

class StormQueenTest : public BossTest {
protected:
    void FightQueen(std::string_view fields = {})
    {
        Fight(fmt::format("{{extends: bosses/storm-queen, BossStormQueen: {{{}}}}}", fields), {6, 1});
    }

    // Icicles carry the same component, so the object's name tells them apart. Rounding to whole
    // units allows exact comparison.
    static std::vector<float> Tornadoes()
    {
        std::vector<float> places;
        for (const auto& bullet : World::FindAll<KVEnemyBullet>())
            if (bullet->Object().Name() == "tornado")
                places.push_back(std::round(bullet->Position().x));
        return places;
    }
};

TEST_F(StormQueenTest, HerTornadoComesBeforeTheVolleyAndHurtsOnlyAfterItsWarning)
{
    FightQueen("m_skill1Cooldown: 4");
    ASSERT_TRUE(StepUntil([] { return bool(World::Find<KVEnemyBullet>()); }));
    EXPECT_EQ(Tornadoes(), std::vector<float>{-5});
    // The tornado must be harmless 0.8 seconds after it appears and must have hurt by 1.0.
    StepSeconds(0.8f);
    EXPECT_TRUE(wounds.empty());
    StepSeconds(0.2f);
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds[0].damage, 14);

    const Vec2 marker = Named("whirlwind").Position();
    ASSERT_TRUE(Reaches("skill_1_1"));
    EXPECT_NEAR(Distance(boss->Position(), marker), 0, 0.01f);
    // Collected on each poll, as a single look at the end would miss icicles that are already
    // gone. The set counts an icicle once however often it is seen.
    std::set<WeakRef> icicles;
    ASSERT_TRUE(StepUntil([&] {
        for (const auto& bullet : World::FindAll<KVEnemyBullet>())
            if (bullet->Object().Name() == "icicle")
                icicles.insert(bullet);
        return boss->skeleton->Animation() == "skill_1_3";
    }));
    EXPECT_EQ(icicles.size(), 10);
    EXPECT_TRUE(Tornadoes().empty());
}

TEST_F(StormQueenTest, IsStunnedOnceAfterHerSkillAndThenRaisesThreeTornadoes)
{
    FightQueen("m_skill1Cooldown: 100");
    ASSERT_TRUE(Reaches("skill_2"));
    // The wound must not break off the skill under way; the stun follows it.
    WoundTo(0.5f);
    EXPECT_EQ(boss->skeleton->Animation(), "skill_2");
    ASSERT_TRUE(Reaches("stun", 2));
    ASSERT_TRUE(Reaches("skill_3"));
    ASSERT_TRUE(Reaches("idle"));
    EXPECT_EQ(Tornadoes(), (std::vector<float>{-5, -10, 0}));
    WoundTo(0.2f);
    EXPECT_FALSE(Reaches("stun", 5));
}

TEST_F(StormQueenTest, SinksBeforeSheDiesAndNoStunCutsHerDeathShort)
{
    // The death event is due between 0.9 and 1.1 seconds, so a stun of 1.5 would still be running
    // then if the last wound set one off.
    FightQueen("m_stunDuration: 1.5");
    WoundTo(0);
    StepSeconds(0.9f);
    EXPECT_EQ(Journal::Count("bossDeadEvent"), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Journal::Count("bossDeadEvent"), 1);
    EXPECT_NEAR(boss->Position().y, 0, 0.05f);
    EXPECT_TRUE(StepUntil([&] { return !boss; }));
}

} // namespace
} // namespace kivra
