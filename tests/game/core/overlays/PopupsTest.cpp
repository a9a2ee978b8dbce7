#include "game/core/boot/GameSceneManager.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/overlays/PopupManager.h"
#include "game/home/evolve/EvolveTutorial.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

using enum PopupType;

/// As its popup wakes, it takes the screen on which the popup was asked for away at once and closes the evolve tree,
/// which closes at once, so that the manager settles while the popup is still being made.
class TakesItsRootAway final : public Component {
    void OnCreate() override
    {
        World::Find<GameSceneManager>()->CurrentRoot()->DestroyNow();
        MainController::ClosePopup(Evolve);
    }
};
REGISTER_COMPONENT(TakesItsRootAway);

/// The real home root, with interstitials that end at once and a record of what `MainController::FinishPopup` is
/// told.
class PopupsTest : public GameTest {
protected:
    PopupsTest()
    {
        UseRemoteValues(R"({"FORCE_PLAY_BEGIN": false})");
        // The evolve tutorial, which hides the tree's back arrow, is behind the player.
        for (const char* step : {EvolveTutorial::kOpenPopup, EvolveTutorial::kOpenFrame, EvolveTutorial::kBuy})
            Preferences::SetInt(step, 1);
        GoHome();
        GameController::ShowInterstitial.Clear();
        GameController::ShowInterstitial.Add([](const std::string&, const Callback& done) { done(); });
        MainController::finishPopupEvent.Add([this](PopupType type) { m_finished.push_back(type); });
    }

    static void OpenHeartStore()
    {
        MainController::OpenPopup(HeartStore, true);
        StepSeconds(0.5f);
    }

    std::vector<PopupType> m_finished;
};

TEST_F(PopupsTest, APopupGoesWithItsRootWhetherQueuedLoadingOrOpenButOneClosingFinishes)
{
    // The old root is destroyed at the end of the second frame of a switch. A tap lands a frame after it begins.
    enum When { AsTheSwitchBegins, AFrameIn, BetweenRoots };
    const struct {
        const char* name;
        std::function<void()> before;
        When when;
        std::function<void()> during;
        /// What the driver lists in any frame after the one in which the old root went.
        std::vector<std::string> listed;
        /// On the new root, a second after it is ready.
        std::vector<PopupType> shown;
        std::vector<PopupType> finished;
    } cases[] = {
        {.name = "one waiting behind an open one",
         .before =
             [] {
                 OpenHeartStore();
                 MainController::OpenPopup(Evolve, true);
             }},
        {.name = "one still loading", .during = [] { Driver::Tap(Named("button-heart-store")); }},
        {.name = "an open one", .before = OpenHeartStore},
        {.name = "one closing",
         .before =
             [] {
                 OpenHeartStore();
                 Tap(*The<PopupManager>().Instance(HeartStore)->Find("panel/offers/close"));
             },
         .listed = {"HeartStore"},
         .finished = {HeartStore}},
        // The evolve tree closes at once, before the frame gets round to what the root left behind.
        {.name = "one waiting behind one that closes as the root goes",
         .before =
             [] {
                 MainController::OpenPopup(Evolve, true);
                 StepSeconds(0.5f);
                 MainController::OpenPopup(Bag, true);
             },
         .when = AFrameIn,
         .during = [] { Driver::Tap(*The<PopupManager>().Instance(Evolve)->Find("panel/back")); },
         .finished = {Evolve}},
        {.name = "one asked for between roots",
         .when = BetweenRoots,
         .during = [] { MainController::OpenPopup(HeartStore, true); },
         .listed = {"HeartStore"},
         .shown = {HeartStore}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        m_finished.clear();
        const Ref<SceneObject> root = World::Find<GameSceneManager>()->CurrentRoot();
        if (test.before)
            test.before();
        MainController::OpenScene(SceneType::Home);
        for (int frame = 0; frame <= BetweenRoots; ++frame) {
            if (test.when == frame && test.during)
                test.during();
            if (frame < BetweenRoots)
                Step();
        }
        ASSERT_FALSE(root);
        Step();

        std::vector<std::string> listed;
        const auto list = [&] {
            const Value state = GetDriver().State();
            for (const Value& kind : state["popups"].Items())
                if (std::ranges::count(listed, kind.AsText()) == 0)
                    listed.push_back(kind.AsText());
        };
        ASSERT_TRUE(StepUntil([&] {
            list();
            return GetDriver().ReadyRoot() == SceneType::Home;
        }));
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            list();
        }
        EXPECT_EQ(listed, test.listed);
        EXPECT_EQ(Popups(), test.shown);
        EXPECT_EQ(Named("popups/backdrop").Active(), !test.shown.empty());
        EXPECT_EQ(m_finished, test.finished);
    }
}

TEST_F(PopupsTest, APopupOpenedAsTheAdIsLetBackComesUpWhileTheOneClosingGoes)
{
    OpenHeartStore();
    // Something that hears the ad may show again opens a popup of its own, the first time.
    GameController::onDisableIngameNativeAd.Add([opened = false](bool disable) mutable {
        if (!disable && !std::exchange(opened, true))
            MainController::OpenPopup(WatchAds, true);
    });
    Tap(*The<PopupManager>().Instance(HeartStore)->Find("panel/offers/close"));
    StepSeconds(1);
    EXPECT_EQ(Popups(), std::vector{WatchAds});
    EXPECT_FALSE(World::FindByName("heart-store"));
    EXPECT_TRUE(m_finished.empty());

    Tap(*The<PopupManager>().Instance(WatchAds)->Find("panel/close"));
    StepSeconds(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(Named("popups/backdrop").Active());
    EXPECT_EQ(m_finished, std::vector{WatchAds});
}

TEST_F(PopupsTest, APopupWhoseRootGoesWhileItWakesLeavesNothingOnTheScreen)
{
    Define("{define: popups/watch-ads, extends: popups/watch-ads, TakesItsRootAway: {}}");
    MainController::OpenPopup(Evolve, true);
    StepSeconds(0.5f);
    MainController::OpenPopup(WatchAds, true);
    StepSeconds(0.5f);
    EXPECT_FALSE(World::FindByName("watch-ads"));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(m_finished, std::vector{Evolve});

    // The game goes on.
    MainController::OpenScene(SceneType::Home);
    WaitForRoot(SceneType::Home);
    MainController::OpenPopup(HeartStore, true);
    StepSeconds(0.5f);
    EXPECT_EQ(Popups(), std::vector{HeartStore});
}

} // namespace
} // namespace kivra
