#pragma once

#include "game/services/ads/NativeAdPanel.h"

namespace kivra {

class Image;
class Skeleton;

/// Offers a revival for a video to a hero without hearts, for a few seconds; otherwise the level fails.
class PanelReviveKivra final : public NativeAdPanel {
public:
    static void Describe(Schema<PanelReviveKivra>& schema);

private:
    void OnStart() override;
    Routine CountDown(float time);
    void RiviveOnclick();
    void CloseOnclick();
    void OnRewarded();
    void Fail();

    Ref<Skeleton> m_characterSpine;
    Ref<Image> circle;

    bool m_decided = false; // its buttons still take taps while the panel shrinks
};

} // namespace kivra
