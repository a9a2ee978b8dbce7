/*
 * Covers the screen for scene switches with either two bars or the V mask, and moves the bars for
 * teleports and cutscenes. Scene switches enter through OnTransition and end in Finish, which runs
 * the caller's action and then any request held back meanwhile. Teleport and cutscene handlers
 * first ask HeldBack, so they cannot disturb a switch under way. The handlers share the two bars,
 * the input blocker and m_isClose, which selects whether a move must first close the bars.
 */
#include "game/core/overlays/SceneTransition.h"

#include "engine/animation/Animator.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/core/sound/SoundManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

REGISTER_COMPONENT(MaskVController);
REGISTER_COMPONENT(SceneTransition);

namespace {

// Position among the fader's children, as CircleLoading::OnActive compares it.
constexpr int kLoadingCircle = 1;
constexpr float kSwitchTime = 0.5f;
constexpr float kTeleportTime = 0.3f;
constexpr float kTeleportHold = 1;
constexpr float kSkipTime = 1;
constexpr float kLoadingDelay = 1;
constexpr float kStripHeight = 120;
constexpr float kStripDelay = 0.1f;
constexpr float kStripShareOfDuration = 0.25f;
constexpr float kMusicFadeOutTime = 0.5f;

float Height(const UiRect& bar)
{
    return bar.Size().y;
}

void SetHeight(UiRect& bar, float height)
{
    bar.SetSize({bar.Size().x, height});
}

} // namespace

void MaskVController::Describe(Schema<MaskVController>& schema)
{
    REQUIRED(m_sceneTransition);
    REQUIRED(m_animator);
    REQUIRED(m_mask);
    REQUIRED(m_bg);
    REQUIRED(m_vImage);
    FIELD(m_resumeMusicDuration);
    FIELD(m_audioIn);
    FIELD(m_audioOut);
    MESSAGE(MaskCloseComplete);
    MESSAGE(MaskOpenComplete);
}

void MaskVController::TriggerMask(std::string_view key)
{
    const bool closing = key == "in";
    ShowHideChild(true, !closing);
    m_animator->SetTrigger(key);
    // Both directions silence the music; MaskOpenComplete brings it back once the curtain is open.
    FadeMusic(0, kMusicFadeOutTime);
    if (m_currentSound)
        m_currentSound->Destroy();
    m_currentSound = SoundManager::PlaySound(closing ? m_audioOut : m_audioIn);
}

void MaskVController::ShowHideChild(bool toShow, bool toShowVFake)
{
    m_mask->color.a = m_bg->color.a = toShow ? 1 : 0;
    m_vImage->color.a = toShowVFake ? 1 : 0;
}

void MaskVController::MaskCloseComplete()
{
    m_sceneTransition->Finish(true);
    ShowHideChild(true, true);
}

void MaskVController::MaskOpenComplete()
{
    m_sceneTransition->Finish(false);
    ShowHideChild(false, false);
    FadeMusic(1, m_resumeMusicDuration);
}

void MaskVController::FadeMusic(float volume, float seconds)
{
    // Only one fade may drive the volume. The new one starts from the current volume, so
    // interrupting a fade causes no jump.
    m_adjustMusicVolumeTween.Kill();
    m_adjustMusicVolumeTween =
        Tween::Value(*this, SoundManager::GetCurrentMusicVolume(), volume, seconds, &SoundManager::AdjustVolumeMusic);
}

void SceneTransition::Describe(Schema<SceneTransition>& schema)
{
    REQUIRED(m_blockInput);
    REQUIRED(m_top);
    REQUIRED(m_bot);
    REQUIRED(m_canvas);
    REQUIRED(m_maskV);
    REQUIRED(m_fastForward);
    schema.Shown("m_isClose", &SceneTransition::m_isClose);
}

