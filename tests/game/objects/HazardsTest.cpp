/*
 * Puts hazards, pads and platforms near the hero or far from it, steps the world, and compares hit
 * points, positions, colliders and sounds with the expected numbers. In the main fixture the hero
 * is moved by hand, which keeps the timing exact; objects placed around x = 60 act without it. The
 * last two tests run a whole level with key input, because they need a revival that comes by
 * itself or a real weapon stroke.
 */
#include "engine/audio/SoundSource.h"
#include "game/hero/HeroMass.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/objects/hazards/Lasers.h"
#include "game/objects/hazards/Obstacles.h"
#include "game/objects/hazards/Pools.h"
#include "game/objects/rewards/ItemDropper.h"
#include "tests/game/level/InLevelTest.h"
#include "tests/support/LevelTest.h"

namespace kivra {
namespace {

/// The real hero at (20, 4), with things placed around it.
class HazardsTest : public LevelTest {
protected:
    HazardsTest() { Begin(); }

    // The constructor runs this for each test. A test that calls NewWorld must run it again before
    // Put, which hangs its objects under the hero's parent.
    void Begin()
    {
        Place("core/sound-manager");
        LoadLevel();
        StepSeconds(0.6f);
    }

    /// `more` adds keys to the object.
    Ref<SceneObject> Put(std::string_view key, float x, float y = kFloor, std::string_view more = "")
    {
        // Each object is named "it", so paths such as "it/head" work for any template. When a test
        // puts down several, it has to keep the returned reference instead of searching by name.
        return Load(fmt::format("{{extends: {}, name: it, at: [{}, {}], {}}}", key, x, y, more), Hero().Parent());
    }

    static int Lost() { return KVGameModel::max_hp - KVGameModel::hp(); }
    static Body& HeroBody() { return *Hero().Get<Body>(); }

    static float HighestWithin(float seconds)
    {
        float highest = 0;
        // The comma operator records the height and then yields false, so the wait runs for its
        // full time. The result starts at 0, so a hero that stays below 0 reads as 0.
        std::ignore = StepUntil([&] { return highest = std::max(highest, Hero().Position().y), false; }, seconds);
        return highest;
    }

