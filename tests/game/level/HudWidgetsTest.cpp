/*
 * Exercises the panels and banners laid over a running level: the road to the next boss, the
 * missions, the wave and skin effects, the boost offers and the older revive panel. Tests prepare
 * the shared static state first, such as the configuration, missions and saved progress, then
 * start a level and read labels, positions and active flags. Most of these widgets slide or count
 * down, so a check follows a stretch of stepped time or a StepUntil that watches frame by frame.
 */
#include "engine/animation/Skeleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/missions/MissionManager.h"
#include "game/hero/InputController.h"
#include "game/level/panels/PanelBoostItems.h"
#include "game/level/panels/PanelReviveRedBlue.h"
#include "game/level/widgets/MissionInfoUI.h"
#include "tests/game/level/InLevelTest.h"

namespace kivra {
namespace {

using testing::ElementsAre;
using HudWidgetsTest = InLevelTest;

TEST_F(HudWidgetsTest, TheBannerShowsTheRoadToTheNextBossUntilAnInputAfterIt)
{
    Start(0);
    EXPECT_FALSE(Named("hud/progress/content").Active()) << "not on a fresh installation";
    // Levels 0 and 4 are the bosses. From level 2 the banner shows the stretch after the last boss
    // up to the next one, levels 1 to 4, so neither "a-bossOne" nor "f" appears in the list below.
    ConfigLoader::config->worlds[0].levels = {{"", "a-bossOne"}, {"", "b"},         {"", "c-bonus"},
                                              {"", "d"},         {"", "e-bossTwo"}, {"", "f"}};
    MainModel::gameInfo->level = 2;
    // This jump comes before the banner is asked for and must not close it; the one after it does.
    InputController::jumpAction();
    GameController::ShowProgressLevel();
    StepSeconds(1);

    std::vector<std::string> road;
    // Unused nodes stay in the tree but are inactive, so only active ones are listed, with the
    // picture added where the node shows an icon.
    for (const auto& node : Named("hud/progress/content/nodes").Children()) {
        if (const auto icon = node->Find("icon"); node->Active())
            road.push_back(node->Name() + (icon->Active() ? " " + icon->Get<Image>()->picture->Key() : ""));
    }
    EXPECT_THAT(road, ElementsAre("node-b art/story/road#green", "node-c-bonus art/story/road#yellow-gem", "node-d",
                                  "node-e-bossTwo"));
    InputController::jumpAction();
    StepSeconds(0.3f);
    EXPECT_FALSE(Named("hud/progress/content").Active());
}

TEST_F(HudWidgetsTest, TheMissionPanelSlidesAndMarksOnlyWhatWasCompletedInThisLevel)
{
    Boot();
    // The reference is used again after the level has started, so nothing in between may rebuild
    // the mission list.
    std::vector<Mission>& missions = MissionManager::instance->worldMissions()[0].missions;
    // The copy gives the panel a second mission that is still open. The first is completed before
    // the level starts, so it appears in green but must not light the dot.
    missions.push_back(missions[0]);
    missions[0].currentValue = missions[0].targetValue;
    Start(0);
    const UiRect& panel = The<UiRect>("hud/missions/right");
    const SceneObject& dot = Named("hud/missions/right/tab/dot");
    EXPECT_EQ(Text("hud/missions/right/level"), "0/7");
    EXPECT_EQ(The<Label>("hud/missions/right/first/name").color, Color(0, 1, 0, 1));
    StepSeconds(5);
    EXPECT_EQ(panel.AnchoredPosition().x, 243);
    EXPECT_FALSE(dot.Active());

    missions[1].currentValue = missions[1].targetValue = 4;
    // The panel takes in the changed mission on this event. As it was completed during this level,
    // the dot lights up, and opening the panel clears it.
    GameController::UpdateMissionInfoInGameScene();
    EXPECT_EQ(Text("hud/missions/right/second/progress"), "4/4");
    EXPECT_TRUE(dot.Active());
    Tap("hud/missions/right/tab");
    StepSeconds(0.6f);
    EXPECT_EQ(panel.AnchoredPosition().x, -240);
    EXPECT_FALSE(dot.Active());
}

TEST_F(HudWidgetsTest, InATrialFromTheBossCollectionThePanelCountsKills)
{
    // The title drops the leading "boss" and splits at capitals and digits, keeping a run of
    // capitals together: "XMLGolem2" becomes "XML Golem 2". A name shorter than that prefix gives
    // an empty title.
    for (const auto& [name, title] : {std::pair("bossXMLGolem2", "XML Golem 2"), std::pair("bo", "")})
        EXPECT_EQ(MissionInfoUI::BossTitle(name), title);

    UseRemoteValues(R"({"POSITION_BOUNTY": true})");
    Start();
    ConfigLoader::config->bossLevels[0] = {"bossDarkScarecrow", "spring-01"};
    // A trial from the boss collection runs in world -1, which is no index into the world list, so
    // the panel has to take its title and target from the boss level set above.
    Play(-1, 0, PlayMode::Boss);
    ASSERT_EQ(MainModel::gameInfo->world, -1);
    EXPECT_TRUE(Named("hud/missions/left").Active());
    EXPECT_FALSE(Named("hud/missions/right").Active());
    EXPECT_EQ(Text("hud/missions/left/title"), "LEVEL BOSS");
    EXPECT_FALSE(Named("hud/missions/left/level").Active());
    EXPECT_EQ(Text("hud/missions/left/first/name"), "Boss Dark Scarecrow");
    EXPECT_EQ(Text("hud/missions/left/first/progress"), "0/2");
    EXPECT_FALSE(Named("hud/missions/left/second").Active() || Named("hud/missions/left/third").Active());

    GameController::UpdateMissionInfoInGameScene();
    // Here each event counts as one kill, so two of them bring the panel from 0/2 to 2/2. Reaching
    // the target neither lights the dot nor opens the reward window.
    GameController::UpdateMissionInfoInGameScene();
    EXPECT_EQ(Text("hud/missions/left/first/progress"), "2/2");
    Tap("hud/missions/left/tab");
    StepSeconds(0.6f);
    EXPECT_EQ(The<UiRect>("hud/missions/left").AnchoredPosition().x, 243);
    EXPECT_FALSE(Named("hud/missions/left/tab/dot").Active() || Named("reward-window/background").Active());
}

TEST_F(HudWidgetsTest, ARunOutsideTheWorldsShowsNoMissionPanel)
{
    GoHome();
    // No screen asks for such a run, but what its panel reads must stay within the world lists all the same.
    MainModel::InitGameInfo(0, -2, PlayMode::Normal);
    MainController::TransitionSceneGame();
    bool shown = false;
    // Waits until home is the ready root, or no longer is, and notes on each frame whether a
    // mission panel exists. The flag is kept across both waits, so a panel that was there for a
    // single frame is caught too.
    const auto watchUntil = [&](bool home) {
        return StepUntil([&] {
            shown = shown || !World::FindAll<MissionInfoUI>().empty();
            return (GetDriver().ReadyRoot() == SceneType::Home) == home;
        });
    };
    ASSERT_TRUE(watchUntil(false));
    ASSERT_TRUE(watchUntil(true));
    EXPECT_FALSE(shown);
}

TEST_F(HudWidgetsTest, ASavedProgressPastTheWorldsLevelsReadsAsItsLastAndIsKept)
{
    // Adding one to the largest int would overflow, while 9999 is merely past the end of the list.
    // Both must read as the last level on the panel and remain unchanged in the model.
    for (const int saved : {std::numeric_limits<int>::max(), 9999}) {
        Preferences::SetString("world_progress", fmt::format("0,{}", saved));
        Play(1, 0);
        const auto levels = std::ssize(ConfigLoader::worlds().at(1).levels);
        EXPECT_EQ(Text("hud/missions/right/level"), fmt::format("{}/{}", levels, levels)) << saved;
        EXPECT_EQ(MainModel::worldProgress.at(1), saved);
        // A replay's win lowers it, as any win does.
        GameController::CompleteLevel();
        // The level won is the first of world 1, so the entry for that world becomes 1 and world 0
        // keeps its 0.
        EXPECT_EQ(Preferences::GetString("world_progress"), "0,1") << saved;
        Quit();
    }
}

TEST_F(HudWidgetsTest, TheWaveBannerAndTheSkinRevealComeAndGo)
{
    Start();
    // The wave index counts from zero, so 0 of 3 is shown as "WAVE 1/3".
    GameController::StartWave(true, 0, 3);
    EXPECT_EQ(Text("waves/text"), "WAVE 1/3");
    EXPECT_TRUE(Named("waves/frame").Active());
    GameController::StartWave(false, 2, 3);
    EXPECT_FALSE(Named("waves/frame").Active());

    GameController::ShowCollectWeaponEffect("2", "wp3");
    StepSeconds(1.8f);
    // The second reveal comes while the first is still running and is ignored: the skins stay
    // those of the first, and the blocker is gone 2.1 seconds after the first began, so its time
    // was not extended.
    GameController::ShowCollectWeaponEffect("3", "wp1");
    EXPECT_THAT(The<Skeleton>("skin-reveal").Skins(), ElementsAre("2", "wp3"));
    EXPECT_FALSE(Touches::Reaches(Named("hud/pause")));
    StepSeconds(0.3f);
    EXPECT_FALSE(Named("skin-reveal/blocker").Active());
}

TEST_F(HudWidgetsTest, TheBoostPanelClosesOnceBothOffersAreTaken)
{
    Start();
    // The coins cover the damage offer at 100 exactly. Nothing is left for the health offer at 50,
    // so its buy button is disabled and the video remains the way to take it.
    MainModel::totalCoin = 100;
    MainController::OpenPopup(PopupType::BoostItems, true);
    StepSeconds(1);
    GameController::ActiveBoostItem(BoostDamageItem{{100, 2, true}});
    GameController::ActiveBoostItem(BoostHealthItem{{50, 3, true}});
    EXPECT_EQ(Text("boost-items/panel/health/title"), "X3 HEALTH");

    Tap("boost-items/panel/damage/button-buy");
    StepSeconds(1);
    EXPECT_EQ(MainModel::totalCoin, 0);
    EXPECT_FALSE(The<Button>("boost-items/panel/health/button-buy").interactable);
    Tap("boost-items/panel/health/button-get");
    ASSERT_THAT(ads, ElementsAre("boost_item_health"));
    finishAd();
    StepSeconds(1.5f);
    EXPECT_FALSE(IsOpen(PopupType::BoostItems));
}

TEST_F(HudWidgetsTest, TheOlderRevivePanelCountsDownAndFailsTheLevelASecondAfterItsLastFigure)
{
    Start();
    struct Quit {
        QuitGameReason reason;
        bool force;
        int frame;
    };
    std::vector<Quit> quits;
    // Added beside the existing listeners and not in their place, so the level still leaves for
    // home after the quit has been recorded.
    GameController::quitEvent.Add([&](QuitGameReason reason, bool force) {
        quits.push_back({reason, force, Clock::Frame()});
    });
    MainController::OpenPopup(PopupType::ReviveRedBlue, true);
    std::vector<std::string> figures;
    ASSERT_TRUE(StepUntil([&] {
        if (!World::Find<PanelReviveRedBlue>())
            return false;
        // The label is read on each frame but kept only when it changes, which leaves one entry
        // for each figure of the countdown.
        if (const std::string shown = Text("revive-red-blue/panel/time"); figures.empty() || figures.back() != shown)
            figures.push_back(shown);
        return figures.back() == "(1)";
    }));
    const int lastFigure = Clock::Frame();
    EXPECT_THAT(figures, ElementsAre("(10)", "(9)", "(8)", "(7)", "(6)", "(5)", "(4)", "(3)", "(2)", "(1)"));

    ASSERT_TRUE(StepUntil([&] { return !quits.empty(); }, 2));
    // Sixty frames make one second of stepped time, so the last figure stays up for its full
    // second before the level fails.
    EXPECT_EQ(quits[0].frame - lastFigure, 60);
    EXPECT_EQ(quits[0].reason, QuitGameReason::Fail);
    EXPECT_TRUE(quits[0].force);
    EXPECT_FALSE(MainModel::levelResult->isComplete);
    EXPECT_EQ(MainModel::levelResult->mapLevel, 1);
    WaitForRoot(SceneType::Home);
    EXPECT_TRUE(Named("main-panel/fail").Active());
    EXPECT_FALSE(IsOpen(PopupType::ReviveRedBlue));
    // Checked again at home: the panel must not ask for a second quit while the scene is changing.
    EXPECT_EQ(quits.size(), 1u);
}

} // namespace
} // namespace kivra
