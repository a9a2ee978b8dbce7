/*
 * Loads small levels with platforms, islands, bridges, carts and belts and checks where the
 * platform and the hero end up after a given time. A typical test builds its object with With,
 * sets the hero on it with Board, starts it through Trigger or Steer, and then waits with Reaches
 * or StepUntil. Riding is judged by the hero's parent: while the hero is carried it is no longer a
 * direct child of the scene. Hero, clock and events are global, so tests that load several levels
 * in a loop end each round with NewWorld.
 */
#include "engine/animation/Skeleton.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "game/hero/InputController.h"
#include "game/objects/platforms/Islands.h"
#include "game/objects/platforms/KeyedPaths.h"
#include "game/objects/platforms/PlatformCatchers.h"
#include "tests/support/LevelTest.h"

namespace kivra {
namespace {

// Shared steps for the platform tests. The static helpers act on the one global hero and the
// global events, so they need nothing from the fixture object itself.
class PlatformsTest : public LevelTest {
protected:
    /// Loads a level with one object, named "it", and returns that.
    SceneObject& With(std::string_view key, std::string_view more = "", Vec2 at = {30, 8})
    {
        // The extra text lands inside the object's braces, after the coordinates. It may therefore
        // add vars or component overrides, or even close the object and open a second one, in
        // which case the closing brace here ends that second object.
        LoadLevel(fmt::format("objects: [{{extends: objects/{}, name: it, at: [{}, {}], {}}}]", key, at.x, at.y, more));
        return Named("it");
    }
    // Puts the hero slightly over the platform's position and gives it ten steps to land.
    // Platforms whose surface lies well above their position need a larger offset, such as 2 for
    // the cog or 1.1 for the belt.
    static void Board(const SceneObject& platform, float above = 0.1f)
    {
        MoveHero(platform.Position().x, platform.Position().y + above);
        Step(10);
    }
    // Plays a held control: the action is raised anew before each step, and a single release
    // follows at the end.
    static void Steer(Event<>& action, int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            action.Raise();
            Step();
        }
        InputController::releaseMove.Raise();
    }
    static void Trigger(const std::string& key, bool state = true) { GameController::DoTrigger(key, state, nullptr); }
    // True as soon as the object comes within 0.12 of the point, so passing through is enough and
    // it need not stop there. False means that the time ran out first.
    static bool Reaches(const SceneObject& object, Vec2 point, float seconds = 10)
    {
        return StepUntil([&] { return Distance(object.Position(), point) < 0.12f; }, seconds);
    }
    // A carried hero hangs under its carrier, so having the scene itself as parent means that
    // nothing holds it.
    static bool HeroIsFree() { return Hero().Parent() == Ref<SceneObject>(Named("scene")); }
};

// The second value is the key that sets the platform going; where it is empty, loading or boarding
// has to be enough.
TEST_F(PlatformsTest, TheHeroRidesEachPathPlatformAndIsLetGoOnJumping)
{
    for (const auto& [key, trigger] : {std::pair{"moving-platform", ""},
                                       {"waypoint-platform", ""},
                                       {"keyed-platform", "lift"},
                                       {"keyed-waypoint-platform", "lift"},
                                       {"call-platform", "second"},
                                       {"sliding-ground", "slab"},
                                       {"lift", ""}}) {
        SCOPED_TRACE(key);
        SceneObject& platform = With(key);
        Board(platform);
        const Vec2 start = platform.Position();
        // The hero's offset from the platform is taken before the ride and compared after more
        // than 3 units of travel. A hero that is left behind or slides would be off by more than
        // 0.15.
        const Vec2 seat = Hero().Position() - start;
        if (*trigger)
            Trigger(trigger);
        EXPECT_TRUE(StepUntil([&] { return Distance(platform.Position(), start) > 3; }, 3));
        EXPECT_LT(Distance(Hero().Position() - platform.Position(), seat), 0.15f);
        EXPECT_FALSE(HeroIsFree());
        // The parent has to be given back within eight steps of the jump, or the platform would go
        // on dragging a hero in the air.
        InputController::jumpAction.Raise();
        Step(8);
        EXPECT_TRUE(HeroIsFree());
        NewWorld();
    }
}

TEST_F(PlatformsTest, APlatformThatIsHiddenOrDestroyedDropsTheHeroAndTakesNothingOfIt)
{
    for (const bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "hidden");
        // The added text closes the platform's braces and opens a second object, which deactivates
        // the platform when the gate key is sent.
        SceneObject& platform = With(
            "moving-platform", "}, {extends: objects/hide, at: [0, 40], ObjectDeactivation: {m_objects: [\"@it\"]}");
        Board(platform);
        ASSERT_FALSE(HeroIsFree());
        // Immunity is started while the hero is still aboard, so that the last check can see it
        // run out. Were the hero switched off together with its parent, its timers would stop too.
        KVGameController::UpdatePlayerImmunity(true, false, false);
        if (destroyed)
            platform.Destroy();
        else
            Trigger("gate");
        Step(2);
        EXPECT_TRUE(HeroIsFree());
        EXPECT_TRUE(Hero().Active());
        EXPECT_TRUE(StepUntil([] { return Hero().Position().y < kFloor + 0.1f; }, 3));
        // The hero's own timers go on.
        EXPECT_TRUE(StepUntil([] { return !KVGameModel::immunity; }, 3));
        NewWorld();
    }
}

