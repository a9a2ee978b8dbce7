/*
 * Runs the pause menu. Enabling the panel sets MainModel::paused and, if
 * RemoteConfig::useAddPubscale is on, starts a routine that later stops the clock; disabling it
 * undoes both. The buttons that leave the level close the popup first and then call
 * GameController, while skipping a level waits for the video's reward.
 */
#include "game/level/panels/PanelPause.h"

#include "device/Device.h"
#include "engine/ui/Button.h"
#include "game/core/GameConstant.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/overlays/SceneTransition.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

constexpr float kFreezeDelay = 0.5f;

void Click()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
}

} // namespace

REGISTER_COMPONENT(PanelPause);

void PanelPause::Describe(Schema<PanelPause>& schema)
{
    schema.Base<NativeAdPanel>();
    REQUIRED(m_music);
    REQUIRED(m_sound);
    REQUIRED(m_buttonSkip);
    REQUIRED(m_noti);
    REQUIRED(m_discordButton);
    MESSAGE(CloseOnclick);
    MESSAGE(RestartOnclick);
    MESSAGE(HomeOnclick);
    MESSAGE(SkipLevelOnclick);
    MESSAGE(MusicOnclick);
    MESSAGE(SoundOnclick);
    MESSAGE(VibrationOnclick);
    MESSAGE(RatingOnClick);
    MESSAGE(FacebookOnClick);
    MESSAGE(EvolveOnClick);
    MESSAGE(YesEvolveOnClick);
    MESSAGE(NoEvolveOnClick);
}

void PanelPause::OnEnable()
{
    // Without this flag the time scale is left alone, and MainModel::paused is the only mark of
    // the pause.
    if (RemoteConfig::useAddPubscale)
        m_pauseCocourine = Run(IDelayPause());
    MainModel::paused = true;
    // Skipping is open only in normal play; without a gameInfo the button stays disabled.
    m_buttonSkip->interactable = MainModel::gameInfo && MainModel::gameInfo->playMode == PlayMode::Normal;
}

void PanelPause::OnStart()
{
    m_music->SetOnSilently(SoundManager::IsMusicOn());
    m_sound->SetOnSilently(SoundManager::IsSoundOn());
    Listen(m_discordButton->clicked, &PanelPause::PanelPause_OnDiscordClicked);
    OpenFrameAd();
}

void PanelPause::OnDisable()
{
    Clock::SetTimeScale(1);
    MainModel::paused = false;
    // A routine that is still waiting must not reach SetTimeScale(0) after the scale was put back
    // to 1.
    m_pauseCocourine.Stop();
}

Routine PanelPause::IDelayPause()
{
    co_await Seconds(kFreezeDelay);
    // Frozen on their way, the bars would stay over the panel, where no touch reaches it.
    const Ref<SceneTransition> mask = World::Find<SceneTransition>();
    // Without a transition in the scene the wait ends at once.
    co_await Until([&mask] { return !mask || !mask->IsMoving(); });
    Clock::SetTimeScale(0);
}

void PanelPause::CloseOnclick()
{
    Click();
    MainController::ClosePopup(PopupType::Pause);
}

void PanelPause::RestartOnclick()
{
    // This also plays the click, so the handlers that go through it do not call Click()
    // themselves.
    CloseOnclick();
    GameController::RestartGame(true);
}

void PanelPause::HomeOnclick()
{
    CloseOnclick();
    GameController::QuitLevel();
}

void PanelPause::SkipLevelOnclick()
{
    Click();
    // The popup stays open until the reward comes. The callback captures nothing, so it does not
    // depend on this panel still existing.
    GameController::ShowVideoReward.Raise(AdsRewardPlacement::INGAME_SKIP_LEVEL, [] {
        GameController::SkipLevelInCurrentWorld();
        MainController::ClosePopup(PopupType::Pause);
    });
}

void PanelPause::MusicOnclick()
{
    Click();
    // The toggle shows whether music is on, while the call asks whether to mute, hence the
    // negation: a toggle that is on passes false.
    SoundManager::MuteMusic(!m_music->IsOn(), true);
}

void PanelPause::SoundOnclick()
{
    Click();
    SoundManager::MuteSound(!m_sound->IsOn(), true);
}

void PanelPause::VibrationOnclick()
{
    Click();
}

void PanelPause::RatingOnClick()
{
    Click();
    TrackingManager::ImpressionRatingInPause();
    // The store page is opened on Android only; elsewhere the tap is just heard and tracked.
    if (const Device device = Device::Get(); device.platform.IsAndroid())
        device.platform.OpenAddress(device.store.PageAddress(device.platform.ApplicationId()));
}

void PanelPause::FacebookOnClick()
{
    Click();
    Device::Get().platform.OpenAddress(GameConstant::URL_SOCIAL);
}

void PanelPause::EvolveOnClick()
{
    Click();
    m_noti->SetActive(true);
}

void PanelPause::YesEvolveOnClick()
{
    TrackingManager::ImpressionsPopupUpgradeIngame();
    // Set before leaving, so that the flag already holds when HomeOnclick() quits the level.
    MainModel::displayEvolve = true;
    HomeOnclick();
}

void PanelPause::NoEvolveOnClick()
{
    Click();
    m_noti->SetActive(false);
}

void PanelPause::PanelPause_OnDiscordClicked()
{
    Click();
    // While no link is configured, the tap only makes its sound.
    if (!RemoteConfig::LinkDiscord.empty())
        Device::Get().platform.OpenAddress(RemoteConfig::LinkDiscord);
}

} // namespace kivra
