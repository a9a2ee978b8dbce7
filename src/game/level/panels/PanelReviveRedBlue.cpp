/*
 * Counts a revive offer down in whole seconds, from (10) to (1), and fails it a second after the
 * last figure unless a button stopped the routine.
 */
#include "game/level/panels/PanelReviveRedBlue.h"

#include "engine/ui/Label.h"

namespace kivra {

REGISTER_COMPONENT(PanelReviveRedBlue);

void PanelReviveRedBlue::Describe(Schema<PanelReviveRedBlue>& schema)
{
    REQUIRED(m_textTime);
    MESSAGE(RiviveOnclick);
    MESSAGE(CloseOnclick);
}

Routine PanelReviveRedBlue::CountDown()
{
    for (int left = ReviveOffer::kSeconds; left > 0; --left) {
        m_textTime->SetText(fmt::format("({})", left));
        co_await Seconds(1);
    }
    m_offer.Fail();
}

} // namespace kivra
