#include "device/desktop/Desktop.h"

#include "device/Device.h"

namespace kivra {

void Desktop::Run(Stage stage)
{
    if (stage == Stage::Services)
        script.Deliver();
}

Device Device::Get()
{
    Desktop& desktop = Desktop::Get();
    // The order must follow the members of Device. The references are valid only as long as the
    // Desktop.
    return {desktop.platform,   desktop.store,        desktop.remoteValues,  desktop.analytics, desktop.attribution,
            desktop.social,     desktop.pushMessages, desktop.notifications, desktop.mediation, desktop.consent,
            desktop.appOpenAds, desktop.nativeAds,    desktop.headerBidding};
}

} // namespace kivra
