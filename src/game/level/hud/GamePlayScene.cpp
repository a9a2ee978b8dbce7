/*
 * Runs the level screen from creation to exit. OnCreate subscribes the handlers to the hub events
 * and finds the HUD parts, so both are in place before OnStart calls GameController::Init. OnStart
 * then either schedules the shop popup or reports ReadyPlay. On the way out, quitEvent passes
 * through OnShowHome and SceneOut to OpenNextRoot, which picks the next scene and may put an
 * interstitial before it. m_stop links the two ends: once leaving has begun, a shop still on its
 * delay is not opened.
 */
#include "game/level/hud/GamePlayScene.h"

#include "engine/animation/Skeleton.h"
#include "engine/saves/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/CutSceneController.h"
#include "game/core/hubs/GameController.h"
#include "game/core/hubs/MainController.h"
#include "game/core/model/MainModel.h"
#include "game/hero/boosts/BuffManager.h"
#include "game/home/evolve/EvolveRules.h"
#include "game/home/rewards/PopupDailyReward.h"
#include "game/level/boosts/BuffIconManager.h"
#include "game/level/cutscenes/CutsceneBoss.h"
#include "game/level/quests/QuestList.h"
#include "game/level/quests/QuestListUI.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

constexpr std::string_view kHeartsGrantedKey = "remote-default-heart";
constexpr float kShopDelay = 1;
constexpr float kArrowTime = 10;
constexpr float kBeatenBossBar = 0.1f;

void GrantFirstHearts()
{
    // The saved flag makes this a one-time grant. A non-zero map level returns without setting the
    // flag, so the grant stays open for a later run at level zero.
    if (Preferences::GetInt(kHeartsGrantedKey) != 0 || ConfigLoader::fakeMapLevel() != 0)
        return;
    MainModel::totalHeart = RemoteConfig::defaultHeart;
    Preferences::SetInt(kHeartsGrantedKey, 1);
    MainModel::SaveAllInfo();
}

bool HasPauseButton()
{
    // The threshold is inclusive: with levelShowButtonPause at 3, level 3 already has the button.
    return ConfigLoader::fakeMapLevel() >= RemoteConfig::levelShowButtonPause;
}

/// The home screen is about to offer something, which an interstitial would delay.
bool HasOfferAtHome()
{
    const auto& result = MainModel::levelResult;
    return (result && (!result->skin.empty() || !result->weapon.empty())) || PopupDailyReward::hasDailyReward();
}

/// Null when this way out has no interstitial.
const char* InterstitialPlacement(QuitGameReason reason)
{
    // Tested before the ShowInterTest switch, so going back has a placement even when the switch
    // is off.
    if (reason == QuitGameReason::Back)
        return AdsInterstitialPlacement::BACK_HOME;
    if (!RemoteConfig::ShowInterTest)
        return nullptr;
    // A win that fails this test falls through to the last return and gets null, since that one
    // accepts only NextLevel.
    if (reason == QuitGameReason::Win && !RemoteConfig::showIntersNextLevel && !HasOfferAtHome())
        return AdsInterstitialPlacement::WIN_LEVEL;
    if (reason == QuitGameReason::Restart)
        return AdsInterstitialPlacement::RESTART_LEVEL;
    return reason == QuitGameReason::NextLevel ? AdsInterstitialPlacement::NEXT_LEVEL : nullptr;
}

void OpenNextRoot(QuitGameReason reason)
{
    using enum QuitGameReason;
    Log::Info("Quit game reason: {}", EnumName(reason));
    // The remaining reasons, such as Restart and NextLevel, load the game scene again.
    const SceneType next = reason == Back || reason == Fail || reason == Win ? SceneType::Home : SceneType::Game;
    // The exchange must stay on the left of the &&: it clears the flag on every way out, so a flag
    // raised before a Fail or Restart cannot force an interstitial on a later win.
    const bool forcedAtGoal =
        std::exchange(GameController::IsShowInterAtHomeDoor, false) && (reason == Win || reason == NextLevel);
    const auto& request = forcedAtGoal ? GameController::ShowInterstitialIgnoreTime : GameController::ShowInterstitial;

    // The next scene is opened by the request's callback, so with no listener the player would be
    // stuck here. That is why an empty request opens the scene directly.
    if (const char* placement = InterstitialPlacement(reason); placement && !request.Empty())
        request.Raise(placement, [next] { MainController::OpenScene(next); });
    else
        MainController::OpenScene(next);
}

} // namespace

