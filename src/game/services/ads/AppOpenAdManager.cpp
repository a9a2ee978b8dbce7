/*
 * Takes an app-open ad from consent to the screen through a chain of callbacks: consent update,
 * consent form, ad service start, load, show. A step that fails before loading ends the chain.
 * loadTime marks whether an ad is held: OnAdLoaded sets it and ReplaceAd empties it, and ReplaceAd
 * also asks for the next ad once one has closed or failed to open.
 */
#include "game/services/ads/AppOpenAdManager.h"

#include "device/Device.h"
#include "game/core/boot/SystemController.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr int kTiers = 3;
constexpr double kAdLifetime = 4 * 60 * 60; // seconds

} // namespace

REGISTER_COMPONENT(AppOpenAdManager);

void AppOpenAdManager::Describe(Schema<AppOpenAdManager>& schema)
{
    FIELD(ID_TIER_1);
    FIELD(configOpenApp);
    FIELD(ConfigResumeApp);
}

void AppOpenAdManager::OnCreate()
{
    instance = this;
    Object().KeepAcrossScenes();
    Listen(SystemController::initAppOpenEvent, &AppOpenAdManager::RequestConsent);
    // From here on, an ad that finishes loading is kept for a later ShowAdIfAvailable instead of
    // appearing over the running game.
    Listen(SystemController::loadingCompleteEvent, [this] { showFirstOpen = true; });
}

void AppOpenAdManager::RequestConsent()
{
    Device::Get().consent.UpdateInformation(Guard(&AppOpenAdManager::OnConsentUpdated));
}

void AppOpenAdManager::OnConsentUpdated(const Outcome& outcome)
{
    if (!outcome)
        return Log::Error("Consent information: {}", outcome.error);
    Device::Get().consent.ShowFormIfRequired(Guard(&AppOpenAdManager::OnConsentSettled));
}

void AppOpenAdManager::OnConsentSettled(const Outcome& outcome)
{
    if (!outcome)
        return Log::Error("Consent form: {}", outcome.error);
    // If either condition fails, the ad service is not started and m_initStatus stays false.
    if (!Device::Get().consent.CanRequestAds() || !RemoteConfig::showAppOpen)
        return;
    Log::Info("Consent Information --> Can Request Ads");
    Device::Get().appOpenAds.Initialize(Guard(&AppOpenAdManager::OnInitialized));
}

void AppOpenAdManager::OnInitialized(const Outcome& outcome)
{
    m_initStatus = bool(outcome);
    Log::Info("Mobile Ads --> Init Complete: {}", m_initStatus);
    if (m_initStatus)
        LoadAd();
}

void AppOpenAdManager::LoadAd()
{
    Log::Info("Start request Open App Ads Tier {}", tierIndex);
    const std::array<std::string, kTiers> units{ID_TIER_1, ID_TIER_2, ID_TIER_3};
    Device::Get().appOpenAds.Load(units.at(tierIndex - 1), Guard(&AppOpenAdManager::OnAdLoaded));
}

void AppOpenAdManager::OnAdLoaded(const Outcome& outcome)
{
    if (!outcome) {
        Log::Info("Failed to load the ad. (reason: {}), tier {}", outcome.error, tierIndex);
        // A failure at tier 1 asks for tier 2, then 3. A failure there makes the index 4, which
        // puts it back to 1 and ends the round without another request.
        if (++tierIndex <= kTiers)
            LoadAd();
        else
            tierIndex = 1;
        return;
    }
    tierIndex = 1;
    loadTime = Clock::Now();
    if (!showFirstOpen && configOpenApp) {
        ShowAdIfAvailable();
        showFirstOpen = true;
    }
}

bool AppOpenAdManager::IsAdAvailable() const
{
    // Four hours are 14400 seconds, so an ad loaded at 1000 counts until just before 15400.
    return loadTime && Clock::Now() - *loadTime < kAdLifetime;
}

void AppOpenAdManager::ShowAdIfAvailable()
{
    // Without a completed start there can be no ad to show, so this call goes through the consent
    // chain again.
    if (!m_initStatus)
        RequestConsent();
    else if (IsAdAvailable() && !isShowingAd)
        Device::Get().appOpenAds.Show(Guard(&AppOpenAdManager::OnAdOpened), Guard(&AppOpenAdManager::OnAdClosed));
}

void AppOpenAdManager::OnAdOpened(const Outcome& outcome)
{
    if (!outcome) {
        Log::Error("AOA - App open ad failed to open full screen content with error : {}", outcome.error);
        return ReplaceAd();
    }
    Log::Info("AOA - App open ad full screen content opened.");
    isShowingAd = true;
}

void AppOpenAdManager::OnAdClosed()
{
    Log::Info("AOA - App open ad full screen content closed.");
    isShowingAd = false;
    ReplaceAd();
}

void AppOpenAdManager::ReplaceAd()
{
    // Emptied before loading, so that IsAdAvailable refuses the used ad while the next one is on
    // its way.
    loadTime.reset();
    LoadAd();
}

} // namespace kivra
