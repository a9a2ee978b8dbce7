/*
 * Runs the real boot and scene switching with tiny levels, from an empty or damaged save up to the
 * first level or the home screen. The fixture replaces the roots and the game configuration before
 * launch; the tests then step frames and look at the current root, the loaded level and the
 * journal of events. Much of it concerns what happens when an asset cannot be loaded or when one
 * switch interrupts another. A normal load failure leads home, while losing the home root or a
 * boot asset ends the program.
 */
#include "engine/saves/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/boot/GameSceneManager.h"
#include "game/core/boot/LoadingScene.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// All that a game root must do for its level to load.
class BareRun final : public Component {
    void OnStart() override { GameController::Init(); }
};
REGISTER_COMPONENT(BareRun);

/// The real boot and main scenes around bare roots, with two worlds of empty levels.
class BootTest : public GameTest {
protected:
    BootTest()
    {
        // World 0 names a level "lost" that is not defined here, which gives the tests a level
        // that cannot load. The main scene extends itself, so only its two roots are swapped.
        Define(R"(
--- {define: test/home}
--- {define: test/game, Camera: {isMain: true}, LevelManager: {}, BareRun: {}}
--- {define: scenes/main, extends: scenes/main, children: {roots: {GameSceneManager: {m_home: test/home, m_game: test/game}}}}
--- {define: levels/a1}
--- {define: levels/a2}
--- {define: levels/b1}
--- {define: levels/trial_bossA}
--- {define: levels/experiment}
---
define: config/game
extends: config/game
worlds: [{levels: [{levelPath: a1}, {levelPath: a2}, {levelPath: lost}]}, {levels: [{levelPath: b1}]}]
bossLevels: [{bossName: bossA, levelPath: trial_bossA}]
)");
    }

    /// The name of the level that loads, or "home".
    std::string Enter(int world, int level, PlayMode mode = PlayMode::Normal)
    {
        // Has to come before the switch, since the new root takes the level to load from the game
        // info.
        MainModel::InitGameInfo(level, world, mode);
        MainController::OpenScene(SceneType::Game);
        StepSeconds(1);
        // When nothing could be loaded, the switch has fallen back and the root's own name is the
        // answer.
        return Driver::Level() ? Level().Name() : Root();
    }

    static std::string Root() { return The<GameSceneManager>().CurrentRoot()->Name(); }
};

TEST_F(BootTest, AnEmptySaveBootsIntoTheFirstLevelAndComesHome)
{
    Launch();
    EXPECT_EQ(Do("state")["root"], Value("Boot"));
    EXPECT_EQ(The<Image>("bar/fill").fillAmount, 0);
    EXPECT_TRUE(MainModel::isTablet);
    Boot();

    std::vector<std::string> steps;
    std::vector<int> frames;
    for (const Journal::Entry& entry : Journal::Entries()) {
        // Takes in every other event whose name starts with init, so an ad or update service that
        // started too early would break the list below.
        if (entry.name.starts_with("init") ? entry.name != "initUIEvent"
                                           : entry.name == "completeEvent" || entry.name == "loadingCompleteEvent") {
            steps.push_back(entry.name);
            frames.push_back(entry.frame);
        }
    }
    EXPECT_THAT(steps, ElementsAre("completeEvent", "initBundleEvent", "initAnalyticsEvent", "initAttributionEvent",
                                   "initAdsEvent", "loadingCompleteEvent"));
    // The services start one frame apart, from the frame that sees the assets ready; the bar then fills in 0.1 s,
    // from the frame after the last.
    ASSERT_EQ(frames.size(), 6u);
    // Frames are measured from the first service. If it starts in frame 20, the others follow in
    // 21 to 23, and the bar ends in 30, as 0.1 s are 6 frames at sixty a second.
    const int bundle = frames[1];
    EXPECT_THAT(frames, ElementsAre(AllOf(Ge(bundle - 1), Le(bundle)), bundle, bundle + 1, bundle + 2, bundle + 3,
                                    bundle + 4 + 6));
    EXPECT_FALSE(World::Find<LoadingScene>());
    EXPECT_EQ(Level().Name(), "a1");
    EXPECT_EQ(Journal::Count("levelLoadedEvent"), 1);
    // The overlays are drawn by the camera of the game root; the home root has none, so they go
    // back to the UI camera.
    EXPECT_EQ(The<Canvas>("overlays").Viewer(), Camera::Main());

    const Ref<SceneObject> level = Level();
    GoHome();
    EXPECT_EQ(Root(), "home");
    EXPECT_FALSE(level);
    EXPECT_EQ(The<Canvas>("overlays").Viewer(), &The<Camera>("ui-camera"));
}