// The list holds one wait for three nodes, so the second and third have none and must be treated
// as zero.
TEST_F(PlatformsTest, AWaypointPlatformWaitsAtEachNodeAndAMissingWaitIsNone)
{
    SceneObject& it = With("waypoint-platform", "vars: {path: [[0, 0], [2, 0], [2, 2]], waits: [1], speed: 2}");
    // The first node's wait is 1 second, so at 0.85 seconds the platform has not moved at all,
    // hence the exact comparison.
    StepSeconds(0.85f);
    EXPECT_EQ(it.Position().x, 30);
    const float start = Clock::Time();
    ASSERT_TRUE(Reaches(it, {32, 10}));
    ASSERT_TRUE(Reaches(it, {30, 8}));
    // The path is 4 units long and the speed is 2, so out and back take about 4 seconds. One more
    // second spent at the far node would overshoot the upper bound of 4.0.
    EXPECT_NEAR(Clock::Time() - start, 3.8f, 0.2f);
    // The rope is drawn in world coordinates: each path offset is added to the platform's place,
    // so [2, 2] becomes (32, 10).
    EXPECT_EQ(Named("scene").Find("rope")->Get<Line>()->points, (std::vector<Vec2>{{30, 8}, {32, 8}, {32, 10}}));
}

TEST_F(PlatformsTest, BothKindsOfLoopCloseTheirPath)
{
    for (const char* key : {"waypoint-platform", "moving-platform"}) {
        SceneObject& it = With(key, "vars: {type: Loop, path: [[0, 0], [3, 0], [3, 3]], waits: []}");
        // An object with a MovingPlatform is started by hand here; for one without it the lookup
        // yields nothing and this is skipped.
        if (const auto stepped = it.Get<MovingPlatform>())
            stepped->StartMoving();
        // The point (31.5, 9.5) is halfway along the straight line from (33, 11) back to (30, 8).
        // A platform that retraced its way through the corner at (33, 8) would miss it.
        for (const Vec2 point : {Vec2{33, 8}, {33, 11}, {31.5f, 9.5f}, {30, 8}, {33, 8}})
            EXPECT_TRUE(Reaches(it, point, 1.3f)) << key;
        NewWorld();
    }
}

// No node, one node, two equal nodes and zero speed each leave nothing to travel. The position is
// compared exactly, so a NaN from dividing by a zero length or speed would fail as well.
TEST_F(PlatformsTest, DegeneratePathsStandStill)
{
    for (const char* key : {"waypoint-platform", "moving-platform"}) {
        for (const char* vars : {"path: []", "path: [[0, 0]]", "path: [[0, 0], [0, 0]], waits: []", "speed: 0"}) {
            SceneObject& it = With(key, fmt::format("vars: {{{}}}", vars));
            StepSeconds(1);
            EXPECT_EQ(it.Position().XY(), Vec2(30, 8)) << key << vars;
            NewWorld();
        }
    }
}

TEST_F(PlatformsTest, TwoCommandsAtAnEndStopAnElevatorAndTheNextOneMovesIt)
{
    SceneObject& it = With("keyed-waypoint-platform");
    Trigger("lift");
    StepSeconds(2);
    // Both commands arrive without a step between them, while the platform rests at its end.
    // Together they leave it stopped, and the next single command has to bring it home.
    Trigger("lift", false);
    Trigger("lift");
    Step(3);
    EXPECT_FALSE(it.Get<MovingPlatform>()->Started());
    Trigger("lift", false);
    EXPECT_TRUE(Reaches(it, {30, 8}));
}

