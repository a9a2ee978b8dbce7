/*
 * Puts each monster template through the same trials: a fight to the death, a wait in a spawner
 * and the loss of its level in mid-attack. A last test checks sensors row by row. ForEachSpecies
 * finds the templates, sets traits and emptyCount for the current key, runs the test's callback
 * and then opens a new arena. The callback has to assign monster before it calls Provoke,
 * StrikeUntil or ExpectAFightToTheDeath, since these work on that member.
 */
#include "game/core/GameLayers.h"
#include "game/core/hubs/GameController.h"
#include "tests/support/ArenaTest.h"

namespace kivra {
namespace {

/// How a species departs from the common run.
struct Traits {
    /// It plays other animations once the hero is near.
    bool notices = true;
    // Where this is false, the fight does not wait for an entry in wounds.
    bool hurts = true;
    /// Blows take its hit points. One that is not mortal has to die by itself when the hero comes.
    bool mortal = true;
    Vec2 home;
};

/// Every template under monsters/ whose root is a KVObjectMonster is tested; only the exceptions need a row.
const std::map<std::string, Traits> kTraits = {
    {"monsters/bone-fly", {.home = {0, 3}}},
    {"monsters/dark-bat", {.home = {0, 4}}},
    {"monsters/flame-dragon", {.home = {0, 3}}},
    {"monsters/flame-skull", {.home = {0, 3}}},
    {"monsters/ground-boom", {.notices = false, .mortal = false}},
    {"monsters/wind-dancer", {.home = {0, 3}}},
    {"monsters/soul-creep", {.home = {0, 3}}},
    {"monsters/scout", {.home = {0, 3}}},
    {"monsters/plinky", {.home = {0, 3}}},
    {"monsters/pipo", {.notices = false}},
    {"monsters/sporespike", {.notices = false}},
    {"monsters/undead-wanderer", {.notices = false}},
    {"monsters/scarecrow", {.notices = false, .hurts = false}},
};

// The limit in seconds for each wait through StepUntil, after which the wait counts as failed.
constexpr float kPatience = 30;

class SpeciesTest : public ArenaTest {
protected:
    void ForEachSpecies(const std::function<void(const std::string& key)>& test)
    {
        std::vector<std::string> keys;
        for (const std::string& key : Assets::TemplateKeys())
            if (key.starts_with("monsters/") && Assets::Template(key)->Get<KVObjectMonster>())
                keys.push_back(key);
        // With a filter that matched nothing, the loop below would run no test and still pass.
        EXPECT_THAT(keys, testing::Contains("monsters/bone-pig"));
        for (const std::string& key : keys) {
            SCOPED_TRACE(key);
            // A key without a row gets the defaults: it notices, hurts and is mortal.
            traits = kTraits.contains(key) ? kTraits.at(key) : Traits();
            // Counted with the arena open and no monster in it yet, so it is the number to return
            // to after the fight.
            emptyCount = World::Current().ObjectCount();
            test(key);
            NewWorld();
            OpenArena();
        }
    }

    /// The hero walks at the monster, and starts over from the side every so often.
    bool Provoke(const std::function<bool()>& until)
    {
        // At 0.05 a frame the hero needs 200 frames from x = 10 to a monster at x = 0, so 600
        // frames leave it time to stay close before the next approach.
        constexpr float kStride = 0.05f;
        constexpr int kFramesPerApproach = 600;
        int frame = 0;
        return StepUntil(
            [&] {
                // The first call, with frame at 0, already puts the hero at the side. After that
                // it heads for the monster's x but for y = 0, so it stays low even under one that
                // flies. Once the monster is gone only the restarts move it.
                if (frame++ % kFramesPerApproach == 0)
                    MoveHero({10, 0});
                else if (monster)
                    MoveHero(MoveTowards(hero->Position().XY(), Vec2(monster->Position().x, 0), kStride));
                return until();
            },
            kPatience);
    }

    // Strikes every monster in the level on each 20th frame, not just the member, so others that
    // turn up in the fight fall too. The hero keeps walking at the monster meanwhile, which is
    // what sets off one that dies by itself.
    bool StrikeUntil(int damage, const std::function<bool()>& done)
    {
        return Provoke([&] {
            if (Clock::Frame() % 20 == 0)
                for (const auto& target : level->GetAllInChildren<KVObjectMonster>())
                    Hit(*target, damage);
            return done();
        });
    }

    void ExpectAFightToTheDeath()
    {
        // Object and name are kept here because the callbacks still compare against them when the
        // monster is dying or gone.
        const Ref<SceneObject> object = monster->Object();
        const std::string name = object->Name();
        EXPECT_THAT(name, testing::StartsWith("monster-")) << "kill missions go by this name";
        int kills = 0;
        int removals = 0;
        const Entity listener;
        GameController::killMonsterEvent.Add(listener,
                                             [&](int, const std::string& killed) { kills += killed == name; });
        GameController::monsterDeadEvent.Add(listener, [&](Ref<SceneObject> gone) { removals += gone == object; });

        // Collects what the monster plays before the hero walks at it. Any animation outside this
        // set later counts as noticing: if it only showed idle and walk here, an attack gives it
        // away.
        std::set<std::string> alone;
        for (int frame = 0; frame < 180 && monster; ++frame, Step())
            alone.insert(monster->skeleton->Animation());
        // Wounds from before the approach must not pass for ones dealt during it.
        wounds.clear();
        bool noticed = !traits.notices;
        // Noticing and hurting may come in either order, as noticed stays true once set. The
        // message is put together after the wait has failed, so noticed then tells which half was
        // missing.
        EXPECT_TRUE(Provoke([&] {
            noticed |= monster && !alone.contains(monster->skeleton->Animation());
            return noticed && (!traits.hurts || !wounds.empty());
        })) << (noticed ? "it never hurt the hero" : "it never noticed the hero");

        // One point of damage shows that a blow counts before the next wait ends the fight with
        // 10000.
        if (traits.mortal)
            EXPECT_TRUE(StrikeUntil(1, [&] { return monster->currentHP() < monster->maxHP; })) << "it took no hit";
        EXPECT_TRUE(StrikeUntil(10000, [&] { return !level->GetInChildren<KVObjectMonster>(); })) << "it never went";
        // Exactly one of each: a death announced twice fails just like one that is never
        // announced.
        EXPECT_EQ(kills, 1);
        EXPECT_EQ(removals, 1);

        // Pickups left in the level would count as leftovers, so they are cleared away, with the
        // hero far off, before the count.
        MoveHero({100, 100});
        for (const auto& child : level->Children())
            if (child->Layer() == layers::kPickup)
                child->Destroy();
        ExpectObjectCount(emptyCount);
    }

