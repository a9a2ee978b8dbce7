/*
 * Exercises rewarded videos, interstitials, banners, app-open ads and native ads on a desktop
 * platform whose failures can be scripted. Tests start the services, mostly ask for ads through
 * GameController, and step frames while the ad card comes and goes. Results are read from the
 * `done` counter and from the journal of service calls. A scripted failure has to be set before
 * the step that makes the call, and the level and remote settings before the interstitial they
 * gate.
 */
#include "device/NativeAdHolder.h"
#include "engine/ui/Image.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/ads/DebugManager.h"
#include "tests/game/services/ServicesTest.h"
#include "tests/support/Fingers.h"

namespace kivra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Lets interstitials through beyond level 1 with a delay of 8 seconds, so that a test can get past
// the time gate by stepping 9.
constexpr const char* kEagerInterstitials =
    R"({"SHOW_INTER_AT_LEVEL": 1, "TIME_DELAY_SHOW_INTER": {"data": [{"level_end": 99, "time": 8}]}})";

class AdsTest : public ServicesTest {
protected:
    // Raises `done` only when the reward is paid, so a dropped, failed or closed video leaves it
    // as it was.
    void Video()
    {
        GameController::ShowVideoReward("revive", [this] { ++done; });
    }
    // The callback here is the game's way onward and runs whether or not an ad was shown. A higher
    // `done` therefore does not prove that there was an ad; the card or the journal has to show
    // that.
    void Interstitial()
    {
        GameController::ShowInterstitial("back_home", [this] { ++done; });
    }
    static bool CardIsUp() { return Named("ad-card/card").Active(); }
    // Gives the card two steps to appear, then waits for it to close by itself. A failed ASSERT
    // leaves only this helper, and the calling test runs on.
    static void WatchCard()
    {
        Step(2);
        ASSERT_TRUE(CardIsUp());
        ASSERT_TRUE(StepUntil([] { return !CardIsUp(); }, 3));
    }

    /// The seconds from each call of that name to the next.
    static std::vector<int> Gaps(std::string_view call)
    {
        std::vector<int> gaps;
        std::optional<int> last;
        for (const Journal::Entry& entry : Journal::Entries()) {
            if (entry.name != call)
                continue;
            // The first call only sets the starting point, so one call or none gives an empty
            // list. Frames 0, 1800 and 5400 at 60 a second give 30 and 60.
            if (last)
                gaps.push_back(RoundToInt((entry.frame - *last) / 60.0));
            last = entry.frame;
        }
        return gaps;
    }

    int done = 0;
};

TEST_F(AdsTest, WithoutMediationInterstitialsCompleteAndVideosAreDropped)
{
    PlaceServices();
    Video();
    Interstitial();
    GameController::ShowInterstitialIgnoreTime("win_level", [this] { ++done; });
    // An empty callback must be accepted and adds nothing, so the 2 below comes from the two
    // interstitials before it and nothing from the video.
    GameController::ShowInterstitial("show_card", {});
    EXPECT_EQ(done, 2);
    EXPECT_THAT(Calls("noticeEvent"), IsEmpty());
}

TEST_F(AdsTest, AVideoHoldsTheGameAndPaysOnceAtItsEnd)
{
    Start();
    // Half speed tells a restored time scale from one that was merely reset to 1.
    Clock::SetTimeScale(0.5f);
    Video();
    Step(3);
    // Game time must stand still while the ad is up: the second stepped below leaves it at this
    // value, and a key pressed meanwhile does not reach the game.
    const float held = Clock::Time();
    Hold(Key::Space);
    Step();
    EXPECT_FALSE(Input::WasPressed(Key::Space));
    StepSeconds(1);
    EXPECT_EQ(Clock::Time(), held);
    EXPECT_EQ(done, 0);

    WatchCard();
    // The extra steps would bring out a second payment for the same video.
    Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Clock::TimeScale(), 0.5f);
    EXPECT_THAT(Calls("Analytics.LogEvent"), Contains("rewarded_show_complete"));
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingAndTheNextIsReadyEvenWhilePaused)
{
    Start();
    // With the scale at 0 no game time passes, so showing, closing and loading the next video must
    // not depend on it.
    Clock::SetTimeScale(0);
    Video();
    Step(10);
    TapOn(Named("ad-card/card/close"));
    Step(5);
    EXPECT_FALSE(CardIsUp());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Clock::TimeScale(), 0);

    Video();
    WatchCard();
    EXPECT_EQ(done, 1);
}

