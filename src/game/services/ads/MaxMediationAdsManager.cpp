/*
 * Runs banner, interstitial and rewarded ads on the device's mediation service. Initialize starts
 * the service, and its success registers the callbacks for each ad type and asks for the first
 * ads. Every load passes through LoadAfter, which uses the isLoading mark in m_runtimeData to
 * allow one pending load per type; the load callbacks clear that mark. Full-screen ads store the
 * caller's callback, raise resumeFromAds while they are up, and ask for a successor when they
 * close or fail to display. OnApplicationPause reads that flag to decide whether a return to the
 * game may show an ad.
 */
#include "game/services/ads/MaxMediationAdsManager.h"

#include "device/Device.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AppOpenAdManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr const char* kLog = "[MaxMediationAdsManager]";
constexpr float kInterstitialLoadWait = 5;
// Seconds. Shorter than the ordinary wait, because a request has just found no ad ready.
constexpr float kMissedInterstitialLoadWait = 1;
constexpr int kResumeFrames = 5;
constexpr std::uint32_t kOpaqueBlack = 0x000000ff;

AdMediation& Service()
{
    return Device::Get().mediation;
}

void ReportRevenue(const AdInfo& info)
{
    TrackingManager::MaxAdsImpression(info.unitId, info);
}

void RunAndClear(Callback& pending)
{
    // The callback is taken out before it runs, so it runs once, and a new request made inside it
    // can store its own callback without that being wiped afterwards.
    if (const Callback callback = std::exchange(pending, {}))
        Contained(nullptr, callback);
}

} // namespace

void MaxAdConfiguration::Describe(Schema<MaxAdConfiguration>& schema)
{
    FIELD(bannerId);
    FIELD(interstitialId);
    FIELD(rewardedId);
}

void MaxAdsSystemConfiguration::Describe(Schema<MaxAdsSystemConfiguration>& schema)
{
    FIELD(autoInit);
    FIELD(logging);
    FIELD(retryWaitTimes);
    FIELD(bannerPosition);
    FIELD(sdkKey);
    FIELD(iOSAdConfig);
    FIELD(androidAdConfig);
}

MaxMediationAdsManager::MaxMediationAdsManager(Ref<AdsManager> owner, MaxAdsSystemConfiguration configuration)
    : AdsMediationBase(owner), m_mainConfig(std::move(configuration))
{
    // RetryWait takes the last entry as its upper limit, so the list must never be empty. An empty
    // one falls back to the defaults of 30, 60, 90 and 180 seconds.
    if (m_mainConfig.retryWaitTimes.empty())
        m_mainConfig.retryWaitTimes = MaxAdsSystemConfiguration().retryWaitTimes;
}

bool MaxMediationAdsManager::IsInitialized()
{
    return Service().IsInitialized();
}

void MaxMediationAdsManager::Initialize()
{
    Log::Info("{} Check Value Initialize {} - {}", kLog, IsInitialized(), ToJson(ToValue(m_adConfig)));
    if (IsInitialized())
        return;
    m_adConfig = m_mainConfig.AdConfiguration();
    // Only the ad units are logged. The full configuration also carries sdkKey, which must stay
    // out of the log.
    Log::Info("{} Initialize with data: {}", kLog, ToJson(ToValue(m_adConfig)));
    Service().SetVerbose(m_mainConfig.logging);
    // On failure no callbacks are registered and nothing is loaded, so interstitial requests go on
    // completing without an ad.
    Service().Initialize([this](const Outcome& outcome) {
        if (outcome)
            OnSdkInitializedEvent();
    });
}

void MaxMediationAdsManager::OnSdkInitializedEvent()
{
    Log::Info("{} OnSdkInitializedEvent", kLog);
    SetUpBanner();
    SetUpInterstitial();
    SetUpRewarded();
}

void MaxMediationAdsManager::LoadAfter(AdType type, const std::string& unitId, const char* noun, float wait,
                                       Callback load)
{
    if (unitId.empty())
        return Log::Error("{} Can not load {} ad. Either configuration is null or id is empty", kLog, noun);
    // The mark is set when the wait begins, not when the load does. A request with a 1 second wait
    // that arrives during a 5 second one is therefore dropped and does not shorten it.
    if (std::exchange(m_runtimeData[type].isLoading, true))
        return Log::Debug("{} The {} ad is loading already", kLog, noun);
    // Videos are also watched while the game stands still, and the next one must not wait for it to move.
    adsManager->After(wait > 0 ? Seconds(wait) : NextFrame(), std::move(load));
}

float MaxMediationAdsManager::RetryWait(int index) const
{
    const std::vector<float>& waits = m_mainConfig.retryWaitTimes;
    // Past the end the last wait repeats: with the default list, index 0 gives 30 seconds, index 3
    // gives 180 and index 7 still gives 180.
    return waits[std::min<size_t>(index, waits.size() - 1)];
}

