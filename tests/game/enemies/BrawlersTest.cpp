/*
 * Checks ground fighters and a few odd species, from wanderers and kagoru to a scorpion, a reaper
 * and a mole. A typical test spawns one, places the hero to provoke it, waits for a named
 * animation and then reads position, health or the recorded wounds. Several spawns set a hit
 * animation and turn knockback off, so a hit that wrongly interrupts a move would show up. Await
 * takes the monster as an argument because some tests handle more than one.
 */
#include "game/core/hubs/GameController.h"
#include "game/core/sound/SoundManager.h"
#include "game/enemies/species/KVMonsterScarecrow.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class BrawlersTest : public ArenaTest {
protected:
    static bool Await(const Ref<KVObjectMonster>& monster, std::string_view animation, float seconds = 10)
    {
        return StepUntil([&] { return monster->skeleton->Animation() == animation; }, seconds);
    }

    std::vector<Ref<KVObjectMonster>> Young() const
    {
        auto monsters = level->GetAllInChildren<KVObjectMonster>();
        // The parent is a monster in the same level too, so the young are told apart by object
        // name.
        std::erase_if(monsters, [](const auto& it) { return it->Object().Name() != "monster-kagoru-young"; });
        return monsters;
    }
};

TEST_F(BrawlersTest, AWandererKeepsASpringsLiftButNotItsPush)
{
    const auto wanderer = Spawn("monsters/undead-wanderer");
    Step(10);
    wanderer->Object().Send("OnBounce", Vec2(-5, 15));
    Step(6);
    EXPECT_GT(wanderer->Position().y, 0.8f);
    // The bounce pushes at -5 sideways, yet the walking speed of 1.02 is untouched; only the lift
    // gets through.
    EXPECT_FLOAT_EQ(wanderer->myRigidbody->Velocity().x, 1.02f);
}

TEST_F(BrawlersTest, AWalkerThatPassesThroughTheHeroWoundsItOnce)
{
    MoveHero({2, 0});
    const auto wanderer = Spawn("monsters/undead-wanderer");
    // Walking from 0 to beyond 4 takes it right through the hero at 2, and the long overlap must
    // still count as one wound.
    ASSERT_TRUE(StepUntil([&] { return wanderer->Position().x > 4; }));
    EXPECT_EQ(wounds.size(), 1u);
}

TEST_F(BrawlersTest, ASporespikeSwellsIntoABlastAfterItsDeath)
{
    const auto spore =
        Spawn("{extends: monsters/sporespike, scale: [-1, 1], KVMonsterSporespike: {canBeKnockback: false}}");
    // Crate and hero stand equally far out on opposite sides, so the blast has to reach both ways.
    const auto crate = Spawn<KVObjectInteractive>("objects/crate", {-1.9f, 0});
    MoveHero({1.9f, 0});
    Hit(*spore, 1000);
    StepSeconds(0.9f);
    EXPECT_TRUE(wounds.empty());
    StepSeconds(0.45f);
    ASSERT_EQ(wounds.size(), 1u);
    EXPECT_EQ(wounds[0].damage, 25);
    // It swells to three times its size and keeps the sign of its scale, so it does not flip over.
    EXPECT_FLOAT_EQ(spore->Object().LocalScale().x, -3);
    // The crate may already have been removed, so the handle is tested before it is used.
    EXPECT_TRUE(!crate || crate->isDead());
}

TEST_F(BrawlersTest, AKagoruHopsOneStrideAtATimeAndStopsWithNoHopsSavedUp)
{
    // With no young to release, nothing interrupts the hopping.
    const auto kagoru = Spawn("{extends: monsters/kagoru, KVMonsterKagoruParent: {m_maxChildCount: 0}}");
    ASSERT_TRUE(Await(kagoru, "jump"));
    StepSeconds(0.48f);
    EXPECT_NEAR(kagoru->Position().y, 0.9f, 0.1f);
    ASSERT_TRUE(Await(kagoru, "idle", 0.5f));
    // One hop covers 2 units. The hero then stands 3 units behind it, and for 4 s the kagoru may
    // turn but not hop, which would reveal any stored hops.
    EXPECT_NEAR(kagoru->Position().x, 2, 0.1f);

    MoveHero({-1, 0});
    StepSeconds(4);
    EXPECT_NEAR(kagoru->Position().x, 2, 0.1f);
    EXPECT_EQ(kagoru->Direction(), -1);
}

