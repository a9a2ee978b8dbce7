/*
 * Tests the reusable enemy behaviours one at a time: shooting, waves, blasts, patrols, flights,
 * swoops, feints and orbiting rings. Small templates carry the component under test, and some
 * tests override its fields in the spawn text. Routines are either run on the behaviour itself or
 * started through its methods, then time is stepped and positions, bullets, callbacks or log lines
 * are compared. Sixty steps make one second, which turns frame counts into distances.
 */
#include "engine/render/Particles.h"
#include "game/combat/KVObjectDealDamage.h"
#include "game/enemies/behaviours/AirMovement.h"
#include "game/enemies/behaviours/Attacks.h"
#include "game/enemies/behaviours/GroundMovement.h"
#include "game/enemies/behaviours/MonsterMovePathBehavior.h"
#include "game/enemies/behaviours/MonsterOrbitingObjectBehavior.h"
#include "game/enemies/behaviours/MonsterShootBehavior.h"
#include "game/enemies/behaviours/MonsterTeleportFeintBehavior.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

MATCHER_P(IsAt, point, "")
{
    *result_listener << "at " << arg.x << ", " << arg.y;
    // The tolerance also serves for unit directions, where 0.06 allows an error of about 3.4
    // degrees.
    return Distance(arg, point) < 0.06f;
}

class BehavioursTest : public ArenaTest {
protected:
    std::vector<Ref<KVEnemyBullet>> Shots() const { return level->GetAllInChildren<KVEnemyBullet>(); }

    Ref<MonsterMovePathBehavior> Patroller(std::string_view fields)
    {
        // Doubled braces come out of the formatter as literal ones, so the fields land inside the
        // component's own block.
        return Spawn<MonsterMovePathBehavior>(
            fmt::format("{{extends: test/mover, MonsterMovePathBehavior: {{{}}}}}", fields), {0, 5});
    }

    Ref<MonsterTeleportFeintBehavior> Feinter(std::string_view fields, Vec2 position)
    {
        // The mark is a sibling of the feinter and stands in for the player. Its negative x scale
        // makes it face the other way, which mirrors the points laid out around it.
        Load(fmt::format("{{children: {{mark: {{scale: [-1, 1]}}, feinter: {{extends: test/feinter, at: [{}, {}], "
                         "MonsterTeleportFeintBehavior: {{m_playerTransform: ../mark, {}}}}}}}}}",
                         position.x, position.y, fields),
             level);
        // The last match is taken because it is the one just loaded.
        return level->GetAllInChildren<MonsterTeleportFeintBehavior>().back();
    }
};

TEST_F(BehavioursTest, ArcsFanOutEvenlyAndASingleShotFliesStraight)
{
    const auto gun = Spawn<MonsterShootBehavior>("test/mover");
    // Shots are spaced by the arc divided by one less than their count: 90 / 2 = 45 and 360 / 3 =
    // 120, so a full circle's first and last shots coincide. One shot has no gap to divide by and
    // must go straight ahead, and a count of zero must fire nothing.
    const std::pair<float, std::vector<float>> arcs[] = {
        {90, {-45, 0, 45}}, {360, {-180, -60, 60, 180}}, {90, {0}}, {90, {}}};
    for (const auto& [arc, angles] : arcs) {
        gun->ShootArc({7, 0}, int(angles.size()), Vec2(0, 5), 4, 2, arc);
        // Thirty steps at speed 2 make exactly one unit, so the expected offset is the unit vector
        // of the angle. The direction (7, 0) must therefore not add to the speed.
        Step(30);
        const auto shots = Shots();
        ASSERT_EQ(shots.size(), angles.size());
        for (size_t i = 0; i < shots.size(); ++i) {
            EXPECT_THAT(shots[i]->Position(), IsAt(Vec2(0, 5) + Vec2::FromAngle(angles[i])));
            EXPECT_THAT(-shots[i]->Right(), IsAt(Vec2::FromAngle(angles[i])));
            EXPECT_EQ(shots[i]->Get<KVObjectDealDamage>()->Record().damage, 4);
            // Immediate removal lets the next case count its bullets from zero.
            shots[i]->Object().DestroyNow();
        }
    }
}