TEST_F(PlatformsTest, ACalledPlatformGoesOnThroughNodesWithoutAKey)
{
    // Keys belong to nodes by index: a to the second node at (32, 8) and b to the fourth at (30,
    // 10).
    SceneObject& it = With("call-platform", "vars: {path: [[0, 0], [2, 0], [2, 2], [0, 2]], keys: ['', a, '', b]}");
    // Neither an off signal for a known key nor an on signal for an unknown one may move the
    // platform.
    Trigger("b", false);
    Trigger("c");
    StepSeconds(0.5f);
    EXPECT_EQ(it.Position().XY(), Vec2(30, 8));
    Trigger("b");
    EXPECT_TRUE(Reaches(it, {30, 10}, 0.8f));
    Trigger("a");
    EXPECT_TRUE(Reaches(it, {32, 8}));
    // The call for a brings the platform past (32, 8), but it does not rest there: it goes on to
    // the next node, at (32, 10), which has no key.
    StepSeconds(3);
    EXPECT_LT(Distance(it.Position(), {32, 10}), 0.12f);
}

TEST_F(PlatformsTest, ANodeWithoutAnEntryInTheKeysIsPassedThrough)
{
    // There are two keys for three nodes, so looking up the third must not run past the list. The
    // platform is called to (32, 8) and still carries on to (32, 10).
    SceneObject& it = With("call-platform", "vars: {path: [[0, 0], [2, 0], [2, 2]], keys: ['', a]}");
    Trigger("a");
    EXPECT_TRUE(Reaches(it, {32, 10}));
}

// The platform starts at the far end, x = 36, and not where it was placed. It still stands at the
// first node after 3.8 seconds, which a single wait of 1 second would not explain.
TEST_F(PlatformsTest, ATweenedPingPongSetsOutFromItsLastNodeAndWaitsTwiceAtItsFirst)
{
    SceneObject& it = With("moving-platform", "vars: {waits: [1, 0]}");
    EXPECT_NEAR(it.Position().x, 36, 0.3f);
    StepSeconds(3.8f);
    EXPECT_NEAR(it.Position().x, 30, 0.01f);
    StepSeconds(1.2f);
    EXPECT_NEAR(it.Position().x, 33.2f, 0.2f);
}

TEST_F(PlatformsTest, ALiftCreepsBackWithItsArrowTurned)
{
    SceneObject& it = With("lift");
    const SceneObject& arrow = *it.Find("arrow");
    Board(it);
    ASSERT_TRUE(Reaches(it, {30, 12}));
    EXPECT_NEAR(arrow.Rotation(), 90, 0.1f);
    // With the hero gone the lift sinks from 12 to about 10 in one second. At that rate the
    // remaining 2 units take one more, so after two further seconds it is down and the arrow
    // points up again.
    MoveHero(20);
    StepSeconds(1);
    EXPECT_NEAR(it.Position().y, 10, 0.3f);
    EXPECT_NEAR(arrow.Rotation(), -90, 0.1f);
    StepSeconds(2);
    EXPECT_NEAR(arrow.Rotation(), 90, 0.1f);
}

// The first ground keeps its default key, slab, which is also what the plate sends; the second has
// a key of its own. Both slide, but the checkpoint lists the first one alone.
TEST_F(PlatformsTest, ARevivalResetsOnlyTheGroundThatACheckpointLists)
{
    LoadLevel(R"(objects:
  - {extends: objects/sliding-ground, name: listed, at: [30, 8]}
  - {extends: objects/sliding-ground, name: other, at: [30, 12], vars: {key: other}}
  - {extends: objects/plate, at: [25, 4], vars: {key: slab}}
  - {extends: objects/checkpoint, at: [10, 4], ObjectSavePoint: {m_resetObjects: ["@listed"]}})");
    Trigger("other");
    MoveHero(25);
    StepSeconds(2);
    // Stands in for a revival. The listed ground must return to x = 30 while the other stays where
    // it slid to, at 34.
    GameController::buffHeartEvent.Raise(Vec2{});
    StepSeconds(1);
    EXPECT_EQ(Named("listed").Position().x, 30);
    EXPECT_NEAR(Named("other").Position().x, 34, 0.12f);
    int sent = 0;
    GameController::triggerEvent.Add([&](const std::string&, bool, const Ref<SceneObject>&) { ++sent; });
    // The revival has already released the plate, so stepping off it must not send a second off
    // signal.
    MoveHero(20);
    EXPECT_EQ(sent, 0) << "the plate is off already";
    MoveHero(25);
    EXPECT_TRUE(Reaches(Named("listed"), {34, 8}));
}

