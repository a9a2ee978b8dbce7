/*
 * Checks the rules of a run from its start to its end: where a win leads, what it pays, how deaths
 * use up hearts, and what is saved. A test usually sets the frontier, starts a run, calls
 * GameController as the game would and then reads the recorded quit reasons, MainModel and
 * Preferences. Much of this state is shared and static, so the order of calls matters, and a run
 * that has ended must ignore whatever comes later.
 */
#include "tests/game/core/RulesTest.h"

namespace kivra {
namespace {

using enum QuitGameReason;
using testing::ElementsAre;
using GameControllerTest = RulesTest;

TEST_F(GameControllerTest, AWinLeadsHomeOrOnToAnotherLevel)
{
    // After the run, then is where gameInfo points and newFrontier is what was saved. They differ
    // when a win leads home: the run stays on the level just played while the progress moves on.
    struct Case {
        const char* what;
        MapInfo frontier, played;
        QuitGameReason reason;
        MapInfo then, newFrontier;
    };
    // Worlds 2 and 3 repeat worlds 0 and 1. World 3 therefore ends at level 2, and the frontier
    // goes on to {4, 0}, just as {0, 7} leads to {1, 0}.
    for (const Case& c : std::vector<Case>{
             {"the opening levels run on", {0, 0}, {0, 0}, NextLevel, {0, 1}, {0, 1}},
             {"the first visit home", {0, 2}, {0, 2}, Win, {0, 2}, {0, 3}},
             {"within a world", {0, 3}, {0, 3}, NextLevel, {0, 4}, {0, 4}},
             {"every fifth level", {0, 5}, {0, 5}, Win, {0, 5}, {0, 6}},
             {"a world's end", {0, 7}, {0, 7}, Win, {0, 7}, {1, 0}},
             {"a replay goes on in its world", {1, 1}, {0, 2}, NextLevel, {0, 3}, {1, 1}},
             {"a repeated world has no fifth-level stop", {2, 5}, {2, 5}, NextLevel, {2, 6}, {2, 6}},
             {"a replay there goes to the frontier", {3, 1}, {2, 0}, NextLevel, {3, 1}, {3, 1}},
             {"a repeated world's end", {3, 2}, {3, 2}, Win, {3, 2}, {4, 0}},
         }) {
        SCOPED_TRACE(c.what);
        quits.clear();
        SetFrontier(c.frontier.world, c.frontier.level);
        StartRun(c.played.world, c.played.level);
        // A run can be finished once. The second completion and the skip must neither raise
        // another quit nor move the frontier a further step.
        GameController::CompleteLevel();
        GameController::CompleteLevel();
        GameController::SkipLevelInCurrentWorld();

        EXPECT_THAT(quits, ElementsAre(c.reason));
        EXPECT_EQ((MapInfo{MainModel::gameInfo->world, MainModel::gameInfo->level}), c.then);
        EXPECT_EQ((MapInfo{ConfigLoader::worldLevel(), ConfigLoader::mapLevel()}), c.newFrontier);
    }
}

TEST_F(GameControllerTest, AWinPaysWithItsBoostsAndRecordsThePlainStars)
{
    StartRun(0, 0);
    GameController::UpdateCoin(7);
    GameController::UpdatePoint(3, {}, 1);
    BuffManager::hasBonusLevelCoin = BuffManager::hasX2Star = true;
    BuffManager::bonusCoins = 1.5f;
    GameController::CompleteLevel();

    // The boss run below shows 2 coins paying 10, so 7 make 35; times 1.5 that is 52.5, stored as
    // 52. The 3 stars are doubled for the purse, but the level's record keeps the plain 3.
    EXPECT_EQ(Preferences::GetInt("user-coin"), 52);
    EXPECT_EQ(Preferences::GetInt("user-star"), 6);
    EXPECT_EQ(Preferences::GetString("world-point-0"), "3");
    EXPECT_FALSE(BuffManager::hasX2Star);
}

TEST_F(GameControllerTest, FinishingAWorldPadsShortListsCollectsItsBossAndEndsTryOuts)
{
    // Both lists start out shorter than world 0 needs and have to be extended before its 8
    // finished levels can be entered.
    MainModel::worldProgress = MainModel::worldPassed = {};
    MainModel::trySkin = "2";
    SetFrontier(0, 7);
    StartRun(0, 7);
    GameController::SkipLevelInCurrentWorld();

    EXPECT_EQ(Preferences::GetString("world_progress"), "8");
    EXPECT_EQ(MainModel::worldHasPassAnimation, 0);
    EXPECT_EQ(MainModel::newBossUnlock, "BossOgre");
    EXPECT_EQ(MainModel::CurrentSkin(), "1");
    // Number 8 is the first level of world 1, so skipping the last level opens the next world just
    // as winning it does.
    EXPECT_EQ(ConfigLoader::fakeMapLevel(), 8);
}

TEST_F(GameControllerTest, ABossRunPaysCoinsButNoProgress)
{
    StartRun(-1, 0, PlayMode::Boss);
    GameController::UpdateCoin(2);
    GameController::UpdatePoint(3, {}, 1);
    GameController::CompleteLevel();

    EXPECT_THAT(quits, ElementsAre(Win));
    // The coins are paid, but the 3 points earn no stars and the saved place stays at the first
    // level.
    EXPECT_EQ(MainModel::totalCoin, 10);
    EXPECT_EQ(MainModel::totalStar, 0);
    EXPECT_TRUE(ConfigLoader::IsAtFirstLevel());
    // The prefix occurs twice here, the first time with nothing between it and the hyphen, so
    // stopping at the first match would give an empty name. Without the prefix the result is
    // empty.
    EXPECT_EQ(GameController::ExtractBossName("trial_-trial_bossImp-2"), "bossImp");
    EXPECT_EQ(GameController::ExtractBossName("bossImp"), "");
}

TEST_F(GameControllerTest, ADeathSpendsAHeartAndRevivesOrRestarts)
{
    StartRun(0, 1);
    // No save point has been set yet, so this death spends a heart and restarts the level.
    GameController::RestartLevel();
    EXPECT_THAT(quits, ElementsAre(Restart));
    EXPECT_EQ(MainModel::totalHeart, 2);

    std::vector<Vec2> places;
    GameController::updateRevivalCameraEvent.Add([&](Vec3 at) { places.push_back(at); });
    GameController::loadSavePointEvent.Add([&](std::optional<Vec2> at) { places.push_back(*at); });
    GameController::SavePoint({4, 2});
    KVGameController::UpdatePlayerHp(-999);
    // The bonus heart pays for the second death, which is why the total is still 2 afterwards.
    // With a save point set, the hero is revived there with 200 hit points, and both the camera
    // and the loader are given the place.
    MainModel::levelResult->bonusHeart = 1;
    GameController::RestartLevel();
    GameController::DoRevival();
    EXPECT_THAT(places, ElementsAre(Vec2(4, 2), Vec2(4, 2)));
    EXPECT_EQ(MainModel::totalHeart, 2);
    EXPECT_EQ(KVGameModel::hp(), 200);

    // This handler fails the test if it is called: after RestartGame there is no save point left,
    // so BuffHeart must not raise the event.
    GameController::buffHeartEvent.Add([] { ADD_FAILURE() << "the restart has dropped the save point"; });
    GameController::RestartGame(true);
    GameController::BuffHeart();
}

TEST_F(GameControllerTest, WithoutHeartsABossLevelOffersARevivalOnlyAfterEnoughFailures)
{
    int offers = 0;
    MainController::openPopupEvent.Add([&](PopupType type, bool) { offers += type == PopupType::ReviveKivra; });
    MainModel::totalHeart = 0;
    RemoteConfig::timesToShowBossRevive = 2;
    // Returns the running total of offers, so a death without an offer shows as an unchanged
    // number.
    const auto die = [&](int world, int level, PlayMode mode = PlayMode::Normal) {
        StartRun(world, level, mode);
        GameController::RestartLevel();
        return offers;
    };
    EXPECT_EQ(die(0, 1), 1);
    EXPECT_EQ(die(-1, 0, PlayMode::Boss), 2);
    // The first failure on this boss level ends the run with Fail and no offer; the second reaches
    // the threshold of 2 and brings one. The ordinary level and the boss run were offered a
    // revival at their first death.
    EXPECT_EQ(die(0, 3), 2);
    EXPECT_EQ(die(0, 3), 3);
    EXPECT_THAT(quits, ElementsAre(Fail));
    EXPECT_EQ(Preferences::GetString("num_of_fail_level_boss"), "a3_BossOgre_x:2");
}

TEST_F(GameControllerTest, NothingCountsOnceTheLevelWasLeft)
{
    StartRun(0, 0);
    GameController::QuitLevel();
    // Taken after the quit, so that any saving by the calls below shows up as a difference. None
    // of them may raise a second quit either.
    const auto saved = Preferences::All();
    GameController::LevelReady();
    GameController::UpdatePoint(1, {}, 1);
    GameController::KeepSkin("2");
    GameController::KeepWeapon("axe");
    GameController::RestartLevel();
    GameController::FailLevel();
    GameController::SkipLevelInCurrentWorld();
    GameController::CompleteLevel();
    MainController::X2LevelReward();

    EXPECT_THAT(quits, ElementsAre(Back));
    EXPECT_EQ(Preferences::All(), saved);
}

TEST_F(GameControllerTest, LevelHealthRestsAfterEachChangeAndStaysDownOnceLost)
{
    std::vector<int> shown;
    StartRun(0, 0);
    GameController::updateHealthEvent.Add([&](int health) { shown.push_back(health); });
    // Each pair is a wait in frames and a change. The first change gives 3; 18 frames later -1 is
    // ignored, and after 36 frames -5 is accepted and gives -2. The last change waits long enough
    // but comes when the health is already lost.
    for (const auto& [frames, change] : {std::pair{40, 1}, {18, -1}, {18, -5}, {40, 1}}) {
        Step(frames);
        GameController::UpdateHealth(change);
    }
    EXPECT_THAT(shown, ElementsAre(3, -2));
}

TEST_F(GameControllerTest, KeysAreHeldByTheCopyAndWeaponShardsWaitToBeRevealed)
{
    int calls = 0;
    GameController::keyActiveEvent.Add([&] { ++calls; });
    StartRun(0, 0);
    GameController::PickupKey("gate");
    GameController::PickupKey("gate");
    // Two copies of the key were picked up and each round removes one, so the third round finds
    // none and raises no event.
    for (int i = 0; i < 3; ++i) {
        GameController::ActiveKey("gate", {});
        GameController::RemoveKey("gate");
    }
    EXPECT_EQ(calls, 2);

    // Weapon shards are counted at once and also queued, in order of pickup, to be revealed later.
    // The skin shard between them goes to its own list and is missing from the queue.
    GameController::UpdatePieceOfItem(2, {}, ObjectAdsType::LegendaryMacePiece);
    GameController::UpdatePieceOfItem(1, {}, ObjectAdsType::MonkZankoPiece);
    GameController::UpdatePieceOfItem(3, {}, ObjectAdsType::BamBooPiece);
    EXPECT_EQ(Preferences::GetString("weapon_shard"), "Mace:2;Bamboo:3");
    EXPECT_EQ(Preferences::GetString("skin_shard"), "MonkZanko:1");
    EXPECT_EQ(Preferences::GetString("delayed_shard_items"),
              R"({"delayedShardItem":1,"list":[{"type":8,"quantity":2},{"type":6,"quantity":3}]})");
}

} // namespace
} // namespace kivra