REGISTER_COMPONENT(GamePlayScene);

void GamePlayScene::Describe(Schema<GamePlayScene>& schema)
{
    REQUIRED(m_buttonPause);
    REQUIRED(m_arrowInPauseMenu);
    FIELD(m_hiddenCutSceneUI);
    REQUIRED(m_liveNormalPanel);
    REQUIRED(m_liveKivraPanel);
    REQUIRED(m_buffIconManager);
    REQUIRED(m_questListUI);
    REQUIRED(m_levelCoinText);
    REQUIRED(m_coinCompleteHolder);
    REQUIRED(m_objectTreasureKeys);
    REQUIRED(m_spriteKeys);
    REQUIRED(m_spriteStars);
    REQUIRED(m_progresHp);
    REQUIRED(m_keyTarget);
    REQUIRED(m_effectKey);
    REQUIRED(m_textKey);
    REQUIRED(m_bossPoint);
    REQUIRED(m_bossTarget);
    REQUIRED(m_cutsceneBoss);
    FIELD(m_musicNormal);
    FIELD(m_musicBoss);
    FIELD(m_musicWinBoss);
    FIELD(m_rollingSound);
    FIELD(m_audioCollectCoin);
    FIELD(m_audioRainCoin);
    MESSAGE(ShowPanelPauseOnclick);
}

void GamePlayScene::OnCreate()
{
    GrantFirstHearts();
    Listen(GameController::activateUIGameSceneEvent, &GamePlayScene::ActivateUI);
    Listen(GameController::initUIEvent, &GamePlayScene::InitUI);
    Listen(GameController::updatePointEvent, &GamePlayScene::OnUpdatePoint);
    Listen(GameController::updateHealthEvent, &GamePlayScene::OnUpdateHealth);
    Listen(GameController::levelLoadedEvent, &GamePlayScene::OnReady);
    Listen(GameController::updateTreasureKeyEvent, &GamePlayScene::OnUpdateTreasureKey);
    Listen(GameController::buffHeartEvent, &GamePlayScene::OnBuffHeart);
    Listen(GameController::quitEvent, &GamePlayScene::OnShowHome);
    Listen(GameController::updateHeartEvent, &GamePlayScene::OnUpdateHeart);
    Listen(GameController::getCoinAdsEvent, &GamePlayScene::OnUpdateCoin);
    Listen(GameController::updateBossHpEvent, &GamePlayScene::OnUpdateBossHealth);
    Listen(GameController::bossAppearEvent, &GamePlayScene::OnBossAppear);
    Listen(GameController::updateLevelCoinEvent, &GamePlayScene::OnUpdateLevelCoin);
    Listen(MainController::readySceneEvent, &GamePlayScene::OnSceneReady);
    Listen(CutSceneController::transitionEvent, &GamePlayScene::OnCutScene);
    Listen(GameController::changeSkinEvent, &GamePlayScene::OnChangeSkin);
    Listen(GameController::displayCutsceneBossEvent, &GamePlayScene::OnDisplayCutsceneBoss);
    Listen(GameController::rollingEvent, &GamePlayScene::OnRolling);
    Listen(GameController::bossDeadEvent, &GamePlayScene::OnBossDead);
    Listen(GameController::OnCollectedShardItem, &GamePlayScene::OnCollectedShardItem);
    // Finds m_avatar, m_pointObject and m_textHeart, which OnStart and the handlers above
    // dereference without a check.
    SetUpDisplay();
}

void GamePlayScene::OnStart()
{
    GameController::Init();
    const bool isNormalRun = MainModel::gameInfo->playMode == PlayMode::Normal;
    m_pointObject->SetActive(isNormalRun);
    m_buttonPause->SetActive(HasPauseButton());
    ShowPopupShopItem();
    m_buffIconManager->DisPlayIconOnly();
    // The arrow depends on the pause button too, so it does not appear on levels that hide the
    // button.
    if (isNormalRun && HasPauseButton() && EvolveRules::HasNodeCanUnlock())
        Run(IDisplayArrow());
    // The first level is made ready at once, even when ShowPopupShopItem has just put the shop on
    // its one-second delay.
    if (ConfigLoader::IsAtFirstLevel())
        GameController::ReadyPlay();
}