    /// Sounds are objects too, and tweens end with theirs.
    static void ExpectObjectCount(int count)
    {
        // Waits for the exact number, so a missing object fails too and shows as a negative number
        // in the message.
        EXPECT_TRUE(StepUntil([&] { return World::Current().ObjectCount() == count; }, kPatience))
            << "it left " << World::Current().ObjectCount() - count << " objects behind";
    }

    Ref<KVObjectMonster> monster;
    Traits traits;
    int emptyCount = 0;
};

TEST_F(SpeciesTest, EachFightsDiesAndLeavesNothingBehind)
{
    ForEachSpecies([&](const std::string& key) {
        monster = Spawn(key, traits.home);
        ExpectAFightToTheDeath();
    });
}

TEST_F(SpeciesTest, EachStandsStillInASpawnerAndFightsOnceReleased)
{
    ForEachSpecies([&](const std::string& key) {
        monster = Spawn(key, traits.home);
        // Read before the scale is set to 0, as the tween needs it as its goal.
        const Vec3 scale = monster->Object().LocalScale();
        monster->Object().SetActive(false);
        monster->PauseBehaviour();
        MoveHero({3, 0});
        Step(30);
        monster->Object().SetActive(true);
        monster->Object().SetLocalScale(0);
        Tween::Scale(monster->Object(), scale, 1);
        const Vec2 start = monster->Position();
        // Two seconds cover the whole one-second tween and some time at full size. With the hero
        // only 3 away, a behaviour that is still paused must not move the monster by more than
        // 0.01.
        StepSeconds(2);
        EXPECT_NEAR(Distance(monster->Position(), start), 0, 0.01f);

        // The hero has to leave before the release. Otherwise the animations of an attack would be
        // recorded as those the monster plays alone, and noticing could not be told apart.
        MoveHero({100, 100});
        monster->StartBehaviour();
        monster->Object().Send("OnGrowUp");
        ExpectAFightToTheDeath();
    });
}

TEST_F(SpeciesTest, EachGoesWithItsLevelInTheMiddleOfAnAttack)
{
    ForEachSpecies([&](const std::string& key) {
        // Takes off the level itself and its children: with 10 objects and 6 children, 3 have to
        // remain.
        const int outsideLevel = emptyCount - 1 - level->ChildCount();
        monster = Spawn(key, traits.home);
        // The result is ignored on purpose, since a species that never attacks must go with its
        // level as well.
        Provoke([&] { return !monster || monster->IsAttacking() || !wounds.empty(); });
        Step(40);
        level->Destroy();
        ExpectObjectCount(outsideLevel);
    });
}

TEST_F(SpeciesTest, OnlyASensorThatLiesApartOrKeepsToItsStateGoesOffWithTheComponent)
{
    const struct {
        const char* key;
        const char* sensor;
        // Whether the sensor is switched off together with the monster's component. The sensor's
        // name does not decide it: "follow" and "range" occur with both values.
        bool follows;
    } rows[] = {
        {"monsters/pig", "follow", true},        {"monsters/chameleon", "follow", true},
        {"monsters/frog", "follow", true},       {"monsters/monkey", "follow", true},
        {"monsters/thornspike", "follow", true}, {"monsters/dirt-slime", "range", true},
        {"monsters/forest-worm", "patch", true}, {"monsters/stonewarden-mole", "range", true},
        {"monsters/dark-bat", "follow", false},  {"monsters/flame-dragon", "leave", false},
        {"monsters/bone-pig", "range", false},   {"monsters/flame-golem", "range", false},
        {"monsters/flame-goby", "range", false}, {"monsters/rock-baldur", "range", false},
        {"monsters/scorpion", "follow", false},  {"monsters/skeleton", "range", false},
    };
    for (const auto& [key, name, follows] : rows) {
        SCOPED_TRACE(key);
        monster = Spawn(key);
        Step();
        // A detached sensor lies beside the monster.
        const Ref<SceneObject> sensor = monster->Object().Find(name) ?: level->Find(name);
        ASSERT_TRUE(sensor);
        ASSERT_TRUE(sensor->ActiveSelf());
        // Only the component is disabled, the object stays active, so a sensor goes off only if
        // the component sees to it.
        monster->SetEnabled(false);
        Step();
        EXPECT_EQ(sensor->ActiveSelf(), !follows);
        monster->SetEnabled(true);
        Step();
        EXPECT_TRUE(sensor->ActiveSelf());
        // Rows share sensor names and level->Find goes by name alone, so this monster has to be
        // gone before the next one is looked up.
        monster->Object().Destroy();
        Step();
    }
}

} // namespace
} // namespace kivra