TEST_F(PlatformsTest, AResetTweenedPathStaysWhereItIs)
{
    // The spare child is created inactive in the same text and named as the backup trigger; the
    // reset has to switch it on.
    SceneObject& it = With("keyed-platform", "KVObjectElevatorPath: {canReset: true, m_backupTrigger: ./spare}, "
                                             "children: {spare: {active: false}}");
    Trigger("lift");
    ASSERT_TRUE(Reaches(it, {30, 10}));
    // The platform is caught at y = 10, short of its end at 13. The reset must not throw it back,
    // and the next signal takes it the rest of the way.
    GameController::buffHeartEvent.Raise(Vec2{});
    StepSeconds(1);
    EXPECT_NEAR(it.Position().y, 10, 0.12f);
    EXPECT_TRUE(it.Find("spare")->Active());
    Trigger("lift");
    EXPECT_TRUE(Reaches(it, {30, 13}));
}

TEST_F(PlatformsTest, ALineCastCatcherCarriesRoundBodiesOnly)
{
    // The ball and the box are dropped from the same height on the same rock and differ in
    // collider shape, so the shape decides which one is taken along.
    SceneObject& it = With("drifting-rock", "vars: {path: [[0, 0], [5, 0]], speed: 0.5}");
    const auto ball = Load("{layer: box, at: [29, 8.6], Body: {}, CircleCollider: {}}", Named("scene"));
    const auto box = Load("{layer: box, at: [31, 8.6], Body: {}, BoxCollider: {}}", Named("scene"));
    EXPECT_TRUE(StepUntil([&] { return ball->IsInside(it); }, 2));
    EXPECT_FALSE(box->IsInside(it));
    // Once moved away, the ball must get back the same parent as the box, which was never picked
    // up.
    ball->SetPosition(Vec2{10, 8});
    Step(2);
    EXPECT_EQ(ball->Parent(), box->Parent());
    EXPECT_EQ(it.Get<SpriteShapeCatcher>()->TempName({0, 0.1f, 0}), 4);
    EXPECT_EQ(it.Get<SpriteShapeCatcher>()->TempName({20, 20, 0}), -1);
}

// The directions [1, 1] and [-1, 1] are 45 and 135 degrees. The sweep goes the long way, 45, 0,
// -90, -180, which is 270 degrees, and has to come back the same way rather than take the short 90
// degrees over the top.
TEST_F(PlatformsTest, ARotatorRetracesASweepThatPassesZero)
{
    for (const char* body : {"Body: {}", "Body: null"}) {
        SceneObject& it = With("drawbridge", fmt::format("vars: {{from: [1, 1], to: [-1, 1]}}, {}", body), {30, 12});
        // Steps first and measures afterwards. DeltaAngle wraps the difference, so -180 and 180
        // count as the same angle.
        const auto offAfter = [&](float seconds, float angle) {
            StepSeconds(seconds);
            return std::abs(DeltaAngle(it.Rotation(), angle));
        };
        EXPECT_LT(offAfter(0.5f, 45), 1);
        for (const float end : {135.0f, 45.0f}) {
            Trigger("bridge");
            EXPECT_LT(offAfter(0.6f, -90), 8);
            EXPECT_LT(offAfter(0.8f, end), 1);
        }
        // A second signal in mid-swing turns the leaf round, so it must be back at 45 degrees soon
        // after.
        Trigger("bridge");
        StepSeconds(0.5f);
        Trigger("bridge");
        EXPECT_LT(offAfter(0.7f, 45), 1);
        NewWorld();
    }
}