TEST_F(BootTest, AppOpenAdsStartOnlyOnAValueCachedByAnEarlierRun)
{
    // The first boot fetches this value but decides without it; the restart finds it cached.
    UseRemoteValues(R"({"SHOW_APP_OPEN": true})");
    Boot();
    EXPECT_EQ(Journal::Count("initAppOpenEvent"), 0);
    Restart();
    EXPECT_EQ(Journal::Count("initAppOpenEvent"), 1);
}

TEST_F(BootTest, TheUpdateCheckFollowsOnlyTheFirstHomeScreen)
{
    // An empty save boots straight into a level, so no home screen has been shown yet.
    Boot();
    StepSeconds(2);
    EXPECT_EQ(Journal::Count("initInappUpdateEvent"), 0);
    // The second visit must leave the count at 1.
    for (int visit = 0; visit < 2; ++visit) {
        MainController::OpenScene(SceneType::Home);
        StepSeconds(2);
        EXPECT_EQ(Journal::Count("initInappUpdateEvent"), 1);
    }
}

TEST_F(BootTest, TheFrameRateFollowsTheDisplayUpToSixty)
{
    // A slow display sets the pace itself, a fast one is held at 60.
    for (const auto& [display, expected] : {std::pair(30, 30), {144, 60}}) {
        // Frame rate and tablet flag are settled at launch, so each display needs a new start.
        Quit();
        Screen::SetRefreshRate(display);
        // A long, narrow phone screen, unlike the default one, which counts as a tablet.
        Screen::Resize(2340, 1080);
        Launch();
        EXPECT_EQ(Clock::TargetFrameRate(), expected);
        EXPECT_FALSE(MainModel::isTablet);
    }
}

TEST_F(BootTest, ProgressSurvivesARestartAndAFinishedGameStartsAtHome)
{
    Boot();
    MainModel::levelResult->point = 2;
    GameController::CompleteLevel();
    MainController::UpdateCoin(70);
    // Read back instead of expecting 70, so that coins paid for the finished level do not matter.
    const int coins = MainModel::totalCoin;
    Restart();
    EXPECT_EQ(Level().Name(), "a2");
    EXPECT_EQ(MainModel::totalCoin, coins);
    EXPECT_THAT(ConfigLoader::LoadPoints(0), ElementsAre(2));

    // Only worlds 0 and 1 exist, so there is no next level to start in.
    ConfigLoader::SetWorldLevel(2);
    Restart();
    EXPECT_EQ(Root(), "home");
}

TEST_F(BootTest, EachSavedKeyDamagedInTurnStillBoots)
{
    Boot();
    GameController::CompleteLevel();
    GoHome();
    Quit();
    const Preferences::Entries save = Preferences::All();
    // Without this, a save that was never written would let the loop below pass with nothing to
    // damage.
    ASSERT_TRUE(save.contains("map-level"));

    // Each round reports its damaged value. The level is set back at the end because it is shared
    // by the whole program.
    Log::SetLevel(Log::Level::Error);
    for (const auto& [key, entry] : save) {
        SCOPED_TRACE(key);
        // Starts from the intact save again, so exactly one key is damaged in each round.
        Restore(save);
        // A number becomes negative; a text becomes something that is neither valid JSON nor a
        // list of numbers.
        if (std::holds_alternative<int>(entry))
            Preferences::SetInt(key, -7);
        else
            Preferences::SetString(key, R"({"x": [1,;:-)");
        Boot();
        Quit();
    }
    Log::SetLevel(Log::Level::Warning);
}

