/*
 * Sets walking monsters on small pieces of ground and checks where they turn, how fast they go and
 * when they charge or lunge. Each test spawns its monster, steps the world and reads position,
 * direction or animation, moving the fixture's hero about where the monster should react to it.
 * Distances follow from the ground that a test adds, so a change to a size or place there shifts
 * the expected numbers.
 */
#include "engine/physics/Physics.h"
#include "engine/render/Sprite.h"
#include "game/enemies/prototype/BaseMonsterBehaviour.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

using WalkersTest = ArenaTest;

TEST_F(WalkersTest, APatrolTurnsAtWallsAndLedgesWithItsBarUnmirrored)
{
    // The platform reaches from x = -12 to -6 with its top at 5. The pig turns 0.95 before the
    // left end and 0.75 before the right one.
    Add("{layer: ground, BoxCollider: {size: [6, 1]}}", {-9, 4.5f});
    // The negative scale mirrors the pig to face left, yet its health bar must keep a positive
    // world scale.
    const auto pig = Spawn("{extends: monsters/bone-pig, scale: [-1, 1]}", {-9, 5});
    EXPECT_EQ(pig->Direction(), -1);
    EXPECT_GT(pig->healthProgress->Object().WorldScale().x, 0);

    ASSERT_TRUE(StepUntil([&] { return pig->Direction() == 1; }));
    EXPECT_NEAR(pig->Position().x, -11.05f, 0.1f);
    ASSERT_TRUE(StepUntil([&] { return pig->Direction() == -1; }));
    EXPECT_NEAR(pig->Position().x, -6.75f, 0.1f);
    EXPECT_NEAR(pig->Position().y, 5, 0.05f);
    EXPECT_GT(pig->healthProgress->Object().WorldScale().x, 0);
}

TEST_F(WalkersTest, EachWalksOnFlatGroundAtTheSpeedThatItsClassGivesIt)
{
    // A null drops the template's value, so the class's own default applies, which is the second
    // number of the row.
    const std::pair<const char*, float> walkers[] = {
        {"{extends: monsters/undead-wanderer, KVMonsterUndeadWanderer: {m_moveSpeed: null}}", 5},
        {"{extends: monsters/monkey, KVMonsterMonkey: {m_walkSpeed: null}}", 3},
        {"{extends: monsters/thornspike, KVMonsterThornspike: {m_walkSpeed: null}}", 3},
        {"{extends: monsters/skeleton, KVMonsterSkeleton: {m_moveSpeed: null}}", 3},
        {"{extends: monsters/hoarder, BaseMonsterBehaviour_Test: {m_moveSpeed: null, knockbackStrength: 0}}", 5},
    };
    // A level steps physics with each frame, a scene without a hero with each fixed step.
    for (const bool byFrames : {true, false}) {
        for (const auto& [walker, speed] : walkers) {
            Physics::SetStepsPerFrame(byFrames);
            const auto monster = Spawn<KVObjectInteractive>(walker, {-8, 0});
            // The row that has this behaviour sets knockbackStrength to 0, so that the hit adds no
            // push to the distance measured.
            if (monster->Get<BaseMonsterBehaviour_Test>())
                Hit(*monster, 0);
            // The first half second is left out, as the walker may still be landing or starting.
            // At 5 a second it gets from -8 to about -0.5 in all, and its distance may be off by
            // 0.05.
            StepSeconds(0.5f);
            const float from = monster->Position().x;
            StepSeconds(1);
            EXPECT_NEAR(monster->Position().x - from, speed, speed / 100) << walker << (byFrames ? " by frames" : "");
            monster->Object().DestroyNow();
        }
    }
}

TEST_F(WalkersTest, AWalkerThatStandsOnASlopeStaysThere)
{
    Add("{layer: ground, rotation: 20, BoxCollider: {size: [10, 1]}}", {0, 4});
    const auto wanderer =
        Spawn("{extends: monsters/undead-wanderer, KVMonsterUndeadWanderer: {m_moveSpeed: 0}}", {0, 5});
    StepSeconds(1);
    const Vec2 stood = wanderer->Position();
    // The slab's centre lies at 4, so a height above that shows the walker is on it and has not
    // slid down to the floor.
    ASSERT_GT(stood.y, 4);
    StepSeconds(2);
    EXPECT_LT(Distance(wanderer->Position(), stood), 0.01f);
}

TEST_F(WalkersTest, TheLowWallRayOfALungerClearsTileGroundAndFindsAStep)
{
    // The lower row makes a floor with its top at 5, and the single tile above it a step from x =
    // 7 to 8. Getting from 2 to 6.3 shows that the ray misses the floor; turning there shows that
    // it meets the step.
    Add("{layer: ground, TileMap: {rows: ['       #', '########']}, TileCollider: {}}", {0, 4});
    for (const char* key : {"monsters/monkey", "monsters/thornspike"}) {
        const auto lunger = Spawn(key, {2, 5});
        ASSERT_TRUE(StepUntil([&] { return lunger->Direction() == -1; })) << key;
        EXPECT_NEAR(lunger->Position().x, 6.3f, 0.15f) << key;
    }
}

