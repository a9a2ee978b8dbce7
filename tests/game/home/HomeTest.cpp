#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/home/worlds/WorldButton.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

using enum PopupType;
using testing::ElementsAre;

/// The real home root, with what it asks of the rest of the game recorded instead of done.
class HomeTest : public GameTest {
protected:
    HomeTest()
    {
        UseRemoteValues(R"({"FORCE_PLAY_BEGIN": false, "SHOW_SELECT_WORLD": true, "LEVEL_SHOW_UPGRADE_EVOLVE": 0})");
        Preferences::SetInt("click_1st_evolve", 1);
        Boot();
        GameController::ShowInterstitial.Clear();
        GameController::ShowInterstitial.Add([this](const std::string& placement, const Callback& done) {
            m_ads.push_back(placement);
            done();
        });
    }

    static void SetFrontier(int world, int level)
    {
        ConfigLoader::SetWorldLevel(world);
        ConfigLoader::SetMapLevel(level);
    }
    static bool Shown(std::string_view path) { return Named(path).Active(); }
    static std::string TextOf(std::string_view path) { return The<Label>(path).Text(); }

    void Reopen()
    {
        MainController::DoSceneTrasition(false, [] { MainController::OpenScene(SceneType::Home); });
        StepSeconds(1.3f);
    }
    void ReturnWith(const LevelResult& result)
    {
        MainModel::InitGameInfo(result.mapLevel, result.worldLevel, result.playMode);
        *MainModel::levelResult = result;
        Reopen();
    }
    void RecordPopups()
    {
        MainController::openPopupEvent.Clear();
        MainController::openPopupEvent.Add([this](PopupType type, bool) { m_popups.push_back(type); });
    }
    void OpenWorlds()
    {
        Tap("button-world");
        StepSeconds(0.4f);
    }
    static SceneObject& Card(int index) { return Named("list").GetAllInChildren<WorldButton>().at(index)->Object(); }
    static void Select(int card)
    {
        Tap(Card(card));
        StepSeconds(0.4f);
    }
    static std::string Figures()
    {
        return fmt::format("{} | {} | {} | {}", TextOf("detail/quantity"), TextOf("detail/levels"),
                           TextOf("detail/progress"), TextOf("detail/play"));
    }
    /// The (world, level) that a tap starts, or (-1, -1).
    static std::pair<int, int> StartedBy(const SceneObject& button)
    {
        MainModel::gameInfo.reset();
        MainController::sceneTransitionEvent.Clear();
        Tap(button);
        return MainModel::gameInfo ? std::pair(MainModel::gameInfo->world, MainModel::gameInfo->level)
                                   : std::pair(-1, -1);
    }

    std::vector<std::string> m_ads;
    std::vector<PopupType> m_popups;
};

TEST_F(HomeTest, EachResultGetsItsPanelOrPopup)
{
    RecordPopups();
    const struct {
        LevelResult result;
        bool complete, fail, effect;
        std::vector<PopupType> popups;
    } returns[] = {
        {{.isComplete = true, .mapLevel = 2}, true, false, true, {}},
        {{.mapLevel = 2}, false, true, false, {}},
        {{.mapLevel = 0}, true, false, true, {}},
        {{.isComplete = true, .mapLevel = 2, .skin = "2"}, true, false, false, {UnlockSkin}},
        {{.isReplay = true, .isComplete = true, .mapLevel = 2, .skin = "2"}, true, false, true, {}},
        {{.playMode = PlayMode::Boss, .worldLevel = -1}, false, false, false, {BossCollection}},
        {{.playMode = PlayMode::Boss, .isComplete = true, .worldLevel = -1},
         false,
         false,
         false,
         {BossCollectionReward}},
    };
    for (const auto& expected : returns) {
        SCOPED_TRACE(&expected - returns);
        ReturnWith(expected.result);
        EXPECT_EQ(Shown("main-panel/complete"), expected.complete);
        EXPECT_EQ(Shown("main-panel/fail"), expected.fail);
        EXPECT_EQ(Shown("effect-win"), expected.effect);
        EXPECT_EQ(std::exchange(m_popups, {}), expected.popups);
    }
    MainController::FinishPopup(BossCollectionReward);
    EXPECT_TRUE(Shown("effect-win"));
    EXPECT_THAT(m_ads, ElementsAre());
}

TEST_F(HomeTest, AWinWaitsForTheHeartStoreAndItsInterstitial)
{
    RecordPopups();
    RemoteConfig::levelsShowBoosterStore = {"3"};
    ReturnWith({.isComplete = true, .mapLevel = 3, .fakeLevelIndex = 3});
    StepSeconds(0.6f);
    EXPECT_FALSE(Shown("effect-win") || Shown("button-play"));

    SystemVariable::updateReady = true;
    MainController::FinishPopup(HeartStore);
    EXPECT_TRUE(Shown("effect-win") && Shown("button-play"));
    EXPECT_THAT(m_ads, ElementsAre("popup_back"));
    EXPECT_THAT(m_popups, ElementsAre(HeartStore, Update));
}

TEST_F(HomeTest, TheEvolvePromptComesOnceAndWaitsForShards)
{
    RecordPopups();
    RemoteConfig::levelShowUpgradeEvolve = 5;
    SetFrontier(1, 2);
    MainModel::enterEvolve = 1;
    MainModel::isShardAnimating = true;
    Reopen();
    StepSeconds(3);
    Tap("button-bag");
    EXPECT_THAT(m_popups, ElementsAre());

    MainModel::isShardAnimating = false;
    StepSeconds(0.7f);
    Tap("button-bag");
    Reopen();
    StepSeconds(3);
    EXPECT_THAT(m_popups, ElementsAre(Evolve, Bag));
    EXPECT_EQ(MainModel::enterEvolve, 2);
}

