/*
 * Fights the shadow boss, which flies between the points given in the scene text. At first it
 * cannot be hit while its scouts live and falls stunned once they are dead; when wounded it dashes
 * across the screen instead. The tests wait for an animation or a point and then check its
 * collider, body and colour.
 */
#include "game/enemies/projectiles/AreaDamage.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

class KivraBossTest : public BossTest {
protected:
    // The points are far enough apart for Passes to tell one from another. Extra fields go behind
    // the last comma.
    void FightShadow(std::string_view fields = {})
    {
        Fight(fmt::format("{{extends: bosses/kivra, KVBossKivra: {{leftPos: [-8, 0.5], rightPos: [8, 0.5], "
                          "topPos: [0, 4], bottomPos: [0, 0], upperPos: [-9, 3], lowerPos: [9, 0], "
                          "monsterSpawnPostitions: [[-3, 3], [3, 3]], {}}}}}",
                          fields),
              {0, 0});
    }

    // Looks as the world steps and is content with 0.6 units, since a moving boss seldom stands
    // exactly on a point. Calls in a row check the order of a route.
    [[nodiscard]] bool Passes(Vec2 point)
    {
        return StepUntil([&] { return Distance(boss->Position(), point) < 0.6f; }, 30);
    }
    bool IsHittable() const { return boss->Get<CircleCollider>()->Enabled(); }
};

TEST_F(KivraBossTest, IsUntouchableWhileItsScoutsLiveAndThenDropsStunnedAndHarmless)
{
    FightShadow();
    ASSERT_TRUE(Reaches("attack3"));
    StepSeconds(4);
    const auto scouts = World::FindAll<KVObjectMonster>();
    ASSERT_EQ(scouts.size(), 2);
    EXPECT_NE(scouts[0]->Position(), scouts[1]->Position());
    EXPECT_EQ(World::FindAll<KVObjectMagicLine>().size(), 2);
    EXPECT_NEAR(boss->skeleton->color.a, 0.5f, 0.01f);

    Hit(*scouts[0], 1000);
    // One dead scout is not enough: three seconds later the boss must still be out of reach.
    StepSeconds(3);
    EXPECT_FALSE(IsHittable());
    Hit(*scouts[1], 1000);
    ASSERT_TRUE(Reaches("idle2", 3));
    EXPECT_TRUE(IsHittable());
    ASSERT_TRUE(Passes({0, 0}));
    // The body object is what harms on touch, so it is off for the stun and back on when the boss
    // runs again.
    EXPECT_FALSE(boss->Object().Find("body")->ActiveSelf());
    ASSERT_TRUE(Reaches("run", 5));
    EXPECT_TRUE(boss->Object().Find("body")->ActiveSelf());
}

TEST_F(KivraBossTest, ASwingAtItsTopPointFindsNothingUntilItsScoutsAreDead)
{
    FightShadow();
    ASSERT_TRUE(Reaches("attack3"));
    const float whole = boss->currentHP();
    MoveHero(boss->Position() + Vec2(-1.5f, 0.5f));
    Swing();
    EXPECT_EQ(boss->currentHP(), whole);

    StepSeconds(4);
    const auto scouts = World::FindAll<KVObjectMonster>();
    ASSERT_EQ(scouts.size(), 2);
    // A second try now that the scouts are there, as the first swing came before they appeared.
    Swing();
    EXPECT_EQ(boss->currentHP(), whole);
    for (const Ref<KVObjectMonster>& scout : scouts)
        Hit(*scout, 1000);
    ASSERT_TRUE(Reaches("idle2", 3));
    ASSERT_TRUE(Passes({0, 0}));
    MoveHero(boss->Position() + Vec2(-1.5f, 0));
    Swing();
    EXPECT_LT(boss->currentHP(), whole);
}

TEST_F(KivraBossTest, IsStunnedAtOnceWhenItSummonsNothingAndArrivesAtAnySpeed)
{
    // With no scouts there is no death to wait for, so the stun has to follow by itself. The speed
    // is more than a unit a frame at 60 frames a second.
    FightShadow("m_monsterScoutAmount: 0, m_moveSpeed: 70");
    ASSERT_TRUE(Reaches("attack3"));
    EXPECT_TRUE(Reaches("idle2", 1));
    EXPECT_TRUE(IsHittable());
}

TEST_F(KivraBossTest, WoundedItDashesTwiceAtTheHerosHeightAndReappearsOnTheRight)
{
    FightShadow();
    WoundTo(0.4f);
    ASSERT_TRUE(Reaches("attack3"));
    EXPECT_TRUE(IsHittable());
    ASSERT_TRUE(Passes({9, 0}));
    // Moved only when the boss is at its starting point: the first dash keeps to height 0, and the
    // second takes the hero's new height, 3.
    MoveHero({-5, 3});
    ASSERT_TRUE(Passes({-9, 0}));
    ASSERT_TRUE(Passes({-9, 3}));
    ASSERT_TRUE(Passes({9, 3}));
    ASSERT_TRUE(Passes({8, 0.5f}));
    EXPECT_TRUE(Reaches("attack1", 5));
    EXPECT_NEAR(boss->skeleton->color.a, 1, 0.01f);
}

} // namespace
} // namespace kivra
