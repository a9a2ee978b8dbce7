/*
 * Fights the giant golem, whose two hands slam, sweep the floor and return to their resting
 * places. The tests follow animation names, hand positions, wounds, bullets and camera shakes, and
 * move the hero between phases to show which position an attack has taken as its aim.
 */
#include "game/enemies/projectiles/KVEnemyBullet.h"
#include "tests/support/BossTest.h"

namespace kivra {
namespace {

class GiantGolemTest : public BossTest {
protected:
    // The extra fields go after the last comma of the block, which may also be left with nothing
    // behind it. The hands rest at -10 and 10, and the hero starts at -6.5.
    void FightGolem(std::string_view fields = {})
    {
        Fight(fmt::format("{{extends: bosses/giant-golem, KVBossGiantGolem: {{topLeftHandPos: [-5, 6, 0], "
                          "topRightHandPos: [5, 6, 0], leftHandPos: [-10, 0, 0], rightHandPos: [10, 0, 0], {}}}}}",
                          fields),
              {0, 0}, {-6.5f, 0});
    }
};

TEST_F(GiantGolemTest, SlamsTwiceWhereTheHeroStoodThenFiresARingAndIsStunned)
{
    FightGolem();
    // Shakes are counted from here, so that those from before the slams do not matter.
    const int shakes = Journal::Count("shakeCameraEvent");
    ASSERT_TRUE(Reaches("skill_1_2"));
    // The hero leaves after the aim is taken: the left hand still comes down at -6.5 and hits
    // nobody.
    MoveHero({-2, 0});
    ASSERT_TRUE(Reaches("skill_1_3_L"));
    ASSERT_TRUE(Reaches("skill_1_1"));
    EXPECT_NEAR(Distance(Named("left-hand").Position(), {-6.5f, 0}), 0, 0.05f);
    EXPECT_TRUE(wounds.empty());

    MoveHero({8, 0});
    ASSERT_TRUE(Reaches("skill_1_3_R"));
    ASSERT_TRUE(Reaches("skill_2"));
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds[0].damage, 13);
    EXPECT_EQ(Journal::Count("shakeCameraEvent") - shakes, 2);

    ASSERT_TRUE(StepUntil([] { return bool(World::Find<KVEnemyBullet>()); }));
    EXPECT_EQ(World::FindAll<KVEnemyBullet>().size(), 8);
    ASSERT_TRUE(Reaches("stun"));
    // Together the two waits put the next slam between 3.9 and 4.1 seconds after the stun begins.
    EXPECT_FALSE(Reaches("skill_1_1", 3.9f));
    EXPECT_TRUE(Reaches("skill_1_1", 0.2f));
}

TEST_F(GiantGolemTest, WoundedItSweepsTheFloorAndEveryThirdChoiceIsTheBigAttack)
{
    FightGolem("m_bulletAmount: 0");
    WoundTo(0.5f);
    int choices = 0;
    std::vector<int> bigAttacks;
    // An attack that ends leads to a choice, and the boss has already started its next animation
    // when this runs. The count therefore goes up for each ended attack, and its number is kept
    // only if the big attack follows.
    boss->skeleton->completed.Add([&](const TrackEntry& entry) {
        if (entry.Is("skill_1_4") || entry.Name().starts_with("skill_3_at"))
            if (++choices; boss->skeleton->Animation() == "skill_4")
                bigAttacks.push_back(choices);
    });

    ASSERT_TRUE(Reaches("skill_3_ready"));
    wounds.clear();
    StepSeconds(3);
    EXPECT_FALSE(wounds.empty());
    EXPECT_EQ(Named("left-hand").Position().x, -10);
    EXPECT_EQ(Named("right-hand").Position().x, 10);

    ASSERT_TRUE(StepUntil([] { return bool(World::Find<KVEnemyBullet>()); }, 20));
    EXPECT_EQ(World::FindAll<KVEnemyBullet>().size(), 1);
    ASSERT_TRUE(StepUntil([&] { return choices == 9; }, 90));
    EXPECT_EQ(bigAttacks, (std::vector{3, 6, 9}));
}

TEST_F(GiantGolemTest, ItsSecondLookHasACardOfItsOwn)
{
    std::optional<CutsceneBossType> card;
    // Added before the fight, because the card is announced while the fight is being set up.
    GameController::displayCutsceneBossEvent.Add([&](CutsceneBossType type) { card = type; });
    FightGolem("isKingkong: true");
    EXPECT_EQ(card, CutsceneBossType::Kingkong);
}

} // namespace
} // namespace kivra