TEST_F(BehavioursTest, DelayedSpreadAndSingleShots)
{
    const auto gun = Spawn<MonsterShootBehavior>("test/mover");
    const RoutineHandle volley = gun->Run(gun->IShootArcDelayed(kUp, 5, Vec2(0, 5), 1, 0, 90, 0.2f));
    EXPECT_EQ(Shots().size(), 1u);
    // Shots leave at 0, 0.2, 0.4, 0.6 and 0.8 s. The routine also waits after the last one, so at
    // 0.9 s it is still running.
    StepSeconds(0.9f);
    EXPECT_EQ(Shots().size(), 5u);
    EXPECT_TRUE(volley.Running());

    gun->ShootRadial(kLeft, true, Vec2(0, 5), 1, 0, 20, 1);
    // A bullet flying left has rotation 0, and a spread of 20 allows 10 degrees to either side.
    // The lower bound proves that some deviation was applied.
    EXPECT_THAT(std::abs(DeltaAngle(0, Shots().back()->Object().Rotation())),
                testing::AllOf(testing::Gt(0.001f), testing::Le(10)));
    gun->Shoot(kDown, 0, {0, 5}, true, nullptr, 0, false);
    EXPECT_THAT(Shots().back()->Up(), IsAt(kDown));
    EXPECT_EQ(Shots().back()->Parent(), level);
}

TEST_F(BehavioursTest, ADelayedVolleyKeepsItsPaceBetweenFrames)
{
    const auto gun = Spawn<MonsterShootBehavior>("test/mover");
    const float start = Clock::Time();
    // 0.14 s is 8.4 frames. Rounding each wait up to 9 frames would bring the eighth shot at 1.05
    // s instead of 0.98, far outside the one-frame tolerance.
    gun->Run(gun->IShootArcDelayed(kUp, 8, Vec2(0, 5), 1, 0, 360, 0.14f));
    // The first shot leaves as the routine starts, before any step, so its time is entered by
    // hand.
    std::vector<float> fired{0};
    while (fired.size() < 8 && Clock::Time() - start < 2) {
        Step();
        if (Shots().size() > fired.size())
            fired.push_back(Clock::Time() - start);
    }
    ASSERT_EQ(fired.size(), 8u);
    for (size_t i = 0; i < fired.size(); ++i)
        EXPECT_NEAR(fired[i], 0.14f * static_cast<float>(i), 1.0f / 60) << i;
}

TEST_F(BehavioursTest, WavesRunBothWaysAlongTheirSurface)
{
    // The qualified name is needed because plain Spawn means the fixture's helper here. A turn of
    // 90 degrees makes the surface a wall facing left, so the waves run up and down it.
    const auto carrier = Instantiate(Assets::Template("test/wave-pair"), kivra::Spawn{level, Vec2(12, 5), 90});
    Step(60);
    EXPECT_FALSE(carrier);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_THAT(Shots()[0]->Position(), IsAt(Vec2(11.5f, 3)));
    EXPECT_THAT(Shots()[1]->Position(), IsAt(Vec2(11.5f, 7)));
    EXPECT_NEAR(The<Particles>("ground-wave").startRotation, 90, 0.01f);
}

TEST_F(BehavioursTest, ABlastGrowsToHeroAndMonsterAndGoesOffOnlyOnce)
{
    const auto blast = Spawn<MonsterExplodeBehavior>("test/blast", {0, 1});
    const auto pig = Spawn("{extends: monsters/bone-pig, KVMonsterBonePig: {startBehaviour: false}}", {-3, 0});
    MoveHero({3, 0});
    blast->SetExplosionInfo(7, 9, 0.5f);
    blast->Explode();
    // After 0.2 s the growing blast must not have reached the hero 3 units away.
    Step(12);
    EXPECT_TRUE(wounds.empty());
    Step(30);
    ASSERT_FALSE(wounds.empty());
    EXPECT_EQ(wounds[0].damage, 7);
    EXPECT_EQ(pig->currentHP(), pig->maxHP - 9);
    blast->Explode();
    Step();
    // A second call must not switch the damage area on again.
    EXPECT_FALSE(blast->Get<Collider>()->Enabled());
}

TEST_F(BehavioursTest, APingPongPatrolFacesItsWayAndWaitsWhereItHasATime)
{
    const auto path = Patroller("m_waitTimes: [0, 2], m_initialDelay: 0.5");
    std::string calls;
    // Pausing and killing a path that has not begun must leave nothing behind that stops it later.
    path->Pause();
    path->Kill();
    path->Begin(
        nullptr, [&] { calls += "pause "; }, [&] { calls += "play "; });
    path->Resume();
    StepSeconds(3);
    EXPECT_NEAR(path->Position().x, 5, 0.1f);
    StepSeconds(1);
    // The single "play" ahead of the pause shows that the Resume above did not announce the start
    // a second time.
    EXPECT_EQ(calls, "play pause play ");
    EXPECT_EQ(path->Object().LocalScale().x, 1);
    StepSeconds(2);
    EXPECT_NEAR(path->Position().x, 5, 0.1f);
    EXPECT_EQ(path->Object().LocalScale().x, -1);
    StepSeconds(3);
    EXPECT_EQ(path->Object().LocalScale().x, 1);
}

