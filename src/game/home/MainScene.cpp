/*
 * Runs the home screen after a level: it shows the result, starts the music and puts popups in
 * order. OnUpdateLevelResult stores the result, and SceneIn, started by OnStart, either shows it
 * or leaves it for later because a popup is in the way. In that case OnFinishPopup leads to
 * ContinueAfterPopup, which shows a win then. An empty m_levelResult means that there is nothing
 * left to show, which keeps a win from being celebrated twice.
 */
#include "game/home/MainScene.h"

#include "game/core/GameUtils.h"
#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/home/rewards/PopupDailyReward.h"
#include "game/services/analytics/TrackingManager.h"
#include "game/services/remote/RemoteConfig.h"
#include "game/services/store/StoreServices.h"

namespace kivra {

REGISTER_COMPONENT(MainScene);

namespace {

// The weapon id for which ShowOutfit puts on the skin alone.
constexpr std::string_view kBareHands = "wp0";
constexpr float kMusicDelay = 0.1f;
constexpr float kMusicDelayAfterWin = 4;
constexpr float kMusicDelayAfterFail = 3.5f;
constexpr float kWinEffectTime = 5;
constexpr float kHeartStoreDelay = 0.6f;
constexpr float kBossPopupDelay = 0.5f;
constexpr float kEvolvePromptDelay = 2;
constexpr float kEvolveMaskTime = 0.5f;

// Compares text exactly, so level 7 matches an entry "7" but not "07".
bool ListsLevel(const std::vector<std::string>& levels, int level)
{
    return std::ranges::find(levels, std::to_string(level)) != levels.end();
}

void OfferUpdate()
{
    if (SystemVariable::updateReady)
        MainController::OpenPopup(PopupType::Update, true);
}

// Ends at once if no shard animation is running.
Routine WaitForShards()
{
    while (MainModel::isShardAnimating)
        co_await NextFrame();
}

} // namespace

void MainScene::Describe(Schema<MainScene>& schema)
{
    REQUIRED(m_textHeart);
    REQUIRED(m_textLevel);
    REQUIRED(m_textLevelButtonPlay);
    REQUIRED(m_avatar);
    REQUIRED(m_background);
    REQUIRED(m_objComplete);
    REQUIRED(m_objFail);
    REQUIRED(m_buttonPlay);
    REQUIRED(m_buttonWorld);
    REQUIRED(m_buttonKeepCombo);
    REQUIRED(m_effectWin);
    REQUIRED(m_playHand);
    REQUIRED(mask);
    REQUIRED(m_characterSpine);
    FIELD(m_music);
    FIELD(m_audioVictory);
    FIELD(m_audioGameOver);
    schema.Shown("m_ready", &MainScene::m_ready);
    DescribeCommands(schema);
    DescribeRewards(schema);
    DescribeIndicators(schema);
}

void MainScene::OnCreate()
{
    Listen(MainController::updateCharacterEvent, &MainScene::OnUpdateCharacter);
    Listen(MainController::finishPopupEvent, &MainScene::OnFinishPopup);
    Listen(MainController::closePopupEvent, &MainScene::OnClosePopup);
    Listen(MainController::updateHeartEvent, [this](int hearts) { m_textHeart->SetText(hearts); });
    Listen(MainController::updateLevelResultEvent, &MainScene::OnUpdateLevelResult);
    Listen(MainController::resetUiEvent, &MainScene::OnResetUi);
    Listen(MainController::readySceneEvent, [](SceneType scene) {
        if (scene == SceneType::Home)
            MainController::ActiveReady(true);
    });
    // SceneIn holds the level result back until this flag is set.
    Listen(MainController::activeReadyEvent, [this](bool ready) { m_ready = ready; });
    Listen(MainController::showEvolveEvent, &MainScene::OnShowEvolve);
    Listen(GameController::OnBossCollectionReward, &MainScene::MainScene_OnBossCollectionReward);
    ListenForIndicators();
    m_avatarObject = m_avatar->Object();
    m_coinObject = m_coinCompleteFinishPos;
}

void MainScene::OnStart()
{
    Run(InitChracterSpine());
    MainController::UpdateUI();
    // SceneIn judges the result before its first wait, so m_levelResult has to be in place by now.
    Run(SceneIn());
    Run(IShowShardItemCollected());
    currentSkin = MainModel::currentSkin;
    currentWeapon = MainModel::currentWeapon;
    Listen(m_characterSpine->completed, &MainScene::OnAnimComplete);
}

Routine MainScene::InitChracterSpine()
{
    co_await NextFrame();
    ShowOutfit(MainModel::CurrentSkin(),
               MainModel::currentWeapon == kBareHands ? MainModel::currentWeapon : MainModel::CurrentWeapon());
}

void MainScene::ShowOutfit(const std::string& skin, const std::string& weapon)
{
    if (weapon == kBareHands)
        GameExtension::SetSkin(*m_characterSpine, skin);
    else
        GameExtension::SetMixSkin(*m_characterSpine, skin, weapon);
}

void MainScene::OnUpdateCharacter()
{
    m_avatar->picture = ConfigLoader::config->GetPlayerAvatar(MainModel::CurrentSkin());
    m_avatar->SetNativeSize();
    GameExtension::SetSkin(*m_characterSpine, MainModel::currentSkin);
}

void MainScene::OnUpdateLevelResult(const Result& result)
{
    m_levelResult = result;
    const std::string level =
        ConfigLoader::GetLevelString(ConfigLoader::worldLevel(), ConfigLoader::mapLevel(), "Level ");
    m_textLevel->SetText(level);
    m_textLevelButtonPlay->SetText(level);

    const bool showsResult = result && result->playMode == PlayMode::Normal;
    // Only a result from normal play hides the play buttons and puts off the music; after a boss
    // fight, or with no result, the screen goes straight to its usual state.
    if (!showsResult)
        PlayHomeMusic();
    else if (result->worldLevel == 0 && result->mapLevel == 0)
        result->isComplete = true; // the tutorial cannot be lost
    // The correction for the tutorial is written through the shared result, so later reads of
    // m_levelResult also see a win.
    m_objComplete->SetActive(showsResult && result->isComplete);
    m_objFail->SetActive(showsResult && !result->isComplete);
    ShowPlayButtons(!showsResult);
    OfferUpdate();
}

void MainScene::OnResetUi()
{
    for (const char* name : {"button-select-level", "button-x2-reward", "button-x2-reward-ads", "text-nothanks"})
        m_objComplete->Find(name)->SetActive(false);
    ShowPlayButtons(true);
}

void MainScene::ShowPlayButtons(bool shown)
{
    // With the option off, the world button is left as it is, neither shown nor hidden.
    if (RemoteConfig::showSelectWorld)
        m_buttonWorld->SetActive(shown);
    m_buttonPlay->SetActive(shown);
}

Routine MainScene::SceneIn()
{
    Run(SchedulePlaySoundBG(kMusicDelay));
    const bool won = m_levelResult && m_levelResult->isComplete;
    // A skin is announced only for a first win that brings one. While m_hasPopup is set, the
    // result is not shown from here but waits for the popup to finish.
    m_hasPopup = won && !m_levelResult->isReplay && !m_levelResult->skin.empty();
    if (m_hasPopup)
        MainController::OpenPopup(PopupType::UnlockSkin, false);
    m_buttonKeepCombo->SetActive(HasComboOffer() && MainModel::buttonKeepSkinIntroduced);
    if (m_buttonKeepCombo->ActiveSelf())
        Run(ICountdownKeepCombo());

    // Boss mode ends here, so neither the daily reward nor the normal result is shown after it.
    if (MainModel::gameInfo && MainModel::gameInfo->playMode == PlayMode::Boss) {
        Run(won ? IDelayShowBossCollectRewarded() : IDelayShowBossCollect());
        co_return;
    }
    // The order of the two tests matters: m_showDaily is spent only when a reward is really due,
    // and from then on it keeps the popup from opening again.
    if (PopupDailyReward::hasDailyReward() && !std::exchange(m_showDaily, true)) {
        m_hasPopup = true;
        MainController::OpenPopup(PopupType::DailyReward, true);
    }
    if (!m_levelResult || m_hasPopup)
        co_return;

    while (!m_ready)
        co_await NextFrame();
    // A popup that finished meanwhile has shown the result already.
    if (m_levelResult && won)
        ShowLevelComplete(m_levelResult);
    else if (m_levelResult)
        ShowLevelFail();
}

void MainScene::ShowLevelComplete(const Result& result)
{
    // For a first win at level 5 with "5" in the list, the store opens and the win effect waits
    // until a popup finishes. A replay goes straight to the effect.
    if (!result->isReplay && ListsLevel(RemoteConfig::levelsShowBoosterStore, result->fakeLevelIndex)) {
        m_hasPopup = true;
        Run(ScheduleShowHeartStore());
    }
    if (!m_hasPopup)
        ShowEffectWin(result);
}

// Takes its own copy of the result, because callers pass m_levelResult itself and the first line
// empties that; through a reference, the coins and the level could no longer be read.
void MainScene::ShowEffectWin(Result result)
{
    m_levelResult.reset();
    SoundManager::PlaySound(m_audioVictory);
    Run(IShowWinEffect());
    ShowPlayButtons(true);
    Run(SchedulePlaySoundBG(kMusicDelayAfterWin));
    Run(CreateCompleteCoin(result->coin));

    const int level = result->fakeLevelIndex;
    // At the levels picked for rating, the review request takes the place of the update offer, so
    // the player never gets both from here. If there is no review manager, neither appears.
    if (level != RemoteConfig::levelShowPopupRateUs && !ListsLevel(RemoteConfig::levelsShowRateUs, level))
        OfferUpdate();
    else if (InAppReviewManager::instance)
        InAppReviewManager::instance->Rate();
}

// The result is kept, so the next popup to finish merely clears it and makes no update offer.
void MainScene::ShowLevelFail()
{
    SoundManager::PlaySound(m_audioGameOver);
    Run(SchedulePlaySoundBG(kMusicDelayAfterFail));
}

Routine MainScene::IShowWinEffect()
{
    m_effectWin->SetActive(true);
    co_await Seconds(kWinEffectTime);
    m_effectWin->SetActive(false);
}

Routine MainScene::ScheduleShowHeartStore()
{
    co_await Seconds(kHeartStoreDelay);
    MainController::OpenPopup(PopupType::HeartStore, true);
    TrackingManager::ImpressionShowPopupBoosterStore();
}

Routine MainScene::SchedulePlaySoundBG(float seconds)
{
    // Looks only at the moment of the call: music that is already there makes the request lapse,
    // so a later call with a longer delay does not restart it.
    if (m_soundBGObject)
        co_return;
    co_await Seconds(seconds);
    PlayHomeMusic();
}

void MainScene::PlayHomeMusic()
{
    m_soundBGObject =
        SoundManager::PlaySound(ConfigLoader::GetHomeMusicByWorld(ConfigLoader::worldLevel(), m_music), true, true);
}

void MainScene::OnClosePopup(PopupType type)
{
    if (type == PopupType::DailyReward)
        OnShowEvolve();
    else if (type == PopupType::UnlockSkin)
        m_buttonKeepCombo->SetActive(HasComboOffer());
}

void MainScene::OnFinishPopup(PopupType type)
{
    // These two popups go on directly. After the others the next step hangs on the callback of
    // ShowInterstitial, while the two calls below are made in either case.
    if (type == PopupType::Evolve || type == PopupType::BossCollectionReward)
        ContinueAfterPopup();
    else
        GameController::ShowInterstitial("popup_back", Guard(&MainScene::ContinueAfterPopup));
    OnUpdateNotiReward();
    IntroduceButtonKeepCombo();
}

void MainScene::ContinueAfterPopup()
{
    if (!m_levelResult)
        OfferUpdate();
    else if (m_levelResult->isComplete)
        ShowEffectWin(m_levelResult);
    // Needed for a lost level, since ShowEffectWin has already emptied the result of a won one. It
    // also stops a SceneIn that is still waiting from showing the result again.
    m_levelResult.reset();
}

void MainScene::OnShowEvolve()
{
    // While a daily reward is open, the prompt is put off; OnClosePopup calls this again when that
    // popup closes.
    if (PopupDailyReward::hasDailyReward())
        return;
    const int interval = RemoteConfig::levelShowUpgradeEvolve;
    // With an interval of 5 and a total level of 12, two prompts are due. An interval of 0 turns
    // the prompts off and avoids a division by zero.
    const int promptsDue = interval == 0 ? 0 : ConfigLoader::GetCurrentTotalLevel() / interval;
    if (MainModel::enterEvolve < promptsDue) {
        // The first prompt is skipped if the interval does not exceed levelShowEvolve, but it
        // still counts: with both at 5, nothing opens at level 5 and the prompt comes at level 10.
        if (MainModel::enterEvolve != 0 || interval > RemoteConfig::levelShowEvolve)
            Run(IDelayShowEvolve());
        // Set to the number due rather than raised by one, so several missed prompts lead to a
        // single popup.
        MainModel::enterEvolve = promptsDue;
        MainModel::SaveAllInfo();
    } else if (std::exchange(MainModel::displayEvolve, false)) {
        Run(IShowEvolveWaitingForShard());
    }
}

Routine MainScene::IDelayShowEvolve()
{
    mask->SetActive(true);
    co_await Seconds(kEvolvePromptDelay);
    // Awaited rather than started with Run, so the countdown to lifting the mask begins only when
    // the popup has been opened, however long the shards take.
    co_await IShowEvolveWaitingForShard();
    Run(IDelayActiveMask());
}

Routine MainScene::IShowEvolveWaitingForShard()
{
    co_await WaitForShards();
    MainController::OpenPopup(PopupType::Evolve, true);
}

Routine MainScene::IDelayActiveMask()
{
    co_await Seconds(kEvolveMaskTime);
    mask->SetActive(false);
}

// SceneIn picks this after a boss fight that was not won, and the rewarded form below after a win.
Routine MainScene::IDelayShowBossCollect()
{
    co_await Seconds(kBossPopupDelay);
    MainController::OpenPopup(PopupType::BossCollection, true);
}

Routine MainScene::IDelayShowBossCollectRewarded()
{
    co_await Seconds(kBossPopupDelay);
    MainController::OpenPopup(PopupType::BossCollectionReward, true);
}

} // namespace kivra
