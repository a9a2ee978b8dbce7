/*
 * Plays the whole campaign in one sitting, starting from deleted preferences, and checks after
 * each level what has been saved. FlyLevel brings the hero through a level and PlayOn leads on to
 * the next, after which MainModel::gameInfo describes the new run. The levels and bosses met on
 * the way are compared with the configuration at the end, and one more level is then played in the
 * loop that follows the last world.
 */
#include "game/bosses/KVObjectBoss.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "tests/play/PilotTest.h"

namespace kivra {
namespace {

// Put back before each flight, so that deaths in earlier levels do not use up the hearts of later
// ones.
constexpr int kSpareHearts = 30;

using CampaignTest = PilotTest;

// A key that has not been saved gives an empty Value, so the checks report a mismatch instead of
// following a null pointer.
Value Saved(const Value& prefs, std::string_view key)
{
    const Value* entry = prefs.Find(key);
    return entry ? *entry : Value();
}

TEST_F(CampaignTest, FromAnEmptySaveThroughEveryWorldAndBossIntoTheLoop)
{
    Preferences::DeleteAll();
    std::vector<std::string> keysTurned;
    GameController::triggerEvent.Add([&](const std::string& key, bool on, const Ref<SceneObject>&) {
        if (on)
            keysTurned.push_back(key);
    });
    Boot();
    WaitForInput();
    const GameConfigObject& config = *ConfigLoader::config;
    const int worlds = static_cast<int>(config.worlds.size());

    std::vector<std::string> played, bosses;
    // The loop after the campaign has the world index just past the last one, which ends this
    // walk. The shared pointer keeps the finished run readable while PlayOn replaces the current
    // one.
    for (std::shared_ptr<GameInfo> run = MainModel::gameInfo; run->world < worlds; run = MainModel::gameInfo) {
        ASSERT_EQ(run->playMode, PlayMode::Normal);
        const auto& levels = config.worlds[run->world].levels;
        ASSERT_LT(run->level, std::ssize(levels));
        EXPECT_EQ(run->levelPath, levels[run->level].levelPath) << "after " << played.size() << " levels";
        played.push_back(run->levelPath);
        // The key's name and the kill count are taken before the flight, because the boss is dead
        // by the time they are compared.
        const std::vector<Ref<KVObjectBoss>> boss = World::FindAll<KVObjectBoss>(true);
        const std::string bossKey = boss.empty() ? "" : boss.front()->deadKeyTrigger;
        const int bossKills = Journal::Count("killBossEvent");

        MainModel::totalHeart = kSpareHearts;
        const auto result = MainModel::levelResult;
        ASSERT_TRUE(FlyLevel());
        ASSERT_TRUE(StepUntil([&] { return result->isComplete; }));
        EXPECT_EQ(result->point, 3) << run->levelPath;

        // What the next boot will find.
        const Value prefs = Do("prefs");
        // In a world of seven levels, finishing level 5 saves level 6 of the same world, and
        // finishing level 6 saves level 0 of the next.
        const bool lastOfWorld = run->level + 1 == std::ssize(levels);
        EXPECT_EQ(Saved(prefs, "world-level").AsInt(), run->world + (lastOfWorld ? 1 : 0)) << run->levelPath;
        EXPECT_EQ(Saved(prefs, "map-level").AsInt(), lastOfWorld ? 0 : run->level + 1) << run->levelPath;
        EXPECT_EQ(Saved(prefs, "user-coin").AsInt(), MainModel::totalCoin) << run->levelPath;
        if (!boss.empty()) {
            EXPECT_FALSE(bossKey.empty()) << run->levelPath;
            bosses.push_back(ConfigLoader::GetBossName(run->levelPath));
            EXPECT_EQ(Journal::Count("killBossEvent"), bossKills + 1) << run->levelPath;
            EXPECT_THAT(keysTurned, testing::Contains(bossKey)) << run->levelPath;
            EXPECT_THAT(Saved(prefs, "boss-collection").AsText(), testing::HasSubstr(bosses.back()));
            EXPECT_EQ(Saved(prefs, "new-boss-unlock").AsText(), bosses.back());
        }
        // Past the last world, the loop is picked in world selection.
        byWorldSelection = run->world + 1 == worlds && lastOfWorld;
        ASSERT_TRUE(PlayOn(run));
    }

    std::vector<std::string> campaign, allBosses;
    for (const auto& world : config.worlds)
        for (const auto& level : world.levels)
            campaign.push_back(level.levelPath);
    for (const auto& boss : config.bossLevels)
        allBosses.push_back(boss.bossName);
    // The levels must match in order and without repeats, whereas the bosses may come in another
    // order than bossLevels lists them.
    EXPECT_EQ(played, campaign);
    EXPECT_THAT(bosses, testing::UnorderedElementsAreArray(allBosses));

    // The loop: world selection offers it in place of a world, and it plays the first world's levels again.
    EXPECT_TRUE(sawTheLoop);
    const std::shared_ptr<GameInfo> loop = MainModel::gameInfo;
    EXPECT_EQ(loop->world, worlds);
    EXPECT_EQ(loop->level, 0);
    EXPECT_EQ(loop->levelPath, campaign.front());
    MainModel::totalHeart = kSpareHearts;
    const auto result = MainModel::levelResult;
    ASSERT_TRUE(FlyLevel());
    ASSERT_TRUE(StepUntil([&] { return result->isComplete; }));
    ASSERT_TRUE(PlayOn(loop));
    EXPECT_EQ(MainModel::gameInfo->world, worlds);
    EXPECT_EQ(MainModel::gameInfo->levelPath, campaign[1]);
    // Progress within the loop leaves the saved world at the index past the last one, even though
    // the level paths are those of the first world.
    EXPECT_EQ(Do("prefs")["world-level"].AsInt(), worlds);
    fmt::print("{} levels, {} deaths\n", played.size() + 1, deaths);
}

} // namespace
} // namespace kivra
