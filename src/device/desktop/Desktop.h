#pragma once

#include "device/desktop/DesktopAds.h"
#include "device/desktop/DesktopAnalytics.h"
#include "device/desktop/DesktopRemoteValues.h"
#include "device/desktop/DesktopSystem.h"
#include "engine/scene/World.h"

namespace kivra {

/// The stand-ins behind `Device` on a desktop, for the program's wiring and for tests. None reaches a network.
class Desktop final : public System {
public:
    static Desktop& Get() { return World::Use<Desktop>(); }

    void Run(Stage stage) override;

    Script script;
    AdScreen adScreen;

    DesktopPlatform platform{script};
    DesktopStore store{script};
    DesktopRemoteValues remoteValues{script};
    DesktopAnalytics analytics{script};
    DesktopAttribution attribution{script};
    DesktopSocial social{script};
    DesktopPushMessages pushMessages{script};
    DesktopNotifications notifications{script};
    DesktopMediation mediation{script, adScreen};
    DesktopConsent consent{script};
    DesktopAppOpenAds appOpenAds{script, adScreen};
    DesktopNativeAds nativeAds{script};
    DesktopHeaderBidding headerBidding{script};
};

} // namespace kivra
