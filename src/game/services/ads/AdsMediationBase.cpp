/*
 * Holds interstitials apart by a remotely set gap in game time, and can lift that gap for a single
 * request.
 */
#include "game/services/ads/AdsMediationBase.h"

#include "game/core/config/ConfigLoader.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

void AdsMediationBase::ShowInterstitialIgnoreTime(const std::string& location, Callback doAction)
{
    m_ignoreTime = true;
    ShowInterstitial(location, [this, doAction = std::move(doAction)] {
        m_ignoreTime = false; // a request that the callback makes is an ordinary one
        if (doAction)
            doAction();
    });
    // A shown ad runs the callback only later, so the flag must also drop here.
    m_ignoreTime = false;
}

bool AdsMediationBase::CanShowInterstitial() const
{
    const int gap = RemoteConfig::interstitialTimes.GetTime(ConfigLoader::fakeMapLevel());
    // With a gap of 30 and the last ad at 100, time 130 is refused and 130.5 passes.
    return m_ignoreTime || Clock::Time() - lastTimeShowInterstitial > static_cast<float>(gap);
}

bool AdsMediationBase::RemoteShowBanner()
{
    return RemoteConfig::showAdBanner;
}

} // namespace kivra
