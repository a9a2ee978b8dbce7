/*
 * Toggles an overlay panel through its alpha and touch blocking, and asks the current mediation
 * for its control panel. Only OnClickActiveTouch changes isPanelActive, so a direct call to
 * ShowPanel or HidePanel can leave the flag out of step with the panel.
 */
#include "game/services/ads/DebugManager.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/services/ads/AdsManager.h"

namespace kivra {

REGISTER_COMPONENT(DebugManager);
REGISTER_COMPONENT(DebugPanel);

void DebugManager::Describe(Schema<DebugManager>& schema)
{
    FIELD(touchActiveButton);
    REQUIRED(panelCanvasGroup);
    FIELD(m_TouchBtn);
    FIELD(isPanelActive);
    MESSAGE(OnClickActiveTouch);
    MESSAGE(OnClickShowIronsourceControlPanel);
}

void DebugManager::OnStart()
{
    Log::Info("DebugManager need to destroy");
    Object().Destroy();
}

void DebugManager::OnClickActiveTouch()
{
    isPanelActive = !isPanelActive;
    if (isPanelActive)
        ShowPanel();
    else
        HidePanel();
}

void DebugManager::OnClickShowIronsourceControlPanel()
{
    // There is no mediation until the configuration has loaded.
    if (AdsManager::AdsMediation())
        AdsManager::AdsMediation()->ActiveControlPanelUI();
}

void DebugManager::ShowPanel()
{
    panelCanvasGroup->alpha = 1;
    panelCanvasGroup->blocksTouch = true;
}

void DebugManager::HidePanel()
{
    panelCanvasGroup->alpha = 0;
    // Alpha alone would leave an invisible panel that still catches touches.
    panelCanvasGroup->blocksTouch = false;
}

} // namespace kivra