TEST_F(BootTest, TheLevelIsChosenByModeLoopAndTestList)
{
    Boot();
    EXPECT_EQ(Enter(-1, 0, PlayMode::Boss), "trial_bossA");
    EXPECT_EQ(MainModel::levelResult->fakeLevelIndex, 1);

    RemoteConfig::worldLoopBegin = 3;
    EXPECT_EQ(Enter(1, 0), "b1");
    // World 3 has no levels of its own and borrows those of the first world, while the index for
    // display counts on to 7.
    EXPECT_EQ(Enter(3, 0), "a1");
    EXPECT_EQ(MainModel::levelResult->fakeLevelIndex, 7);

    // Maps a planned level to the one to try instead. The second replacement cannot serve as a
    // level, so a2 itself is loaded, and the game info names what was really loaded in both cases.
    RemoteConfig::testLevels = {{"a1", "experiment"}, {"a2", "../catalogue"}};
    EXPECT_EQ(Enter(0, 0), "experiment");
    EXPECT_EQ(MainModel::gameInfo->levelPath, "experiment");
    EXPECT_EQ(Enter(0, 1), "a2");
    EXPECT_EQ(MainModel::gameInfo->levelPath, "a2");
}

TEST_F(BootTest, WhatCannotBePlayedLeadsHome)
{
    Boot();
    // Four ways to fail: a level without an asset, a boss past the end of the list, a negative
    // world in normal mode and a game root that cannot be loaded.
    EXPECT_EQ(Enter(0, 2), "home");
    EXPECT_EQ(Enter(-1, 5, PlayMode::Boss), "home");
    EXPECT_EQ(Enter(-1, 0), "home");
    Withhold("test/game");
    EXPECT_EQ(Enter(0, 0), "home");
    WaitForRoot(SceneType::Home);
}

TEST_F(BootTest, ALostHomeRootEndsTheProgram)
{
    // The boot goes into the first level and does not need the home root, so the loss shows only
    // at the switch.
    Withhold("test/home");
    Boot();
    const Log::Capture log;
    MainController::OpenScene(SceneType::Home);
    ASSERT_TRUE(StepUntil([] { return World::Current().ExitStatus().has_value(); }));
    EXPECT_NE(World::Current().ExitStatus(), 0);
    EXPECT_TRUE(log.Contains("'test/home' cannot be loaded"));
}

TEST_F(BootTest, ALevelThatWasLeftWhileLoadingStartsNoRun)
{
    Boot();
    MainController::OpenScene(SceneType::Game);
    // One frame lets the switch begin; the level is not ready yet when the run is quit.
    Step();
    const int loaded = Journal::Count("levelLoadedEvent");
    GameController::QuitLevel();
    StepSeconds(1);
    // The level object does arrive, but it must not be announced, as that would start a run
    // already left.
    EXPECT_TRUE(Driver::Level());
    EXPECT_EQ(Journal::Count("levelLoadedEvent"), loaded);
}

TEST_F(BootTest, ASecondSwitchAbandonsTheFirst)
{
    Boot();
    // Delays of 0 to 7 frames let the second switch fall into different stages of the first.
    for (int frames = 0; frames < 8; ++frames) {
        MainController::OpenScene(SceneType::Game);
        Step(frames);
        MainController::OpenScene(SceneType::Home);
        WaitForRoot(SceneType::Home);
        EXPECT_EQ(Root(), "home");
        // The abandoned root must not stay beside the new one.
        EXPECT_EQ(Named("roots").ChildCount(), 1);
    }
}

// The parameter is the key of an asset the program cannot start without.
class LostAssetTest : public BootTest, public testing::WithParamInterface<const char*> {};

TEST_P(LostAssetTest, EndsTheProgramAndIsNamed)
{
    Withhold(GetParam());
    Log::Capture log;
    Launch();
    ASSERT_TRUE(StepUntil([] { return World::Current().ExitStatus().has_value(); }));
    EXPECT_NE(World::Current().ExitStatus(), 0);
    EXPECT_TRUE(log.Contains(fmt::format("'{}' cannot be loaded", GetParam())));
    // Frames that run after the exit was requested must not trip over the lost asset.
    Step(5);
}

INSTANTIATE_TEST_SUITE_P(Boot, LostAssetTest, testing::Values("config/game", "config/boss-rewards", "scenes/main"));

} // namespace
} // namespace kivra
