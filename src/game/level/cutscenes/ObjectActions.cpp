/*
 * Plays a level cutscene from its trigger to the return of control. The state goes from None to
 * Begin, BeginFinish and Finish, and each next-action event does the work due in the current
 * state: start the timeline, resume it for its ending, then destroy the object and give back
 * input, UI and music. A skip jumps close to the ending signal, while a hurt goes straight to the
 * finish. A second, simpler component just plays its timeline once.
 */
#include "game/level/cutscenes/ObjectActions.h"

#include "engine/animation/Timeline.h"
#include "game/core/HeroContact.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/PlayerPrefController.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {
namespace {

constexpr std::string_view kFinishSignal = "cutscene-finish";
// Only the first two tracks are searched; with the signal on a later one, a skip does nothing.
constexpr size_t kTracksWithFinishSignal = 2;
/// A skip lands this long before the ending signal, so that it fires.
constexpr float kSkipLead = 0.1f;

// Both components use their Timeline without testing for it, so its absence is reported here.
std::string NeedsTimeline(const Component& component)
{
    return component.Get<Timeline>() ? "" : "needs a Timeline on its object";
}

} // namespace

REGISTER_COMPONENT(ObjectActions);
REGISTER_COMPONENT(ObjectCutsceneIndependent);

void ObjectActions::Describe(Schema<ObjectActions>& schema)
{
    FIELD(triggerKey);
    FIELD(transitionDuration);
    FIELD(activeBeginTransition);
    FIELD(activeFinishTransition);
    FIELD(stopMusic);
    FIELD(m_canSkip);
    schema.Shown("m_state", &ObjectActions::m_state);
    MESSAGE(OnBeginFinish);
    MESSAGE(OnFinish);
    schema.Check(NeedsTimeline);
}

void ObjectActions::OnStart()
{
    // Fetched before the listeners are added, since the handlers use it without a check.
    m_playable = Get<Timeline>();
    Listen(GameController::triggerEvent, &ObjectActions::OnKey);
    Listen(GameController::ballHurtEvent, &ObjectActions::OnBallHurt);
    Listen(GameController::maskSkipCutsceneClosedEvent, &ObjectActions::OnSkip);
    Listen(CutSceneController::nextActionEvent, &ObjectActions::OnNextAction);
    Listen(CutSceneController::pauseEvent, &ObjectActions::OnPause);
    Listen(CutSceneController::activeGroupEvent, &ObjectActions::OnActiveGroups);
    Listen(CutSceneController::beginFinishEvent, &ObjectActions::OnBeginFinish);
    Listen(CutSceneController::updateSpeedEvent, &ObjectActions::OnUpdateSpeed);
}

/// The music and the skip control outlive a level that is left in the middle of its cutscene.
void ObjectActions::OnDestroy()
{
    if (m_state == State::None)
        return;
    // Once in Finish, OpenBars has already switched the skip control off, and only the music may
    // remain to be restored.
    if (m_state != State::Finish) {
        MainModel::inCutscene = false;
        CutSceneController::ActivateFastForward(false);
    }
    if (stopMusic)
        SoundManager::MuteMusic(false, false);
}

void ObjectActions::OnTriggerEnter(Collider& other)
{
    // The flag is set at the first touch, so a hero who leaves and re-enters during the one-frame
    // delay does not start the cutscene twice.
    if (IsHero(other) && !std::exchange(m_actived, true))
        Run(IDelayStart());
}

void ObjectActions::OnKey(const std::string& key, bool /*state*/, const Ref<SceneObject>& /*source*/)
{
    // The last hurt decides: after a fatal one, the key no longer starts the cutscene.
    if (key == triggerKey && !m_ballDead)
        Run(IDelayStart());
}

Routine ObjectActions::IDelayStart()
{
    co_await NextFrame();
    MainModel::inCutscene = true;
    m_ending = false;
    // The skip control is offered only for a cutscene that was watched to its end before, found by
    // the timeline's name.
    const bool watched = std::ranges::count(PlayerPrefController::GetAllPlayedCutscene(), m_playable->Name()) > 0;
    CutSceneController::ActivateFastForward(m_canSkip && watched);
    // Set before the transition is requested, because OnNextAction ignores the event while the
    // state is None.
    m_state = State::Begin;
    if (const Ref<Collider> zone = Get<Collider>())
        zone->SetEnabled(false);
    GameController::ActiveInput(false);
    CutSceneController::DoCutSceneTransition(activeBeginTransition, transitionDuration, false);
    if (stopMusic)
        SoundManager::MuteMusic(true, false);
}

