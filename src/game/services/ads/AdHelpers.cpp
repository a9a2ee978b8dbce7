/*
 * Connects ad and banner objects to the device and the remote config. The popup handler records
 * when an ad loaded and whether it was clicked, then uses both in OnEnable to decide on a new
 * fetch. The other two pass on a store URL and keep a background image in step with a config flag.
 */
#include "game/services/ads/AdHelpers.h"

#include "device/Device.h"
#include "device/NativeAdHolder.h"
#include "engine/ui/Image.h"
#include "game/core/boot/SystemController.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {
namespace {

constexpr float kNativeAdLifetime = 10;

} // namespace

REGISTER_COMPONENT(PubscalePopupAdHandler);
REGISTER_COMPONENT(PubmaticManager);
REGISTER_COMPONENT(BGBannerHelper);

void PubscalePopupAdHandler::Describe(Schema<PubscalePopupAdHandler>& schema)
{
    FIELD(adHolder);
}

void PubscalePopupAdHandler::OnCreate()
{
    // A holder set in the scene comes first, then one on the same object. With neither, the
    // handler stays idle.
    if (!adHolder)
        adHolder = Get<NativeAdHolder>();
    if (!adHolder)
        return;
    Listen(adHolder->adLoaded, [this] {
        lastAdLoadTime = Clock::RealTime();
        adClicked = false;
    });
    Listen(adHolder->adClicked, [this] { adClicked = true; });
}

void PubscalePopupAdHandler::OnEnable()
{
    // An ad loaded at second 100 is kept if the popup opens at 107 and replaced from 110 on, or at
    // once after a click.
    if (adHolder && (adClicked || Clock::RealTime() - lastAdLoadTime >= kNativeAdLifetime))
        adHolder->FetchAd();
}

void PubmaticManager::Describe(Schema<PubmaticManager>& schema)
{
    FIELD(m_androidStoreURL);
    FIELD(m_iosStoreURL);
}

void PubmaticManager::OnCreate()
{
    // all_of is true for an empty string too, so that also counts as blank. The unsigned char
    // matters because std::isspace is undefined for negative values.
    const bool blank = std::ranges::all_of(m_androidStoreURL, [](unsigned char c) { return std::isspace(c); });
    Device::Get().headerBidding.SetApplicationInfo(blank ? std::nullopt : std::optional(m_androidStoreURL));
}

void BGBannerHelper::OnCreate()
{
    m_bg = Get<Image>();
    // Applies the flag as it stands now, and the listener applies it again when the config
    // arrives. m_bg must be set first.
    Refresh();
    Listen(SystemController::configLoadedEvt, &BGBannerHelper::Refresh);
}

void BGBannerHelper::Refresh()
{
    m_bg->SetEnabled(RemoteConfig::showAdBanner);
}

} // namespace kivra