TEST_F(BrawlersTest, AKagoruReleasesThreeYoungInItsLifeAndRagesWhenOneDies)
{
    const auto kagoru = Spawn("{extends: monsters/kagoru, KVMonsterKagoruParent: {hitAnimation: hurt}}");
    EXPECT_THAT(kagoru->skeleton->Skins(), ElementsAre("1", "3"));
    MoveHero({4, 0});
    ASSERT_TRUE(Await(kagoru, "tha_con"));
    Hit(*kagoru, 1);
    // A hit during the release must not replace its animation.
    EXPECT_EQ(kagoru->skeleton->Animation(), "tha_con");
    StepSeconds(14);
    // Fourteen seconds leave ample time for more, so three is the limit. The final count of one
    // also shows that the dead are not replaced.
    ASSERT_EQ(Young().size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(wounds, [](const auto& hit) { return hit.attacker->Name() == "fist"; }));

    Hit(*Young()[0], 1000);
    EXPECT_EQ(kagoru->skeleton->Animation(), "angry");
    EXPECT_TRUE(Await(kagoru, "jump_fast"));
    // The list is gathered afresh. Whether or not the first victim is still in it, index 1 is a
    // living young.
    Hit(*Young()[1], 1000);
    EXPECT_EQ(kagoru->skeleton->Animation(), "jump_fast");
    StepSeconds(4);
    EXPECT_EQ(Young().size(), 1u);
    EXPECT_THAT(kagoru->skeleton->Skins(), ElementsAre("2"));
}

TEST_F(BrawlersTest, NoHitKeepsAYoungInThePouchOrInItsPunch)
{
    MoveHero({1.2f, 0});
    const auto young = Spawn("{extends: minions/kagoru-young, KVMonsterKagoruChild: {hitAnimation: hurt, "
                             "canBeKnockback: false}}");
    young->PauseBehaviour();
    // This hit comes while the young is paused, as it is in the pouch. It must still get to its
    // punch afterwards.
    Hit(*young, 1);
    ASSERT_TRUE(Await(young, "con_attack", 3));
    Hit(*young, 1);
    EXPECT_TRUE(Await(young, "idle_con", 1.5f));
}

TEST_F(BrawlersTest, ABaldurReboundsFromAWallAndABlowEndsItsRollAndItsSound)
{
    int shakes = 0;
    GameController::shakeCameraEvent.Add([&] { ++shakes; });
    const auto baldur = Spawn("monsters/rock-baldur", {3, 0});
    MoveHero({6, 0});
    ASSERT_TRUE(StepUntil([&] { return baldur->Direction() == -1; }));
    // The wall throws it back to the left and upward, with a single camera shake.
    EXPECT_LT(baldur->myRigidbody->Velocity().x, -5);
    EXPECT_GT(baldur->myRigidbody->Velocity().y, 7);
    EXPECT_EQ(shakes, 1);

    ASSERT_TRUE(Await(baldur, "attack1"));
    ASSERT_TRUE(Await(baldur, "attack2"));
    Step(5);
    EXPECT_LT(baldur->myRigidbody->Velocity().x, -7);
    // The rolling sound lives in a child object, so its presence tells whether the sound is still
    // on.
    EXPECT_TRUE(baldur->Object().GetInChildren<AudioHelper>());
    Hit(*baldur, 1);
    EXPECT_TRUE(Await(baldur, "attack3", 0.5f));
    EXPECT_FALSE(baldur->Object().GetInChildren<AudioHelper>());
}

TEST_F(BrawlersTest, AReleasedCreepIsASoulUntilItGrowsUp)
{
    MoveHero({4, 0});
    const auto soul = Spawn("monsters/soul-creep", {0, 3});
    const auto grown = Spawn("monsters/soul-creep", {8, 3});
    soul->StartBehaviour();
    grown->StartBehaviour();
    grown->Object().Send("OnGrowUp");
    StepSeconds(0.5f);
    // Both creeps were started alike, but the one that has not grown up stays where it is.
    EXPECT_EQ(soul->Position().x, 0);
    EXPECT_LT(grown->Position().x, 7.5f);

    Hit(*soul, 1000);
    Hit(*grown, 1000, true);
    EXPECT_FALSE(grown->AttackerCache().critical);
    Step(2);
    // Two frames after equal blows the soul's object is gone, while the grown one's is still
    // there.
    EXPECT_FALSE(soul);
    EXPECT_TRUE(grown);
}

TEST_F(BrawlersTest, ACreepThatLosesTheHeroWhileImmuneIsHittableAgain)
{
    MoveHero({4, 0});
    const auto creep = Spawn("monsters/soul-creep", {0, 3});
    ASSERT_TRUE(Await(creep, "hide"));
    MoveHero({100, 100});
    // Immunity granted around the loss of the hero has to run out by itself; otherwise the later
    // hit would do nothing.
    creep->Immunity(0.5f);
    StepSeconds(1);
    Hit(*creep, 10);
    EXPECT_EQ(creep->currentHP(), creep->maxHP - 10);
}

TEST_F(BrawlersTest, AScarecrowPassesOnNoMoreThanItHasLeft)
{
    const auto boss = Spawn("monsters/monkey", {6, 0});
    const auto dummy = Spawn<KVMonsterScarecrow>("{extends: monsters/scarecrow, KVMonsterScarecrow: {maxHP: 17.5}}");
    dummy->Boss = boss;
    for (int blow = 0; blow < 3; ++blow)
        Hit(*dummy, 10, true);
    // The blows pass on 10, then the 7.5 that is left with its half point dropped, then nothing:
    // 17 in all, not 30.
    EXPECT_EQ(boss->currentHP(), boss->maxHP - 17);
    EXPECT_FALSE(boss->AttackerCache().critical);
}

