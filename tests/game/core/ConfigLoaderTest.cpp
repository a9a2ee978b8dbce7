/*
 * Checks how ConfigLoader numbers levels across worlds, finds bosses, stores progress and looks up
 * configured items. Worlds beyond the configured ones repeat them, so numbers go on growing while
 * paths and bosses recur. Progress is kept in Preferences as text, and the tests also write
 * damaged values there to see what is used in their place.
 */
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using ConfigLoaderTest = RulesTest;

TEST_F(ConfigLoaderTest, LevelsAreNumberedThroughRepeatingWorlds)
{
    // World 0 has 8 levels and world 1 has 3, and they alternate: world 2 starts at 8 + 3 = 11 and
    // world 3 at 19, so level 2 there is number 21. Places that do not exist give 0.
    for (const auto& [level, world, number] :
         {std::tuple{7, 0, 7}, {0, 1, 8}, {1, 2, 12}, {2, 3, 21}, {3, 1, 0}, {1, -1, 0}, {1, 2000, 0}})
        EXPECT_EQ(ConfigLoader::GetFakeLevelIndex(level, world), number) << level << " of " << world;
    EXPECT_EQ(ConfigLoader::GetLevelString(0, 0, "Level "), "Tutorial");
    EXPECT_EQ(ConfigLoader::GetLevelString(1, 0, "Level "), "Level 8");
    // World 99 repeats world 1, whose levels run from 0 to 2, so level 3 yields the last one. A
    // negative level has no such fallback.
    EXPECT_EQ(ConfigLoader::GetLevel(3, 99, PlayMode::Normal)->levelPath, "b2");
    EXPECT_FALSE(ConfigLoader::GetLevel(-1, 0, PlayMode::Normal));
    EXPECT_FALSE(ConfigLoader::GetLevel(-1, 1, PlayMode::Boss));
}

TEST_F(ConfigLoaderTest, BossesAreListedOnceAndBoundTheProgressBar)
{
    EXPECT_THAT(ConfigLoader::GetAllBoss(),
                ElementsAre(FieldsAre("BossOgre", 3, nullptr), FieldsAre("bossImp", 9, nullptr)));
    EXPECT_EQ(ConfigLoader::GetNextBossLevel(0, 3), (MapInfo{0, 3}));
    EXPECT_EQ(ConfigLoader::GetNextBossLevel(3, 2), (MapInfo{0, 3}));
    EXPECT_EQ(ConfigLoader::GetBeginLevelProgress(0, 3), (MapInfo{0, 0}));
    // The start of the bar can lie one past the end of a world: world 0 ends at level 7, and the
    // result is level 8.
    EXPECT_EQ(ConfigLoader::GetBeginLevelProgress(1, 1), (MapInfo{0, 8}));
    EXPECT_EQ(ConfigLoader::GetBeginLevelProgress(2, 1), (MapInfo{1, 2}));
}

TEST_F(ConfigLoaderTest, TheBestStarsAreKeptAndMalformedProgressFallsBack)
{
    // Level 0 gets 2 stars and then 1, and keeps 2; level 1 goes from 1 to 3.
    for (const auto& [level, stars] : {std::pair{0, 2}, {1, 1}, {0, 1}, {1, 3}})
        ConfigLoader::SaveMapLevel(level, 0, stars, PlayMode::Normal);
    EXPECT_EQ(Preferences::GetString("world-point-0"), "2,3");
    EXPECT_EQ(ConfigLoader::mapLevel(), 2);

    // One bad entry voids the whole list: the valid Boss is dropped along with Chess, and Normal
    // is saved to an empty list. A negative world counts as world 0.
    Preferences::SetString("world-point-0", "2,,3");
    Preferences::SetString("mode-played", "Boss,Chess");
    Preferences::SetInt("world-level", -4);
    ConfigLoader::SavePlayedModes(PlayMode::Normal, true);
    EXPECT_THAT(ConfigLoader::LoadPoints(0), ElementsAre());
    EXPECT_THAT(ConfigLoader::LoadPlayedModes(), ElementsAre(PlayMode::Normal));
    EXPECT_EQ(ConfigLoader::GetCurrentLevel(), "a2");
}

TEST_F(ConfigLoaderTest, TheCheatJumpsOnlyToWorldsThatCanBeNumbered)
{
    ConfigLoader::CheatLevel(0, 2'000'000'000);
    ConfigLoader::CheatLevel(0, -1);
    EXPECT_FALSE(MainModel::gameInfo);
    // Level 50 is cut to the last level of world 1, number 8 + 2 = 10, and world 0 is given points
    // for its 8 levels.
    ConfigLoader::CheatLevel(50, 1);
    EXPECT_EQ(ConfigLoader::fakeMapLevel(), 10);
    EXPECT_EQ(ConfigLoader::LoadPoints(0).size(), 8u);
    EXPECT_FALSE(MainModel::levelResult->isReplay);
}

TEST_F(ConfigLoaderTest, LookupsFallBackOnlyWhereTheySaySo)
{
    const GameConfigObject& config = *ConfigLoader::config;
    // Looking up by enum falls back to a default weapon, while looking up by string returns null,
    // which callers have to handle.
    EXPECT_EQ(config.GetWeapon(WeaponName::Bow)->weaponSkinName, "wp0");
    EXPECT_EQ(config.GetWeapon("bow"), nullptr);
    EXPECT_EQ(config.GetPlayerAvatar("2"), config.m_playerAvatars[1]);
    const auto fallback = config.worlds[0].musics.ingameMusic;
    EXPECT_EQ(ConfigLoader::GetHomeMusicByWorld(0, fallback), nullptr);
    EXPECT_EQ(ConfigLoader::GetHomeMusicByWorld(1, fallback), fallback);
}

} // namespace
} // namespace kivra
