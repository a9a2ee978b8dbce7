/*
 * Registers the two notice components; NotiConfig trades its buttons' places once, at start, and
 * otherwise leaves the layout alone.
 */
#include "game/home/Notices.h"

#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(NotiText);
REGISTER_COMPONENT(NotiConfig);

void NotiText::Describe(Schema<NotiText>& schema)
{
    REQUIRED(m_text);
}

void NotiConfig::Describe(Schema<NotiConfig>& schema)
{
    REQUIRED(yesButton);
    REQUIRED(noButton);
}

void NotiConfig::OnStart()
{
    if (!RemoteConfig::setUpYesNo)
        return;
    // Kept aside because the next call overwrites it.
    const Vec3 yes = yesButton->LocalPosition();
    yesButton->SetLocalPosition(noButton->LocalPosition());
    noButton->SetLocalPosition(yes);
}

} // namespace kivra
