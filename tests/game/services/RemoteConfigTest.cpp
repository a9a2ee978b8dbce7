/*
 * Checks how remote values are read into RemoteConfig, which of them are cached in Preferences,
 * and what is left when a step fails. Start delivers a JSON text as the remote answer, and the
 * tests then compare the fields, the cache and the log. Cached values act as defaults, so they
 * must be set before Start. configLoadedEvt marks a completed load, and its absence a failed one.
 */
#include "game/core/config/ItemConfigs.h"
#include "tests/game/services/ServicesTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using RemoteConfigTest = ServicesTest;

TEST_F(RemoteConfigTest, ShippedValuesMakeADesktopGame)
{
    PlaceServices();
    SystemController::InitAnalytics();
    EXPECT_FALSE(RemoteConfig::useAddPubscale) << "the answer comes later";
    ASSERT_TRUE(StepUntil([] { return Journal::Count("configLoadedEvt") == 1; }));
    EXPECT_TRUE(RemoteConfig::useAddPubscale && RemoteConfig::showSelectWorld);
    EXPECT_FALSE(RemoteConfig::showAdBanner);
    EXPECT_EQ(RemoteConfig::levelShowButtonPause, 0);
    EXPECT_THAT(RemoteConfig::typesRewardIngame, ElementsAre("Default", "Combo", "Weapon", "Pet"));
    EXPECT_THAT(RemoteConfig::levelsShowBoosterStore, ElementsAre("6", "9"));
}

TEST_F(RemoteConfigTest, ReadsEveryKindOfValueAndCachesMost)
{
    // The config has to exist before Start, because SET_UP_REWARD_BOSS is written into it as
    // collectMultiplier.
    ConfigLoader::bossRewardConfig = std::make_shared<RewardConfig>();
    Start(R"({"NUM_DEFAULT_HP": 350, "FORCE_PLAY_BEGIN": false, "USE_BAMBOO": true, "BOSS_REVIVE": "many",
        "NOT_BACK_TO_MAIN": 4294967301, "FORCE_SHOW_INTER_LEVEL": " 3, 5 ", "SET_UP_REWARD_BOSS": 4,
        "LEVEL_TEST_LIST": "LEVEL_TEST_a1,LEVEL_TEST_a1,LEVEL_TEST_a2", "LEVEL_TEST_a1": "b0", "LEVEL_TEST_a2": " ",
        "FORCE_SHOW_INTER_DOOR": "2, 4,x,6", "LINK_DISCORD": "https://example.org",
        "TIME_DELAY_SHOW_INTER": {"data": [{"level_start": 1, "level_end": 5, "time": 90}, {"level_end": 9, "time": 7}]},
        "SET_UP_MONSTER_POWER": {"data": [{"level_start": 1, "level_end": 5, "hp": 10},
            {"level_start": 6, "level_end": 10, "hp": 20}, {"level_start": 11, "level_end": 20, "hp": 99}]}})");

    EXPECT_EQ(RemoteConfig::defaultHP, 350);
    // 4294967301 is 2^32 + 5, so cutting it to 32 bits would give a believable 5. It is refused
    // and the level stays 2.
    EXPECT_EQ(RemoteConfig::levelBackToMain, 2) << "too large for a level";
    EXPECT_TRUE(log.Contains("The remote value NOT_BACK_TO_MAIN cannot be 4294967301"));
    EXPECT_EQ(RemoteConfig::timesToShowBossRevive, 0);
    // The text is trimmed at its ends but not after the comma, which leaves a space before the 5.
    EXPECT_THAT(RemoteConfig::levelsShowInterForce, ElementsAre("3", " 5"));
    // The name a1 is listed twice but entered once, and a2 is left out because its value is blank.
    EXPECT_THAT(RemoteConfig::testLevels, ElementsAre(Pair("a1", "b0")));
    // Reading stops at the x, so the 6 after it is lost while 2 and 4 are kept.
    EXPECT_THAT(RemoteConfig::forceShowInterAtDoor, ElementsAre(2, 4));
    EXPECT_EQ(RemoteConfig::LinkDiscord, "https://example.org");
    EXPECT_EQ(ConfigLoader::bossRewardConfig->collectMultiplier, 4);
    // Level 5 falls in the first range and 6 in the second, which has no level_start; 10 is past
    // both and gets 60.
    for (const auto& [level, seconds] : {std::pair{5, 90}, {6, 7}, {10, 60}})
        EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(level), seconds) << level;
    // Hit points add up level by level: 5 levels at 10 and 2 at 20 make 90. The range from 11 adds
    // nothing yet.
    EXPECT_EQ(RemoteConfig::monsterConfig.GetHp(7), 90);
    EXPECT_EQ(RemoteConfig::monsterConfig.GetAtk(7), 7);
    EXPECT_EQ(MonsterConfig().GetHp(7), 21);

    EXPECT_EQ(Preferences::GetInt("NUM_DEFAULT_HP"), 350);
    // The fallback of -1 tells a stored false, kept as 0, from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("FORCE_PLAY_BEGIN", -1), 0);
    EXPECT_EQ(Preferences::GetString("FORCE_SHOW_INTER_LEVEL"), "3, 5");
    EXPECT_TRUE(RemoteConfig::useBamboo);
    EXPECT_FALSE(Preferences::HasKey("USE_BAMBOO"));
}

