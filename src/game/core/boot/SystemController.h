#pragma once

#include "engine/base/PerWorld.h"
#include "engine/scene/Event.h"

namespace kivra {

/// The start-up flags that the boot sequence, the home screen and the services poll.
class SystemVariable {
public:
    /// The configuration is loaded and the main scene waits to be activated.
    inline static bool& assetReady = PerWorld(false);
    /// The store has a newer version of the game.
    inline static bool& updateReady = PerWorld(false);
    inline static bool& analyticsReady = PerWorld(false);
};

/// The hub through which the boot sequence starts the device's services, one at a time.
class SystemController {
public:
    inline static Event<> initAppOpenEvent{"initAppOpenEvent"};
    static void InitAppOpen() { initAppOpenEvent.Raise(); }
    inline static Event<> initBundleEvent{"initBundleEvent"};
    static void InitBundle() { initBundleEvent.Raise(); }
    inline static Event<> initAnalyticsEvent{"initAnalyticsEvent"};
    static void InitAnalytics() { initAnalyticsEvent.Raise(); }
    inline static Event<> initAttributionEvent{"initAttributionEvent"};
    static void InitAttribution() { initAttributionEvent.Raise(); }
    inline static Event<> initAdsEvent{"initAdsEvent"};
    static void InitAds() { initAdsEvent.Raise(); }
    inline static Event<> loadingCompleteEvent{"loadingCompleteEvent"};
    static void LoadingComplete() { loadingCompleteEvent.Raise(); }
    inline static Event<> configLoadedEvt{"configLoadedEvt"};
    static void LoadConfigSuccess() { configLoadedEvt.Raise(); }
    inline static Event<> initInappUpdateEvent{"initInappUpdateEvent"};
    static void InitInappUpdate() { initInappUpdateEvent.Raise(); }
    inline static Event<> doUpdateEvt{"doUpdateEvt"};
    static void DoUpdate() { doUpdateEvt.Raise(); }
    inline static Event<> initSocialEvent{"initSocialEvent"};
    static void InitSocial() { initSocialEvent.Raise(); }

    static void CancelUpdate() { SystemVariable::updateReady = false; }
};

} // namespace kivra
