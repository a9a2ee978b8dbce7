/*
 * Checks what the tracking calls send to analytics, attribution and the social log, by comparing
 * the journal's recorded texts. Events are queued until SystemVariable::analyticsReady is set and
 * then leave one per frame, so the tests step enough frames to drain the queue before they
 * compare. The last test reads the file written next to the preferences instead of the journal.
 */
#include "game/services/analytics/TrackingManager.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>

namespace kivra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using TrackingManagerTest = ServicesTest;

TEST_F(TrackingManagerTest, EventsWaitForTheSuiteAndLeaveOnePerFrame)
{
    TrackingManager::StartLevel(0, 0);
    TrackingManager::FailLevel(1, 1);
    TrackingManager::ShowInterstitial("play");
    TrackingManager::ImpresstionsEvolve();
    Step(5);
    EXPECT_THAT(Calls("Analytics.LogEvent"), IsEmpty());

    SystemVariable::analyticsReady = true;
    Step();
    EXPECT_EQ(Calls("Analytics.LogEvent").size(), 1u);
    // Two events are left and five frames pass, so the exact comparison below would also show an
    // event sent twice. World 1, level 1 is reported as the running number 9.
    Step(5);
    const Texts expected{"FAIL_LEVEL game_level=9", "INTERSTITIAL_PLAY", "IMPRESSIONS_EVOLVE evolve=1"};
    EXPECT_EQ(Calls("Analytics.LogEvent"), expected);
    EXPECT_EQ(Calls("Attribution.SendEvent"), expected);
}

TEST_F(TrackingManagerTest, TheFirstFiftyLevelsHaveEventsOfTheirOwn)
{
    Start();
    TrackingManager::CompleteLevel(50, 0);
    LeaveAndReturn();
    TrackingManager::StartLevel(1, 1);
    // No frame has passed since StartLevel, and COMPLETE_LEVEL_50 was queued earlier, yet
    // LEVEL_START_9 is the one already logged.
    EXPECT_THAT(Calls("Analytics.LogEvent"), ElementsAre("LEVEL_START_9")) << "past the queue";
    Step();
    TrackingManager::StartLevelReplay(51, 0);
    TrackingManager::CompleteReplayLevel(2, 0);
    TrackingManager::CompleteLevel(51, 0);
    Step(10);
    // Level 50 gives both COMPLETE_LEVEL_50 and the general event with its number, while 51 gives
    // the general one alone.
    EXPECT_THAT(Calls("Analytics.LogEvent"),
                ElementsAre("LEVEL_START_9", "COMPLETE_LEVEL_50", "COMPLETE_LEVEL game_level=50",
                            "LEVEL_START game_level=9", "LEVEL_START_REPLAY game_level=51", "COMPLETE_LEVEL_REPLAY2",
                            "COMPLETE_LEVEL_REPLAY game_level=2", "COMPLETE_LEVEL game_level=51"));
    EXPECT_THAT(Calls("Social.LogEvent"), ElementsAre("COMPLETE_LEVEL_REPLAY2")) << "only after the first return";
}

TEST_F(TrackingManagerTest, RevenueIsNeverNegative)
{
    SystemVariable::analyticsReady = true;
    TrackingManager::MaxAdsImpression("unit", std::nullopt);
    // Of the two impressions just this one leaves a revenue record, and its -0.01 is reported as
    // 0.
    TrackingManager::MaxAdsImpression("unit", AdInfo{"net", "unit", "Banner", -0.01, "exact", "home"});
    Step(4);
    EXPECT_THAT(Calls("Analytics.LogEvent"), ElementsAre(HasSubstr(" value=0 "), HasSubstr("ad_impression_teyl")));
    EXPECT_THAT(Calls("Attribution.SendEvent"), ElementsAre(HasSubstr(" value=0")));
    EXPECT_THAT(Calls("Attribution.LogAdRevenue"),
                ElementsAre("desktop 0 USD ad_type=net ad_unit=unit placement=home"));
}

TEST_F(TrackingManagerTest, TheFileBesideTheSaveStaysBounded)
{
    constexpr int kLimit = 400;
    const TempFolder folder;
    Preferences::Open(folder.Path());
    Desktop::Get().analytics.maxFileBytes = kLimit;
    SystemVariable::analyticsReady = true;
    for (int i = 0; i < 50; ++i)
        TrackingManager::BuySpinGold(i);
    // At one event per frame, 60 frames are enough for the 50 events. Each line has about 51
    // characters, so some 2,500 are written against a limit of 400 and the file has to be rolled
    // over several times.
    Step(60);

    const std::string path = Preferences::Folder() + "/analytics.jsonl";
    EXPECT_LE(std::filesystem::file_size(path), kLimit);
    // The call throws when the file is missing, so this also shows that a rollover took place.
    EXPECT_LE(std::filesystem::file_size(path + ".old"), kLimit);
    std::ifstream file(path);
    std::string last;
    for (std::string line; std::getline(file, line);)
        last = line;
    EXPECT_EQ(last, R"({"event":"BUY_SPIN_GOLD","parameters":{"value":49}})");
    NewWorld();
}

} // namespace
} // namespace kivra