TEST_F(BrawlersTest, AScorpionDodgesOnGuardLungesInItsNextStanceAndNoHitFreezesIt)
{
    const auto scorpion =
        Spawn("{extends: monsters/scorpion, KVMonsterScorpion: {hitAnimation: hurt, canBeKnockback: false}}");
    StepSeconds(2.1f);
    MoveHero({5, 0});
    StepSeconds(0.2f);
    // A hero at distance 5 does not trigger the dodge; moving in to 2.5 does so within 0.1 s.
    EXPECT_NEAR(scorpion->Position().x, 0, 0.01f);
    MoveHero({2.5f, 0});
    ASSERT_TRUE(Await(scorpion, "dodge", 0.1f));
    // Struck in mid dodge, it must still complete the jump backwards.
    Hit(*scorpion, 1);
    ASSERT_TRUE(Await(scorpion, "dodge_2", 0.4f));
    EXPECT_LT(scorpion->Position().x, -1);

    MoveHero({scorpion->Position().x + 4, 0});
    ASSERT_TRUE(Await(scorpion, "attack", 4));
    ASSERT_TRUE(Await(scorpion, "idle", 1));
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds[0].damage, 15);
}

TEST_F(BrawlersTest, AScorpionWaitsAtALedgeWithoutTurning)
{
    // The platform ends at x 2 with its top at y 3. The scorpion halts about 0.7 short of the
    // edge, still facing the hero and playing its walk.
    Add("{layer: ground, BoxCollider: {size: [4, 1], offset: [0, 2.5]}}");
    const auto scorpion = Spawn("monsters/scorpion", {0, 3});
    MoveHero({7, 3});
    StepSeconds(1.8f);
    EXPECT_NEAR(scorpion->Position().x, 1.3f, 0.15f);
    EXPECT_EQ(scorpion->Direction(), 1);
    EXPECT_EQ(scorpion->skeleton->Animation(), "walk");
}

TEST_F(BrawlersTest, AReaperSwingsTwiceThroughAHitThenRests)
{
    MoveHero({-6, 0});
    const auto reaper = Spawn("{extends: monsters/soul-scarecrow, KVMonsterSoulScarecrow: {hitAnimation: hurt, "
                              "canBeKnockback: false}}");
    reaper->StartBehaviour();
    ASSERT_TRUE(Await(reaper, "attack"));
    Hit(*reaper, 1);
    ASSERT_TRUE(Await(reaper, "idle", 2.2f));
    ASSERT_EQ(wounds.size(), 2u);
    EXPECT_EQ(wounds[0].damage, 20);
    // The rest after the second swing lasts between 1.9 and 2.2 s.
    EXPECT_FALSE(Await(reaper, "attack", 1.9f));
    EXPECT_TRUE(Await(reaper, "attack", 0.3f));
}

TEST_F(BrawlersTest, AReaperPlacedInALevelWakesAndSwingsTowardTheHero)
{
    const auto reaper = Spawn("monsters/soul-scarecrow");
    // Nobody calls StartBehaviour here: the reaper stays idle until the hero comes near, and its
    // wake trigger is then removed.
    EXPECT_FALSE(Await(reaper, "dash", 0.5f));
    MoveHero({-4, 0});
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 1.5f));
    EXPECT_EQ(wounds[0].damage, 20);
    EXPECT_FALSE(reaper->Object().Find("wake"));
}

TEST_F(BrawlersTest, AMoleIsSafeOnlyUndergroundAndComesUpAtTheHero)
{
    const auto mole = Spawn("{extends: monsters/stonewarden-mole, KVMonsterStonewardenMole: {hitAnimation: hurt}}");
    MoveHero({4, 0});
    ASSERT_TRUE(Await(mole, "skill_chuidat"));
    Hit(*mole, 5);
    ASSERT_TRUE(Await(mole, "move", 1));
    Hit(*mole, 5);
    // The hit while digging in counts and the one while moving underground does not, so 5 is lost
    // and not 10.
    EXPECT_EQ(mole->currentHP(), mole->maxHP - 5);
    ASSERT_TRUE(Await(mole, "skill_2_2"));
    EXPECT_TRUE(wounds.empty());
    EXPECT_TRUE(level->Find("mole-earth"));
    StepSeconds(0.3f);
    EXPECT_FALSE(wounds.empty());
    EXPECT_GT(mole->Position().y, 1.5f);
    // The detection range stays where the mole was placed, although the mole has travelled to the
    // hero.
    EXPECT_NEAR(level->Find("range")->Position().x, 0, 0.01f);
}

} // namespace
} // namespace kivra