void SceneTransition::OnCreate()
{
    m_fastForward->SetActive(false);
    // OnTransition reads this active state to choose between mask and bars. Teleports and
    // cutscenes use the bars either way.
    m_maskV->Object().SetActive(RemoteConfig::useVMask);
    Listen(MainController::sceneTransitionEvent, &SceneTransition::OnTransition);
    Listen(CutSceneController::transitionEvent, &SceneTransition::OnCutSceneTransition);
    Listen(CutSceneController::finishEvent, &SceneTransition::OnCutSceneFinish);
    Listen(CutSceneController::activateFastForwardEvent, [this](bool shown) { m_fastForward->SetActive(shown); });
    Listen(GameController::teleportEvent, &SceneTransition::OnTeleport);
    Listen(GameController::skipCutsceneEvent, &SceneTransition::OnStartSkipCutscene);
}

void SceneTransition::OnStart()
{
    MainController::ActiveLoading(true, kLoadingCircle);
}

void SceneTransition::OnTransition(bool isOpen, const Callback& action)
{
    m_action = action;
    m_leaving = !isOpen;
    m_opening = isOpen;
    // A request held for the previous opening belongs to the scene now being left, so it is
    // discarded.
    if (m_leaving)
        m_afterOpening = {};
    m_blockInput->SetActive(true);
    MainModel::readyToCheckInternet = false;
    // Cancels a loading circle still waiting to appear from an earlier closing.
    StopRoutines();
    KillBarTweens();
    if (isOpen)
        MainController::ActiveLoading(false, kLoadingCircle);

    if (m_maskV->Object().ActiveSelf()) {
        // The mask does the covering, so the bars must not show along with it.
        SetBars(0);
        m_maskV->TriggerMask(isOpen ? "out" : "in");
        return;
    }
    const auto finish = [this, isOpen] {
        Finish(!isOpen);
        if (!isOpen)
            Run(IShowLoading());
    };
    // True when the bars already count as being where they should go: opening while open, or
    // closing while closed. They then snap into place and finish at once, without a tween.
    if (isOpen != m_isClose) {
        // A move that was cut short must not leave the bars halfway.
        SetBars(isOpen ? 0 : ClosedHeight());
        finish();
    } else if (isOpen) {
        SetBars(ClosedHeight());
        MoveBars(0, kSwitchTime).OnComplete(finish);
    } else {
        CloseFromOpen(kSwitchTime).OnComplete(finish);
    }
}

void SceneTransition::Finish(bool closed)
{
    MainModel::readyToCheckInternet = true;
    m_opening = false;
    // Emptied before the call, so a new transition started by the action can store its own without
    // having it erased here.
    if (const Callback action = std::exchange(m_action, {}))
        action();
    m_blockInput->SetActive(false);
    m_isClose = closed;
    // Runs last because it may block input again and depends on m_isClose, both of which are set
    // just above.
    if (const Callback request = std::exchange(m_afterOpening, {}))
        request();
}

// While leaving, the request is lost; while opening, it is stored and replaces one stored earlier,
// so only the latest runs.
bool SceneTransition::HeldBack(Callback request)
{
    if (m_opening)
        m_afterOpening = std::move(request);
    return m_leaving || m_opening;
}

Routine SceneTransition::IShowLoading()
{
    co_await Seconds(kLoadingDelay);
    MainController::ActiveLoading(true, kLoadingCircle);
}

// Input stays blocked throughout: 0.3 seconds closing, 1 second held shut after the hero is told
// to move, and 0.3 seconds opening, 1.6 in all.
void SceneTransition::OnTeleport(Vec3 destination)
{
    if (HeldBack([this, destination] { OnTeleport(destination); }))
        return;
    CloseFromOpen(kTeleportTime).OnComplete([this, destination] {
        GameController::MaskTeleClosed(destination);
        MoveBars(0, kTeleportTime, kTeleportHold).OnComplete([this] { m_blockInput->SetActive(false); });
    });
}