TEST_F(AdsTest, FailuresGiveANoticeAndRetryEverMoreSlowly)
{
    Scripted().Fail("Mediation.LoadRewarded", 5);
    Scripted().Fail("Mediation.LoadInterstitial", 2);
    Scripted().Fail("Mediation.CreateBanner");
    Scripted().Fail("Mediation.Show");
    Start();
    Video();
    // Five failed loads and a sixth that succeeds are 30 + 60 + 90 + 180 + 180 = 540 seconds
    // apart, so 545 covers them all. The last wait repeats once the list has run out.
    StepSeconds(545);
    EXPECT_THAT(Gaps("Mediation.LoadRewarded"), ElementsAre(30, 60, 90, 180, 180));
    EXPECT_THAT(Gaps("Mediation.LoadInterstitial"), ElementsAre(60, 60));
    // A single call in all that time: a failed banner is not tried again, unlike the other two
    // kinds.
    EXPECT_THAT(Calls("Mediation.CreateBanner"),
                ElementsAre("desktop-banner MY_BANNER_PLACEMENT adaptive_banner=true"));

    SetFrontier(0, 2);
    Video();
    Interstitial();
    Step(2);
    EXPECT_EQ(done, 1) << "the interstitial completes, the video does not pay";
    // The two videos account for both notices, one asked for right after the start and one after
    // the long wait. The interstitial adds none.
    EXPECT_EQ(Calls("noticeEvent"), Texts(2, "No Video ads are available at the moment"));
}

