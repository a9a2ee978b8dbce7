#pragma once

#include "engine/scene/Event.h"

namespace kivra {

class AdsManager;

/// What the game asks of an ad service. An interstitial request always runs its callback, once; a rewarded one only
/// when the reward was earned and the ad has closed. Callbacks may be empty.
class IAdsAdsMediation {
public:
    virtual ~IAdsAdsMediation() = default;

    virtual void ShowInterstitial(const std::string& placement, Callback doAction) = 0;
    virtual void ShowInterstitialIgnoreTime(const std::string& location, Callback doAction) = 0;
    virtual void ShowVideoReward(const std::string& placement, Callback doAction) = 0;
    virtual void ActiveControlPanelUI() = 0;
    virtual void LoadInterstitial() = 0;

    Event<> OnInterstitialReady, OnInterstitialFailed, OnRewardedVideoReady, OnRewardedVideoFailed;
};

/// What every mediation shares: the time gate between interstitials, and knowing that an ad has just been up.
class AdsMediationBase : public IAdsAdsMediation {
public:
    explicit AdsMediationBase(Ref<AdsManager> owner) : adsManager(owner) {}

    virtual void Initialize() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    /// An interstitial request with the time gate held open; the other gates still count.
    void ShowInterstitialIgnoreTime(const std::string& location, Callback doAction) override;

    bool CanShowInterstitial() const;
    static bool RemoteShowBanner();

    /// While a full-screen ad is up and for a few frames after, so that coming back from it shows no further ad.
    bool resumeFromAds = false;
    float lastTimeShowInterstitial = 0; // game time

protected:
    Ref<AdsManager> adsManager;

private:
    bool m_ignoreTime = false;
};

} // namespace kivra
