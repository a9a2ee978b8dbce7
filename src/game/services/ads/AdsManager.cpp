/*
 * Routes the ad requests raised as GameController events to a single mediation object. OnStart
 * only subscribes; configLoadedEvt is what builds the mediation, so each handler checks that it
 * exists before using it. The object is kept per world and not in the component, which lets other
 * classes reach it through AdsMediation().
 */
#include "game/services/ads/AdsManager.h"

#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"

namespace kivra {

REGISTER_COMPONENT(AdsManager);

void AdsManager::Describe(Schema<AdsManager>& schema)
{
    FIELD(m_maxAdsConfiguration);
}

void AdsManager::OnStart()
{
    Listen(SystemController::configLoadedEvt, &AdsManager::OnLoadConfigSuccess);
    Listen(GameController::LoadInterstitial, &AdsManager::LoadInterstitial);
    Listen(GameController::ShowInterstitial, &AdsManager::ShowInterstitial);
    Listen(GameController::ShowInterstitialIgnoreTime, &AdsManager::ShowInterstitialIgnoreTime);
    Listen(GameController::ShowVideoReward, &AdsManager::ShowVideoReward);
    Log::Info("AdsManager Start");
}

void AdsManager::OnLoadConfigSuccess()
{
    // A repeated configLoadedEvt keeps the first mediation. Replacing it would destroy the object
    // that the callbacks given to the ad service still point to.
    if (s_adsMediation)
        return;
    s_adsMediation = std::make_unique<MaxMediationAdsManager>(this, m_maxAdsConfiguration);
    s_adsMediation->Initialize();
}

void AdsManager::OnApplicationPause(bool paused)
{
    // A pause can come before boot has finished, and the interstitial time gate reads its level
    // from ConfigLoader.
    if (ConfigLoader::instance && s_adsMediation)
        s_adsMediation->OnApplicationPause(paused);
}

void AdsManager::LoadInterstitial()
{
    if (s_adsMediation)
        s_adsMediation->LoadInterstitial();
}

void AdsManager::ShowInterstitial(const std::string& placement, const Callback& onDone)
{
    if (s_adsMediation)
        s_adsMediation->ShowInterstitial(placement, onDone);
    else if (onDone)
        onDone();
}

void AdsManager::ShowInterstitialIgnoreTime(const std::string& placement, const Callback& onDone)
{
    if (s_adsMediation)
        s_adsMediation->ShowInterstitialIgnoreTime(placement, onDone);
    else if (onDone)
        onDone();
}

void AdsManager::ShowVideoReward(const std::string& placement, const Callback& onRewarded)
{
    // With no mediation onRewarded is not run, as that would grant a reward for no video.
    if (s_adsMediation)
        s_adsMediation->ShowVideoReward(placement, onRewarded);
}

} // namespace kivra
