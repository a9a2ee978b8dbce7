#pragma once

#include "game/level/panels/ReviveOffer.h"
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
    void RiviveOnclick() { m_offer.Accept(); }
    void CloseOnclick() { m_offer.Decline(); }

    Ref<Skeleton> m_characterSpine;
    Ref<Image> circle;

    ReviveOffer m_offer{*this, PopupType::ReviveKivra};
};

} // namespace kivra
