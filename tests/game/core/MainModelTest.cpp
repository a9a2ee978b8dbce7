/*
 * Checks how the player's progress is read from and written to the preferences, mostly by storing
 * text under a key, loading the model and comparing the whole store. Loading also writes, so an
 * equal store means that the values survived both directions. The remaining tests cover the text
 * formats, the small stores and the rule for interstitials.
 */
#include "game/core/saves/PlayerPrefController.h"
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using MainModelTest = RulesTest;

TEST_F(MainModelTest, AnOlderSaveLoadsAndIsWrittenBackUnchanged)
{
    const std::map<std::string, std::string> texts{
        {"unlock-skins", "1,3"},
        {"equiqed-weapons", "Hand,Mace"},
        {"boss-collection", "bossImp"},
        {"world_progress", "8,2"},
        {"weapon_shard", "Mace:1;Bamboo:3"},
        {"X2_REWARD_MISSION_INFOS", R"({"list":[{"world":1,"id":2}]})"},
        {"shop_item_shard_info", R"({"refreshTime":"noon","itemType":3,"bought":1})"},
        {"delayed_shard_items", R"({"delayedShardItem":1,"list":[{"type":6,"quantity":1}]})"}};
    for (const auto& [key, text] : texts)
        Preferences::SetString(key, text);
    const auto saved = Preferences::All();
    MainModel::LoadConfig();

    EXPECT_EQ(Preferences::All(), saved);
    EXPECT_EQ(MainModel::GetWeaponShard(WeaponShardType::Bamboo), 3);
    EXPECT_TRUE(MainModel::x2RewardMissionInfos.HasItem(1, 2));
    // Neither the hearts nor the passed worlds are among the texts above, so these are the
    // defaults.
    EXPECT_EQ(MainModel::totalHeart, 3);
    EXPECT_EQ(MainModel::worldPassed, std::vector<int>(22));
}

TEST_F(MainModelTest, AMalformedValueIsReportedAndCostsOnlyItsOwnKey)
{
    // Gives the store a value of its own, so that a load which reset more than the damaged key
    // would show.
    MainModel::UpdateTotalCoin(120);
    const auto good = Preferences::All();
    // The damage differs by key: a word for a number, a list with one bad entry, a number too
    // large for an int, a pair without its value, a repeated name, and JSON that is cut off or of
    // the wrong type.
    for (const auto& [key, text] :
         std::vector<std::pair<std::string, std::string>>{{"user-heart", "three"},
                                                          {"world_progress", "1,x"},
                                                          {"world_passed", "99999999999"},
                                                          {"weapon_shard", "Mace"},
                                                          {"skin_shard", "a:1;a:2"},
                                                          {"delayed_shard_items", "{"},
                                                          {"X2_REWARD_MISSION_INFOS", R"({"list":7})"},
                                                          {"shop_item_shard_info", "[]"}}) {
        // A new capture for each key, so that an earlier report cannot satisfy the check.
        const Log::Capture log;
        Preferences::SetString(key, text);
        MainModel::LoadConfig();
        EXPECT_TRUE(log.Contains(key)) << key;
        // The damaged value has given way to its default, which also readies the store for the
        // next case.
        EXPECT_EQ(Preferences::All(), good) << key;
    }
}

TEST_F(MainModelTest, TheNestedTextFormatsRoundTrip)
{
    // Each entry ends in a semicolon and a slash parts the groups. The empty group 6 keeps its
    // bar, so it is read back as a group without entries.
    const PlayerPrefsExtension::TupleGroups groups{{1, {{"a", 2}, {"b", 3}}}, {4, {{"c", 5}}}, {6, {}}};
    PlayerPrefsExtension::SetTupleForAutoGen("key", groups);
    EXPECT_EQ(Preferences::GetString("key"), "1|a:2;b:3;/4|c:5;/6|");
    EXPECT_EQ(PlayerPrefsExtension::GetTupleForAutoGen("key"), groups);

    // The keys stand out of alphabetical order on purpose: the dictionary has to keep the order of
    // insertion.
    const SavedDictionary<std::vector<int>> lists{{"b", {1, 2}}, {"a", {}}};
    PlayerPrefsExtension::SetDictionaryValueListInt("key", lists);
    EXPECT_EQ(Preferences::GetString("key"), "b:1-2;a:");
    EXPECT_EQ(PlayerPrefsExtension::GetDictionaryValueListInt("key"), lists);
}

TEST_F(MainModelTest, TheSmallStoresHaveTheirDefaultsAndNoteACutsceneOnce)
{
    EXPECT_THAT(PlayerPrefController::GetSoldOutHeartList(), ElementsAre(-1));
    for (const char* name : {"intro", "end", "intro"})
        PlayerPrefController::SaveAllPlayedCutscene(name);
    EXPECT_EQ(Preferences::GetString("played-cutscene"), "intro,end");
}

TEST_F(MainModelTest, InterstitialsWaitForTheSecondLevelUnlessForced)
{
    SetFrontier(0, 1);
    EXPECT_FALSE(MainModel::CanShowInterstitial());
    RemoteConfig::levelsShowInterForce = {"1"};
    EXPECT_TRUE(MainModel::CanShowInterstitial());
    // Level 2 is not in the forced list, so it passes by the ordinary rule.
    SetFrontier(0, 2);
    EXPECT_TRUE(MainModel::CanShowInterstitial());
}

} // namespace
} // namespace kivra