TEST_F(PlatformsTest, TheTwoLeavesOfABridgeFallToOneLevelDeckTheRightWayUp)
{
    LoadLevel("objects: [{extends: objects/drawbridge, name: west, at: [30, 10], vars: {width: 6}},"
              " {extends: objects/drawbridge-left, name: east, at: [42, 10], vars: {width: 6}}]");
    Trigger("bridge");
    StepSeconds(1.5f);
    // The keys are views of string literals, which outlive the map.
    std::map<std::string_view, Rect> decks;
    for (const std::string_view leaf : {"west", "east"}) {
        SCOPED_TRACE(leaf);
        const Rect deck = decks[leaf] = Named(leaf).Get<BoxCollider>()->Bounds();
        EXPECT_NEAR(deck.max.y, 10, 0.02f);
        const Ref<SceneObject> planks = Named(leaf).Find("deck");
        const Sprite& sprite = *planks->Get<Sprite>();
        EXPECT_NEAR(sprite.Bounds().max.y, 10, 0.05f);
        // One leaf may get its deck the right way up by flipping the sprite, so the sign of the up
        // vector is reversed for a flipped one before it is checked.
        EXPECT_GT(planks->Up().y * (sprite.flipY ? -1 : 1), 0);
    }
    // Each leaf is 6 wide: 30 + 6 and 42 - 6 both give 36, so the two decks meet without a gap.
    EXPECT_NEAR(decks["west"].max.x, 36, 0.02f);
    EXPECT_NEAR(decks["east"].min.x, 36, 0.02f);
    MoveHero(31, 10.1f);
    // The hero walks from 31 to beyond 38, over the seam at 36, and must stay at deck height.
    Steer(InputController::rightAction, 60);
    EXPECT_GT(Hero().Position().x, 38);
    EXPECT_NEAR(Hero().Position().y, 10, 0.05f);
}

// A full turn takes 4 seconds, so half a second makes 45 degrees. The first signal turns it to
// -45, the second freezes it there and the third lets it run on to -90.
TEST_F(PlatformsTest, TriggersFreezeAndReleaseARotatorThatCannotInvert)
{
    SceneObject& it = With("drawbridge", "ObjectRotate: {m_canInvert: false, m_useLimits: false, m_timeRotate: 4}");
    for (const float expected : {-45.0f, -45.0f, -90.0f}) {
        Trigger("bridge");
        StepSeconds(0.5f);
        EXPECT_NEAR(DeltaAngle(it.Rotation(), expected), 0, 4);
    }
}

TEST_F(PlatformsTest, ACogTurnsAtItsRateAndBearsTheHero)
{
    SceneObject& it = With("great-cog");
    Board(it, 2);
    const float before = it.Rotation();
    StepSeconds(0.4f);
    // 18 degrees in 0.4 seconds is 45 degrees a second, clockwise because of the sign.
    EXPECT_NEAR(DeltaAngle(before, it.Rotation()), -18, 1.5f);
    EXPECT_GT(Hero().Position().y, 9.5f);
}

TEST_F(PlatformsTest, ASwoopingPlatformArcsInWhenTheHeroComesNear)
{
    SceneObject& deck = *With("swooping-platform", "vars: {from: [8, 0]}").Find("deck");
    EXPECT_FALSE(deck.Active());
    MoveHero(28);
    StepSeconds(0.25f);
    // The deck comes in from 8 units to the side at its own height, so a straight flight would
    // stay at y = 8. Being more than 1 off shows that it follows an arc.
    EXPECT_GT(std::abs(deck.Position().y - 8), 1);
    EXPECT_TRUE(Reaches(deck, {30, 8}, 0.5f));
    Board(deck);
    EXPECT_FALSE(HeroIsFree());
}

TEST_F(PlatformsTest, AZoneLendsItsOwnFlightToItsMoversAndSkipsEmptySlots)
{
    // The first slot is null and has to be skipped for the deck in the second to be reached. The
    // deck then starts at the zone's startPos instead of its own.
    SceneObject& deck = *With("swooping-platform", "ObjectCircularMoveTrigger: {m_childs: [null, ./deck], "
                                                   "m_childUseMyParams: true, startPos: [40, 20], m_speed: 10}")
                             .Find("deck");
    EXPECT_EQ(deck.Position().XY(), Vec2(40, 20));
    MoveHero(28);
    EXPECT_TRUE(Reaches(deck, {30, 8}, 0.15f));
}