void MaxMediationAdsManager::SetUpBanner()
{
    AdCallbacks on;
    on.loaded = [this] {
        // Resetting the entry clears both the retry count and the isLoading mark, so LoadAfter
        // accepts the next banner request.
        BannerData() = {};
        m_isBannerReady = true;
        Log::Info("{} Banner Loaded - is show = {}", kLog, m_isBannerShowing);
        // The game may have hidden the banner while it was loading, so the current wish is applied
        // now.
        Service().SetBannerVisible(m_adConfig.bannerId, m_isBannerShowing);
        OnBannerLoaded.Raise();
    };
    on.loadFailed = [this](const std::string& message) {
        Log::Warning("{} Banner failed to load - [Reason - {}]", kLog, message);
        OnBannerFailed.Raise();
    };
    on.clicked = [this] { OnBannerClicked.Raise(); };
    on.revenuePaid = ReportRevenue;
    Service().SetCallbacks(AdType::Banner, on);
    ShowBanner();
}

void MaxMediationAdsManager::ShowBanner()
{
    if (!RemoteShowBanner())
        return;
    // Set before anything is requested, because the loaded callback reads it to decide on
    // visibility. A call made before the service has started leaves just this wish behind, and
    // SetUpBanner calls ShowBanner again later.
    m_isBannerShowing = true;
    Log::Info("{} Show Banner", kLog);
    // m_isBannerLoaded stays set after the first request, so hiding and showing again reuses the
    // same banner instead of creating another.
    if (!m_isBannerLoaded && IsInitialized())
        RequestBanner(0);
    if (m_isBannerReady)
        Service().SetBannerVisible(m_adConfig.bannerId, true);
}

void MaxMediationAdsManager::HideBanner()
{
    Log::Info("{} Hide Banner", kLog);
    m_isBannerShowing = false;
    Service().SetBannerVisible(m_adConfig.bannerId, false);
}

void MaxMediationAdsManager::LoadBannerAd(float waitTime)
{
    // No banner is fetched while the game does not want one visible.
    if (!m_isBannerShowing)
        return;
    Log::Info("{} Request Banner [Num retry - {}] [Wait time - {}s]", kLog, BannerData().numRetry, waitTime);
    RequestBanner(waitTime);
}

void MaxMediationAdsManager::RequestBanner(float wait)
{
    m_isBannerLoaded = true;
    LoadAfter(AdType::Banner, m_adConfig.bannerId, "Banner", wait, [this] {
        Log::Info("{} Requesting Banner...", kLog);
        BannerRequest request{m_adConfig.bannerId, m_mainConfig.bannerPosition, "MY_BANNER_PLACEMENT", kOpaqueBlack};
        request.extra["adaptive_banner"] = RemoteConfig::useBannerAdaptive ? "true" : "false";
        Service().CreateBanner(request);
    });
}

void MaxMediationAdsManager::SetUpInterstitial()
{
    AdCallbacks on;
    on.loaded = [this] {
        m_InterData() = {};
        Log::Info("{} Interstitial loaded", kLog);
    };
    on.loadFailed = [this](const std::string& message) {
        Log::Warning("{} Interstitial failed to load - [Reason - {}] [Num retry - {}]", kLog, message,
                     m_InterData().numRetry);
        // This also clears isLoading, without which LoadAfter would turn away the request on the
        // next line. Index 1 picks the second wait, 60 seconds by default.
        m_InterData() = {.numRetry = 1};
        RequestInterstitial(RetryWait(1));
    };
    on.displayed = TrackingManager::InterstitialShow;
    on.revenuePaid = ReportRevenue;
    on.hidden = [this] {
        // Stamped before the caller's callback runs, so an interstitial requested inside that
        // callback already meets the new time gate. The gap thus counts from the closing of an ad,
        // not from its opening.
        lastTimeShowInterstitial = Clock::Time();
        adsManager->Run(IClearResumeFlag());
        FinishInterstitial();
        TrackingManager::InterstitialComplete();
    };
    on.displayFailed = [this] {
        // No ad covered the game, so the flag drops at once instead of after a few frames. The
        // time gate is not restarted either.
        resumeFromAds = false;
        FinishInterstitial();
    };
    Service().SetCallbacks(AdType::Interstitial, on);
    LoadInterstitial();
}

void MaxMediationAdsManager::LoadInterstitial()
{
    Log::Info("{} Request Interstitial [Num retry - {}] [Wait time - 0s]", kLog, m_InterData().numRetry);
    RequestInterstitial(kInterstitialLoadWait);
}

void MaxMediationAdsManager::RequestInterstitial(float wait)
{
    LoadAfter(AdType::Interstitial, m_adConfig.interstitialId, "interstitial", wait, [this] {
        Log::Info("{} Load Interstitial", kLog);
        Service().Load(AdType::Interstitial, m_adConfig.interstitialId);
    });
}