TEST_F(HomeTest, ButtonsOpenTheirPopupsPayForVideosAndPlayTheFrontier)
{
    RecordPopups();
    GameController::ShowVideoReward.Clear();
    GameController::ShowVideoReward.Add([](const std::string&, const Callback& reward) { reward(); });
    SetFrontier(0, 3);
    ReturnWith({.isComplete = true, .mapLevel = 2, .coin = 4});
    RemoteConfig::levelShowEvolve = 4;
    for (const char* button : {"button-evolve", "button-daily-reward", "button-heart-store", "button-skins",
                               "button-bosses", "button-world"})
        Tap(button);
    EXPECT_THAT(m_popups, ElementsAre(DailyReward, HeartStore, SkinSelection, BossCollection, WorldLevel));

    const int coins = MainModel::totalCoin;
    const int hearts = MainModel::totalHeart;
    Tap("button-x2-reward-ads");
    Tap("button-x2-reward-ads");
    Tap("hearts/add");
    EXPECT_EQ(MainModel::totalCoin, coins + 20);
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);

    EXPECT_EQ(TextOf("button-play/level"), "Level 3");
    EXPECT_EQ(StartedBy(Named("button-play")), std::pair(0, 3));
    EXPECT_EQ(Preferences::GetInt("end_tutorial_click"), 1);
}

TEST_F(HomeTest, AFreshSaveShowsNoNegativeProgressAndLockedWorldsDoNotStart)
{
    MainModel::worldProgress.clear();
    MainModel::worldPassed.clear();
    OpenWorlds();
    EXPECT_EQ(Figures(), "7 | 1 - 7 | 0/7 | GO!");
    Select(2);
    EXPECT_EQ(Figures(), "8 | 16 - 23 | 0/8 | GO!");
    EXPECT_EQ(StartedBy(Named("detail/play")), std::pair(-1, -1));
    Press(Key::Escape);
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen(WorldLevel));
}

TEST_F(HomeTest, AFinishedWorldIsStampedOnceAndReplaysWithoutItsTutorial)
{
    SetFrontier(1, 0);
    MainModel::worldProgress = {8, 0, 0};
    MainModel::worldHasPassAnimation = 0;
    MissionManager::instance->MissionsOf(0).front().isComplete = true;
    OpenWorlds();
    EXPECT_EQ(MainModel::worldHasPassAnimation, -1);
    EXPECT_TRUE(Card(1).Find("lock")->Active() && !Card(0).Find("passed")->Active());
    StepSeconds(2);
    EXPECT_TRUE(!Card(1).Find("lock")->Active() && Card(0).Find("passed")->Active());
    EXPECT_TRUE(Card(0).Find("dot")->Active() && !Card(1).Find("dot")->Active());

    Select(0);
    EXPECT_EQ(Figures(), "7 | 1 - 7 | 7/7 | REPLAY");
    EXPECT_EQ(StartedBy(Named("detail/play")), std::pair(0, 1));
    EXPECT_EQ(MainModel::worldProgress[0], 1);
}

TEST_F(HomeTest, PastTheLastWorldTheListOpensOnTheLoop)
{
    SetFrontier(4, 3);
    OpenWorlds();
    Select(1);
    Select(3);
    EXPECT_EQ(Card(3).Find("name")->Get<Label>()->Text(), "The Loop");
    EXPECT_EQ(Figures(), "8 | 8 - 15 | 3/8 | GO");
    EXPECT_FALSE(Shown("detail/chests"));
    EXPECT_EQ(StartedBy(Named("detail/play")), std::pair(4, 3));
}

TEST_F(HomeTest, TheWorldListAndItsCardBarFitScreensFromFourByThreeToTwentyByNine)
{
    OpenWorlds();
    for (const auto& [width, height] : {std::pair(1280, 720), {2400, 1080}, {1024, 768}}) {
        Screen::Resize(width, height);
        Step();
        const Rect screen = Named("list").GetInParents<Canvas>()->Get<UiRect>()->WorldArea();
        const Rect bar = Named("boosts").Get<UiRect>()->WorldArea();
        const Rect hint = Named("boosts/lock-hint").Get<UiRect>()->WorldArea();
        EXPECT_TRUE(screen.Contains(hint.min) && screen.Contains(hint.max)) << width << "x" << height;
        EXPECT_FALSE(bar.Overlaps(Named("list").Get<UiRect>()->WorldArea())) << width << "x" << height;
    }
}

TEST_F(HomeTest, TheLevelRowWrapsWorldsAndStartsNoMissingBossLevel)
{
    SetFrontier(4, 3);
    Place("test/level-row");
    Step(2);
    EXPECT_EQ(TextOf("level-row/2"), "34");
    EXPECT_FALSE(Shown("level-row/8"));
    EXPECT_EQ(StartedBy(Named("level-row/2")), std::pair(4, 2));
    EXPECT_NE(StartedBy(Named("level-row/7")), std::pair(-1, -1));
    EXPECT_EQ(MainModel::gameInfo->playMode, PlayMode::Boss);

    ConfigLoader::config->bossLevels.clear();
    EXPECT_EQ(StartedBy(Named("level-row/7")), std::pair(-1, -1));
}

TEST_F(HomeTest, TheDoubledBadgePopsUp)
{
    const Ref<SceneObject> badge = Place("home/x2-badge");
    GameController::DisplayX2Rewards();
    StepSeconds(0.3f);
    EXPECT_TRUE(badge->Find("text")->Active());
    EXPECT_EQ(badge->LocalScale().x, 1);
}

} // namespace
} // namespace kivra
