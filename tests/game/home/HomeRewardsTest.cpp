/*
 * Plays the home screen's rewards from start to finish: daily claims, mission chests, boss trials,
 * the heart and shard shop, and the badges and buttons that follow progress. A test writes
 * progress into the model or config, reopens the home scene so that it is built from those values,
 * taps, and waits in simulated time for animations and videos. Balances are then compared with the
 * texts on screen. Many taps are doubled, because a reward must be paid once even when the second
 * tap arrives before the first has finished. Countdown tests move the clock instead of waiting.
 */
#include "engine/animation/Skeleton.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touches.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/home/evolve/EvolveTutorial.h"
#include "game/home/missions/DisplayClaimRewardIcon.h"
#include "game/home/rewards/PopupDailyReward.h"
#include "game/home/worlds/WorldButton.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

using enum PopupType;
// In seconds, the unit in which the clock is moved forward.
constexpr double kDay = 86400;

/// The real home screen and its popups. A video rewards a third of a second after it is asked for.
class HomeRewardsTest : public GameTest {
protected:
    HomeRewardsTest()
    {
        // The remote values have to be in place before Boot() starts the game.
        UseRemoteValues(R"({"FORCE_PLAY_BEGIN": false, "SHOW_SELECT_WORLD": true, "LEVEL_SHOW_UPGRADE_EVOLVE": 0,
                            "SHOW_INTER_AT_LEVEL": 9999})");
        Boot();
        // The handlers already there are removed first, so a video request is answered by this one
        // alone. The delay leaves a gap in which a second tap can arrive before the reward.
        GameController::ShowVideoReward.Clear();
        GameController::ShowVideoReward.Add(
            [](const std::string&, const Callback& reward) { MissionManager::instance->After(0.33f, reward); });
    }

    static bool Shown(std::string_view path) { return Named(path).Active(); }
    static std::string TextOf(std::string_view path) { return The<Label>(path).Text(); }
    static void TapAndWait(std::string_view path, float seconds = 0.8f) { TapAndWait(Named(path), seconds); }
    static void TapAndWait(const SceneObject& object, float seconds = 0.8f)
    {
        Tap(object);
        StepSeconds(seconds);
    }
    // There is no step between the two taps, so the second comes before the first could change the
    // screen.
    static void DoubleTap(std::string_view path, float seconds = 0.8f)
    {
        Tap(path);
        TapAndWait(path, seconds);
    }
    // The scene is loaded anew, since the levels are written straight to the config and a home
    // screen already open would not show them.
    static void ReopenAt(int world, int level)
    {
        ConfigLoader::SetWorldLevel(world);
        ConfigLoader::SetMapLevel(level);
        MainController::DoSceneTrasition(false, [] { MainController::OpenScene(SceneType::Home); });
        StepSeconds(1.3f);
    }
    static void WinTrial(const std::string& boss)
    {
        // Puts the game in the state it has after a won boss trial, so the home scene offers the
        // boss's reward when it opens. The world is 0 only until the scene is reopened by the last
        // call.
        MainModel::InitGameInfo(0, -1, PlayMode::Boss);
        MainModel::gameInfo->levelPath = "trial_" + boss;
        *MainModel::levelResult = {.playMode = PlayMode::Boss, .isComplete = true};
        ReopenAt(0, 3);
        StepSeconds(0.8f);
    }
    static void CompleteMission(int id)
    {
        Mission& mission = MissionManager::instance->MissionsOf(0)[id];
        // Two above the target, so that a progress text which did not stop at the target would be
        // noticed.
        mission.currentValue = mission.targetValue + 2;
        mission.isComplete = true;
    }
    static int Shards()
    {
        // Adds weapon and skin shards of all kinds, since the kind offered is not known
        // beforehand.
        int total = 0;
        for (const auto& kinds : {MainModel::weaponShard, MainModel::skinShard})
            for (const auto& [kind, count] : kinds)
                total += count;
        return total;
    }
};

