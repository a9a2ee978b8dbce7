#pragma once

#include "game/core/Singleton.h"
#include "game/services/ads/MaxMediationAdsManager.h"

namespace kivra {

/// Answers the hub's ad requests. Until the remote values have arrived there is no mediation: interstitials complete
/// at once and the other requests are dropped.
class AdsManager final : public Singleton<AdsManager> {
public:
    static void Describe(Schema<AdsManager>& schema);

    static const std::unique_ptr<AdsMediationBase>& AdsMediation() { return s_adsMediation; }

    /// Set by a click on a native ad, so that coming back from its page shows no further ad.
    inline static bool& resumeFromNativeAds = PerWorld(false);

private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnLoadConfigSuccess();
    void LoadInterstitial();
    void ShowInterstitial(const std::string& placement, const Callback& onDone);
    void ShowInterstitialIgnoreTime(const std::string& placement, const Callback& onDone);
    void ShowVideoReward(const std::string& placement, const Callback& onRewarded);

    MaxAdsSystemConfiguration m_maxAdsConfiguration;
    inline static auto& s_adsMediation = PerWorld<std::unique_ptr<AdsMediationBase>>();
};

} // namespace kivra
