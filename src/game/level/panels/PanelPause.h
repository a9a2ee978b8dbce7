/*
 * Declares a popup whose handlers are bound by name in Describe(), except for the Discord button,
 * which OnStart() listens to directly. The pause itself follows OnEnable() and OnDisable(), not
 * the buttons.
 */
#pragma once

#include "game/services/ads/NativeAdPanel.h"

namespace kivra {

class Button;
class Toggle;

/// The pause menu.
class PanelPause final : public NativeAdPanel {
public:
    static void Describe(Schema<PanelPause>& schema);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    Routine IDelayPause();

    void CloseOnclick();
    void RestartOnclick();
    void HomeOnclick();
    void SkipLevelOnclick();
    void MusicOnclick();
    void SoundOnclick();
    void VibrationOnclick();
    void RatingOnClick();
    void FacebookOnClick();
    void EvolveOnClick();
    void YesEvolveOnClick();
    void NoEvolveOnClick();
    void PanelPause_OnDiscordClicked();

    Ref<Toggle> m_music;
    Ref<Toggle> m_sound;
    // Can be pressed only in PlayMode::Normal.
    Ref<Button> m_buttonSkip;
    Ref<SceneObject> m_noti; // asks before leaving for the evolve tree
    Ref<Button> m_discordButton;

    // Kept so that OnDisable() can stop a freeze that is still pending.
    RoutineHandle m_pauseCocourine;
};

} // namespace kivra
