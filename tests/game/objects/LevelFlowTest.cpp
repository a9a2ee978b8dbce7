/*
 * Loads small levels written as inline text, walks the hero through them and checks how the goal
 * house, checkpoints, trigger zones, coin groups, a tracking zone and a dummy object react. Tests
 * move the hero or step time, then read shared state such as MainModel::gameInfo, GameController
 * events or a skeleton's current animation. The fixture subscribes to triggerEvent before a test
 * body runs, so keys sent during loading are recorded too. The order of the moves matters, because
 * these objects remember what has already fired.
 */
#include "engine/animation/Skeleton.h"
#include "game/core/boot/SystemController.h"
#include "game/objects/flow/TriggerZones.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/LevelTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;

class LevelFlowTest : public LevelTest {
protected:
    LevelFlowTest()
    {
        // The handler captures this, so it is valid only while the fixture lives. fmt prints the
        // bool as a word: key "b" with a false state is stored as "b=false".
        GameController::triggerEvent.Add([this](const std::string& key, bool state, Ref<SceneObject>) {
            m_keys.push_back(fmt::format("{}={}", key, state));
        });
    }

    std::vector<std::string> m_keys;
};

TEST_F(LevelFlowTest, TheHouseOpensClosesAndFinishesTheLevelOnce)
{
    LoadLevel("objects: [{extends: objects/goal-house, at: [40, 4]}]");
    RemoteConfig::forceShowInterAtDoor = {1};
    std::vector<Vec2> finishes;
    int quits = 0;
    GameController::finishEvent.Add([&](Vec2, Vec2 end) { finishes.push_back(end); });
    GameController::quitEvent.Add([&] { ++quits; });
    const Skeleton& house = The<Skeleton>("goal-house");

    // The house stands at x 40: coming within 4 units opens it and going 15 away closes it. The
    // second approach plays "open2" instead of "open".
    MoveHero(36);
    EXPECT_EQ(house.Animation(), "open");
    MoveHero(25);
    StepSeconds(1);
    EXPECT_EQ(house.Animation(), "close");
    MoveHero(36);
    StepSeconds(1);
    EXPECT_EQ(house.Animation(), "open2");

    MoveHero(40);
    EXPECT_THAT(finishes, ElementsAre(Vec2(40, 4)));
    EXPECT_TRUE(MainModel::ignorePause && GameController::IsShowInterAtHomeDoor);
    // After the finish, walking away no longer closes the house. The quit is delayed: still none
    // after 0.35 s, exactly one after 0.1 s more.
    MoveHero(25);
    StepSeconds(0.35f);
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(house.Animation(), "open2");
    StepSeconds(0.1f);
    EXPECT_EQ(quits, 1);
}

TEST_F(LevelFlowTest, OnlyTheLastCheckpointTakenSavesAndRestores)
{
    // The two checkpoints own different reset lists, so the state after a restore shows which one
    // was used.
    LoadLevel(R"(objects:
  - {name: early, at: [1, 9]}
  - {name: late, at: [2, 9], rotation: 30}
  - {name: doomed}
  - {extends: objects/checkpoint, name: first, at: [30, 4], ObjectSavePoint: {m_resetObjects: [../early]}}
  - {extends: objects/checkpoint, at: [40, 4], ObjectSavePoint: {m_resetObjects: [../doomed, ../late]}})");
    // Going back to the checkpoint at 30 must not reclaim the save point. It stays at (40, 5), one
    // unit above the second checkpoint.
    for (const float x : {30, 40, 30})
        MoveHero(x);
    EXPECT_EQ(MainModel::gameInfo->savePoint, Vec2(40, 5));
    StepSeconds(1);
    EXPECT_EQ(The<Skeleton>("first").Animation(), "on_loop");

    // The second list now starts with a destroyed object; the restore has to pass over it and
    // still reach "late".
    Named("doomed").DestroyNow();
    Named("early").SetPosition(Vec2{});
    Named("late").SetPosition(Vec2{});
    Named("late").SetRotation(0);
    // "early" stays at the origin because only the replaced checkpoint lists it, while "late" gets
    // back both its position and its rotation of 30.
    GameController::loadSavePointEvent.Raise(std::nullopt);
    EXPECT_EQ(Named("early").Position().XY(), Vec2());
    EXPECT_EQ(Named("late").Position().XY(), Vec2(2, 9));
    EXPECT_EQ(Named("late").Rotation(), 30);
}