TEST_F(BehavioursTest, ALoopReturnsToItsStartAndAPathOfNoLengthStaysPut)
{
    // Two waypoints take three wait times because the loop adds a leg back to the start; the third
    // wait applies there.
    const auto loop = Patroller("m_type: Loop, m_waypoints: [[0, 0], [5, 0]], m_waitTimes: [0, 0, 1]");
    const auto dot = Patroller("m_waypoints: [[0, 0], [0, 0]]");
    loop->Begin(nullptr, {}, {});
    dot->Begin(nullptr, {}, {});
    StepSeconds(2.5f);
    EXPECT_NEAR(loop->Position().x, 0, 0.1f);
    StepSeconds(1);
    EXPECT_NEAR(loop->Position().x, 2.5f, 0.2f);
    // A leg of zero length must not drift or yield an invalid position.
    EXPECT_THAT(dot->Position(), IsAt(Vec2(0, 5)));
}

TEST_F(BehavioursTest, ABlockedCirclingFlightGivesUpAfterFiveRedrawsAndIsNotOverriddenUnasked)
{
    const auto flyer = Spawn<MonsterCirclingBehavior>(
        "{Body: {gravityScale: 0}, MonsterCirclingBehavior: {m_circlingRadius: 1, m_speed: 5, m_filter: ground}}",
        {0, 8});
    const Log::Capture log;
    flyer->FlyToRandomPosInCircle({0, 3}, false);
    // The false argument forbids overriding, so this request is dropped while the first flight is
    // under way.
    flyer->FlyToRandomPosInCircle({9, 9}, false);
    EXPECT_TRUE(log.Contains("attempt count: 5"));
    StepSeconds(2);
    // Running out of redraws ends the search for a better point, not the flight: the flyer still
    // arrives within radius 1 of the first centre.
    EXPECT_LE(Distance(flyer->Position(), {0, 3}), 1);
}

TEST_F(BehavioursTest, RandomPointsLieInTheirAreas)
{
    const auto mover = Spawn<MonsterRandomMoveBehavior>("test/mover", {1, 1});
    const auto circle = Spawn<Collider>("{scale: 3, CircleCollider: {radius: 2}}", {50, 0});
    // The point lies on the rim at the collider's own radius of 2, without the object's scale of
    // 3.
    EXPECT_NEAR(Distance(mover->GetRandomPointInCollider(circle), {50, 0}), 2, 0.01f);
    float rotation = 0;
    const Vec2 rise = mover->Get<MonsterBurrowBehavior>()->GetBurrowRisePoint(rotation) - Vec2(3, 1);
    EXPECT_EQ(rotation, 45);
    // Opposite x and y put the point on the up axis of an object turned by 45 degrees, the
    // rotation handed back through the argument.
    EXPECT_NEAR(rise.x, -rise.y, 0.001f);
    EXPECT_LE(rise.Length(), 2);

    const auto box = Spawn<Collider>("{BoxCollider: {size: [4, 2]}}", {-50, 0});
    mover->m_destination = mover->GetRandomPointInCollider(box);
    bool arrived = false;
    mover->Run(mover->MoveRandom(0.5f, 1, [&] { arrived = true; }));
    // The two durations, 0.5 and 1, add up to 1.5 s although the box is some 50 units away.
    StepSeconds(1.4f);
    EXPECT_FALSE(arrived);
    ASSERT_TRUE(StepUntil([&] { return arrived; }, 0.2f));
    EXPECT_TRUE(box->Bounds().Contains(mover->Position()));
}

TEST_F(BehavioursTest, ASwoopOvershootsUprightAndReportsThroughoutItsLastStretch)
{
    for (const float side : {1.0f, -1.0f}) {
        const auto swooper = Spawn<MonsterSwoopAttackBehavior>("test/mover", {0, 5});
        int reports = 0;
        swooper->StartSwoopAttack(Vec2(4 * side, 0), {}, [&] { ++reports; });
        ASSERT_TRUE(StepUntil([&] { return Distance(swooper->Position(), {4 * side, 0}) < 0.2f; }));
        EXPECT_EQ(reports, 0);
        EXPECT_GT(swooper->Up().y, 0);
        StepSeconds(1);
        // The swoop carries on 2 units beyond its target and climbs 2, mirrored for the left side.
        EXPECT_THAT(swooper->Position(), IsAt(Vec2(6 * side, 2)));
        // The callback repeats through the final stretch instead of firing once on arrival.
        EXPECT_NEAR(reports, 16, 3);
    }
}

