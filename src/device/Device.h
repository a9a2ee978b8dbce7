#pragma once

#include "device/Ads.h"
#include "device/Analytics.h"
#include "device/Messages.h"
#include "device/Platform.h"
#include "device/RemoteValues.h"
#include "device/Store.h"

namespace kivra {

/// Everything that a phone provides: `Device::Get().platform.IsNetworkReachable()`.
struct Device {
    /// Defined by the port; on a desktop, by the stand-ins of device/desktop.
    static Device Get();

    Platform& platform;
    Store& store;
    RemoteValues& remoteValues;
    Analytics& analytics;
    Attribution& attribution;
    Social& social;
    PushMessages& pushMessages;
    Notifications& notifications;
    AdMediation& mediation;
    Consent& consent;
    AppOpenAds& appOpenAds;
    NativeAds& nativeAds;
    HeaderBidding& headerBidding;
};

} // namespace kivra
