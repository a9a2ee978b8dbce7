#pragma once

#include "device/NativeAdHolder.h"

namespace kivra {

/// A board in a level with a native ad on it, which gives way to popups and is renewed after a click or an absence.
class ObjectPubScaleInGame final : public Component {
public:
    static void Describe(Schema<ObjectPubScaleInGame>& schema) { REQUIRED(m_adHolder); }

private:
    void OnStart() override;
    void OnTriggerExit(Collider& other) override;
    void OnApplicationPause(bool paused) override;
    void OnAdClicked();
    void OnAdImpression();
    void OnDisableAd(bool disable);
    Routine ResetTrigger();

    Ref<NativeAdHolder> m_adHolder;

    bool m_adClicked = false;
    RoutineHandle m_resetTimer;
};

} // namespace kivra
