/*
 * Boots the home scene and drives it with taps and simulated time, checking which panels, popups,
 * labels and level starts come out. Tests write the shared static state first (model, frontier,
 * remote values, preferences) and then reopen the home or open a popup, so the screen is built
 * from that state. From there they wait for popups, dismiss them by their own buttons and read the
 * result back from the scene or the model. Interstitials finish at once, and the fixture keeps
 * their placements in order so that a test can also check when one was asked for.
 */
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Touches.h"
#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/missions/MissionManager.h"
#include "game/core/model/MainModel.h"
#include "game/core/overlays/PopupManager.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/home/evolve/EvolveTutorial.h"
#include "game/home/rewards/PopupDailyReward.h"
#include "game/home/worlds/WorldButton.h"
#include "game/services/remote/RemoteConfig.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

using enum PopupType;
using testing::ElementsAre;

/// The real home root and its popups, with the interstitials it asks for recorded instead of shown.
class HomeTest : public GameTest {
protected:
    HomeTest()
    {
        // Remote values and preferences go in before Boot, so the booted game starts from them.
        // The interstitial handler is replaced after Boot, so that whatever was registered by then
        // is dropped too.
        UseRemoteValues(R"({"FORCE_PLAY_BEGIN": false, "SHOW_SELECT_WORLD": true, "LEVEL_SHOW_UPGRADE_EVOLVE": 0})");
        // The evolve tutorial is behind the player, so its pointers hide no button.
        for (const char* step : {EvolveTutorial::kOpenPopup, EvolveTutorial::kOpenFrame, EvolveTutorial::kBuy})
            Preferences::SetInt(step, 1);
        Boot();
        GameController::ShowInterstitial.Clear();
        GameController::ShowInterstitial.Add([this](const std::string& placement, const Callback& done) {
            m_ads.push_back(placement);
            // The flow that asked for the ad goes on from this callback; without the call, what
            // waits behind an interstitial would not come.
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
    /// As the level leaves it; a combo in the result was kept there.
    void ReturnWith(const LevelResult& result)
    {
        // The game info, the result and any kept combo must all be in place before Reopen, because
        // the home is loaded there. An empty skin or weapon name keeps nothing.
        MainModel::InitGameInfo(result.mapLevel, result.worldLevel, result.playMode);
        *MainModel::levelResult = result;
        if (!result.skin.empty())
            GameController::KeepSkin(result.skin);
        if (!result.weapon.empty())
            GameController::KeepWeapon(result.weapon);
        Reopen();
    }
    /// The popups on screen once one has come up, or after a second in which none did.
    static std::vector<PopupType> PopupsUp()
    {
        (void)StepUntil([] { return !Popups().empty(); }, 1);
        return Popups();
    }
    /// Waits, as a player would, until it is on screen and its close button stands still where a finger can press
    /// it, taps that button and waits until the popup has gone.
    static void Dismiss(PopupType type)
    {
        // Paths are relative to the root of the popup. A test that dismisses another type needs a
        // row here first, or Dismiss throws.
        static constexpr std::pair<PopupType, std::string_view> kCloseButtons[] = {
            {UnlockSkin, "panel/decline"},
            {DailyReward, "panel/close"},
            {HeartStore, "panel/offers/close"},
            {BossCollection, "panel/frame/close"},
            {BossCollectionReward, "panel/frame/take"},
            {Evolve, "panel/back"},
            {Bag, "panel/back"},
            {SkinSelection, "panel/back"},
            {WorldLevel, "panel/back"},
        };
        const auto close = std::ranges::find(kCloseButtons, type, &std::pair<PopupType, std::string_view>::first);
        if (close == std::end(kCloseButtons))
            throw std::logic_error(fmt::format("no close button is known for the popup {}", EnumName(type)));
        Ref<SceneObject> button;
        // Both variables live outside the lambda because they carry over from one poll to the
        // next. The last point starts empty, so the first reachable poll cannot succeed.
        std::optional<Vec2> last;
        const bool reachable = StepUntil([&] {
            const Ref<SceneObject> popup = The<PopupManager>().Instance(type);
            // A popup counts only while it is both instantiated and listed as up; otherwise the
            // button goes back to null and the poll fails.
            button = popup && std::ranges::count(Popups(), type) ? popup->Find(close->second) : nullptr;
            if (!button || !Touches::Reaches(*button))
                return false;
            const Vec2 at = Canvas::ScreenPoint(*button);
            // Stores the new point and compares it with the one before. A button seen at x 10, 14
            // and 14 is refused twice and accepted on the third poll, when it has stopped moving.
            return std::exchange(last, at) == at;
        });
        if (!reachable)
            throw std::runtime_error(fmt::format("the popup {} shows no close button", EnumName(type)));
        Tap(*button);
        // Throwing ends the test here, so that later expectations do not run against a popup that
        // is still up.
        if (!StepUntil([type] { return std::ranges::count(Popups(), type) == 0; }, 2))
            throw std::runtime_error(fmt::format("the popup {} stays", EnumName(type)));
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
        // Joins the four detail labels in the order quantity, level range, progress and play
        // caption, so one comparison covers the whole pane, as in "7 | 1 - 7 | 7/7 | REPLAY".
        return fmt::format("{} | {} | {} | {}", TextOf("detail/quantity"), TextOf("detail/levels"),
                           TextOf("detail/progress"), TextOf("detail/play"));
    }
    /// The (world, level) that a tap starts, or (-1, -1).
    static std::pair<int, int> StartedBy(const SceneObject& button)
    {
        // Clears what an earlier return or start left behind, so that only this tap can fill the
        // game info.
        MainModel::gameInfo.reset();
        // With its listeners gone, the transition event cannot carry the tap on to a scene change.
        // Nothing here puts them back, so call this after the last Reopen of a test.
        MainController::sceneTransitionEvent.Clear();
        Tap(button);
        return MainModel::gameInfo ? std::pair(MainModel::gameInfo->world, MainModel::gameInfo->level)
                                   : std::pair(-1, -1);
    }

    // Placements in the order they were asked for. A test that compares more than once has to
    // empty the list in between.
    std::vector<std::string> m_ads;
};

TEST_F(HomeTest, EachResultGetsItsPanelOrPopupAndTheWinShowsOnceThePopupHasClosed)
{
    const struct {
        LevelResult result;
        // The win effect is expected twice: here as it stands before any popup is dismissed, and
        // in effectAfter once all of them are gone. A win with a new combo has false here and true
        // there.
        bool complete, fail, effect;
        std::vector<PopupType> popups;
        bool effectAfter;
        // Not every closing asks for an ad: declining a combo or leaving the boss collection does,
        // taking the boss reward does not.
        std::vector<std::string> ads;
    } returns[] = {
        {{.isComplete = true, .mapLevel = 2}, true, false, true, {}, true, {}},
        {{.mapLevel = 2}, false, true, false, {}, false, {}},
        {{.mapLevel = 0}, true, false, true, {}, true, {}},
        {{.isComplete = true, .mapLevel = 2, .skin = "2", .weapon = "wp1"},
         true,
         false,
         false,
         {UnlockSkin},
         true,
         {"popup_back"}},
        {{.isReplay = true, .isComplete = true, .mapLevel = 2, .skin = "2", .weapon = "wp1"},
         true,
         false,
         true,
         {},
         true,
         {}},
        {{.playMode = PlayMode::Boss, .worldLevel = -1}, false, false, false, {BossCollection}, false, {"popup_back"}},
        {{.playMode = PlayMode::Boss, .isComplete = true, .worldLevel = -1},
         false,
         false,
         false,
         {BossCollectionReward},
         true,
         {}},
    };
    for (const auto& expected : returns) {
        // The loop runs by reference, so the pointer difference is the index of the row, and a
        // failure names the row it came from.
        SCOPED_TRACE(&expected - returns);
        ReturnWith(expected.result);
        EXPECT_EQ(Shown("main-panel/complete"), expected.complete);
        EXPECT_EQ(Shown("main-panel/fail"), expected.fail);
        // Read before waiting for popups, to catch an effect that starts too early behind one.
        EXPECT_EQ(Shown("effect-win"), expected.effect);
        EXPECT_EQ(PopupsUp(), expected.popups);
        for (const PopupType popup : expected.popups)
            Dismiss(popup);
        EXPECT_EQ(Shown("effect-win"), expected.effectAfter);
        // Takes the recorded placements and leaves the list empty, so that each row is compared
        // with its own ads alone.
        EXPECT_EQ(std::exchange(m_ads, {}), expected.ads);
    }
}

TEST_F(HomeTest, AKeptComboHoldsTheDailyRewardBackAndTheWinWaitsForBoth)
{
    // With no stored count the daily reward is due as well, so two popups compete for the same
    // return.
    Preferences::DeleteKey(PopupDailyReward::KEY_COUNT);
    ReturnWith({.isComplete = true, .mapLevel = 2, .skin = "2", .weapon = "wp1"});
    EXPECT_THAT(PopupsUp(), ElementsAre(UnlockSkin));
    Dismiss(UnlockSkin);
    EXPECT_THAT(PopupsUp(), ElementsAre(DailyReward));
    EXPECT_FALSE(Shown("effect-win"));
    // No ad between the two popups: the single interstitial comes after the last one has closed,
    // which is why the list below has one entry for two closings.
    EXPECT_THAT(m_ads, ElementsAre());
    Dismiss(DailyReward);
    EXPECT_TRUE(Shown("effect-win"));
    EXPECT_THAT(m_ads, ElementsAre("popup_back"));
}

TEST_F(HomeTest, AWinWaitsForTheHeartStoreAndItsInterstitial)
{
    RemoteConfig::levelsShowBoosterStore = {"3"};
    // The level and its fake index are both 3, matching the one entry in the store's level list.
    ReturnWith({.isComplete = true, .mapLevel = 3, .fakeLevelIndex = 3});
    // Reads the list directly rather than through PopupsUp, because the store is meant to come up
    // later and waiting would hide that delay.
    EXPECT_THAT(Popups(), ElementsAre());
    StepSeconds(0.6f);
    EXPECT_THAT(PopupsUp(), ElementsAre(HeartStore));
    EXPECT_FALSE(Shown("effect-win") || Shown("button-play"));

    // Set while the store is still open, so the update prompt has to queue behind the store, its
    // interstitial and the win.
    SystemVariable::updateReady = true;
    Dismiss(HeartStore);
    EXPECT_TRUE(Shown("effect-win") && Shown("button-play"));
    EXPECT_THAT(m_ads, ElementsAre("popup_back"));
    EXPECT_THAT(PopupsUp(), ElementsAre(Update));
}

TEST_F(HomeTest, TheEvolvePromptComesOnceAndWaitsForShards)
{
    // Replaces the 0 that the constructor's remote values gave.
    RemoteConfig::levelShowUpgradeEvolve = 5;
    SetFrontier(1, 2);
    // The prompt moves this from 1 to 2, and at 2 reopening the home brings no further prompt.
    MainModel::enterEvolve = 1;
    // Stays set through the reopening and the three seconds after it, so the prompt is due but has
    // to wait.
    MainModel::isShardAnimating = true;
    Reopen();
    StepSeconds(3);
    Tap("button-bag"); // behind the mask that the waiting prompt puts up
    // An empty list shows two things at once: the prompt is still held back, and the tap did not
    // open the bag.
    EXPECT_THAT(PopupsUp(), ElementsAre());

    MainModel::isShardAnimating = false;
    StepSeconds(0.7f);
    EXPECT_THAT(PopupsUp(), ElementsAre(Evolve));
    Dismiss(Evolve);
    // The same tap that failed before now opens the bag, which shows that the mask went away with
    // the prompt.
    Tap("button-bag");
    EXPECT_THAT(PopupsUp(), ElementsAre(Bag));
    Dismiss(Bag);
    Reopen();
    StepSeconds(3);
    EXPECT_THAT(PopupsUp(), ElementsAre());
    EXPECT_EQ(MainModel::enterEvolve, 2);
}

TEST_F(HomeTest, ButtonsOpenTheirPopupsPayForVideosAndPlayTheFrontier)
{
    GameController::ShowVideoReward.Clear();
    GameController::ShowVideoReward.Add([](const std::string&, const Callback& reward) { reward(); });
    SetFrontier(0, 3);
    ReturnWith({.isComplete = true, .mapLevel = 2, .coin = 4});
    // The frontier is at world 0, level 3, short of this 4, and the tap on the evolve button opens
    // nothing.
    RemoteConfig::levelShowEvolve = 4;
    Tap("button-evolve");
    EXPECT_THAT(PopupsUp(), ElementsAre());
    for (const auto& [button, popup] : {std::pair("button-daily-reward", DailyReward),
                                        {"button-heart-store", HeartStore},
                                        {"button-skins", SkinSelection},
                                        {"button-bosses", BossCollection},
                                        {"button-world", WorldLevel}}) {
        SCOPED_TRACE(button);
        Tap(button);
        EXPECT_THAT(PopupsUp(), ElementsAre(popup));
        Dismiss(popup);
    }
    // One interstitial for each of the five popups closed in the loop, and none from the return
    // before it.
    EXPECT_EQ(m_ads, std::vector<std::string>(5, "popup_back"));

    const int coins = MainModel::totalCoin;
    const int hearts = MainModel::totalHeart;
    Tap("button-x2-reward-ads");
    Tap("button-x2-reward-ads");
    Tap("hearts/add");
    // The total was taken before the first tap, so 20 is what both taps on the doubling button add
    // together.
    EXPECT_EQ(MainModel::totalCoin, coins + 20);
    EXPECT_EQ(MainModel::totalHeart, hearts + 1);

    EXPECT_EQ(TextOf("button-play/level"), "Level 3");
    EXPECT_EQ(StartedBy(Named("button-play")), std::pair(0, 3));
    EXPECT_EQ(Preferences::GetInt("end_tutorial_click"), 1);
}

TEST_F(HomeTest, AFreshSaveShowsNoNegativeProgressAndLockedWorldsDoNotStart)
{
    // Empty lists have no entry for any world, and the pane must still show 0 instead of failing
    // or going below it.
    MainModel::worldProgress.clear();
    MainModel::worldPassed.clear();
    OpenWorlds();
    EXPECT_EQ(Figures(), "7 | 1 - 7 | 0/7 | GO!");
    Select(2);
    // The numbers run on from world to world: the first holds 1 to 7, the next 8 to 15, so the
    // third starts at 16 and its 8 levels end at 23.
    EXPECT_EQ(Figures(), "8 | 16 - 23 | 0/8 | GO!");
    // The pane shows the same caption for a locked world, but the tap must leave the game info
    // unset.
    EXPECT_EQ(StartedBy(Named("detail/play")), std::pair(-1, -1));
    Press(Key::Escape);
    StepSeconds(0.4f);
    EXPECT_FALSE(IsOpen(WorldLevel));
}

TEST_F(HomeTest, AFinishedWorldIsStampedOnceAndReplaysWithoutItsTutorial)
{
    SetFrontier(1, 0);
    MainModel::worldProgress = {8, 0, 0};
    // Index of the world whose stamp is still to be played; -1 means none.
    MainModel::worldHasPassAnimation = 0;
    MissionManager::instance->MissionsOf(0).front().isComplete = true;
    OpenWorlds();
    // Already cleared when the list has just opened, well before the animation ends, so a second
    // opening does not play it again.
    EXPECT_EQ(MainModel::worldHasPassAnimation, -1);
    // The cards still show the old state at this point: the next world locked and the finished one
    // without its stamp. Two seconds later both have changed.
    EXPECT_TRUE(Card(1).Find("lock")->Active() && !Card(0).Find("passed")->Active());
    StepSeconds(2);
    EXPECT_TRUE(!Card(1).Find("lock")->Active() && Card(0).Find("passed")->Active());
    // The dot follows the mission completed above, which belongs to world 0.
    EXPECT_TRUE(Card(0).Find("dot")->Active() && !Card(1).Find("dot")->Active());

    Select(0);
    // The stored progress is 8 but the pane caps it at the 7 levels it counts, hence 7/7.
    EXPECT_EQ(Figures(), "7 | 1 - 7 | 7/7 | REPLAY");
    // The replay starts at level 1 rather than 0, and the stored progress drops from 8 to 1 with
    // it.
    EXPECT_EQ(StartedBy(Named("detail/play")), std::pair(0, 1));
    EXPECT_EQ(MainModel::worldProgress[0], 1);
}

TEST_F(HomeTest, PastTheLastWorldTheListOpensOnTheLoop)
{
    SetFrontier(4, 3);
    OpenWorlds();
    // Leaves the loop card and comes back, so the figures below come from a fresh selection.
    Select(1);
    Select(3);
    EXPECT_EQ(Card(3).Find("name")->Get<Label>()->Text(), "The Loop");
    // World 4 lies past the three worlds and wraps to index 4 - 3 = 1, which has levels 8 to 15.
    // The progress of 3 is the frontier level.
    EXPECT_EQ(Figures(), "8 | 8 - 15 | 3/8 | GO");
    EXPECT_FALSE(Shown("detail/chests"));
    EXPECT_EQ(StartedBy(Named("detail/play")), std::pair(4, 3));
}

TEST_F(HomeTest, TheWorldListAndItsCardBarFitScreensFromFourByThreeToTwentyByNine)
{
    OpenWorlds();
    // The ratios are 16:9, 20:9 and 4:3, applied in turn to the same open popup.
    for (const auto& [width, height] : {std::pair(1280, 720), {2400, 1080}, {1024, 768}}) {
        Screen::Resize(width, height);
        // The layout needs a step after the resize before its areas are read.
        Step();
        const Rect screen = Named("list").GetInParents<Canvas>()->Get<UiRect>()->WorldArea();
        const Rect bar = Named("boosts").Get<UiRect>()->WorldArea();
        const Rect hint = Named("boosts/lock-hint").Get<UiRect>()->WorldArea();
        // With both opposite corners inside, the whole rectangle is inside.
        EXPECT_TRUE(screen.Contains(hint.min) && screen.Contains(hint.max)) << width << "x" << height;
        EXPECT_FALSE(bar.Overlaps(Named("list").Get<UiRect>()->WorldArea())) << width << "x" << height;
    }
}

TEST_F(HomeTest, TheLevelRowWrapsWorldsAndStartsNoMissingBossLevel)
{
    SetFrontier(4, 3);
    // Placed after the frontier is set, so the row is built around world 4.
    Place("test/level-row");
    Step(2);
    // Numbering continues through the loops: 34 agrees with eight numbers to a world, 4 * 8 + 2.
    EXPECT_EQ(TextOf("level-row/2"), "34");
    EXPECT_FALSE(Shown("level-row/8"));
    EXPECT_EQ(StartedBy(Named("level-row/2")), std::pair(4, 2));
    EXPECT_NE(StartedBy(Named("level-row/7")), std::pair(-1, -1));
    // Reads the game info that the tap just above left, so it has to come before the next
    // StartedBy resets it.
    EXPECT_EQ(MainModel::gameInfo->playMode, PlayMode::Boss);

    // Emptied after the row was built, so the button is still there and the tap itself has to find
    // that no boss level exists.
    ConfigLoader::config->bossLevels.clear();
    EXPECT_EQ(StartedBy(Named("level-row/7")), std::pair(-1, -1));
}

TEST_F(HomeTest, TheReRollIsAskedForAboveTheWorldPopupAndAboveItself)
{
    BuffManager::AddBuff(*ConfigLoader::shopItemConfig->GetShopItem(ItemType::BubbleShield));
    OpenWorlds();
    // The card bar of the world popup asks before it re-rolls.
    Tap("boosts/reroll");
    StepSeconds(0.5f);
    // Popups are listed from the bottom up, and the comparison checks that order as well as the
    // members.
    EXPECT_THAT(Popups(), ElementsAre(WorldLevel, ConfirmResetItem));
    Tap("confirm-reset-item/panel/accept");
    StepSeconds(0.5f);
    // Accepting swaps the confirmation for the re-roll, while the world popup stays below.
    EXPECT_THAT(Popups(), ElementsAre(WorldLevel, ResetItem));
    // A confirmation asked for over the re-roll comes up above it, and its "No" leaves the re-roll.
    Do("popup ConfirmResetItem");
    StepSeconds(0.5f);
    EXPECT_THAT(Popups(), ElementsAre(WorldLevel, ResetItem, ConfirmResetItem));
    Tap("confirm-reset-item/panel/decline");
    StepSeconds(0.5f);
    EXPECT_THAT(Popups(), ElementsAre(WorldLevel, ResetItem));
}

TEST_F(HomeTest, TheDoubledBadgePopsUp)
{
    const Ref<SceneObject> badge = Place("home/x2-badge");
    // The badge must be in the scene before this call in order to react to it.
    GameController::DisplayX2Rewards();
    StepSeconds(0.3f);
    EXPECT_TRUE(badge->Find("text")->Active());
    // A scale of exactly 1 means that the pop has settled within the 0.3 seconds.
    EXPECT_EQ(badge->LocalScale().x, 1);
}

} // namespace
} // namespace kivra