TEST_F(LevelFlowTest, AnInvisibleCheckpointNeedsNoPartsAndItsOrbHealsAfterRising)
{
    LoadLevel(R"(objects:
  - {extends: objects/checkpoint, at: [90, 4], ObjectSavePoint: {m_invisible: true}}
  - {extends: objects/zone, at: [30, 4], ObjectSavePoint: {m_invisible: true, m_healValue: 1, m_objectHeal: objects/heal-orb}})");
    EXPECT_EQ(The<Skeleton>("checkpoint").color.a, 0);
    MainModel::gameInfo->health = 1;
    MoveHero(30);
    EXPECT_EQ(MainModel::gameInfo->savePoint, Vec2(30, 5));
    // Touching the checkpoint saves at once, but healing waits for the orb: health is still 1
    // after 1.8 s and 2 after 3.3 s.
    StepSeconds(1.8f);
    EXPECT_EQ(MainModel::gameInfo->health, 1);
    StepSeconds(1.5f);
    EXPECT_EQ(MainModel::gameInfo->health, 2);
    EXPECT_FALSE(World::FindByName("heal-orb"));
}

TEST_F(LevelFlowTest, AZoneFiresOnceAndAPersistentOneEachTimeItIsArmed)
{
    LoadLevel(R"(objects:
  - {extends: objects/trigger, at: [30, 4], vars: {key: ""}}
  - {extends: objects/trigger, name: again, at: [40, 4], ObjectTrigger: {m_key: b, m_value: false, m_persistent: true}})");
    // The zone at 30 fires on the first of its three visits. The one at 40 fires on its first
    // visit, ignores the second and fires again only after SetActive(true), which makes three
    // entries.
    for (const float x : {30, 40, 30, 40, 30})
        MoveHero(x);
    Named("again").SetActive(true);
    MoveHero(40);
    EXPECT_THAT(m_keys, ElementsAre("=true", "b=false", "b=false"));
}

TEST_F(LevelFlowTest, AGroupOfCoinsSendsItsKeyWithTheLast)
{
    LoadLevel(R"(objects:
  - {extends: objects/coin, name: a, at: [30, 5]}
  - {extends: objects/coin, name: b, at: [40, 5]}
  - {extends: objects/coin, at: [50, 5]}
  - {ObjectTriggerByChild: {m_key: all, m_childs: [../a, ../b]}}
  - {ObjectTriggerByChild: {m_key: none}}
  - {ObjectTriggerByChild: {m_childs: [../a]}})");
    // The first coin of the group sends nothing and the second completes it. The coin at 50 is in
    // no group, and the groups lacking children or a key add no entry.
    MoveHero(30);
    EXPECT_THAT(m_keys, ElementsAre());
    MoveHero(40);
    MoveHero(50);
    EXPECT_THAT(m_keys, ElementsAre("all=true"));
}

TEST_F(LevelFlowTest, ATrackingZoneReportsOnceAndGoes)
{
    LoadLevel(
        "objects: [{extends: objects/tracking-zone, at: [30, 4], ObjectTrackingIngame: {m_keyTracking: by_the_oak}}]");
    // Both switches are set before the hero enters the zone, since the event is sent on contact.
    Journal::Enable(true);
    SystemVariable::analyticsReady = true;
    MoveHero(30);
    // Searching the serialised arguments keeps the match independent of where the key sits among
    // them.
    const auto mentionsIt = [](const Journal::Entry& entry) {
        return entry.name == "Analytics.LogEvent" && ToJson(entry.args).find("by_the_oak") != std::string::npos;
    };
    EXPECT_EQ(std::ranges::count_if(Journal::Entries(), mentionsIt), 1);
    EXPECT_FALSE(World::Find<ObjectTrackingIngame>());
}

TEST_F(LevelFlowTest, ADummyIsReplacedUntilTheLevelIsLeft)
{
    // The dummy names itself as its replacement, so the new object can be replaced in turn.
    Define("{define: test/dummy, ObjectDummy: {dummyObject: test/dummy}}");
    LoadLevel("objects: [{extends: test/dummy, at: [7, 8]}]");
    const Ref<ObjectDummy> first = The<ObjectDummy>();
    first->Object().Destroy();
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(The<ObjectDummy>("scene").Position().XY(), Vec2(7, 8));
    // Once the level has been quit, destroying the dummy must not bring another one back.
    GameController::Quit(QuitGameReason::Back, false);
    The<ObjectDummy>().Object().Destroy();
    Step();
    EXPECT_FALSE(World::Find<ObjectDummy>());
}

} // namespace
} // namespace kivra