TEST_F(WalkersTest, AWalkerWaitsWhileThereIsNoHeroAndFindsOneThatComesLater)
{
    hero->SetActive(false);
    const auto pig = Spawn("monsters/bone-pig");
    StepSeconds(1);
    EXPECT_NEAR(pig->Position().x, 0, 0.01f);
    // Nothing tells the pig that the hero is back, so it has to find out by itself.
    hero->SetActive(true);
    StepSeconds(1);
    EXPECT_GT(pig->Position().x, 1);
}

TEST_F(WalkersTest, ThePigChargesOffALedgeIntoTheWallAndShakesTheCameraOnlyNearTheHero)
{
    // The platform ends at x = -3, so the charge to the left leads over its edge and on to the
    // wall.
    Add("{layer: ground, BoxCollider: {size: [6, 1]}}", {0, 0.5f});
    const auto pig = Spawn("monsters/bone-pig", {0, 1});
    const auto plays = [&](const char* name) { return StepUntil([&] { return pig->skeleton->Animation() == name; }); };
    MoveHero({-2, 1});
    ASSERT_TRUE(plays("attack"));
    EXPECT_EQ(pig->Direction(), -1);
    ASSERT_TRUE(plays("run"));
    // Moved away during the run, the hero is some 16 units from the impact, which therefore must
    // not shake the camera.
    MoveHero({5, 0});
    ASSERT_TRUE(plays("hit"));
    EXPECT_LT(pig->Position().x, -10.9f);
    EXPECT_EQ(Journal::Count("shakeCameraEvent"), 0);
    ASSERT_TRUE(plays("walk"));

    MoveHero({-11.5f, 0});
    ASSERT_TRUE(plays("hit"));
    EXPECT_EQ(Journal::Count("shakeCameraEvent"), 1);
    // With the hero still close, the pig attacks again after the hit animation. The first time,
    // with the hero far off, it went back to walking.
    StepSeconds(pig->skeleton->Length("hit") + 0.1f);
    EXPECT_EQ(pig->skeleton->Animation(), "attack");
}

TEST_F(WalkersTest, ADeadPigNoLongerMindsTheHeroComingOrGoing)
{
    const Vec2 near{3, 0};
    const Vec2 away{100, 100};
    for (const auto& [before, after] : {std::pair{away, near}, {near, away}}) {
        const auto pig = Spawn("monsters/bone-pig");
        // Reads the member through the type's description, by writing the pig out and looking the
        // field up by name.
        const auto inRange = [&] { return pig->Type().describe().Write(pig.Get()).Find("m_playerInRange")->AsBool(); };
        MoveHero(before);
        Step(2);
        const bool wasInRange = inRange();
        EXPECT_EQ(wasInRange, before == near);
        Hit(*pig, 1000);
        MoveHero(after);
        Step(2);
        EXPECT_EQ(pig->skeleton->Animation(), "die");
        // The flag keeps its value from the moment of death: false if the hero comes only
        // afterwards, true if it was near and then leaves.
        EXPECT_EQ(inRange(), wasInRange);
        pig->Object().Destroy();
    }
}

TEST_F(WalkersTest, TheMonkeyFollowsAndLungesOncePerEntryAfterItsCooldown)
{
    // Without momentum or knockback the monkey keeps its place, so the distances to the hero set
    // below stay true.
    const auto monkey =
        Spawn("{extends: monsters/monkey, KVMonsterMonkey: {m_attackForwardMomentum: 0, canBeKnockback: false}}");
    const auto attacksWithin = [&](float seconds) { return StepUntil([&] { return monkey->IsAttacking(); }, seconds); };
    const auto reenter = [&] {
        MoveHero({100, 100});
        Step(3);
        MoveHero(monkey->Position().XY() + kLeft);
    };
    MoveHero({-5, 0});
    ASSERT_TRUE(attacksWithin(2));
    EXPECT_EQ(monkey->Direction(), -1);
    MoveHero(monkey->Position().XY() + kLeft * 1.5f);
    Hit(*monkey, 1);
    Step(20);
    EXPECT_TRUE(wounds.empty()) << "it is still winding up";
    ASSERT_TRUE(StepUntil([&] { return !wounds.empty(); }, 1));
    EXPECT_EQ(wounds.front().damage, 15);

    ASSERT_TRUE(StepUntil([&] { return !monkey->IsAttacking(); }));
    EXPECT_FALSE(monkey->Object().Find("attack")->Active());
    reenter();
    // This entry falls within the cooldown and is used up: the hero stays beside the monkey, but
    // no attack follows for three seconds. The next entry finds the cooldown over and is answered
    // at once.
    EXPECT_FALSE(attacksWithin(3));
    reenter();
    EXPECT_TRUE(attacksWithin(0.1f));
}

} // namespace
} // namespace kivra