    static int Sounding(std::string_view key)
    {
        int count = 0;
        // Counts the sources that hold the clip without asking whether they play, so 0 means that
        // the source is gone or has another clip.
        for (const auto& source : World::Current().Top().GetAllInChildren<SoundSource>())
            count += source->clip && source->clip->Key() == key;
        return count;
    }
};

TEST_F(HazardsTest, EachHazardCostsHitPointsOrLevelHealth)
{
    // The position is chosen so that the hazard reaches the hero at (20, 4). Each row expects a
    // loss in one of the two meters and 0 in the other.
    struct Case {
        const char* key;
        Vec2 at;
        int hitPoints;
        int health;
    };
    const Case cases[] = {
        {"objects/spikes", {20, 4}, 20, 0},       {"test/older-spikes", {20, 4}, 0, 1},
        {"objects/saw", {17, 4}, 25, 0},          {"test/older-saw", {17, 4}, 0, 20},
        {"objects/mace", {20, 10}, 35, 0},        {"test/older-mace", {20, 10}, 0, 1},
        {"objects/stalactite", {20, 10}, 25, 0},  {"test/older-stalactite", {20, 10}, 0, 1},
        {"objects/laser-turret", {20, 9}, 20, 0}, {"test/older-laser", {20, 9}, 0, 3},
        {"objects/laser-wheel", {23, 7}, 20, 0},  {"test/fire-bar", {20, 8}, 0, 1},
        {"objects/thorns", {20, 4}, 16, 0},       {"test/pillar", {20, 4}, 0, 1},
    };
    for (const auto& [key, at, hitPoints, health] : cases) {
        SCOPED_TRACE(key);
        // A fresh world gives each hazard a hero with both meters full and nothing left over from
        // the row before.
        NewWorld();
        Begin();
        Put(key, at.x, at.y);
        const auto lostHealth = [] { return GameInfo::kMaxHealth - MainModel::gameInfo->health; };
        // Stops at the first step with a loss, so the numbers are those of one strike and not of
        // repeated ones.
        EXPECT_TRUE(StepUntil([&] { return Lost() + lostHealth() > 0; }));
        EXPECT_EQ(Lost(), hitPoints);
        EXPECT_EQ(lostHealth(), health);
    }
}

TEST_F(HazardsTest, HazardsStrikeMonstersWithTheirOwnDamage)
{
    // Both halves of the spikes strike; 0 stands for death.
    const std::tuple<const char*, float, int> cases[] = {
        {"objects/spikes", 4, 2 * 10}, {"objects/saw", 4, 10}, {"objects/laser-turret", 9, 20}, {"objects/lava", 4, 0}};
    for (const auto& [key, y, damage] : cases) {
        SCOPED_TRACE(key);
        const auto monster = Put("monsters/bone-pig", 60)->Get<KVObjectMonster>();
        // With its behaviour off the monster stays at x = 60, where the hazard is about to appear.
        monster->startBehaviour = false;
        const auto hazard = Put(key, 60, y);
        ASSERT_TRUE(StepUntil([&] { return monster->currentHP() < monster->maxHP; }));
        EXPECT_EQ(monster->currentHP(), damage > 0 ? monster->maxHP - float(damage) : 0);
        hazard->DestroyNow();
        monster->Object().DestroyNow();
    }
}

TEST_F(HazardsTest, ARevivalBeforeTheFinalBlowEndsTheKill)
{
    GameController::SavePoint({40, kFloor});
    // The final blow is put off to 3 seconds. The hit points reach 0 within 0.7, so the revival
    // falls between the two.
    Put("objects/lava", 20, kFloor, "children: {liquid: {KVObjectLava: {m_delayKillTime: 3}}}");
    ASSERT_TRUE(StepUntil([] { return KVGameModel::hp() <= 0; }, 0.7f));
    GameController::DoRevival();
    // Out of the pool the hero cannot be taken again, and 4 seconds outlast the delay of 3. A kill
    // still pending would show as lost hit points.
    MoveHero(40);
    StepSeconds(4);
    EXPECT_EQ(Lost(), 0);
}

TEST_F(HazardsTest, AHeroThatFallsInWhileHeavyIsRevivedWithItsOwnMass)
{
    GameController::SavePoint({40, kFloor});
    // The hero falls in with a mass of 30. A pool that gave back the mass it found would return
    // 30, but the revived hero must have kHeroMass.
    HeroBody().mass = 30;
    Put("objects/lava", 20);
    ASSERT_TRUE(StepUntil([] { return KVGameModel::hp() <= 0; }, 0.7f));
    GameController::DoRevival();
    MoveHero(40);
    EXPECT_EQ(HeroBody().mass, kHeroMass);
}

TEST_F(HazardsTest, APoolThatNeverTookTheHeroLeavesItsMassAlone)
{
    // A hero without hit points is not taken by the pool, so leaving it later must not touch the
    // mass either.
    KVGameController::UpdatePlayerHp(-KVGameModel::hp());
    Put("objects/lava", 20);
    Step(3);
    KVGameController::UpdatePlayerHp(KVGameModel::max_hp);
    MoveHero(40);
    EXPECT_EQ(HeroBody().mass, kHeroMass);
}

TEST_F(HazardsTest, WaterIsLaidOutFromItsSizeAndSinksBoxes)
{
    Put("objects/water", 60, kFloor, "children: {liquid: {ObjectWater: {m_size: [6, 2]}}}");
    const auto box = Put("objects/rolling-stone", 60)->GetInChildren<Body>();
    Step(5);
    // The expected numbers come from m_size [6, 2]: the depths are 6 wide and 2.5 high, half a
    // unit more than the size asks for.
    EXPECT_EQ(The<BoxCollider>("liquid").Offset(), Vec2(0, -0.25f));
    EXPECT_EQ(The<BuoyancyEffector>().surfaceLevel, 0.25f);
    EXPECT_EQ(Named("depths").LocalScale(), Vec3(6, 2.5f, 1));
    EXPECT_EQ(box->mass, 40);
}

TEST_F(HazardsTest, PadsThrowTheHeroAboutEightCells)
{
    for (const char* key : {"objects/spring", "test/older-spring", "objects/jump-cloud"}) {
        SCOPED_TRACE(key);
        const auto pad = Put(key, 30);
        MoveHero(30, 6);
        // The tolerance of 1.2 is wide because one expected height serves three different pads.
        EXPECT_NEAR(HighestWithin(1.1f), kFloor + 8.5f, 1.2f);
        pad->DestroyNow();
    }
}

TEST_F(HazardsTest, ABodyOnOneSpringBlocksTheOthersUntilEitherIsGone)
{
    Put("objects/spring", 30);
    // The hero drops from 5 and must pass 8, so the fall alone can never count as a launch. It
    // goes back to 20 afterwards so that the next try is a new contact.
    const auto launches = [] {
        MoveHero(30, 5);
        const bool launched = HighestWithin(0.8f) > 8;
        MoveHero(20);
        return launched;
    };
    for (const std::string_view ending : {"body destroyed", "body off", "pad off"}) {
        SCOPED_TRACE(ending);
        // The crate rests on a second spring, 30 cells from the one under test, so the block has
        // to be shared between springs. It must be lifted however the contact ends, even when no
        // ordinary parting takes place because one side was destroyed or switched off.
        const auto pad = Put("objects/spring", 60);
        const auto crate = Load("{at: [60, 4.5], layer: box, Body: {}, BoxCollider: {}}");
        Step(3);
        EXPECT_FALSE(launches());
        if (ending == "body destroyed")
            crate->DestroyNow();
        else
            (ending == "body off" ? crate : pad)->SetActive(false);
        EXPECT_TRUE(launches());
        pad->DestroyNow();
    }
}

TEST_F(HazardsTest, TheJumpCloudComesAndGoes)
{
    const auto collider = Put("objects/jump-cloud", 60)->Get<Collider>();
    StepSeconds(1);
    // The looks fall at 1, 3, 5 and 7 seconds, and only the one at 5 finds the cloud gone.
    for (const bool solid : {true, true, false, true}) {
        EXPECT_EQ(collider->Enabled(), solid);
        StepSeconds(2);
    }
}

TEST_F(HazardsTest, AMaceCyclesWhileTheHeroStaysAndFallsSilentWhenDestroyed)
{
    int landings = 0;
    // The camera shakes when the mace lands, which makes the event a counter of landings.
    GameController::shakeCameraEvent.Add([&] { ++landings; });
    const auto mace = Put("objects/mace", 24, 10);
    ASSERT_TRUE(StepUntil([&] { return landings == 2; }, 4));
    EXPECT_NEAR(Named("it/head").Position().y, kFloor + 0.75f, 0.03f);
    EXPECT_NEAR(The<Sprite>("it/chain").Size().y, 6.25f, 0.03f);
    // With the hero away the count stays at 2 through 5 seconds, and the head is back at its rest,
    // one cell below the object's own y of 10.
    MoveHero(10);
    StepSeconds(5);
    EXPECT_EQ(landings, 2);
    EXPECT_EQ(Named("it/head").Position().XY(), Vec2(24, 9));

    MoveHero(20);
    // The mace is destroyed while the chain is sounding, since the loop must end with its owner.
    ASSERT_TRUE(StepUntil([] { return Sounding("sounds/chain-loop") == 1; }));
    mace->Destroy();
    Step(2);
    EXPECT_EQ(Sounding("sounds/chain-loop"), 0);
}

TEST_F(HazardsTest, AKeyedMaceIgnoresTheHeroAndNeedsGroundToFall)
{
    // Both maces share the key, but only the first has ground below. Its wait of -1 keeps it down
    // after the fall, which the last check relies on.
    const auto head = Put("objects/mace", 24, 10, "vars: {key: drop}, KVObjectMace: {m_timeWaitEnd: -1}")->Find("head");
    const auto overVoid = Put("objects/mace", -30, 10, "vars: {key: drop}")->Find("head");
    Step(2);
    // The hero stands near this mace and the key comes with false; neither may move the head from
    // 9.
    GameController::DoTrigger("drop", false, {});
    StepSeconds(2);
    EXPECT_EQ(head->Position().y, 9);
    GameController::DoTrigger("drop", true, {});
    StepSeconds(0.6f);
    // The other mace got the same valid trigger and still hangs at its rest, as there is nothing
    // for it to land on.
    EXPECT_EQ(overVoid->Position().XY(), Vec2(-30, 9));
    StepSeconds(4);
    EXPECT_LT(head->Position().y, 5);
}

TEST_F(HazardsTest, ABeamWarnsBeforeItHurtsAndThenGoesOut)
{
    // Turned by 180, the beam points down at the hero.
    Put("objects/laser-beam", 20, 10, "rotation: 180");
    ASSERT_TRUE(StepUntil([] { return Named("it/beam").Active(); }));
    // The beam is already visible at 0.9 seconds but costs nothing; by 1.2 it has taken 25.
    StepSeconds(0.9f);
    EXPECT_EQ(Lost(), 0);
    EXPECT_NEAR(The<Line>("it/beam").points[1].y, 5.45f, 0.03f);
    StepSeconds(0.3f);
    EXPECT_EQ(Lost(), 25);
    EXPECT_TRUE(StepUntil([] { return !Named("it/beam").Active(); }, 2.5f));
}

TEST_F(HazardsTest, ATurretSweepsOnWhileItsBeamIsOffAndSkipsBeamsWithoutEmitters)
{
    Put("objects/laser-turret", 20, 9, "children: {head: {KVObjectLaser: {m_lines: [./beam, ./beam]}}}");
    Step(2);
    // The beam goes off before it can hurt, but the head must keep turning: from -45 to -135 in
    // 2.5 seconds, which is 36 degrees a second.
    The<KVObjectLaser>().Active(false);
    StepSeconds(2.45f);
    EXPECT_NEAR(DeltaAngle(Named("it/head").Rotation(), -45), 0, 2);
    StepSeconds(2.5f);
    EXPECT_NEAR(DeltaAngle(Named("it/head").Rotation(), -135), 0, 2);
    EXPECT_EQ(The<Sprite>("it/head/beam").Size().x, 0);
    EXPECT_EQ(Lost(), 0);
}

TEST_F(HazardsTest, ASawRunsItsPathAtAnEvenPaceAndBack)
{
    // The path is 1 + 3 = 4 cells long and takes 4 seconds, so the blade makes one cell a second
    // after a delay of 1. At 3 seconds it has gone 2 cells, to (61, 6). At 6 it has turned at the
    // end and come back one, to (61, 7), and at 9 it is at the start. Equal time for each leg
    // would put it at (61, 5) on the first look.
    Put("objects/saw", 0, 0,
        "KVObjectSaw: {m_path: [[60, 5], [61, 5], [61, 8]], m_relativePath: false, m_moveTime: 4, m_firstDelay: 1}");
    for (const Vec2 expected : {Vec2{61, 6}, Vec2{61, 7}, Vec2{60, 5}}) {
        StepSeconds(3);
        EXPECT_LT(Distance(Named("blade").Position(), expected), 0.1f);
    }
}

TEST_F(HazardsTest, SpikesUseUpAShieldPassTheImmuneAndHurtARollingHero)
{
    Put("objects/spikes", 30);
    Step(2);
    KVGameModel::shield = KVGameModel::rolling = true;
    MoveHero(30.7f);
    // The shield takes the whole strike: it is used up, no hit points go, and the hero is not
    // thrown upwards.
    EXPECT_LT(HighestWithin(0.1f), kFloor + 0.1f);
    EXPECT_FALSE(KVGameModel::shield);
    EXPECT_EQ(Lost(), 0);

    // Stepping away makes the second visit a new contact. With the shield gone, neither rolling
    // nor immunity holds off the 20 points.
    MoveHero(20);
    KVGameModel::rolling = KVGameModel::immunity = true;
    MoveHero(30.7f);
    EXPECT_EQ(Lost(), 20);
}

TEST_F(HazardsTest, AStalactiteBreaksOnTheGroundWhateverTheMagnetTouches)
{
    const auto block = Put("objects/stalactite", 30, 11);
    GameController::ActiveMagnet();
    StepSeconds(1);
    // The reference turns null once the object is destroyed, so this shows that a second of the
    // magnet left the block hanging.
    ASSERT_TRUE(block);
    // Standing two cells to the side sets the block off without being under it, so breaking costs
    // the hero nothing.
    MoveHero(28);
    EXPECT_TRUE(StepUntil([&] { return !block; }, 1.5f));
    EXPECT_EQ(Lost(), 0);
}

TEST_F(HazardsTest, AStalactiteThatMeetsSomethingElseFirstLiesWhereItLands)
{
    const auto rock = Put("objects/stalactite", 30, 11)->Find("rock");
    // The trigger box hangs between the rock and the ground, so it is what the rock touches first.
    Load("{at: [30, 8], BoxCollider: {isTrigger: true}}");
    Step(2);
    MoveHero(28);
    StepSeconds(2);
    // The rock now lies on the floor instead of breaking, and walking into it must be harmless.
    MoveHero(30);
    EXPECT_NEAR(rock->Position().y, kFloor, 0.3f);
    EXPECT_EQ(Lost(), 0);
}

TEST_F(HazardsTest, ARollingStoneThudsOnLandingAndRumblesOnlyWhileItRolls)
{
    const auto body = Put("objects/rolling-stone", 60, 7)->GetInChildren<Body>();
    EXPECT_TRUE(StepUntil([] { return Sounding("sounds/thud") == 1; }, 1));
    body->SetHorizontalSpeed(4);
    Step(5);
    EXPECT_EQ(Sounding("sounds/roll-loop"), 1);
    // Rolling to the right turns the picture clockwise, which gives a negative angle.
    EXPECT_LT(Named("rock/picture").Rotation(), -10);
    EXPECT_TRUE(StepUntil([] { return Sounding("sounds/roll-loop") == 0; }));
}

TEST_F(HazardsTest, ACrumblingPlatformCollapsesAfterTheFirstStepAndGrowsBack)
{
    const auto collider = Put("objects/crumbling-platform", 30, 7)->Get<Collider>();
    // The second round proves that the platform which grew back can be stepped on and collapse
    // again.
    for (int round = 0; round < 2; ++round) {
        StepSeconds(1);
        MoveHero(30, 8.05f);
        // The top is at 8. It still carries the hero at 0.7 seconds and is gone by 3.2, with the
        // collider back at most 0.6 later.
        StepSeconds(0.7f);
        EXPECT_NEAR(Hero().Position().y, 8, 0.05f);
        StepSeconds(2.5f);
        EXPECT_NEAR(Hero().Position().y, kFloor, 0.05f);
        EXPECT_FALSE(collider->Enabled());
        EXPECT_TRUE(StepUntil([&] { return collider->Enabled(); }, 0.6f));
    }
}

TEST_F(HazardsTest, ACrystalPlatformBreaksWhenItsLastRiderIsGone)
{
    const auto collider = Put("objects/crystal-platform", 30, 7)->Get<Collider>();
    // The crate is a second rider. While it stays, the hero's leaving must not break the platform.
    const auto crate = Load("{at: [31, 8.55], layer: box, Body: {}, BoxCollider: {}}");
    MoveHero(29, 8.05f);
    StepSeconds(2);
    MoveHero(20);
    StepSeconds(0.5f);
    EXPECT_TRUE(collider->Enabled());
    // Destroying the crate has to count as leaving, or the platform would wait for a rider that no
    // longer exists.
    crate->Destroy();
    StepSeconds(2.5f);
    EXPECT_FALSE(collider->Enabled());
    StepSeconds(1);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(HazardsTest, AFoldingPlatformSpreadsAndCarriesTheHeroThereAndBack)
{
    const auto box = Put("objects/folding-platform", 30, 6, "vars: {blocks: 4, dx: 4}")->GetInChildren<BoxCollider>();
    MoveHero(30, 7.05f);
    EXPECT_EQ(box->Size(), Vec2(1, 1));
    StepSeconds(3);
    EXPECT_EQ(box->Size(), Vec2(4, 1));
    // Four cells centred on 0.5 reach from -1.5 to 2.5, so the last block has its centre at 2.
    EXPECT_EQ(box->Offset(), Vec2(0.5f, 0));
    EXPECT_EQ(Named("block-3").LocalPosition().x, 2);
    // The hero has been carried by the whole move, from (30, 7) to (34, 10), and 3.2 seconds later
    // it is back.
    EXPECT_LT(Distance(Hero().Position(), {34, 10}), 0.3f);
    StepSeconds(3.2f);
    // Folded up again, the box must be centred on its own object, with no offset left over.
    EXPECT_EQ(box->Bounds().Center().x, box->Position().x);
    EXPECT_LT(Distance(Hero().Position(), {30, 7}), 0.3f);
}

TEST_F(HazardsTest, UnfinishedTemplatesSkipWhatTheyLack)
{
    Put("objects/folding-platform", 40, 6, "vars: {blocks: 0}");
    Put("objects/folding-platform", 45, 6, "children: {row: {ObjectPlatformScaleUpDown: {m_blockPrefab: null}}}");
    // A move time of 0 must not spoil the position, which is checked at the end. The other objects
    // only have to live through 4 seconds without what they lack.
    const auto instant =
        Put("objects/folding-platform", 50, 6, "children: {row: {ObjectPlatformScaleUpDown: {m_moveTime: 0}}}");
    Put("objects/thorns", 55, kFloor, "children: {row: {ObjectThorn: {m_thorn: null}}}");
    Put("objects/thorns", 60, kFloor, "children: {row: {ObjectThorn: {thorns: [null, .]}}}");
    Put("objects/laser-turret", 65, 9, "children: {head: {KVObjectLaser: {m_fx: null}}}");
    Put("objects/laser-turret", 70, 9, "children: {head: {KVObjectLaser: {m_endPoints: [null]}}}");
    Put("objects/laser-beam", 75, 9,
        "rotation: 180, children: {beam: {LaserControl: {m_endBeam: null}, AnimatedTextureLoop: {textures: []}}}");
    Put("objects/saw", 80, 6, "KVObjectSaw: {m_path: []}");
    StepSeconds(4);
    EXPECT_EQ(instant->Find("row")->Position().XY(), Vec2(50, 6.5f));
}

TEST_F(HazardsTest, AFireBarPlacedTurnedKeepsItsShapeAndItsRate)
{
    const auto bar = Put("test/fire-bar", 60, 9, "rotation: 90");
    // The collider is measured in the bar's own space, so the turn changes nothing: 3 long, with
    // an offset of half that, which puts one end on the pivot.
    EXPECT_EQ(bar->Get<BoxCollider>()->Size().x, 3);
    EXPECT_EQ(bar->Get<BoxCollider>()->Offset(), Vec2(1.5f, 0));
    StepSeconds(1);
    // The rate is 72 degrees a second clockwise, counted from the 90 it was placed with.
    EXPECT_NEAR(DeltaAngle(90, bar->Rotation()), -72, 3);
}

TEST_F(HazardsTest, ADropperThrowsOneOfEachEntryWithItsKeys)
{
    // Without gravity the speed after the throw comes from the throw alone.
    Define("{define: test/loot, name: loot, Dropable: {}, Body: {gravityScale: 0}}");
    Load("ItemDropper: {itemList: [{itemPrefab: test/loot, amount: 5, yForce: 500, keyTrigger: a, secondKeyTrigger: "
         "b}]}")
        ->Get<ItemDropper>()
        ->Drop({60, 8, 0}, Hero());
    // The entry asks for an amount of 5, yet one object appears. It starts a cell above the given
    // point, at 9 instead of 8.
    ASSERT_EQ(World::Current().Top().GetAllInChildren<Dropable>().size(), 1u);
    const Dropable& loot = The<Dropable>();
    EXPECT_EQ(loot.Position().XY(), Vec2(60, 9));
    EXPECT_EQ(loot.keyTrigger + loot.secondKeyTrigger, "ab");
    EXPECT_EQ(loot.collector, &Hero());
    EXPECT_FALSE(loot.hasAds);
    Step(3);
    EXPECT_EQ(loot.Get<Body>()->Velocity().x, 0);
    EXPECT_GT(loot.Get<Body>()->Velocity().y, 6);
}

using HazardsInPlayTest = InLevelTest;

TEST_F(HazardsInPlayTest, PoolsKillThroughEveryProtectionAndARevivalGivesTheHeroBack)
{
    Start();
    MainModel::UpdateHeart(3);
    GameController::SavePoint({4, 2});
    const Ref<Body> hero = Named("hero").Get<Body>();
    const float mass = hero->mass;
    for (const char* key : {"objects/lava", "objects/water", "test/older-lava"}) {
        SCOPED_TRACE(key);
        const auto pool = Place(key, {14, 2}, hero->Parent());
        // The protections are set again for each pool, as the death before may have used them up.
        KVGameModel::shield = BuffManager::isSurvivalWith1Hp = true;
        Hold(Key::Right);
        // Near the edge the pool may take the hero before it passes 13. The greater mass shows
        // that, so either one ends the run.
        ASSERT_TRUE(StepUntil([&] { return hero->Position().x > 13 || hero->mass > mass; }, 3));
        Release(Key::Right);
        ASSERT_TRUE(StepUntil([] { return KVGameModel::hp() <= 0; }, 3));
        EXPECT_GT(hero->mass, mass);

        // Nobody calls for this revival: the game brings the hero back to the save point at x = 4
        // by itself.
        ASSERT_TRUE(StepUntil([] { return KVGameModel::hp() > 0; }));
        StepSeconds(2);
        EXPECT_EQ(hero->mass, mass);
        // Passing 4.5 shows that the hero obeys the keys again, beyond having its mass back.
        Press(Key::Right, 10);
        EXPECT_GT(hero->Position().x, 4.5f);
        pool->DestroyNow();
    }
}

TEST_F(HazardsInPlayTest, ACutThornNoLongerHurts)
{
    Start(1, "objects: [{extends: objects/thorns, at: [7.2, 2], vars: {width: 4}}]");
    auto& row = The<ObjectThorn>();
    ASSERT_EQ(row.Object().ChildCount(), 5);
    // The thorns stand one cell apart, so index 3 is at 3 and index 0 at the row's own position.
    EXPECT_EQ(row.thorns[3]->LocalPosition().x, 3);
    Press(Key::S, 2);
    ASSERT_TRUE(StepUntil([&] { return row.thorns[0]->Get<ObjectThornChild>()->isDead(); }, 1));
    StepSeconds(0.5f);
    // The hero is set down exactly where the cut thorn stood, so full hit points show that it no
    // longer strikes.
    Named("hero").SetPosition(row.Position());
    Step(5);
    EXPECT_EQ(KVGameModel::hp(), KVGameModel::max_hp);
}

} // namespace
} // namespace kivra