// Only closes. The bars stay shut afterwards until another request, such as OnCutSceneFinish,
// moves them.
void SceneTransition::OnStartSkipCutscene()
{
    if (HeldBack([this] { OnStartSkipCutscene(); }))
        return;
    CloseFromOpen(kSkipTime).OnComplete([this] {
        GameController::MaskSkipCutsceneClosed();
        m_blockInput->SetActive(false);
    });
}

void SceneTransition::OnCutSceneTransition(bool isFull, float duration, bool finish)
{
    if (HeldBack([=, this] { OnCutSceneTransition(isFull, duration, finish); }))
        return;
    StopRoutines();
    KillBarTweens();
    // This may cut short a teleport or a skip, whose completion would have released the input.
    m_blockInput->SetActive(false);
    MainController::ActiveLoading(false, kLoadingCircle);
    // The bars take a quarter of the given duration: 2 seconds gives a move of 0.5.
    if (finish)
        EndCutScene(isFull, duration * kStripShareOfDuration);
    else
        BeginCutScene(isFull, duration * kStripShareOfDuration);
}

// Ends with the bars as strips of 120. A full start goes through a closed screen, closing first if
// needed, and calls the next cutscene action as the bars begin to part; otherwise that call waits
// until the strips are in place.
void SceneTransition::BeginCutScene(bool isFull, float seconds)
{
    const auto reveal = [this, seconds] {
        MoveBars(kStripHeight, seconds, kStripDelay);
        CutSceneController::NextCutSceneAction();
        m_isClose = false;
    };
    if (!isFull) {
        MoveBars(kStripHeight, seconds, 0, Ease::OutQuad).OnComplete([this] {
            CutSceneController::NextCutSceneAction();
            m_isClose = false;
        });
    } else if (m_isClose) {
        reveal();
    } else {
        MoveBars(ClosedHeight(), seconds, 0, Ease::OutQuad).OnComplete(reveal);
    }
}

// Without a full close the bars keep their height and the next action runs at once. With one, it
// waits until the screen is covered, or for 0.1 seconds if it already is.
void SceneTransition::EndCutScene(bool isFull, float seconds)
{
    if (!isFull) {
        CutSceneController::NextCutSceneAction();
    } else if (m_isClose) {
        After(kStripDelay, CutSceneController::NextCutSceneAction);
    } else {
        MoveBars(ClosedHeight(), seconds, kStripDelay, Ease::OutQuad).OnComplete([this] {
            CutSceneController::NextCutSceneAction();
            m_isClose = true;
        });
    }
}

void SceneTransition::OnCutSceneFinish()
{
    if (HeldBack([this] { OnCutSceneFinish(); }))
        return;
    KillBarTweens();
    MoveBars(0, kSwitchTime, kStripDelay).OnComplete([this] {
        CutSceneController::NextCutSceneAction();
        m_isClose = false;
        m_blockInput->SetActive(false);
    });
}

void SceneTransition::KillBarTweens()
{
    Tween::KillAll(m_top);
    Tween::KillAll(m_bot);
}

void SceneTransition::SetBars(float height)
{
    SetHeight(*m_top, height);
    SetHeight(*m_bot, height);
}

// Both tweens start from the bars' present height and share delay and length, so a caller needs to
// hook only the returned one.
Tween SceneTransition::MoveBars(float height, float seconds, float delay, Ease lowerEase)
{
    Tween::To(m_bot, Height, SetHeight, height, seconds).Delay(delay).Ease(lowerEase);
    return Tween::To(m_top, Height, SetHeight, height, seconds).Delay(delay).Ease(Ease::Linear);
}

Tween SceneTransition::CloseFromOpen(float seconds)
{
    m_blockInput->SetActive(true);
    KillBarTweens();
    // Starts from fully open even if a cutscene had left strips. Each bar then grows to half the
    // canvas height, so on a canvas 1000 high they meet at 500.
    SetBars(0);
    return MoveBars(ClosedHeight(), seconds);
}

} // namespace kivra