// Each object lacks something: islands, a child or rope, a second path node, a line or a collider.
// Stepping for a second must not fail on these, and the one-node chain still counts its three
// islands.
TEST_F(PlatformsTest, UnfinishedTemplatesSkipWhatTheyLack)
{
    LoadLevel(R"(objects:
  - {extends: objects/island-chain, at: [30, 8], vars: {count: 0}}
  - {extends: objects/island-chain, at: [30, 10], ObjectInfinityIsland: {m_child: null, m_rope: null, startPoint: null}}
  - {extends: objects/island-chain, name: stub, at: [30, 12], vars: {path: [[0, 0]]}}
  - {extends: objects/moving-platform, at: [60, 8], KVObjectIsland: {m_line: null, m_point: null}}
  - {extends: objects/island-scale, at: [80, 14], ObjectIslandScale: {m_leftCollider: null}})");
    StepSeconds(1);
    EXPECT_EQ(Named("stub").Get<ObjectInfinityIsland>()->GetIslandAmount(), 3);
}

TEST_F(PlatformsTest, ACartIsSteeredBetweenItsStopsOnlyFromInside)
{
    const SceneObject& tub = *With("cart", "vars: {width: 10}", {30, kFloor}).Find("tub");
    Board(tub, 0.6f);
    // The track runs from 30 to 40 and each stop lies 1.15 inside its end: 40 - 1.15 = 38.85 and
    // 30 + 1.15 = 31.15.
    for (const auto& [action, stop] :
         {std::pair{&InputController::rightAction, 38.85f}, {&InputController::leftAction, 31.15f}}) {
        Steer(*action, 90);
        EXPECT_NEAR(tub.Position().x, stop, 0.001f);
        EXPECT_NEAR(Hero().Position().x, stop, 0.6f);
    }
    // With the hero outside, the same control must leave the cart at its stop.
    MoveHero(10);
    Steer(InputController::rightAction, 20);
    EXPECT_NEAR(tub.Position().x, 31.15f, 0.001f);
}

TEST_F(PlatformsTest, ACheckpointCanSendACartBackForARevivedHero)
{
    LoadLevel(R"(objects:
  - {extends: objects/cart, name: cart, at: [30, 4], vars: {width: 10}}
  - {extends: objects/checkpoint, at: [26, 4], ObjectSavePoint: {m_resetObjects: ["@cart/tub"]}})");
    const SceneObject& tub = Named("cart/tub");
    // The checkpoint has to be touched before the ride, since it is the one that lists the tub for
    // the revival.
    MoveHero(26);
    Board(tub, 0.6f);
    Steer(InputController::rightAction, 90);
    ASSERT_NEAR(tub.Position().x, 38.85f, 0.001f);
    MoveHero(60);
    GameController::DoRevival();
    Step(3);
    EXPECT_NEAR(tub.Position().x, 31.15f, 0.001f);
    // The returned cart must also be usable again, not merely stand in the right place.
    Board(tub, 0.6f);
    Steer(InputController::rightAction, 30);
    EXPECT_GT(tub.Position().x, 33);
}

TEST_F(PlatformsTest, AnIslandDropsTheHeroAtTheEndAndStartsOver)
{
    // Four islands share a path of 40 units, so they are 10 apart and begin half a gap in, at 35,
    // 45, 55 and 65.
    With("island-chain", "vars: {path: [[0, 0], [40, 0]], count: 4}");
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(Named(fmt::format("island-{}", i)).Position().x, 35 + 10 * i, 0.2f);
    const SceneObject& last = Named("island-3");
    Board(last);
    ASSERT_TRUE(Reaches(last, {30, 8}, 4));
    // The last island has jumped from the end at 70 to the start at 30 and moved on by 2. The hero
    // must be let go at 70, not pulled across the level.
    StepSeconds(1);
    EXPECT_NEAR(last.Position().x, 32, 0.2f);
    EXPECT_NEAR(Hero().Position().x, 70, 0.6f);
    EXPECT_NEAR(Hero().Position().y, kFloor, 0.1f);
    EXPECT_TRUE(HeroIsFree());
}

TEST_F(PlatformsTest, AFastIslandKeepsToItsLoop)
{
    // One lap is 5.3 + 3.3 + about 6.2, or 14.8 units, so at speed 40 the island makes more than
    // five laps in 2 seconds and passes corners between steps. The rectangle is the path's bounds
    // widened by 0.1.
    With("island-chain", "vars: {path: [[0, 0], [5.3, 0], [5.3, 3.3]], count: 1, speed: 40, loop: true}");
    const SceneObject& island = Named("island-0");
    EXPECT_FALSE(StepUntil([&] { return !Rect{{29.9f, 7.9f}, {35.4f, 11.4f}}.Contains(island.Position()); }, 2));
    EXPECT_TRUE(Reaches(island, {30, 8}, 0.5f));
}

