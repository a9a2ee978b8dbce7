/*
 * Runs three independent overlays: a waiting circle, a panel for a lost connection and a short
 * text notice. The circle and the notice react to MainController events, while the connection
 * panel polls the device from an endless routine. That poll also drives the global time scale, so
 * it has to respect the pause and scene-switch state kept elsewhere.
 */
#include "game/core/overlays/Overlays.h"

#include "device/Device.h"
#include "engine/ui/Label.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/overlays/SceneTransition.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(CircleLoading);
REGISTER_COMPONENT(InternetUI);
REGISTER_COMPONENT(MessageUI);

namespace {

constexpr float kLongestCircle = 5;
constexpr float kNetworkCheckInterval = 5;
constexpr float kNoticeDrop = 300;
/// Clears the letterbox bar.
constexpr float kCutsceneExtraDrop = 200;
constexpr float kNoticeMoveTime = 0.5f;
constexpr float kNoticeRestTime = 2;

} // namespace

void CircleLoading::Describe(Schema<CircleLoading>& schema)
{
    REQUIRED(m_fader);
}

void CircleLoading::OnCreate()
{
    Listen(MainController::activeLoadingEvent, &CircleLoading::OnActive);
}

void CircleLoading::OnActive(bool active, int childIndex)
{
    m_fader->SetActive(active);
    for (int i = 0; i < m_fader->ChildCount(); ++i)
        m_fader->Child(i).SetActive(i == childIndex);
    // Ends the countdown of the previous request, which would otherwise hide this circle early:
    // one asked for 4 seconds after another would vanish after 1.
    StopRoutines();
    if (active)
        Run(WaitStop());
}

Routine CircleLoading::WaitStop()
{
    co_await Seconds(kLongestCircle);
    m_fader->SetActive(false);
}

void InternetUI::Describe(Schema<InternetUI>& schema)
{
    REQUIRED(m_panel);
    REQUIRED(m_sceneTransition);
}

Routine InternetUI::Watch()
{
    while (true) {
        Check();
        // Counted in real time because Check may have set the time scale to 0, and the routine
        // must still notice when the connection returns.
        co_await RealSeconds(kNetworkCheckInterval);
    }
}

void InternetUI::Check()
{
    if (Device::Get().platform.IsNetworkReachable()) {
        // Tested before the panel is hidden, so time restarts only on the first check after an
        // outage, and not over a pause.
        if (m_panel->ActiveSelf() && !MainModel::paused)
            Clock::SetTimeScale(1);
        m_panel->SetActive(false);
    } else if (RemoteConfig::showNoInternet && MainModel::readyToCheckInternet) {
        // Time keeps running while the transition is closed. If the device is still offline at a
        // later check, with the transition open, that check freezes it.
        if (!m_sceneTransition->IsClose())
            Clock::SetTimeScale(0);
        m_panel->SetActive(true);
    }
}

void MessageUI::Describe(Schema<MessageUI>& schema)
{
    REQUIRED(m_content);
}

void MessageUI::OnCreate()
{
    m_startPos = m_content->Get<UiRect>()->AnchoredPosition();
    Listen(MainController::noticeEvent, &MessageUI::OnNotice);
}

void MessageUI::OnNotice(const std::string& message)
{
    m_content->Find("text")->Get<Label>()->SetText(message);
    Tween::KillAll(m_content);
    // A notice may arrive while the last one is still moving. Going back to the start first keeps
    // the y read below from being a halfway height, to which the content would then return.
    m_content->Get<UiRect>()->SetAnchoredPosition(m_startPos);
    m_content->SetActive(true);

    const float y = m_content->LocalPosition().y;
    const bool letterboxed = MainModel::currentSceneType == SceneType::Game && MainModel::inCutscene;
    // 300 normally, 500 in a level's cutscene. With the 0.5 second drop, the 2 second rest and the
    // 0.5 second return, a notice lasts 3 seconds.
    const float drop = kNoticeDrop + (letterboxed ? kCutsceneExtraDrop : 0);
    Tween::LocalMoveY(m_content, y - drop, kNoticeMoveTime).Unscaled().OnComplete([content = m_content, y] {
        Tween::LocalMoveY(content, y, kNoticeMoveTime).Delay(kNoticeRestTime).Unscaled().OnComplete([content] {
            content->SetActive(false);
        });
    });
}

} // namespace kivra