void GamePlayScene::OnDestroy()
{
    // The coin sound loops and is otherwise stopped only at the end of a burst, so leaving in the
    // middle of one must stop it here. The shard flag is static and would likewise stay true for
    // the next screen if CreateShard did not reach its end.
    m_soundRainCoin.Stop();
    MainModel::isShardAnimating = false;
}

void GamePlayScene::ShowPanelPauseOnclick()
{
    SoundManager::PlaySound(GameConstant::AUDIO_CLICK);
    MainController::OpenPopup(PopupType::Pause, true);
}

void GamePlayScene::ShowPopupShopItem()
{
    // The shop needs a run outside Boss mode, a free card place and a level other than the one in
    // BuffManager::currentLevel. If one of these fails, ReadyPlay is reported right away instead.
    const bool offersCard = MainModel::gameInfo->playMode != PlayMode::Boss &&
                            BuffManager::currentBuff.size() < BuffManager::kMaxCards &&
                            BuffManager::currentLevel != ConfigLoader::GetCurrentTotalLevel();
    if (offersCard)
        Run(IDelayShowPopupShop(PopupType::ShopIngame));
    else
        GameController::ReadyPlay();
}

Routine GamePlayScene::IDelayShowPopupShop(PopupType type)
{
    co_await Seconds(kShopDelay);
    // Popups outlive the root: opened on the way out, the shop would cover the next screen.
    if (!m_stop)
        MainController::OpenPopup(type, true);
}

Routine GamePlayScene::IDisplayArrow()
{
    m_arrowInPauseMenu->SetActive(true);
    co_await Seconds(kArrowTime);
    m_arrowInPauseMenu->SetActive(false);
}

void GamePlayScene::OnReady()
{
    GameController::LoadInterstitial.Raise();
    // A fade still running would write over the alpha set on the next line.
    Tween::KillAll(m_objectTreasureKeys);
    m_objectTreasureKeys->alpha = 0;
    m_questListUI->Init(World::Find<QuestList>());
}

void GamePlayScene::OnSceneReady(SceneType sceneType)
{
    // The event carries the scene that became ready, and only the game scene concerns this screen.
    if (sceneType != SceneType::Game)
        return;
    // The weapon is settled before GameController::Ready is called.
    RemoteSetWeapon();
    GameController::Ready();
}

void GamePlayScene::RemoteSetWeapon()
{
    const std::string bamboo = "wp1";
    // Players who already own the weapon return here, so a later choice of another weapon is not
    // overridden at each level start.
    if (!RemoteConfig::useBamboo || std::ranges::count(MainModel::unlockedWeapons, bamboo) > 0)
        return;
    MainModel::BuyWeapon(bamboo);
    MainModel::SetCurrentWeapon(bamboo);
    MainController::equipWeaponEvent.Raise(bamboo);
    MainModel::SaveEquipWeapons(WeaponName::Bamboo);
}

void GamePlayScene::OnCutScene(bool /*isFull*/, float /*duration*/, bool finish)
{
    // The end of a cutscene does not bring the parts back; that is left to ActivateUI, which has
    // its own event.
    if (finish)
        return;
    for (const Ref<SceneObject>& part : m_hiddenCutSceneUI)
        part->SetActive(false);
}

void GamePlayScene::ActivateUI(bool toActive)
{
    for (const Ref<SceneObject>& part : m_hiddenCutSceneUI) {
        // Showing has three exceptions. The pause button also needs its level threshold, a nearly
        // empty boss bar slides away instead of being activated, and the three-point health panel
        // is left as it is. When hiding, the boss bar takes the last branch and is deactivated
        // like the other parts.
        if (part == m_buttonPause)
            part->SetActive(toActive && HasPauseButton());
        else if (part == m_bossPoint->Parent() && toActive && m_bossPoint->Value() < kBeatenBossBar)
            SlideBossBarAway();
        else if (part != m_liveNormalPanel)
            part->SetActive(toActive);
    }
}

void GamePlayScene::OnShowHome(QuitGameReason reason, bool force)
{
    // The exchange comes first so that forced calls set m_stop as well. The first request leaves
    // the level, and repeats are ignored unless forced.
    if (!std::exchange(m_stop, true) || force)
        SceneOut(reason);
}

void GamePlayScene::SceneOut(QuitGameReason reason)
{
    GameController::StopPlayer(false);
    // The reason is captured by value because the callback may run after this call has returned.
    MainController::DoSceneTrasition(false, [reason] { OpenNextRoot(reason); });
}

} // namespace kivra