TEST_F(RemoteConfigTest, ATestLevelThatWouldCorruptTheSaveIsIgnored)
{
    Start(R"({"LEVEL_TEST_LIST": "LEVEL_TEST_a,LEVEL_TEST_b,LEVEL_TEST_c",
        "LEVEL_TEST_a": "boss:1", "LEVEL_TEST_b": "boss;2", "LEVEL_TEST_c": "boss3"})");
    // A colon or a semicolon in the value drops that entry alone; c still gets through.
    EXPECT_THAT(RemoteConfig::testLevels, ElementsAre(Pair("c", "boss3")));
    EXPECT_TRUE(log.Contains("\"boss:1\" is ignored"));
}

TEST_F(RemoteConfigTest, CachedValuesAreTheDefaultsAndABadTableKeepsTheOldOne)
{
    Preferences::SetInt("NUM_DEFAULT_HP", 350);
    // A stored 2 must not pass for true.
    Preferences::SetInt("SHOW_ADS_BANNER", 2);
    Preferences::SetString("TIME_DELAY_SHOW_INTER", R"({"data": [{"level_end": 9, "time": 7}]})");
    // The answer itself is valid JSON and only the table inside its string is broken. That table
    // keeps the cached 7 seconds, and the load still completes.
    Start(R"({"TIME_DELAY_SHOW_INTER": "{oops"})");
    EXPECT_EQ(RemoteConfig::defaultHP, 350);
    EXPECT_FALSE(RemoteConfig::showAdBanner);
    EXPECT_EQ(RemoteConfig::interstitialTimes.GetTime(1), 7);
    EXPECT_TRUE(log.Contains("Remote Config ParseData error: "));
    EXPECT_EQ(Journal::Count("configLoadedEvt"), 1);
}

// One way for the load to fail: the request that ends with the given outcome, the JSON that is
// delivered, and a text the log must contain.
struct Failure {
    const char* request;
    Outcome outcome;
    const char* json;
    const char* logged;
};

class RemoteFailureTest : public ServicesTest, public testing::WithParamInterface<Failure> {};

TEST_P(RemoteFailureTest, KeepsTheCacheAndAnnouncesNothing)
{
    Preferences::SetInt("NUM_DEFAULT_HP", 350);
    Preferences::SetString("SHOW_REWARD_INGAME", "Pet");
    Scripted().EndWith(GetParam().request, GetParam().outcome);
    Start(GetParam().json);

    const bool suiteIsUp = !std::string_view(GetParam().request).starts_with("Analytics");
    EXPECT_EQ(SystemVariable::analyticsReady, suiteIsUp);
    // The cached list is read only once the suite is up; if analytics fails, the list stays empty.
    EXPECT_EQ(RemoteConfig::typesRewardIngame, suiteIsUp ? Texts{"Pet"} : Texts{});
    EXPECT_EQ(RemoteConfig::defaultHP, 350);
    EXPECT_EQ(Journal::Count("configLoadedEvt"), 0);
    // Mediation waits for a completed load, so no failure here may start it.
    EXPECT_THAT(Calls("Mediation.Initialize"), IsEmpty());
    EXPECT_TRUE(log.Contains(GetParam().logged));
}

// Differs from the cached 350, so a value that slips through a failed step shows up at once.
constexpr const char* kOtherHp = R"({"NUM_DEFAULT_HP": 1})";
// The last two cases script no failure: there the JSON itself is bad, once for want of its closing
// brace and once for being an array instead of an object.
INSTANTIATE_TEST_SUITE_P(
    EachStep, RemoteFailureTest,
    testing::Values(Failure{"Analytics", Outcome::Failure("x"), kOtherHp, ""},
                    Failure{"RemoteValues.Fetch", Outcome::Failure("x"), kOtherHp, "Fetch encountered an error."},
                    Failure{"RemoteValues.Fetch", {Outcome::Status::Canceled}, kOtherHp, "Fetch canceled."},
                    Failure{"RemoteValues.Activate", Outcome::Failure("x"), kOtherHp, "Active encountered an error."},
                    Failure{"RemoteValues", {}, R"({"NUM_DEFAULT_HP": 1)", "Cannot read the remote values"},
                    Failure{"RemoteValues", {}, "[1]", "expected one JSON object"}));

} // namespace
} // namespace kivra