void ObjectActions::OnNextAction()
{
    switch (m_state) {
    case State::None:
        break;
    case State::Begin:
        m_playable->Stop();
        m_playable->Play();
        break;
    case State::BeginFinish:
        // OnBeginFinish paused the timeline for the transition; now it plays on behind it towards
        // OnFinish.
        CutSceneController::PauseCutScene(false);
        break;
    case State::Finish:
        // With None set before the destruction, OnDestroy returns early and leaves the clean-up to
        // the lines below.
        m_state = State::None;
        Object().Destroy();
        GameController::ActiveInput(true);
        GameController::ActivateUI(true);
        if (stopMusic)
            SoundManager::MuteMusic(false, false);
        break;
    }
}

void ObjectActions::OnBeginFinish()
{
    if (m_state == State::None)
        return;
    m_ending = true;
    // A fast stretch behind a board may still be running at triple speed, and the ending must play
    // at the normal one.
    m_playable->speed = 1;
    m_state = State::BeginFinish;
    CutSceneController::PauseCutScene(true);
    CutSceneController::DoCutSceneTransition(activeFinishTransition, transitionDuration, true);
}

void ObjectActions::OnFinish()
{
    OpenBars();
    // This is the only place that records the cutscene as watched. The key is the timeline's name,
    // so renaming a timeline makes it count as unseen.
    PlayerPrefController::SaveAllPlayedCutscene(m_playable->Name());
}

void ObjectActions::OpenBars()
{
    m_state = State::Finish;
    GameController::ActiveInput(true);
    CutSceneController::Finish();
    CutSceneController::ActivateFastForward(false);
}

void ObjectActions::OnPause(bool pause)
{
    // Pause and speed events reach every cutscene object in the level; those that are not running
    // ignore them.
    if (m_state != State::None)
        pause ? m_playable->Pause() : m_playable->Resume();
}

void ObjectActions::OnUpdateSpeed(float speed)
{
    if (m_state != State::None)
        m_playable->speed = speed;
}

void ObjectActions::OnActiveGroups(bool active, const std::vector<std::string>& groups)
{
    // There is no state check here, because the board triggers mute their branches just after the
    // start, while the state is still None.
    for (const std::string& group : groups)
        m_playable->SetGroupMuted(group, !active);
}

void ObjectActions::OnSkip()
{
    const std::optional<float> finishTime = FinishTime();
    // Once the ending has begun, a jump would play it a second time, so m_ending blocks it.
    if (m_state == State::None || m_ending || !finishTime)
        return;
    // With the signal at 20 seconds, playback goes on from 19.9. Play also sets going a timeline
    // that was paused for a question.
    m_playable->SetTime(*finishTime - kSkipLead);
    m_playable->Play();
}

// Returns the first match in track order, which need not be the earliest in time.
std::optional<float> ObjectActions::FinishTime() const
{
    const auto& tracks = m_playable->Tracks();
    for (size_t i = 0; i < std::min(tracks.size(), kTracksWithFinishSignal); ++i) {
        for (const Timeline::Signal& signal : tracks[i].signals) {
            if (signal.name == kFinishSignal)
                return signal.at;
        }
    }
    return std::nullopt;
}

/// A hurt breaks the cutscene off: the game comes back, but it does not count as watched.
void ObjectActions::OnBallHurt(bool isDead)
{
    m_ballDead = isDead;
    if (m_state == State::None || m_state == State::Finish)
        return;
    m_playable->Stop();
    // This state lasts only while the transition is requested; OpenBars moves on to Finish, so the
    // next action destroys the object instead of resuming the timeline.
    m_state = State::BeginFinish;
    // If the ending was already under way its transition has been requested, and a second one is
    // not.
    if (!std::exchange(m_ending, true))
        CutSceneController::DoCutSceneTransition(false, transitionDuration, true);
    OpenBars();
}

void ObjectCutsceneIndependent::Describe(Schema<ObjectCutsceneIndependent>& schema)
{
    FIELD(m_triggerKey);
    schema.Check(NeedsTimeline);
}

void ObjectCutsceneIndependent::OnStart()
{
    Listen(GameController::triggerEvent, [this](const std::string& key, bool state, const Ref<SceneObject>&) {
        // Only a key that is switched on counts, unlike in ObjectActions, which ignores the state.
        if (key == m_triggerKey && state)
            Play();
    });
}

void ObjectCutsceneIndependent::OnTriggerEnter(Collider& other)
{
    if (IsHero(other))
        Play();
}

void ObjectCutsceneIndependent::Play()
{
    // The zone and the key share this flag, so the timeline plays once whichever comes first.
    // Input, music and the skip control are left alone.
    if (!std::exchange(m_played, true))
        Get<Timeline>()->Play();
}

} // namespace kivra