TEST_F(HomeRewardsTest, SevenDailyClaimsPayOnceADayAndEndWithTheOutfit)
{
    // Without the count the player has claimed nothing yet, so the popup opens by itself.
    Preferences::DeleteKey(PopupDailyReward::KEY_COUNT);
    ReopenAt(0, 0);
    ASSERT_TRUE(IsOpen(DailyReward));
    // Coins and hearts are the whole gain of a day, including the doubling where it is taken.
    const struct {
        const char* button;
        bool doubled;
        int coins, hearts;
    } days[] = {{"claim", true, 2000, 0},  {"claim-hearts", false, 0, 3}, {"claim", true, 0, 10},
                {"claim", false, 3000, 0}, {"claim-hearts", true, 0, 10}, {"claim", true, 10000, 20},
                {"claim", false, 0, 0}};
    for (const auto& day : days) {
        // The loop variable refers to the array's own element, so the difference of the addresses
        // is the day's index.
        SCOPED_TRACE(&day - days);
        const int coins = MainModel::totalCoin;
        const int hearts = MainModel::totalHeart;
        // On the first day the popup is already open; later it is opened with its button.
        if (&day != days)
            TapAndWait("button-daily-reward");
        DoubleTap(fmt::format("daily-reward/panel/{}", day.button));
        if (day.doubled)
            DoubleTap("daily-reward/panel/double");
        StepSeconds(6);
        EXPECT_FALSE(IsOpen(DailyReward) || PopupDailyReward::hasDailyReward());
        EXPECT_EQ(MainModel::totalCoin, coins + day.coins);
        EXPECT_EQ(MainModel::totalHeart, hearts + day.hearts);
        // Two days pass between claims, so a missed day must not start the series again.
        Clock::AdvanceNow(2 * kDay);
    }
    // The coin days add up to 2000 + 3000 + 10000.
    EXPECT_EQ(TextOf("main-panel/top/coins/text"), "15,000");
    Restart();
    // The seventh claim pays neither coins nor hearts but the outfit, which is worn at once and is
    // still worn after the restart.
    EXPECT_EQ(MainModel::currentSkin, "3");
    EXPECT_FALSE(PopupDailyReward::hasDailyReward());
}

TEST_F(HomeRewardsTest, AnUnreadableClaimDateCountsAsTodayOnce)
{
    Preferences::SetInt(PopupDailyReward::KEY_COUNT, 2);
    for (const char* date : {"1/2/2030", "13/02/2030", "soon"}) {
        Preferences::SetString(PopupDailyReward::KEY_TIME, date);
        // The two calls give different answers, so the call itself changes what is stored: a date
        // that cannot be read blocks one day's question and no more.
        EXPECT_FALSE(PopupDailyReward::hasDailyReward());
        EXPECT_TRUE(PopupDailyReward::hasDailyReward());
    }
}

TEST_F(HomeRewardsTest, AMissionChestPreviewsPaysAndDoubles)
{
    CompleteMission(0);
    TapAndWait("button-world");
    // The stored value is 8, but the text stops at the target of 6.
    EXPECT_EQ(TextOf("chests/first/progress"), "6/6");
    Tap("chests/second");
    Tap("chests/third");
    // Only one preview stays open: tapping the third chest closes that of the second.
    EXPECT_TRUE(!Shown("chests/second/preview") && Shown("chests/third/preview"));

    DoubleTap("chests/first", 2);
    DoubleTap("reward-window/list/claim");
    EXPECT_EQ(MainModel::totalCoin, 500);
    // One flag for each chest of world 0; the first is claimed. Claiming was tapped twice and
    // still paid 500 once.
    EXPECT_EQ(Preferences::GetString("reward_data0"), "1,0,0");
    DoubleTap("reward-window/list/double");
    // The chest has been claimed and doubled, so a further tap opens nothing and the balance stays
    // at 1000.
    TapAndWait("chests/first", 2);
    EXPECT_FALSE(Shown("reward-window/background") || Shown("chests/first/double"));
    EXPECT_EQ(std::pair(MainModel::totalCoin, MainModel::totalDumpling), std::pair(1000, 4));
}