TEST_F(AdsTest, SparseSettingsAndAnEarlyStopAreSurvived)
{
    Load(R"(
name: ads
AdsManager: {m_maxAdsConfiguration: {retryWaitTimes: [], sdkKey: hush, androidAdConfig: {rewardedId: r}}}
children: {remote: {RemoteConfig: {}}})");
    // With an empty retryWaitTimes there is no wait to look up, and the retry still has to come,
    // here after 30 seconds.
    Scripted().Fail("Mediation.LoadRewarded", 1);
    Step();
    FetchRemote("{}");
    StepSeconds(31);
    EXPECT_THAT(Gaps("Mediation.LoadRewarded"), ElementsAre(30));
    EXPECT_TRUE(log.Contains("Can not load interstitial ad"));
    EXPECT_FALSE(log.Contains("hush"));

    // This manager has an empty configuration and is destroyed right after its start, with no step
    // in between. Its interstitial must still call back at once, or the game would be stuck
    // waiting.
    MaxMediationAdsManager second(AdsManager::Instance(), {});
    second.Initialize();
    second.ShowInterstitial("play", [this] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST_F(AdsTest, InterstitialsPassALevelGateAndATimeGate)
{
    Start(kEagerInterstitials);
    SetFrontier(0, 1);
    // Nine seconds clear the delay of 8, so only the level gate can hold back the first
    // interstitial.
    StepSeconds(9);
    Interstitial();
    EXPECT_EQ(done, 1) << "not beyond the level yet";

    SetFrontier(0, 2);
    Interstitial();
    // The callback waits for the ad to close, so the count rises only after WatchCard.
    EXPECT_EQ(done, 1);
    WatchCard();
    EXPECT_EQ(done, 2);

    // Six seconds are enough to load the next ad but fall short of the delay of 8. The game goes
    // on at once without an ad, while the call that ignores time shows one.
    StepSeconds(6);
    Interstitial();
    EXPECT_EQ(done, 3) << "loaded again, but too soon";
    GameController::ShowInterstitialIgnoreTime("next_level", [this] { ++done; });
    WatchCard();
    EXPECT_EQ(done, 4);
    EXPECT_THAT(Calls("Mediation.ShowInterstitial"),
                ElementsAre("desktop-interstitial back_home", "desktop-interstitial next_level"));
}

TEST_F(AdsTest, TheBannerAndItsBackdropFollowTheRemoteSwitch)
{
    // Placed before the services start, to show that the backdrop is on until the remote switch
    // turns it off.
    const Ref<Image> backdrop = Place("services/banner-backdrop")->Get<Image>();
    EXPECT_TRUE(backdrop->Enabled());
    Start(R"({"SHOW_ADS_BANNER": false})");
    EXPECT_FALSE(backdrop->Enabled());
    EXPECT_THAT(Calls("Mediation.CreateBanner"), IsEmpty());

    // No banner was created while the switch was off, so ShowBanner has to work this late as well.
    // The cast throws if the mediation is of another type.
    RemoteConfig::showAdBanner = true;
    dynamic_cast<MaxMediationAdsManager&>(*AdsManager::AdsMediation()).ShowBanner();
    Step(3);
    EXPECT_THAT(Calls("Mediation.ShowBanner"), ElementsAre("desktop-banner"));
}

TEST_F(AdsTest, AReturnShowsAnAdUnlessItIsFromAnAd)
{
    Start(kEagerInterstitials);
    SetFrontier(0, 2);
    AppOpenAdManager::instance->ConfigResumeApp = false;
    StepSeconds(9);
    Video();
    WatchCard();
    // Each excuse covers one return: this one follows the video, the next uses
    // resumeFromNativeAds, and the third has neither and shows the interstitial.
    LeaveAndReturn();
    Step(6);
    AdsManager::resumeFromNativeAds = true;
    LeaveAndReturn();
    EXPECT_THAT(Calls("Mediation.ShowInterstitial"), IsEmpty());
    LeaveAndReturn();
    EXPECT_THAT(Calls("Mediation.ShowInterstitial"), ElementsAre("desktop-interstitial resume"));
}

TEST_F(AdsTest, TheAppOpenAdShowsAtTheStartAndOnReturnsForFourHours)
{
    Preferences::SetInt("SHOW_APP_OPEN", 1);
    Start();
    SystemController::InitAppOpen();
    ASSERT_TRUE(StepUntil(CardIsUp, 1));
    WatchCard();
    Step(5);
    EXPECT_FALSE(CardIsUp());
    LeaveAndReturn();
    WatchCard();
    Step(5);
    // An ad loaded before this jump is now four hours old and no longer shown, so the count stays
    // at the 2 from the opening and the first return.
    Clock::AdvanceNow(4 * 60 * 60);
    LeaveAndReturn();
    Step(5);
    EXPECT_EQ(Journal::Count("AppOpen.Show"), 2);
}

TEST_F(AdsTest, TheAppOpenAdNeedsItsSwitchConsentAndAUnit)
{
    Start();
    const auto tryAgain = [] {
        LeaveAndReturn();
        Step(10);
    };
    // Every try up to the Initialize check lacks one condition: first the switch, then the consent
    // update, then the form, and last the consent itself.
    tryAgain();
    RemoteConfig::showAppOpen = true;
    for (const char* step : {"Consent.Update", "Consent.Form"}) {
        Scripted().Fail(step, 1);
        tryAgain();
    }
    Desktop::Get().consent.given = false;
    tryAgain();
    EXPECT_EQ(Journal::Count("AppOpen.Initialize"), 0);

    Desktop::Get().consent.given = true;
    // Ends the loading before an ad can be ready, so the next try may load one but must not show
    // it.
    SystemController::LoadingComplete();
    tryAgain();
    EXPECT_EQ(Journal::Count("AppOpen.Show"), 0) << "loaded too late for the opening";

    Scripted().Fail("AppOpen");
    tryAgain();
    tryAgain();
    EXPECT_THAT(Calls("AppOpen.Load"), ElementsAre("desktop-app-open", "desktop-app-open", "", ""));
    EXPECT_EQ(Journal::Count("AppOpen.Show"), 1);
}

TEST_F(AdsTest, APopupsNativeAdIsReplacedWhenStaleOrClicked)
{
    Start();
    Scripted().Fail("NativeAds.Fetch", 1);
    Load("{UiRect: {}, Canvas: {}, children: {ad: services/native-ad}}");
    The<NativeAdHolder>().adImpression.Add([this] { ++done; });
    // Switching the object off and on acts as closing and reopening the popup; the two steps give
    // a fetch time to start.
    const auto fetchesAfterReopening = [](float seconds) {
        StepSeconds(seconds);
        Named("ad").SetActive(false);
        Named("ad").SetActive(true);
        Step(2);
        return Journal::Count("NativeAds.Fetch");
    };
    Step(3);
    EXPECT_FALSE(Named("ad/view").Active());
    // The first fetch failed, so this reopening makes the second. Five seconds later the ad is
    // kept, and after a tap it is replaced without any wait.
    EXPECT_EQ(fetchesAfterReopening(10), 2);
    EXPECT_EQ(fetchesAfterReopening(5), 2);
    TapOn(Named("ad/view"));
    EXPECT_EQ(fetchesAfterReopening(0), 3);
    // Two ads arrived and each counted one impression; reopening the popup with the same ad adds
    // none.
    EXPECT_EQ(done, 2);
}

TEST_F(AdsTest, ABoardsNativeAdIsFetchedWhenTheHeroFirstComesNear)
{
    Load(R"(
children:
  board: {BoxCollider: {isTrigger: true}, NativeAdHolder: {m_view: ./view, m_triggerTag: Player}, children: {view: {}}}
  hero: {tag: Player, at: [9, 0], CircleCollider: {}})");
    // A visit starts outside at x = 9 and ends on the board at x = 0, because a trigger reports an
    // entry only when the hero was out of it before.
    const auto fetchesAfterAVisit = [] {
        for (const float x : {9.0f, 0.0f}) {
            Named("hero").SetPosition(Vec2(x, 0));
            Step(5);
        }
        return Journal::Count("NativeAds.Fetch");
    };
    EXPECT_EQ(fetchesAfterAVisit(), 1);
    EXPECT_EQ(fetchesAfterAVisit(), 1);
    EXPECT_TRUE(Named("view").Active());
    // The reset lets the next visit fetch again, while the disabled ad must keep its view hidden
    // even after that fetch.
    The<NativeAdHolder>().ResetTriggerCondition();
    The<NativeAdHolder>().DisableAd(true);
    EXPECT_EQ(fetchesAfterAVisit(), 2);
    EXPECT_FALSE(Named("view").Active());
}

TEST_F(AdsTest, TheDebugOverlayRemovesItself)
{
    Place("services/debug-overlay");
    The<DebugManager>().OnClickActiveTouch();
    EXPECT_EQ(The<FadeGroup>().alpha, 1);
    Step();
    // Once the overlay is gone, Instance() has to give null and not the destroyed object.
    EXPECT_FALSE(DebugManager::Instance());
}

} // namespace
} // namespace kivra