TEST_F(PlatformsTest, AScaleTipsUnderTheHeroAndLevelsAgain)
{
    With("island-scale", "", {30, 14});
    for (const auto& [down, up] : {std::pair{"left-pan", "right-pan"}, {"right-pan", "left-pan"}}) {
        Board(Named(down));
        StepSeconds(4);
        // The ropes share 7 units: 3.5 each when level, 0.5 and 6.5 when tipped. The hero on the
        // lower pan thus stands at 14 - 6.5 = 7.5.
        EXPECT_NEAR(Named(up).LocalPosition().y, -0.5f, 0.04f);
        EXPECT_NEAR(Hero().Position().y, 7.5f, 0.1f);
        MoveHero(20);
        StepSeconds(5);
        EXPECT_NEAR(Named(up).LocalPosition().y, -3.5f, 0.011f);
        EXPECT_NEAR(The<Sprite>("left-rope").Size().y, 3.5f, 0.04f);
    }
}

TEST_F(PlatformsTest, ACloudDropsTheHeroAndFormsAgain)
{
    SceneObject& it = With("cloud-platform");
    // The second round shows that the cloud holds again after it has dropped the hero once.
    for (int round = 0; round < 2; ++round) {
        Board(it);
        StepSeconds(0.9f);
        EXPECT_NEAR(Hero().Position().y, 8, 0.1f);
        StepSeconds(2.5f);
        EXPECT_NEAR(Hero().Position().y, kFloor, 0.1f);
        EXPECT_FALSE(it.Get<BoxCollider>()->Enabled());
        StepSeconds(1);
    }
}

// The hero walks from a carrying platform onto one that vanishes. When that one lets go, the hero
// must belong to the scene and not to the carrier it left earlier.
TEST_F(PlatformsTest, AVanishingPlatformDoesNotHandTheHeroBackToThePlatformItCameFrom)
{
    for (const auto& [key, y] : {std::pair{"cloud-platform", 8}, {"crumbling-platform", 7}, {"crystal-platform", 7}}) {
        LoadLevel(fmt::format(
            "objects: [{{extends: objects/keyed-platform, at: [30, 8]}}, {{extends: objects/{}, at: [32.3, {}]}}]", key,
            y));
        Board(Named("keyed-platform"));
        Steer(InputController::rightAction, 50);
        StepSeconds(1);
        EXPECT_TRUE(HeroIsFree()) << key;
        NewWorld();
    }
}

// Invisibility affects the drawing alone: the alpha is 0, but the hero still stands on the cloud.
TEST_F(PlatformsTest, AnInvisibleCloudStillHolds)
{
    SceneObject& it = With("cloud-platform", "KVObjectCloud: {m_invisible: true}");
    Board(it);
    EXPECT_EQ(it.Get<Skeleton>()->color.a, 0);
    EXPECT_NEAR(Hero().Position().y, 8, 0.1f);
}

TEST_F(PlatformsTest, AWokenFanFloatsTheHeroToItsTop)
{
    With("cloud-fan", "", {30, kFloor});
    MoveHero(30);
    StepSeconds(5);
    EXPECT_NEAR(Hero().Position().y, 11, 0.8f);
    EXPECT_FLOAT_EQ(The<Sprite>("it/wind").Size().y, 3.5f);
    EXPECT_NEAR(Named("it/cloud").Position().y, 11.8f, 0.01f);
}

TEST_F(PlatformsTest, ABeltCarriesTheHeroAtItsSpeed)
{
    SceneObject& it = With("conveyor", "vars: {width: 12, speed: -3}");
    Board(it, 1.1f);
    const float x = Hero().Position().x;
    const float gear = it.Find("start")->Rotation();
    StepSeconds(1);
    EXPECT_NEAR(Hero().Position().x - x, -3, 0.2f);
    // The belt runs to the left, so its wheels turn anticlockwise and the angle grows while x
    // falls.
    EXPECT_NEAR(it.Find("start")->Rotation() - gear, 25, 0.5f);
}

} // namespace
} // namespace kivra