TEST_F(HomeRewardsTest, MissionsClaimedInALevelPayOnceAndDoubleAtTheirChests)
{
    CompleteMission(0);
    CompleteMission(2);
    PlayLevel("extends: levels/spring\nmap: |\n  .H......\n  ########");
    Tap("hud/missions/right/tab");
    World::Find<DisplayClaimRewardIcon>()->AddRewardList(0);
    StepSeconds(3);
    // The first chest is worth 500, as in the test before, so the third one brings the other 800.
    // Inside a level they are paid without the reward window.
    EXPECT_EQ(MainModel::totalCoin, 1300);
    EXPECT_FALSE(Shown("reward-window/background"));

    int calls = 0;
    // Nothing is left to pay, yet the callback must still run once, or a caller waiting for it
    // would never go on.
    GameController::OnCollectMissionReward(0, {}, [&] { ++calls; });
    EXPECT_EQ(calls, 1);

    GoHome();
    TapAndWait("button-world");
    TapAndWait("chests/third/double");
    // Closing the window without watching leaves the third chest's doubling for later.
    TapAndWait("reward-window/list/panel/close");
    TapAndWait("chests/first/double");
    TapAndWait("reward-window/list/double");
    // Only the first chest was doubled: 1300 + 500.
    EXPECT_EQ(MainModel::totalCoin, 1800);
    EXPECT_TRUE(!Shown("chests/first/double") && Shown("chests/third/double"));
}

TEST_F(HomeRewardsTest, TheChestsOfOnePassThroughTheCampaignPayEveryShardPrice)
{
    // The tutorial counts as done, so it cannot cover the buttons that are tapped below.
    for (const char* step : {EvolveTutorial::kOpenPopup, EvolveTutorial::kOpenFrame, EvolveTutorial::kBuy})
        Preferences::SetInt(step, 1);
    const int worlds = MissionManager::instance->GetQuantityWorldHasMission();
    // The last world with missions is opened, so that the buttons of all earlier worlds can be
    // used too.
    ReopenAt(worlds - 1, 7);
    if (IsOpen(DailyReward))
        TapAndWait("daily-reward/panel/close");
    TapAndWait("button-world");
    for (int world = 0; world < worlds; ++world) {
        SCOPED_TRACE(world);
        // Taken by reference, because the missions themselves have to be changed before their
        // world is opened.
        for (Mission& mission : MissionManager::instance->MissionsOf(world)) {
            mission.currentValue = mission.targetValue;
            mission.isComplete = true;
        }
        // The button is looked up again for each world, so no reference is kept across the windows
        // that open and close in between.
        TapAndWait(Named("list").GetAllInChildren<WorldButton>().at(world)->Object());
        for (const char* chest : {"first", "second", "third"}) {
            DoubleTap(fmt::format("chests/{}", chest), 2);
            DoubleTap("reward-window/list/claim");
            TapAndWait("reward-window/list/panel/close");
        }
    }
    // Without a video or a coin spent on shards, nothing with a shard price is left locked.
    for (const SkinConfig& skin : ConfigLoader::config->m_skins)
        EXPECT_GE(MainModel::GetSkinShard(skin.shardType), skin.shardsToUnlock) << skin.nameDisplay;
    // The same rule for weapons: the chests alone have to cover the price in shards.
    for (const WeaponConfig& weapon : ConfigLoader::config->m_weapons)
        EXPECT_GE(MainModel::GetWeaponShard(weapon.shardType), weapon.shardsToUnlock) << weapon.nameDisplay;
}

