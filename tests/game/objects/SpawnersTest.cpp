/*
 * Drives spawners, ambushes and waves in small levels written as inline scene text, and checks how
 * many copies live and which events go out. A test loads a level, sends a key, steps simulated
 * time and compares the counts with the times set in the level. KillAll ends a fight, after which
 * the recorded `sent` texts show whether the gate event followed.
 */
#include "game/objects/mechanisms/Spawners.h"
#include "engine/assets/Assets.h"
#include "game/enemies/MonsterSpecies.h"
#include "tests/game/objects/ObjectsTest.h"

namespace kivra {

namespace {

class SpawnersTest : public ObjectsTest {
protected:
    // Hits each monster present at the call once, then steps until none is left. A monster that
    // survives its one hit keeps the count above zero and fails the expectation.
    static void KillAll()
    {
        for (const auto& monster : World::FindAll<KVObjectMonster>())
            Hit(monster->Object());
        EXPECT_TRUE(StepUntil([] { return Count<KVObjectMonster>() == 0; }));
    }
};

TEST_F(SpawnersTest, ATimedSpawnerKeepsItsNumberAlive)
{
    LoadLevel("objects: [{extends: objects/spawner, at: [150, 4]}]");
    Send("");
    EXPECT_EQ(Count<KVObjectMonster>(), 0);
    StepSeconds(15.5f);
    EXPECT_EQ(Count<KVObjectMonster>(), 2);
    KillAll();
    StepSeconds(5);
    EXPECT_EQ(Count<KVObjectMonster>(), 1);
}

TEST_F(SpawnersTest, ADrainFreesAKeyedSpawnersPlaces)
{
    LoadLevel(R"(objects: [{extends: objects/spawner, at: [50, 12], vars: {key: more, spawn: objects/box},
        children: {drain: {extends: objects/spawner-drain, at: [0, -8], vars: {width: 9, height: 4}}}}])");
    // This has to be a reference to the live list, since the same variable is expected to read 0,
    // then 2, then 0 again.
    const auto& copies = The<ObjectSpawner>().SpawnedObjectList();
    Send("more", false);
    EXPECT_EQ(copies.size(), 0u);
    for (int i = 0; i < 3; ++i)
        Send("more");
    // Three sends leave two copies, so the third found no free place.
    EXPECT_EQ(copies.size(), 2u);
    StepSeconds(6);
    EXPECT_EQ(copies.size(), 0u);
    EXPECT_FALSE(World::FindByName("box"));
}

TEST_F(SpawnersTest, AnAmbushComesThroughPortalsAndOpensTheWay)
{
    LoadLevel(R"(objects: [{extends: objects/ambush, at: [60, 4], children: {crate: objects/crate,
        trigger: {KVObjectTriggerMonster: {m_readySpawnTime: 2, m_monsters: [../a, ../b, ../crate]}}}}])");
    EXPECT_FALSE(Named("ambush/crate").Active());
    Send("ambush");
    EXPECT_TRUE(Named("ambush/crate").Active());
    // With m_readySpawnTime at 2, the checks fall at 0.9, 1.9 and 2.3 seconds: no monsters yet,
    // then two that do not act, then two that act with their portals gone.
    StepSeconds(0.9f);
    EXPECT_EQ(Count<KVObjectMonster>(), 0);
    StepSeconds(1);
    EXPECT_EQ(Count<KVObjectMonster>(), 2);
    EXPECT_FALSE(The<KVObjectMonster>().startBehaviour);
    StepSeconds(0.4f);
    EXPECT_TRUE(The<KVObjectMonster>().startBehaviour);
    EXPECT_FALSE(World::FindByName("portal"));
    KillAll();
    // The crate is listed in m_monsters as well, yet the death of the two monsters is enough for
    // gate+.
    EXPECT_EQ(sent, (Texts{"ambush+", "gate+"}));
}

TEST_F(SpawnersTest, EachWaveComesAlsoWhenTheOneBeforeDiesAsItAppears)
{
    LoadLevel(R"(objects: [{extends: objects/waves, at: [60, 4],
        children: {trigger: {KVObjectTriggerMonsterWaves: {m_readySpawnTime: 6}}}}])");
    Texts banner;
    GameController::startWaveEvent.Add(
        [&](bool shown, int wave, int total) { banner.push_back(fmt::format("{} {}/{}", shown, wave, total)); });
    Send("ambush");
    for (const int monsters : {2, 3}) {
        ASSERT_TRUE(StepUntil([&] { return Count<KVObjectMonster>() == monsters; }));
        KillAll();
    }
    Step();
    // Waves count from zero: 0/2 and 1/2 announce the two waves, and false with 2/2 takes the
    // banner down.
    EXPECT_EQ(banner, (Texts{"true 0/2", "true 1/2", "false 2/2"}));
    EXPECT_EQ(sent, (Texts{"ambush+", "gate+"}));
    EXPECT_EQ(Count<KVObjectTriggerMonsterWaves>(), 0);
}

TEST_F(SpawnersTest, LeavingTheLevelClearsNoGroup)
{
    LoadLevel(R"(objects: [{extends: monsters/bone-pig, name: pig, at: [60, 4]},
        {extends: objects/ambush, children: {a: null, b: null, trigger: {KVObjectTriggerMonster: {m_monsters: ["@pig"]}}}}])");
    Send("ambush");
    StepSeconds(2);
    // The pig goes down with its scene, which must not pass for a kill, so no gate+ may follow.
    Named("scene").DestroyNow();
    EXPECT_EQ(sent, Texts{"ambush+"});
}

TEST_F(SpawnersTest, EverySpeciesComesThroughAPortalWholeAndCountsAsDead)
{
    for (const std::string& key : Assets::TemplateKeys()) {
        if (!key.starts_with("monsters/") || !Assets::Template(key)->Get<MonsterSpecies>())
            continue;
        SCOPED_TRACE(key);
        sent.clear();
        LoadLevel(
            fmt::format(R"(objects: [{{extends: objects/ambush, at: [60, 4], children: {{a: {{extends: {}}}, b: null,
            trigger: {{KVObjectTriggerMonster: {{m_monsters: [../a]}}}}}}}}])",
                        key));
        const Ref<SceneObject> monster = Named("ambush/a");
        const Vec3 scale = monster->LocalScale();
        MoveHero(57);
        Send("ambush");
        StepSeconds(1.3f);
        ASSERT_TRUE(monster);
        // Only the size is compared, because a monster that turns round may flip the sign of its x
        // scale.
        EXPECT_NEAR(std::abs(monster->LocalScale().x), std::abs(scale.x), 0.01f);
        EXPECT_GT(monster->Position().y, kFloor - 0.5f);
        // Hits again on every step, since some species may need more than one hit; the Ref turns
        // false once the monster is gone.
        EXPECT_TRUE(StepUntil([&] {
            if (monster)
                Hit(*monster);
            return !monster;
        }));
        EXPECT_EQ(sent, (Texts{"ambush+", "gate+"}));
        Named("scene").DestroyNow();
    }
}

} // namespace

} // namespace kivra
