/*
 * Asks the player a question during a cutscene and steers the timeline by the answer. A trigger,
 * signalled by its timeline, sends the question through CutSceneController; the on-screen board
 * shows it and sends back ok or cancel, by button or by timeout. The trigger that asked then
 * continues the timeline, opens a branch of track groups, or begins the ending. The two classes
 * share no pointers, only the controller's events, so the board does not know which trigger it
 * serves.
 */
#include "game/level/cutscenes/CutSceneBoard.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/StyleConfigs.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

// The speed of the remaining stretch after an ok on a board that did not pause; OnFastEnd brings
// it back to 1.
constexpr float kFastSpeed = 3;
constexpr float kTimeoutAnswerDelay = 1;

REGISTER_COMPONENT(CutSceneBoardTrigger);
REGISTER_COMPONENT(CutSceneUI);

void CutSceneBoardTrigger::Describe(Schema<CutSceneBoardTrigger>& schema)
{
    FIELD(mesage);
    FIELD(textOk);
    FIELD(textCancel);
    FIELD(m_okAction);
    FIELD(m_cancelAction);
    FIELD(m_showAds);
    FIELD(m_timeWaiting);
    FIELD(m_hasToPause);
    FIELD(okGroups);
    FIELD(cancelGroup);
    MESSAGE(OnTrigger);
    MESSAGE(OnFastEnd);
}

void CutSceneBoardTrigger::OnCreate()
{
    Listen(CutSceneController::boardResultEvent, &CutSceneBoardTrigger::OnBoardResult);
}

void CutSceneBoardTrigger::OnStart()
{
    // ObjectActions begins to listen for group changes in its own OnStart, so muting both branches
    // waits a frame until it can hear them.
    After(NextFrame(), [this] {
        CutSceneController::ActiveGroups(false, okGroups);
        CutSceneController::ActiveGroups(false, cancelGroup);
    });
}

void CutSceneBoardTrigger::OnTrigger()
{
    m_trigger = true;
    CutSceneController::PauseCutScene(m_hasToPause);
    CutSceneController::ActiveBoard(mesage, textOk, textCancel, m_showAds, m_timeWaiting, m_hasToPause);
}

void CutSceneBoardTrigger::OnBoardResult(bool isOk)
{
    // Every trigger hears every result, but only the one that asked has the flag set. Clearing it
    // here means that one question takes one answer.
    if (!std::exchange(m_trigger, false))
        return;
    switch (isOk ? m_okAction : m_cancelAction) {
    case ActionType::Continue:
        return CutSceneController::PauseCutScene(false);
    case ActionType::ActiveGroup:
        return ChooseBranch(isOk);
    case ActionType::Stop:
        return CutSceneController::BeginFinish();
    }
}

// A paused timeline opens its branch and resumes at once. One that plays on only stores the
// answer, and the branch waits for OnFastEnd; an ok speeds up the wait, a cancel leaves the speed
// alone.
void CutSceneBoardTrigger::ChooseBranch(bool isOk)
{
    m_result = isOk;
    if (m_hasToPause) {
        // The groups are unmuted before the timeline moves again, so the branch plays from its
        // first frame.
        PlayChosenBranch();
        CutSceneController::PauseCutScene(false);
    } else if (isOk) {
        CutSceneController::UpdateCutsceneSpeed(kFastSpeed);
    }
    if (isOk)
        TrackingManager::CutsceneBoardSave(MainModel::gameInfo->level, MainModel::gameInfo->world);
}

void CutSceneBoardTrigger::OnFastEnd()
{
    if (m_hasToPause)
        return;
    CutSceneController::UpdateCutsceneSpeed(1);
    // Until an ok has been stored m_result is false, so the cancel groups are the ones that open.
    PlayChosenBranch();
}

void CutSceneBoardTrigger::PlayChosenBranch() const
{
    CutSceneController::ActiveGroups(true, m_result ? okGroups : cancelGroup);
}

void CutSceneUI::Describe(Schema<CutSceneUI>& schema)
{
    REQUIRED(m_board);
    REQUIRED(m_messageBox);
    REQUIRED(m_textMessage);
    REQUIRED(m_textOk);
    REQUIRED(m_textCancel);
    REQUIRED(m_buttonOk);
    REQUIRED(m_buttonCancel);
    REQUIRED(m_iconAds);
    REQUIRED(m_timeProgress);
    MESSAGE(OnBoardOk);
    MESSAGE(OnBoardCancel);
}