TEST_F(HomeRewardsTest, ACollectionBossPaysOnceAndThenCoolsDown)
{
    ReopenAt(0, 2);
    TapAndWait("button-bosses");
    // The boss is still locked at this level; winning the trial below reopens the home scene one
    // level further on.
    EXPECT_EQ(TextOf("bossGoldHorn/info"), "UNLOCK AT LEVEL 2");
    TapAndWait("boss-collection/panel/frame/close");

    WinTrial("bossGoldHorn");
    const int multiplied = 150 * ConfigLoader::bossRewardConfig->collectMultiplier;
    DoubleTap("frame/collect", 0.4f);
    // Touches are off while the reward is being paid out, which also keeps other buttons from
    // being pressed in the meantime.
    EXPECT_FALSE(Touches::Enabled());
    ASSERT_TRUE(StepUntil([this] { return IsOpen(BossCollection); }));
    StepSeconds(0.5f);
    // Collecting was tapped twice, and the multiplied reward was still added once.
    EXPECT_EQ(MainModel::totalCoin, multiplied);
    // The boss is cooling down, so the tap starts nothing and the collection stays open.
    TapAndWait("bossGoldHorn/play");
    EXPECT_TRUE(IsOpen(BossCollection));
    // The cooldown is ten minutes, less the few seconds played since.
    EXPECT_THAT(TextOf("bossGoldHorn/play/text"), testing::StartsWith("09:5"));

    TapAndWait("boss-collection/panel/frame/close");
    // Of the 600 seconds fewer than 15 remain. The popup then stays open for 12, so the text has
    // to count down to zero before the eyes of the player.
    Clock::AdvanceNow(585);
    TapAndWait("button-bosses", 12);
    EXPECT_EQ(TextOf("bossGoldHorn/play/text"), "00:00");
    Tap("bossGoldHorn/play");
    WaitForRoot(SceneType::Game);
    EXPECT_EQ(MainModel::gameInfo->levelPath, "trial_bossGoldHorn");
}

TEST_F(HomeRewardsTest, AnEmptyBossRecordIsNotCountedAndLeavesEachBossItsOwnLevel)
{
    auto& trials = ConfigLoader::config->bossLevels;
    // An empty record in front moves the others back by one place. The level must come from the
    // bosses that count, so this boss still gets level 0.
    trials.insert(trials.begin(), BossConfig{});
    ReopenAt(0, 3);
    TapAndWait("button-bosses");
    Tap("bossGoldHorn/play");
    WaitForInput();
    EXPECT_EQ(MainModel::gameInfo->world, -1);
    EXPECT_EQ(MainModel::gameInfo->level, 0);
    EXPECT_EQ(MainModel::gameInfo->levelPath, "trial_bossGoldHorn");
}

TEST_F(HomeRewardsTest, OddBossesPayAndStartNothingAndNeverKeepTheTouches)
{
    // There is no reward for this name, so the amount stays empty and taking it adds no coins.
    WinTrial("bossNobody");
    EXPECT_EQ(TextOf("frame/amount"), "");
    TapAndWait("frame/take");
    EXPECT_EQ(MainModel::totalCoin, 0);

    MainModel::gameInfo.reset();
    // The list is empty by the time the popup is opened, so the play button has no trial to start.
    ConfigLoader::config->bossLevels.clear();
    TapAndWait("button-bosses");
    TapAndWait("bossGoldHorn/play");
    EXPECT_FALSE(MainModel::gameInfo || IsOpen(BossCollection));

    ConfigLoader::bossRewardConfig->collectMultiplier = 0;
    // With a multiplier of 0 there is nothing to pay out, and touches must be given back without
    // waiting for coins that do not come.
    GameController::OnBossCollectionReward({"bossGoldHorn"}, true);
    EXPECT_TRUE(Touches::Enabled());
    // The scene is left while this reward is still being shown, and the next one must have working
    // touches all the same.
    GameController::OnBossCollectionReward({"bossGoldHorn"}, false);
    ReopenAt(0, 3);
    EXPECT_TRUE(Touches::Enabled());
}

TEST_F(HomeRewardsTest, HeartOffersSellOnceInEachOpening)
{
    MainController::UpdateCoin(1200);
    const int hearts = MainModel::totalHeart;
    TapAndWait("button-heart-store");
    DoubleTap("for-coins/get");
    DoubleTap("one-video/get");
    DoubleTap("three-videos/get");
    // The coin offer gives 2 hearts and the single video 1. The offer for three videos has not
    // paid yet.
    EXPECT_EQ(MainModel::totalHeart, hearts + 3);
    DoubleTap("three-videos/get", 5);
    // The three videos add 5 more, 3 + 5 = 8.
    EXPECT_EQ(TextOf("heart-store/panel/hearts/text"), std::to_string(hearts + 8));
    EXPECT_EQ(MainModel::totalCoin, 700);
    EXPECT_TRUE(Shown("three-videos/sold-out"));

    // The offers are fresh in each opening, but the coins last for one more purchase: 700 - 500 =
    // 200, which does not pay for a second. So the hearts rise by 2, from 8 to 10.
    for (int opening = 0; opening < 2; ++opening) {
        TapAndWait("offers/close");
        TapAndWait("button-heart-store");
        TapAndWait("for-coins/get");
    }
    EXPECT_EQ(std::pair(MainModel::totalCoin, MainModel::totalHeart), std::pair(200, hearts + 10));
}

