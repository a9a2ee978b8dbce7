#pragma once

#include "device/Ads.h"
#include "engine/scene/Schema.h"
#include "game/services/ads/AdsMediationBase.h"

namespace kivra {

/// The ad units of one platform.
struct MaxAdConfiguration {
    static void Describe(Schema<MaxAdConfiguration>& schema);

    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
};

/// The settings of the mediation service.
struct MaxAdsSystemConfiguration {
    static void Describe(Schema<MaxAdsSystemConfiguration>& schema);

    const MaxAdConfiguration& AdConfiguration() const { return androidAdConfig; }

    bool autoInit = false;
    bool logging = false;
    std::vector<float> retryWaitTimes{30, 60, 90, 180}; // seconds
    BannerPosition bannerPosition = BannerPosition::BottomCenter;
    std::string sdkKey; // a secret: never logged
    MaxAdConfiguration iOSAdConfig;
    MaxAdConfiguration androidAdConfig;
};

/// Drives the mediation service: keeps the banner up and one interstitial and one video loaded, and shows them.
class MaxMediationAdsManager final : public AdsMediationBase {
public:
    MaxMediationAdsManager(Ref<AdsManager> owner, MaxAdsSystemConfiguration configuration);

    void Initialize() override;
    void ShowInterstitial(const std::string& placement, Callback doAction) override;
    void ShowVideoReward(const std::string& placement, Callback doAction) override;
    void LoadInterstitial() override;
    /// This service has no control panel.
    void ActiveControlPanelUI() override {}
    void OnApplicationPause(bool isPaused) override;

    void ShowBanner();
    void HideBanner();
    void LoadBannerAd(float waitTime);
    static bool IsInitialized();
    bool IsBannerReady() const { return m_isBannerReady; }

    Event<> OnBannerLoaded, OnBannerFailed, OnBannerClicked;

private:
    struct AdRuntimeData {
        int numRetry = 0;
        bool isLoading = false;
    };

    void OnSdkInitializedEvent();
    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewarded();
    void RequestBanner(float wait);
    void RequestInterstitial(float wait);
    void LoadRewardedAd(float wait);
    /// Runs `load` after the wait, unless that type has no unit or is loading already.
    void LoadAfter(AdType type, const std::string& unitId, const char* noun, float wait, Callback load);
    void FinishInterstitial();
    Routine IClearResumeFlag();
    float RetryWait(int index) const;

    AdRuntimeData& BannerData() { return m_runtimeData[AdType::Banner]; }
    AdRuntimeData& m_InterData() { return m_runtimeData[AdType::Interstitial]; }
    AdRuntimeData& rewardedRuntimeData() { return m_runtimeData[AdType::Rewarded]; }

    MaxAdsSystemConfiguration m_mainConfig;
    MaxAdConfiguration m_adConfig;
    std::map<AdType, AdRuntimeData> m_runtimeData;

    bool m_isBannerReady = false;   // one has loaded
    bool m_isBannerShowing = false; // the game wants it visible
    bool m_isBannerLoaded = false;  // one has been requested
    Callback m_InterstitialCallback;
    Callback m_RewardedCallback;
    bool m_IsRewarded = false;
};

} // namespace kivra
