/*
 * Walks the hero through camera zones, signs, villagers and other scenery and checks what each
 * shows, plays or sends while the hero is inside and after it has left. Most tests load a level
 * from text, move the hero in and out of the objects and read the state by name through Named or
 * The. Tests that care about the order of events collect them in a local list through a listener.
 * The rest check computed shapes: where pieces are placed, which edges can be stood on and what
 * happens when a list is empty.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Glow.h"
#include "engine/render/Particles.h"
#include "engine/render/SplineShape.h"
#include "engine/render/TileMap.h"
#include "engine/ui/Label.h"
#include "game/objects/scenery/Ornaments.h"
#include "game/objects/scenery/ShapeBuilders.h"
#include "game/objects/scenery/Signs.h"
#include "game/objects/scenery/Villagers.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/game/objects/ObjectsTest.h"

namespace kivra {

namespace {

using SceneryTest = ObjectsTest;

TEST_F(SceneryTest, ZonesChangeTheViewWhileTheHeroIsInside)
{
    LoadLevel("objects: [{extends: objects/camera-path, at: [30, 4]}, {extends: objects/zoom-zone, at: [40, 4]}]");
    // Inside the zone the view is 1.3 times as large, 7 * 1.3 = 9.1, and back outside it must
    // return to 7. The wait of 1.1 seconds lets the change finish.
    for (const auto& [x, size] : {std::pair{40, 7 * 1.3f}, {50, 7}}) {
        MoveHero(float(x));
        StepSeconds(1.1f);
        EXPECT_NEAR(VirtualCamera::Best()->size, size, 0.01f);
    }
    MoveHero(30);
    EXPECT_EQ(VirtualCamera::Best(), &The<VirtualCamera>("camera-path"));
    EXPECT_TRUE(VirtualCamera::Best()->follow->HasTag("camera-follow"));
    MoveHero(20);
    EXPECT_FALSE(Named("camera-path/view").Active());
}

TEST_F(SceneryTest, ACameraShowStartsOnceByItsKeyOrElseByEntry)
{
    LoadLevel(R"(objects: [{extends: objects/camera-show, at: [30, 4], vars: {key: look}},
        {extends: objects/camera-show, name: walk-in, at: [40, 4]}])");
    std::vector<bool> input;
    GameController::activeInputEvent.Add([&](bool on) { input.push_back(on); });
    // The hero stands inside the show that has a key, which must not start it. Nor may the key in
    // other letter case or an off signal.
    MoveHero(30);
    Send("Look");
    Send("look", false);
    EXPECT_TRUE(input.empty());

    Send("look");
    // The show sets its own blend time when it starts; the second key press must find it back at 1
    // and start nothing.
    EXPECT_EQ(The<CameraBrain>().blendTime, 1.2f);
    StepSeconds(2.5f);
    Send("look");
    EXPECT_EQ(The<CameraBrain>().blendTime, 1);
    // False takes control from the player and true gives it back. A second pair would mean that
    // the show had run twice.
    EXPECT_EQ(input, (std::vector{false, true}));

    MoveHero(40);
    // Set while the second show is running. The show still ends and hides its view, but does not
    // hand the input back, as a cutscene is now in charge.
    MainModel::inCutscene = true;
    StepSeconds(2.5f);
    EXPECT_EQ(input, (std::vector{false, true, false}));
    EXPECT_FALSE(Named("walk-in/view").Active());
}

// Neither the trigger object at 30 nor the two keys sent by hand may start this show; walking in
// at 60 does, and the input is locked and released once.
TEST_F(SceneryTest, AShowWithoutAKeyIgnoresEveryTriggerEvenTheEmptyKey)
{
    LoadLevel(R"(objects: [{extends: objects/camera-show, at: [60, 4]},
        {extends: objects/trigger, at: [30, 4], vars: {key: ""}}])");
    std::vector<bool> input;
    GameController::activeInputEvent.Add([&](bool on) { input.push_back(on); });
    MoveHero(30);
    Send("");
    Send("look");
    StepSeconds(2.5f);
    EXPECT_FALSE(Named("camera-show/view").Active());
    EXPECT_TRUE(input.empty());
    MoveHero(60);
    EXPECT_TRUE(Named("camera-show/view").Active());
    StepSeconds(2.5f);
    EXPECT_EQ(input, (std::vector{false, true}));
}

TEST_F(SceneryTest, BackgroundZonesGoBySideOrAreaUntilTheLevelIsFinished)
{
    LoadLevel(R"(objects: [{extends: objects/background-zone, at: [30, 4]}, {extends: objects/zone, at: [40, 4],
        ObjectChangeBackground: {m_useArea: true, m_startSeason: Lava, m_endSeason: Sky}}])");
    std::vector<Season> seasons;
    GameController::changeBackgroundEvent.Add([&](Season season, float) { seasons.push_back(season); });
    // Clears the list first, so the result holds what one visit from the left and back has raised.
    const auto visit = [&](float x) {
        seasons.clear();
        MoveHero(x);
        MoveHero(20);
        return seasons;
    };
    // The zone at 30 picks the season by side: 0.2 to the left gives one and 0.2 to the right the
    // other. An area zone instead sends its start season on the way in and its end season on the
    // way out.
    EXPECT_EQ(visit(29.8f), std::vector{Season::Underground});
    EXPECT_EQ(visit(30.2f), std::vector{Season::Spring});
    EXPECT_EQ(visit(40), (std::vector{Season::Lava, Season::Lava, Season::Sky, Season::Sky}));
    // The zones fall silent after this event and answer again after the revival camera event. No
    // hit points silence them too, and finishing the level does so at the end.
    GameController::ballHurtEvent.Raise(true);
    EXPECT_TRUE(visit(40).empty());
    GameController::updateRevivalCameraEvent.Raise({20, 4, 0});
    EXPECT_FALSE(visit(40).empty());
    KVGameModel::m_hp = 0;
    EXPECT_TRUE(visit(29.8f).empty());
    KVGameModel::m_hp = 1;
    EXPECT_FALSE(visit(29.8f).empty());
    GameController::finishEvent.Raise({}, {});
    EXPECT_TRUE(visit(30).empty());
}

TEST_F(SceneryTest, RainFallsAndASecretShowsWhileTheHeroIsBehindIt)
{
    LoadLevel("objects: [{extends: objects/rain, at: [20, 20]}, {extends: objects/hidden-tiles, at: [30, 4]}]");
    MoveHero(32);
    StepSeconds(1.1f);
    // 180 * 0.9 makes 162 live drops, with a margin of 10 either way.
    EXPECT_NEAR(The<Particles>("rain").Count(), 180 * 0.9, 10);
    EXPECT_EQ(The<TileMap>("hidden-tiles").color.a, 0);
    MoveHero(20);
    StepSeconds(1.1f);
    // The tiles must be fully restored, colour and alpha, once the hero has come out.
    EXPECT_EQ(The<TileMap>("hidden-tiles").color, kWhite);
}

TEST_F(SceneryTest, RainWithoutDropsStillTellsTheCamera)
{
    // Without the particle effect the weather event is still raised, once, so its listeners do not
    // depend on the rain being drawn.
    LoadLevel("objects: [{extends: objects/rain, ObjectWeather: {m_rainEff: null}}]");
    EXPECT_EQ(Journal::Count("updateWeatherEvent"), 1);
    EXPECT_FALSE(Named("rain/cloud").Active());
}

TEST_F(SceneryTest, AVillagerSaysItsLinesInTurn)
{
    LoadLevel("objects: [{extends: objects/villager, at: [40, 4]}]");
    const auto shown = [] { return std::pair{Named("villager/first").Active(), Named("villager/second").Active()}; };
    EXPECT_EQ(shown(), std::pair(false, false));
    MoveHero(38);
    EXPECT_NE(The<Skeleton>("villager").Animation(), "idle");
    // Each state is checked before the wait, so the first line has to be up as soon as the hero
    // has arrived. Each line lasts under 2.1 seconds, and after the second the villager is silent.
    for (const auto& expected : {std::pair{true, false}, {false, true}, {false, false}}) {
        EXPECT_EQ(shown(), expected);
        StepSeconds(2.1f);
    }
    EXPECT_EQ(The<Skeleton>("villager").Animation(), "idle");
}

TEST_F(SceneryTest, TheUpgradeHouseOffersUntilItsButtonIsPressed)
{
    LoadLevel("objects: [{extends: objects/upgrade-house, at: [40, 4]}]");
    std::vector<PopupType> popups;
    MainController::openPopupEvent.Add([&](PopupType type, bool) { popups.push_back(type); });
    for (const float x : {40.0f, 20.0f, 40.0f}) {
        MoveHero(x);
        EXPECT_EQ(Named("upgrade-house/canvas").Active(), x == 40);
    }
    Press(Key::Return);
    EXPECT_EQ(popups, std::vector{PopupType::Evolve});
    // The press has used the offer up: coming back after leaving must not open the canvas again.
    MoveHero(20);
    MoveHero(40);
    EXPECT_FALSE(Named("upgrade-house/canvas").Active());
}

TEST_F(SceneryTest, TheLevelSignNamesTheLevel)
{
    LoadLevel();
    // Each call loads another sign while the earlier ones remain, so the new one is read through
    // its own handle and not by name.
    const auto sign = [&](int level, PlayMode mode) {
        MainModel::InitGameInfo(level, 0, mode);
        const auto object = Load("{extends: objects/level-sign, ObjectLevel: {m_adObj: ./ad}, children: {ad: {}}}");
        Step();
        EXPECT_EQ(object->Find("ad")->Active(), RemoteConfig::useAddPubscale);
        return object->GetInChildren<Label>()->Text();
    };
    EXPECT_EQ(sign(0, PlayMode::Normal), "Tutorial");
    RemoteConfig::useAddPubscale = true;
    EXPECT_EQ(sign(2, PlayMode::Normal), "Level 2");
    // The boss mode wins over the level number, which would otherwise make this a tutorial.
    EXPECT_EQ(sign(0, PlayMode::Boss), "Boss");
}

TEST_F(SceneryTest, AHintWaitsOutItsDelayAndALampStaysLit)
{
    LoadLevel(
        "objects: [{extends: objects/hand-hint, at: [20, 4], vars: {delay: 1}}, {extends: objects/lamp, at: [40, 4]}]");
    EXPECT_FALSE(Named("hand-hint/hand").Active());
    StepSeconds(1);
    EXPECT_TRUE(Named("hand-hint/hand").Active());
    EXPECT_EQ(The<Skeleton>("lamp").Animation(), "idle");
    MoveHero(40);
    MoveHero(50);
    EXPECT_FALSE(Named("hand-hint/hand").Active());
    // The hero has already left for 50, so the lamp stays on without anyone near it.
    EXPECT_EQ(The<Skeleton>("lamp").Animation(), "on");
}

TEST_F(SceneryTest, OrnamentsSetThemselvesUp)
{
    // The light is given a nearly closed outer angle, 355, and a narrow inner one of 20; setting
    // up opens the inner angle to 360.
    LoadLevel(R"(objects: [objects/note, {extends: objects/target-arrow, vars: {angle: 90, target: SaveBall}},
        {extends: objects/light, at: [90, 5], VisibleBubbleUp: {}, Glow: {innerAngle: 20, outerAngle: 355}},
        {name: jumper, Skeleton: {rig: rigs/villager}, ObjectAppearEffect: {m_skeleton: .}}])");
    EXPECT_FALSE(Named("note").Active());
    The<ObjectNote>().UpdateText(Texts{"a", "b"});
    // Each line is followed by a line break, including the last.
    EXPECT_EQ(The<Label>("note").Text(), "a\nb\n");
    EXPECT_EQ(Named("target-arrow/arrow").Rotation(), 90);
    EXPECT_TRUE(The<Sprite>("target-arrow/target").picture);
    EXPECT_EQ(The<VisibleBubbleUp>().Get<Glow>()->innerAngle, 360);
    EXPECT_EQ(The<Skeleton>("jumper").Animation(), "jump");

    int sightings = 0;
    The<VisibleBubbleUp>().objectBecameVisible = [&](VisibleBubbleUp&) { ++sightings; };
    The<VisibleBubbleUp>().Object().SetPosition(Hero().Position());
    Step(3);
    // Three steps in view must report a single sighting: the call marks the change and not the
    // state.
    EXPECT_EQ(sightings, 1);
}

TEST_F(SceneryTest, AMagicTrailSwingsToItsEndAndGoesWithIt)
{
    Load(R"(children: {a: {at: [1, 1]}, b: {at: [1, 4]},
        trail: {extends: objects/magic-trail, ObjectMagicTrail: {m_start: ../a, m_end: ../b}}})");
    Step(3);
    // The end lies straight above the start, (1, 4) over (1, 1), so the trail has to finish at 90
    // degrees. After 3 steps it is still on its way.
    EXPECT_NEAR(Named("trail").Rotation(), 35, 0.01f);
    Step(9);
    EXPECT_NEAR(Named("trail").Rotation(), 90, 0.01f);
    EXPECT_EQ(Named("trail").LocalScale().x, 5);
    // The trail refers to its end on each step, so it has to remove itself once that object is
    // gone.
    Named("b").DestroyNow();
    Step();
    EXPECT_FALSE(World::FindByName("trail"));
}

TEST(ShapeOneWayColliderTest, FindsTheTopsOfAClockwiseOutline)
{
    using Runs = std::vector<std::vector<size_t>>;
    // Each outline is paired with the runs of point indices that can be stood on. In the second
    // the top edge goes from the last point to the first, so the run wraps as 3, 0. The third is
    // the same box listed anticlockwise and yields nothing, so callers must keep the clockwise
    // order.
    const std::pair<std::vector<Vec2>, Runs> cases[] = {
        {{{0, 1}, {4, 1}, {4, 0}, {0, 0}}, {{0, 1}}},
        {{{4, 1}, {4, 0}, {0, 0}, {0, 1}}, {{3, 0}}},
        {{{0, 1}, {0, 0}, {4, 0}, {4, 1}}, {}},
        {{{0, 1}, {2, 1}, {4, 1}, {4, 0}, {0, 0}}, {{0, 1}}},
        {{{0, 1}, {2, 1.3f}, {4, 1.9f}, {4, 0}, {0, 0}}, {{0, 1, 2}}},
        {{}, {}},
    };
    for (const auto& [outline, runs] : cases)
        EXPECT_EQ(ShapeOneWayCollider::GetPaths(outline), runs);
}

TEST_F(SceneryTest, TheHeroJumpsUpThroughOneWayShapesAndStandsOnThem)
{
    // The last two trees are alike except that one lacks branches 1 and 3. Under it the hero falls
    // back to the floor, which shows that those branches do the holding.
    LoadLevel(R"(objects: [{extends: objects/cloud, at: [30, 6]}, {extends: objects/ledge, at: [40, 5.5]},
        {extends: objects/log-platform, at: [50, 6.2]}, {extends: objects/climbing-tree, at: [61, 4]},
        {extends: objects/climbing-tree, at: [71, 4], ObjectTree: {branch1: false, branch3: false}}])");
    for (const auto& [x, y] : {std::pair{30, 6.32f}, {40, 6.5f}, {50, 6.6f}, {60, 6.25f}, {70, kFloor}}) {
        MoveHero(float(x));
        StepSeconds(0.3f);
        // The hero starts below the shape, so it has to pass up through it and then be stopped by
        // it on the way down.
        Press(Key::Space, 20);
        StepSeconds(1);
        EXPECT_NEAR(Hero().Position().y, y, 0.08f) << x;
    }
}

TEST_F(SceneryTest, PiecesAreLaidOutFromTheirSizes)
{
    // The arc's path contains one node twice. The repeated node adds no length and must not upset
    // the spacing.
    LoadLevel(R"(objects: [{extends: objects/coin-ring, at: [60, 9]},
        {extends: objects/coin-arc, at: [70, 9], vars: {path: [[0, 0], [4, 0], [4, 0], [4, 4]]}},
        {extends: objects/log-platform, at: [80, 9], vars: {width: 5.7}}, {extends: objects/seesaw, at: [30, 4]},
        {extends: objects/lamp-seesaw, at: [40, 4]}, {extends: objects/boulder, at: [90, 9], vars: {radius: 5}}])");
    EXPECT_LT(Distance(Named("coin-ring").Child(2).LocalPosition(), {0, 1.5f}), 0.001f);
    // This coin sits 5.5 units along the path: 4 across and 1.5 up.
    EXPECT_LT(Distance(Named("coin-arc").Child(5).LocalPosition(), {4, 1.5f}), 0.001f);
    EXPECT_EQ(Named("log-platform/right").LocalPosition().x, 2);
    EXPECT_NEAR(Named("lamp-seesaw/plank/left").LocalPosition().x, -2.91f, 0.02f);
    EXPECT_EQ(The<SplineShape>("boulder").points.size(), 15u);
    EXPECT_LT(The<SplineShape>("boulder").points[1].y, 0);

    MoveHero(32.5f, 6);
    StepSeconds(1.5f);
    // The hero stands 2.5 to the right of the pivot, so the plank tips clockwise and the angle is
    // negative.
    EXPECT_LT(Named("seesaw/plank").Rotation(), -8);
}

TEST_F(SceneryTest, ShortListsOnlySkipTheirStep)
{
    LoadLevel(R"(objects: [{extends: objects/villager, at: [40, 4], ObjectNPC: {funnyAnimations: []}},
        {extends: objects/shop-keeper, at: [40, 4], ObjectNPCSaler: {funnyAnimations: []}},
        {extends: objects/target-arrow, vars: {target: SaveBall}, ObjectArrowTarget: {m_spriteTargets: []}}])");
    // The first line is destroyed before the talk begins, so the villager must go straight to the
    // second. With no animations to choose from it keeps its idle one.
    Named("villager/first").DestroyNow();
    MoveHero(38);
    EXPECT_TRUE(Named("villager/second").Active());
    EXPECT_EQ(The<Skeleton>("villager").Animation(), "idle");
    EXPECT_EQ(The<Skeleton>("shop-keeper").Animation(), "idle");
    EXPECT_FALSE(The<Sprite>("target-arrow/target").picture);
}

TEST_F(SceneryTest, ARevealedCloudCarriesTheHero)
{
    LoadLevel(R"(objects: [{extends: objects/cloud, at: [30, 6]},
        {extends: objects/reveal, ObjectActivation: {m_objects: ["@cloud"]}}])");
    Send("gate");
    StepSeconds(0.5f);
    MoveHero(31, 8);
    StepSeconds(1);
    // The height is the same as for the cloud in the jump test, so a cloud activated by the gate
    // key holds the hero just as one does that was there from the start.
    EXPECT_NEAR(Hero().Position().y, 6.32f, 0.08f);
}

} // namespace

} // namespace kivra