TEST_F(HomeRewardsTest, AShardOfferSellsOnceAndIsReplacedAfterItsTime)
{
    ShopItemShardData& offer = MainModel::shopItemShardData;
    // A kind that the shop does not know, so opening it has to choose a new offer; the kind is
    // read only after that.
    offer.itemType = 77;
    TapAndWait("button-heart-store");
    const int first = offer.itemType;
    DoubleTap("shards/watch", 5);
    // The shards owned equal the amount offered, so the doubled tap paid once.
    EXPECT_EQ(TextOf("shards/value"), fmt::format("x{}", Shards()));

    TapAndWait("offers/close");
    // Set while the shop is closed, so that the next opening works with it.
    RemoteConfig::shardShop = true;
    TapAndWait("button-heart-store");
    EXPECT_THAT(TextOf("shards/time"), testing::StartsWith("00:00:1"));
    // The timer showed less than 20 seconds and the wait runs it out with the popup open, so the
    // offer changes in place.
    StepSeconds(16);
    EXPECT_NE(offer.itemType, first);

    MainController::UpdateCoin(5000);
    DoubleTap("shards/buy");
    EXPECT_EQ(std::to_string(5000 - MainModel::totalCoin), TextOf("shards/buy/text"));
    TapAndWait("offers/close");
    // A date in another notation than the shop's own must not hold the bought offer back until
    // 2090.
    offer.refreshTime = "31.12.2090 10:00";
    TapAndWait("button-heart-store");
    EXPECT_TRUE(Shown("shards/buy"));
}

TEST_F(HomeRewardsTest, CoinsRainAndShardsAreRevealedWithoutChangingTheBalance)
{
    MainController::UpdateCoin(250);
    // Describes a level just won with 50 coins. They are already part of the 250, so the home
    // screen may show them arriving but must not add them again.
    MainModel::InitGameInfo(1, 0, PlayMode::Normal);
    *MainModel::levelResult = {.isComplete = true, .mapLevel = 1, .coin = 50};
    MainModel::listDelayedShardItems.Add(ObjectAdsType::BamBooPiece, 3);
    ReopenAt(0, 2);
    std::vector<int> shown;
    // Collects each value that the coin counter is told to show. The handler refers to a local
    // list and is removed before that list goes away.
    const HandlerId handler = MainController::updateCoinEvent.Add([&](int coins) { shown.push_back(coins); });
    StepSeconds(1);
    EXPECT_TRUE(MainModel::isShardAnimating);
    StepSeconds(5);
    MainController::updateCoinEvent.Remove(handler);
    ASSERT_EQ(shown.size(), 20u);
    // The counter starts below the balance and ends exactly on it after 20 updates, while the
    // balance itself never moves.
    EXPECT_TRUE(shown.front() < 250 && shown.back() == 250 && MainModel::totalCoin == 250);
    EXPECT_TRUE(!MainModel::isShardAnimating && MainModel::listDelayedShardItems.list.empty());
}