void MaxMediationAdsManager::ShowInterstitial(const std::string& placement, Callback doAction)
{
    const bool ready = Service().IsReady(AdType::Interstitial);
    if (!(IsInitialized() && MainModel::CanShowInterstitial() && ready && CanShowInterstitial())) {
        // Only a missing ad leads to a new request. When the time gate or the game's own rule
        // refuses, the loaded ad stays for the next opportunity.
        if (!ready)
            RequestInterstitial(kMissedInterstitialLoadWait);
        // A refused request completes at once, so the caller's flow carries on as if the ad had
        // closed.
        return RunAndClear(doAction);
    }
    // Stored before Show, so that the hidden and displayFailed handlers find it.
    m_InterstitialCallback = std::move(doAction);
    resumeFromAds = true;
    Service().Show(AdType::Interstitial, m_adConfig.interstitialId, placement);
    // Level and world are added only for this placement, and only while there is a game to read
    // them from.
    if (placement == AdsInterstitialPlacement::SHOW_CARD && MainModel::gameInfo)
        TrackingManager::ShowInterstitial(placement, MainModel::gameInfo->level, MainModel::gameInfo->world);
    else
        TrackingManager::ShowInterstitial(placement);
}

void MaxMediationAdsManager::FinishInterstitial()
{
    RunAndClear(m_InterstitialCallback);
    // The mark must be clear for LoadAfter to accept the load on the next line.
    m_InterData().isLoading = false;
    LoadInterstitial();
}

void MaxMediationAdsManager::SetUpRewarded()
{
    AdCallbacks on;
    on.loaded = [this] {
        rewardedRuntimeData() = {};
        Log::Info("{} Rewarded loaded", kLog);
    };
    on.loadFailed = [this](const std::string& message) {
        Log::Warning("{} Rewarded failed to load - [Reason - {}]", kLog, message);
        rewardedRuntimeData().isLoading = false;
        // The count is read before it is raised, so with the default list successive failures wait
        // 30, 60, 90 and then 180 seconds each time. A successful load starts the count again at
        // 0.
        LoadRewardedAd(RetryWait(rewardedRuntimeData().numRetry++));
    };
    on.displayed = TrackingManager::VideoRewardShow;
    on.revenuePaid = ReportRevenue;
    // Only noted here. The caller is paid in the hidden handler, once the game is visible again.
    on.rewardReceived = [this] { m_IsRewarded = true; };
    on.hidden = [this] {
        adsManager->Run(IClearResumeFlag());
        // A video closed without its reward leaves the callback unrun, and the next
        // ShowVideoReward overwrites it.
        if (m_IsRewarded) {
            RunAndClear(m_RewardedCallback);
            TrackingManager::VideoRewardComplete();
        }
        LoadRewardedAd(0);
    };
    on.displayFailed = [this] {
        resumeFromAds = false;
        // Dropped without running, since nothing was earned; the notice tells the player instead.
        m_RewardedCallback = {};
        MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
        LoadRewardedAd(0);
    };
    Service().SetCallbacks(AdType::Rewarded, on);
    LoadRewardedAd(0);
}

void MaxMediationAdsManager::LoadRewardedAd(float wait)
{
    Log::Info("{} Request Rewarded Video [Num retry - {}] [Wait time - {}s]", kLog, rewardedRuntimeData().numRetry,
              wait);
    LoadAfter(AdType::Rewarded, m_adConfig.rewardedId, "Rewarded", wait, [this] {
        Log::Info("{} Requesting Rewarded Video...", kLog);
        Service().Load(AdType::Rewarded, m_adConfig.rewardedId);
    });
}

void MaxMediationAdsManager::ShowVideoReward(const std::string& /*placement*/, Callback doAction)
{
    // The request ends here with a notice, and doAction is not run.
    if (!IsInitialized() || !Service().IsReady(AdType::Rewarded))
        return MainController::ShowNotice(GameConstant::MESSAGE_NO_ADS);
    // Off and on again lets go of whatever the player was holding down.
    GameController::ActiveInput(false);
    m_RewardedCallback = std::move(doAction);
    // Cleared for each video, so that the reward of an earlier one cannot pay for this one.
    m_IsRewarded = false;
    resumeFromAds = true;
    // During a cutscene input stays off.
    if (!MainModel::inCutscene)
        GameController::ActiveInput(true);
    Service().Show(AdType::Rewarded, m_adConfig.rewardedId, "");
}

Routine MaxMediationAdsManager::IClearResumeFlag()
{
    // The application's resume notice can arrive after the ad's hidden callback. Holding the flag
    // for five more frames lets OnApplicationPause still recognise that return as coming from an
    // ad.
    for (int frame = 0; frame < kResumeFrames; ++frame)
        co_await NextFrame();
    resumeFromAds = false;
}

void MaxMediationAdsManager::OnApplicationPause(bool isPaused)
{
    // Only the return to the game matters, not the departure.
    if (isPaused || !ConfigLoader::instance)
        return;
    if (!resumeFromAds && !AdsManager::resumeFromNativeAds) {
        // The app-open ad takes precedence. Without its manager, or with ConfigResumeApp off, an
        // ordinary interstitial is tried, which still has to pass the time gate.
        if (AppOpenAdManager::instance && AppOpenAdManager::instance->ConfigResumeApp)
            AppOpenAdManager::instance->ShowAdIfAvailable();
        else
            ShowInterstitial(AdsInterstitialPlacement::RESUME, {});
    }
    // Used up by one return, so a click on a native ad suppresses only the next resume ad.
    AdsManager::resumeFromNativeAds = false;
}

} // namespace kivra
