#pragma once

#include "game/level/panels/ReviveOffer.h"

namespace kivra {

class Label;

/// The older revive panel, which counts down in figures. Nothing opens it.
class PanelReviveRedBlue final : public Component {
public:
    static void Describe(Schema<PanelReviveRedBlue>& schema);

private:
    void OnStart() override { Run(CountDown()); }
    Routine CountDown();
    void RiviveOnclick() { m_offer.Accept(); }
    void CloseOnclick() { m_offer.Decline(); }

    Ref<Label> m_textTime;

    ReviveOffer m_offer{*this, PopupType::ReviveRedBlue};
};

} // namespace kivra