TEST_F(BehavioursTest, AFeintKeepsToPointsThatAreClearAndInSight)
{
    const auto feint = Feinter("m_teleportPointCount: 4, m_rotationOffset: 45, m_followRotation: true", {9, 9});
    // The points lie 3 units from the mark, since 3 × cos 45° = 2.12. The first would be on the
    // right, but the mark's mirrored scale puts it on the left.
    EXPECT_THAT(feint->GetTeleportPoints()[0], IsAt(Vec2(-2.12f, 2.12f)));
    // This wall cuts the line to the upper left point and the lower two points are in the ground,
    // which leaves one valid choice. Repeating the teleport would expose a wrong pick.
    Add("{layer: ground, BoxCollider: {size: [0.2, 3]}}", {-1, 1.5f});
    feint->StartFollow();
    for (int i = 0; i < 5; ++i) {
        feint->TeleportToLineOfSight({}, {});
        Step(8);
        EXPECT_THAT(feint->Position(), IsAt(Vec2(2.12f, 2.12f)));
    }

    feint->MoveToTarget({});
    Named("mark").SetPosition(Vec2(6, 0));
    Step();
    feint->MoveToTarget({});
    StepSeconds(1);
    EXPECT_THAT(feint->Position(), IsAt(Vec2(2.12f, 2.12f))) << "the refused move blocks the next";
    feint->Object().SetPosition(Vec2(6, 9));
    // Stopping clears the blocked state, so the next move is accepted. Only height is compared
    // because the upper points on both sides of the mark share y 2.12.
    feint->StopMove();
    feint->MoveToTarget({});
    StepSeconds(1);
    EXPECT_NEAR(feint->Position().y, 2.12f, 0.01f);

    feint->TeleportBackToOrigin({}, {});
    Step(8);
    EXPECT_THAT(feint->Position(), IsAt(Vec2(9, 10)));
    feint->Object().Destroy();
    Step(2);
    // The anchor is a separate object and must disappear along with the feinter.
    EXPECT_FALSE(level->FindDescendant("anchor"));
}

TEST_F(BehavioursTest, AFeintWithoutPointsGoesHome)
{
    const auto feint = Feinter("m_teleportPointCount: 0", {9, 9});
    const Log::Capture log;
    feint->StartFollow();
    feint->MoveToTarget({});
    EXPECT_TRUE(log.Contains("no available points to move"));
    EXPECT_FALSE(feint->HasTeleportPoint());
    feint->Object().SetPosition(Vec2());
    feint->Teleport({}, {});
    Step(8);
    EXPECT_THAT(feint->Position(), IsAt(Vec2(9, 9)));
}

TEST_F(BehavioursTest, ARingSurvivesARestartSpinsWithItsOwnerAndScatters)
{
    const auto ring = Spawn<MonsterOrbitingObjectBehavior>("test/orbiter", {0, 5});
    Step(8);
    // Restarting while the ring is still forming must not add a second set, so exactly four
    // objects are expected later.
    ring->StartBehavior();
    ring->Object().SetPosition(Vec2(1, 5));
    Step(52);
    ASSERT_EQ(Shots().size(), 4u);
    EXPECT_THAT(Shots()[0]->Position(), IsAt(Vec2(3, 6)));
    EXPECT_THAT(Shots()[1]->Up(), IsAt(kDown));

    const auto scattered = ring->ScatterObjects();
    Step(10);
    // Once scattered, the objects no longer belong to the ring, so its death must not remove them.
    ring->OnDead();
    Step();
    ASSERT_EQ(scattered.size(), 4u);
    for (const auto& object : scattered)
        EXPECT_TRUE(Rect::Around({6, 5}, {2, 2}).Contains(object->Position()));
}

TEST_F(BehavioursTest, ARingThatLosesItsContainerOrHasNoCountSpawnsNothing)
{
    Add("{extends: test/orbiter, MonsterOrbitingObjectBehavior: {m_objectCount: 0}}");
    // Death straight after the spawn must cancel the objects still to come.
    Spawn<MonsterOrbitingObjectBehavior>("test/orbiter", {0, 5})->OnDead();
    StepSeconds(1);
    EXPECT_TRUE(Shots().empty());
}

} // namespace
} // namespace kivra