void CutSceneUI::OnCreate()
{
    Listen(CutSceneController::boardEvent, &CutSceneUI::OnBoard);
    // A skip or a hurt ends the cutscene with the question unanswered.
    Listen(CutSceneController::finishEvent, &CutSceneUI::Dismiss);
}

void CutSceneUI::OnBoard(const std::string& message, const std::string& textOk, const std::string& textCancel,
                         bool showAds, int timeWait, bool /*cutscenePaused*/)
{
    // A countdown left from an earlier board would otherwise hide this one and answer it with a
    // cancel.
    StopRoutines();
    m_showAds = showAds;
    m_board->SetActive(true);
    // Hides the bar together with its frame. The trigger's default of -1 seconds gives a board
    // without a time limit.
    m_timeProgress->Parent()->SetActive(timeWait > 0);
    m_iconAds->SetActive(showAds);
    m_messageBox->SetActive(!message.empty());
    m_buttonCancel->SetActive(!textCancel.empty());
    m_textMessage->SetText(message);
    m_textOk->SetText(textOk);
    m_textCancel->SetText(textCancel);
    ApplyStyle();
    AnimateOkButton();
    Layout::Rebuild(*m_board);
    if (timeWait > 0)
        Run(ICountDown(static_cast<float>(timeWait)));
}

void CutSceneUI::ApplyStyle()
{
    const std::vector<ButtonStyle>& styles = ConfigLoader::buttonStyleConfig->styles;
    const int wanted = RemoteConfig::buttonCutsceneStyle;
    // Index 0 is the fallback: with four styles, 2 picks the third, while 4 or -1 picks the first.
    // The list must therefore hold at least one style.
    const int index = wanted > 0 && wanted < std::ssize(styles) ? wanted : 0;
    const ButtonStyle& style = styles.at(index);
    m_buttonOk->Find("bg")->Get<Image>()->picture = style.buttonOkSprite;
    m_timeProgress->picture = style.processSprite;
    if (index > 0)
        m_timeProgress->color = style.color;
}

void CutSceneUI::AnimateOkButton()
{
    const Ref<Animator> pulse = m_buttonOk->GetInChildren<Animator>(true);
    pulse->SetEnabled(m_showAds);
    // A pulse that is switched off in mid-beat could leave the button enlarged or shrunk, so its
    // size is reset.
    if (!m_showAds)
        pulse->Object().SetLocalScale(1.0f);
}

// The bar shows the share of time left: 2 seconds into a wait of 5 it stands at 0.6. When time is
// up the board goes at once, but the cancel is sent after kTimeoutAnswerDelay. Dismiss or a new
// board within that delay stops the routine, and no answer is sent.
Routine CutSceneUI::ICountDown(float timeWait)
{
    for (const float end = Clock::Time() + timeWait; Clock::Time() < end;) {
        m_timeProgress->fillAmount = (end - Clock::Time()) / timeWait;
        co_await NextFrame();
    }
    m_board->SetActive(false);
    co_await Seconds(kTimeoutAnswerDelay);
    OnBoardCancel();
}

void CutSceneUI::OnBoardOk()
{
    const auto accept = [this] {
        // Stops the countdown before the answer goes out, so that no timeout cancel follows the
        // ok.
        Dismiss();
        CutSceneController::DoBoardResult(true);
    };
    if (!m_showAds)
        return accept();
    // With an ad, pressing ok does not answer by itself; the answer goes out from the reward
    // callback.
    GameController::ShowVideoReward.Raise(AdsRewardPlacement::CUTSCENE_BOARD_BUTTON_ADS, Guard([accept] {
                                              accept();
                                              TrackingManager::WatchAdsDoCutScene(
                                                  std::to_string(ConfigLoader::fakeMapLevel()));
                                          }));
}

void CutSceneUI::OnBoardCancel()
{
    m_board->SetActive(false);
    CutSceneController::DoBoardResult(false);
}

void CutSceneUI::Dismiss()
{
    StopRoutines();
    m_board->SetActive(false);
}

} // namespace kivra