TEST_F(HomeRewardsTest, IndicatorsFollowTheProgressInALoopWorld)
{
    ReopenAt(4, 1);
    // World 4 has no picture of its own and takes the one of entry 1.
    EXPECT_EQ(The<Image>("background").picture, ConfigLoader::worlds()[1].background);
    std::vector<bool> reached;
    // The road keeps spare nodes that are switched off; counting them would add entries to the
    // list.
    for (const Ref<SceneObject>& node : Named("road/nodes").Children())
        if (node->Active())
            reached.push_back(node->Find("icon")->Active());
    // At level 1 the nodes 0 and 1 are reached and the next is not.
    EXPECT_THAT(reached, testing::ElementsAre(true, true, false));

    // The mask covers the screen but must leave the evolve button open to touches.
    EXPECT_TRUE(Shown("noti-evolve") && Shown("evolve-mask") && Touches::Reaches(Named("button-evolve")));
    // 21 normal and 7 special nodes are seven complete rows, and the next one is not open at this
    // level, so the badge has to go.
    MainModel::evolveNormalAmount = 21;
    MainModel::evolveSpecialAmount = 7;
    // Writing the counts tells nobody, so the event is raised by hand to refresh the badge.
    MainController::updateNotiEvolveEvent.Raise();
    GameController::ClickTutorialOfEvolveInHomeSceneEvent();
    EXPECT_FALSE(Shown("noti-evolve") || Shown("evolve-mask"));

    GameController::ChangeWeaponInBag("wp2");
    // The hero shows the new weapon with one attack and then returns to standing.
    EXPECT_EQ(The<Skeleton>("hero/skeleton").Animation(), "attack_weapon2_2");
    StepSeconds(1);
    EXPECT_EQ(The<Skeleton>("hero/skeleton").Animation(), "idle");
}

TEST_F(HomeRewardsTest, TheEvolveBadgeClearsWhenTheWholeTreeIsBoughtFarDownTheRoad)
{
    MainModel::evolveNormalAmount = 114;
    // One special node short of the 38 that make up the tree.
    MainModel::evolveSpecialAmount = 37;
    ReopenAt(24, 0);
    // Makes sure that the level is far enough on, or the badge could be missing for want of level
    // and not of nodes.
    ASSERT_GE(ConfigLoader::GetCurrentTotalLevel(), 190);
    EXPECT_TRUE(Shown("noti-evolve"));

    MainModel::evolveSpecialAmount = 38;
    ReopenAt(24, 0);
    EXPECT_FALSE(Shown("noti-evolve"));
}

TEST_F(HomeRewardsTest, TheComboButtonIsIntroducedAndExpires)
{
    MainModel::SetAvailableSkinToCollect("2");
    MainModel::SetAvailableWeaponToCollect("wp1");
    // One hour, one minute and one second. After the seconds spent in the popup the text reads
    // 01:00 and fifty-odd.
    RemoteConfig::skinComboLifetime = 3661;
    MainController::OpenPopup(UnlockSkin, true);
    StepSeconds(4.5f);
    TapAndWait("keep-combo/panel/decline", 2);
    EXPECT_FALSE(IsOpen(UnlockSkin));
    // The button counts down to the end that the popup's countdown set, some seconds ago.
    EXPECT_THAT(TextOf("button-keep-combo/text"), testing::StartsWith("01:00:5"));
    Clock::AdvanceNow(kDay);
    ReopenAt(0, 0);
    EXPECT_FALSE(Shown("button-keep-combo"));
    // Expiry clears the offered skin from the model as well, so the button cannot return with it.
    EXPECT_EQ(MainModel::availableSkinToUnlock, "");
}

TEST_F(HomeRewardsTest, TheMenusMakeRoomForTheBagAndANewModeGetsTheHand)
{
    // A copy of the position, to compare with after the menus have moved away and back.
    const Vec3 play = Named("button-play").Position();
    TapAndWait("button-bag");
    EXPECT_TRUE(IsOpen(Bag));
    EXPECT_TRUE(Named("button-play").Position().x > play.x && Canvas::ScreenPoint(Named("button-bag")).x < 0);
    TapAndWait("bag/panel/back", 0.4f);
    // The menus are still on their way 0.4 seconds after the tap.
    EXPECT_NE(Named("button-play").Position(), play);
    StepSeconds(0.7f);
    EXPECT_FALSE(IsOpen(Bag));
    // They must come back to exactly the same place, or they would drift a little with each visit
    // to the bag.
    EXPECT_EQ(Named("button-play").Position(), play);
    EXPECT_TRUE(Touches::Reaches(Named("button-bag")));

    MainController::IntroduceNewMode(PlayMode::Boss, true);
    StepSeconds(6.2f);
    // The hand is left on the new mode's button after the introduction, and the overlay is gone,
    // so it no longer covers that button.
    EXPECT_TRUE(Shown("button-bosses/hand") && !Shown("mode-introduction/overlay"));
}

} // namespace
} // namespace kivra
