#pragma once

#include "game/core/Singleton.h"

namespace kivra {

class Button;
class FadeGroup;

/// An overlay for inspecting the ad mediation. It removes itself as it starts, so players never see it.
class DebugManager final : public Singleton<DebugManager> {
public:
    static void Describe(Schema<DebugManager>& schema);

    void OnClickActiveTouch();
    void OnClickShowIronsourceControlPanel();
    void ShowPanel();
    void HidePanel();

private:
    void OnStart() override;

    Ref<SceneObject> touchActiveButton;
    Ref<FadeGroup> panelCanvasGroup;
    Ref<Button> m_TouchBtn;
    bool isPanelActive = false;
};

/// Marks the overlay's panel.
class DebugPanel final : public Component {};

} // namespace kivra
