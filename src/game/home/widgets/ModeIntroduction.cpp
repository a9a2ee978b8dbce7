/*
 * Plays an unlock animation for play modes, one at a time, from a queue fed by
 * introduceNewModeEvent. OnActive adds or removes a mode, keeps the panel visible while the queue
 * holds anything, and starts IShow when none is running. IShow leaves its mode in the queue while
 * it plays and ends by calling IntroduceNewMode with false, the value that makes OnActive drop a
 * mode.
 */
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"

namespace kivra {

/// Presents a newly unlocked play mode and flies its icon to the button that leads there.
class ModeIntroduction final : public Component {
public:
    static void Describe(Schema<ModeIntroduction>& schema)
    {
        FIELD(m_moveInTime);
        FIELD(m_moveOutTime);
        FIELD(m_idleTime);
        REQUIRED(m_panel);
        REQUIRED(m_buttonModeSelection);
        FIELD(m_iconStartPos);
        REQUIRED(m_objectToShow);
    }

private:
    static constexpr Color kShade = kBlack.WithAlpha(0.6f);
    static constexpr float kShadeFadeTime = 0.8f;

    void OnStart() override
    {
        Listen(MainController::introduceNewModeEvent, &ModeIntroduction::OnActive);
        m_mask = m_panel->Get<Image>();
        m_panel->SetActive(false);
        ResetIcons();
    }

    void ResetIcons()
    {
        for (const Ref<SceneObject>& icon : m_panel->Children()) {
            icon->SetActive(false);
            icon->Get<UiRect>()->SetAnchoredPosition(m_iconStartPos);
        }
    }

    void OnActive(PlayMode mode, bool toShow)
    {
        if (toShow)
            m_toShowModes.push_back(mode);
        else if (const auto listed = std::ranges::find(m_toShowModes, mode); listed != m_toShowModes.end())
            m_toShowModes.erase(listed);
        m_panel->SetActive(!m_toShowModes.empty());
        // A second mode that arrives during a showing finds m_showing set and only waits; a later
        // call to OnActive starts it.
        if (!m_toShowModes.empty() && !m_showing)
            Run(IShow(m_toShowModes.front()));
    }

    Routine IShow(PlayMode mode)
    {
        m_showing = true;
        ConfigLoader::SavePlayedModes(mode, false);
        // An earlier run leaves the icon at scale 0 and the mask faded out, so position, scale and
        // shade are all set afresh.
        ResetIcons();
        m_mask->color = kShade;
        SceneObject& icon = m_objectToShow->Object();
        icon.SetActive(true);
        icon.SetLocalScale(1);
        m_objectToShow->SetAnchoredPosition(m_iconStartPos);
        co_await Tween::AnchoredMove(m_objectToShow, {}, m_moveInTime).Ease(Ease::OutBack).Finished();
        co_await Seconds(m_idleTime);
        Tween::Fade(m_mask, 0, kShadeFadeTime);
        Tween::Move(icon, m_buttonModeSelection->Position(), m_moveOutTime);
        co_await Tween::Scale(icon, 0, m_moveOutTime).Finished();
        MainController::ActiveHandOnButton(PopupType::ModeSelection, true);
        // Cleared before IntroduceNewMode: if OnActive ran with m_showing still set, it would drop
        // this mode without starting the next.
        m_showing = false;
        MainController::IntroduceNewMode(mode, false);
    }

    float m_moveInTime = 2;
    float m_moveOutTime = 2;
    float m_idleTime = 2;
    Ref<SceneObject> m_panel;
    Ref<SceneObject> m_buttonModeSelection;
    Vec2 m_iconStartPos;
    Ref<UiRect> m_objectToShow;

    Ref<Image> m_mask;
    std::vector<PlayMode> m_toShowModes;
    bool m_showing = false;
};

REGISTER_COMPONENT(ModeIntroduction);

} // namespace kivra
