#pragma once

#include "engine/base/Math.h"
#include "engine/base/PerWorld.h"
#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "game/core/Kinds.h"
#include "game/core/config/BossInfo.h"

#include <any>

namespace kivra {

class EvolveNode;
class ObjectChangeCameraOffset;
class SceneObject;

/// The hub through which the parts of the game talk without knowing each other, and the rules of a level run.
class GameController {
public:
    // Starting a run. `LevelReady`, `Ready` and `ReadyPlay` come in no fixed order.
    /// Makes run records for the frontier level if there are none, and asks for the level to be loaded.
    static void Init();
    /// The level is in the scene: counts its stars and sets up the HUD.
    static void LevelReady();
    /// The transition mask has opened on the level.
    static void Ready();
    inline static Event<> loadMapEvent{"loadMapEvent"};
    inline static Event<> levelLoadedEvent{"levelLoadedEvent"};
    inline static Event<int> initUIEvent{"initUIEvent"};
    inline static Event<> readyEvent{"readyEvent"};
    inline static Event<> showProgressLevelEvent{"showProgressLevelEvent"};
    static void ShowProgressLevel() { showProgressLevelEvent.Raise(); }
    inline static Event<> readyPlayEvent{"readyPlayEvent"};
    static void ReadyPlay() { readyPlayEvent.Raise(); }
    inline static Event<bool> activateUIGameSceneEvent{"activateUIGameSceneEvent"};
    static void ActivateUI(bool toActive) { activateUIGameSceneEvent.Raise(toActive); }

    // Death and revival: RestartLevel, Revive, (the camera) BuffHeart, (the HUD) DoRevival.
    /// The hero has died: spends a heart and revives, or offers a revival, or fails the level.
    static void RestartLevel();
    /// Starts the revival at the save point; without one the level restarts.
    static void Revive();
    static void BuffHeart();
    static void DoRevival();
    static void SavePoint(Vec2 position);
    inline static Event<> checkedPointEvent{"checkedPointEvent"};
    inline static Event<Vec3> updateRevivalCameraEvent{"updateRevivalCameraEvent"};
    inline static Event<Vec2> buffHeartEvent{"buffHeartEvent"};
    inline static Event<std::optional<Vec2>> loadSavePointEvent{"loadSavePointEvent"};

    // Ending a run.
    static void Finish(Vec3 startFinishPoint, Vec3 finishPoint);
    /// Pays the level's coins and stars, saves the progress and leaves for the next level or for home. Once per run.
    static void CompleteLevel();
    static void SkipLevelInCurrentWorld();
    static void FailLevel();
    static void RestartGame(bool force);
    static void QuitLevel();
    /// Ends the try-outs that were started from the bag.
    static void CheckTry();
    /// The word after "trial_", or "".
    static std::string ExtractBossName(std::string_view levelPath);
    inline static Event<Vec2, Vec2> finishEvent{"finishEvent"};
    /// With `force` the level is left even when leaving has already begun.
    inline static Event<QuitGameReason, bool> quitEvent{"quitEvent"};
    static void Quit(QuitGameReason reason, bool force);

    // The pause bar, which these, `Finish`, `Quit` and `DoRevival` alone write (`MainModel::ignorePause`). A pause that
    // froze the way out of a level would keep the mask half closed over it for good, so none opens from the goal, a
    // death or a quit until the next root is ready. A revival at a checkpoint in the same root lifts the bar, unless
    // the level is being left.
    /// The hero's hit points have reached 0.
    static void HeroDown();
    static void RootReady();

    // What is won and lost in a level. Positions are where the item was, for the HUD to fly it from.
    /// Changes the three-point level health, which runs beside the hero's hit points.
    static void UpdateHealth(int heath);
    static void UpdateHeart(int heart, std::optional<Vec3> itemPos = {});
    static void UpdateCoin(int value);
    static void UpdatePoint(int value, std::optional<Vec3> itemPos, int direction);
    static void UpdatePointStars(int star);
    static void UpdatePointMonster(int /*point*/) { updateScoreEvent.Raise(); }
    static void UpdateKeyTreasure(int value, std::optional<Vec3> itemPos, int direction);
    static void UpdatePieceOfItem(int quantity, std::optional<Vec3> targetPos, ObjectAdsType type);
    static void PickupKey(const std::string& key);
    static void RemoveKey(const std::string& key);
    static void ActiveKey(const std::string& key, Vec2 position);
    static void KeepSkin(const std::string& skin);
    static void KeepWeapon(const std::string& weaponSkinName);
    static void CollectWeapon(const std::string& weaponSkinName);
    inline static Event<int> updateHealthEvent{"updateHealthEvent"};
    /// True when the level health fell below 1.
    inline static Event<bool> ballHurtEvent{"ballHurtEvent"};
    inline static Event<int, std::optional<Vec3>> updateHeartEvent{"updateHeartEvent"};
    inline static Event<> updateLevelCoinEvent{"updateLevelCoinEvent"};
    /// Stars remaining, position, direction.
    inline static Event<int, std::optional<Vec3>, int> updatePointEvent{"updatePointEvent"};
    inline static Event<int, std::optional<Vec3>, int> updateTreasureKeyEvent{"updateTreasureKeyEvent"};
    inline static Event<> updateScoreEvent{"updateScoreEvent"};
    inline static Event<> activeTextEffectScoreEvent{"activeTextEffectScoreEvent"};
    inline static Event<int> keyPickupEvent{"keyPickupEvent"};
    inline static Event<std::string, Vec2> keyActiveEvent{"keyActiveEvent"};
    inline static Event<int, std::optional<Vec3>, ObjectAdsType> OnCollectedShardItem{"OnCollectedShardItem"};
    /// Only shows the coins: the raiser pays them.
    inline static Event<int, std::optional<Vec3>> getCoinAdsEvent{"getCoinAdsEvent"};
    static void GetCoinAdsIngame(int value, std::optional<Vec3> objAdsPos) { getCoinAdsEvent.Raise(value, objAdsPos); }
    inline static Event<> eatItemEvent{"eatItemEvent"};
    static void EatItem() { eatItemEvent.Raise(); }

    // Level objects and the world.
    /// The key-trigger bus: listeners compare the key with their own. The source may be empty.
    inline static Event<std::string, bool, Ref<SceneObject>> triggerEvent{"triggerEvent"};
    static void DoTrigger(const std::string& key, bool state, const Ref<SceneObject>& triggerSource)
    {
        triggerEvent.Raise(key, state, triggerSource);
    }
    inline static Event<Ref<SceneObject>> monsterDeadEvent{"monsterDeadEvent"};
    static void MonsterDead(const Ref<SceneObject>& monster) { monsterDeadEvent.Raise(monster); }
    inline static Event<Ref<SceneObject>> objectDestroyedEvent{"objectDestroyedEvent"};
    static void ObjectDestroyed(const Ref<SceneObject>& obj) { objectDestroyedEvent.Raise(obj); }
    inline static Event<bool, int, int> startWaveEvent{"startWaveEvent"};
    static void StartWave(bool inWave, int currentWave, int totalWave)
    {
        startWaveEvent.Raise(inWave, currentWave, totalWave);
    }
    inline static Event<Vec3> teleportEvent{"teleportEvent"};
    static void Teleport(Vec3 destination) { teleportEvent.Raise(destination); }
    inline static Event<Vec3> maskTeleClosedEvent{"maskTeleClosedEvent"};
    static void MaskTeleClosed(Vec3 destination) { maskTeleClosedEvent.Raise(destination); }
    inline static Event<> skipCutsceneEvent{"skipCutsceneEvent"};
    static void SkipCutscene() { skipCutsceneEvent.Raise(); }
    inline static Event<> maskSkipCutsceneClosedEvent{"maskSkipCutsceneClosedEvent"};
    static void MaskSkipCutsceneClosed() { maskSkipCutsceneClosedEvent.Raise(); }
    inline static Event<Weather> updateWeatherEvent{"updateWeatherEvent"};
    static void UpdateWeather(Weather weather) { updateWeatherEvent.Raise(weather); }
    inline static Event<Season, float> changeBackgroundEvent{"changeBackgroundEvent"};
    static void ChangeBackground(Season targetSeason, float fadeTime)
    {
        changeBackgroundEvent.Raise(targetSeason, fadeTime);
    }

    // Camera.
    inline static Event<float> updateTargetYCameraEvent{"updateTargetYCameraEvent"};
    static void UpdateTargetYCamera(float y) { updateTargetYCameraEvent.Raise(y); }
    inline static Event<float, float> zoomCameraEvent{"zoomCameraEvent"};
    static void ZoomCamera(float ratio, float time) { zoomCameraEvent.Raise(ratio, time); }
    inline static Event<> shakeCameraEvent{"shakeCameraEvent"};
    static void ShakeCamera() { shakeCameraEvent.Raise(); }
    inline static Event<> shakeCameraWeakEvent{"shakeCameraWeakEvent"};
    static void ShakeCameraWeak() { shakeCameraWeakEvent.Raise(); }
    inline static Event<float> shakeCameraLoopEvent{"shakeCameraLoopEvent"};
    static void ShakeCameraLoop(float time) { shakeCameraLoopEvent.Raise(time); }
    inline static Event<float> vibrateCameraEvent{"vibrateCameraEvent"};
    static void VibrateCamera(float force) { vibrateCameraEvent.Raise(force); }
    inline static Event<> vibrateCameraYEvent{"vibrateCameraYEvent"};
    static void VibrateCameraY() { vibrateCameraYEvent.Raise(); }
    inline static Event<Vec3, float> vibrateCustomEvent{"vibrateCustomEvent"};
    static void VibrateCustom(Vec3 vibration, float duration) { vibrateCustomEvent.Raise(vibration, duration); }
    inline static Event<float> updateBlendTimeEvent{"updateBlendTimeEvent"};
    static void UpdateBlendTime(float time) { updateBlendTimeEvent.Raise(time); }
    inline static Event<Ref<ObjectChangeCameraOffset>, bool> changeCameraOffsetEvent{"changeCameraOffsetEvent"};
    static void ChangeCameraOffset(const Ref<ObjectChangeCameraOffset>& zone, bool change)
    {
        changeCameraOffsetEvent.Raise(zone, change);
    }

    // Hero and input.
    inline static Event<bool> stopPlayerEvent{"stopPlayerEvent"};
    static void StopPlayer(bool isFinish) { stopPlayerEvent.Raise(isFinish); }
    inline static Event<> resumePlayerEvent{"resumePlayerEvent"};
    static void ResumePlayer() { resumePlayerEvent.Raise(); }
    inline static Event<bool> activeInputEvent{"activeInputEvent"};
    static void ActiveInput(bool active) { activeInputEvent.Raise(active); }
    inline static Event<std::string> changeSkinEvent{"changeSkinEvent"};
    static void ChangeSkin(const std::string& skin) { changeSkinEvent.Raise(skin); }
    inline static Event<std::string, std::string> showCollectWeaponEffectEvent{"showCollectWeaponEffectEvent"};
    static void ShowCollectWeaponEffect(const std::string& skin, const std::string& weapon)
    {
        showCollectWeaponEffectEvent.Raise(skin, weapon);
    }
    inline static Event<bool> rollingEvent{"rollingEvent"};
    static void Rolling(bool value) { rollingEvent.Raise(value); }
    inline static Event<> endPropelEvent{"endPropelEvent"};
    static void EndPropel() { endPropelEvent.Raise(); }
    inline static Event<> use3rdAttackEvent{"use3rdAttackEvent"};
    static void Use3rdAttack() { use3rdAttackEvent.Raise(); }
    inline static Event<InputTutorialType, InputTutorialTarget, bool> activateInputTutorialEvent{
        "activateInputTutorialEvent"};
    static void ActivateInputTutorial(InputTutorialType type, InputTutorialTarget target, bool toActive)
    {
        activateInputTutorialEvent.Raise(type, target, toActive);
    }
    inline static Event<> criticalEffectWhenMonsterDiedEvent{"criticalEffectWhenMonsterDiedEvent"};
    static void CriticalEffectWhenMonsterDied() { criticalEffectWhenMonsterDiedEvent.Raise(); }

    // Boost cards.
    inline static Event<> activeMagnetEvent{"activeMagnetEvent"};
    static void ActiveMagnet() { activeMagnetEvent.Raise(); }
    inline static Event<float> activeMagnetInTimesEvent{"activeMagnetInTimesEvent"};
    static void ActiveMagnetInTimes(float times) { activeMagnetInTimesEvent.Raise(times); }
    inline static Event<> deactivateMagnet{"deactivateMagnet"};
    static void DeactivateMagent() { deactivateMagnet.Raise(); }
    inline static Event<> highlightStarEvent{"highlightStarEvent"};
    static void HighlightStar() { highlightStarEvent.Raise(); }
    inline static Event<float> highlightStarIn15sEvent{"highlightStarIn15sEvent"};
    static void HighlightStarInTimes(float times) { highlightStarIn15sEvent.Raise(times); }
    inline static Event<> deleteHighlightStarEvent{"deleteHighlightStarEvent"};
    static void DeleteHighlightStar() { deleteHighlightStarEvent.Raise(); }
    inline static Event<int> addCoinsFromShopEvent{"addCoinsFromShopEvent"};
    static void AddCoinsFromShop(int value) { addCoinsFromShopEvent.Raise(value); }
    inline static Event<int> addHeartFromShopEvent{"addHeartFromShopEvent"};
    static void AddHeartFromShop(int value) { addHeartFromShopEvent.Raise(value); }
    inline static Event<bool> displaySurvivalEffectEvent{"displaySurvivalEffectEvent"};
    static void DisplaySurvivalEffect(bool value) { displaySurvivalEffectEvent.Raise(value); }
    inline static Event<ItemType, Vec3, bool, bool> displayIconInGameSceneEvent{"displayIconInGameSceneEvent"};
    static void DisplayIconInGameScene(ItemType type, Vec3 position, bool delay, bool animation)
    {
        displayIconInGameSceneEvent.Raise(type, position, delay, animation);
    }
    inline static Event<ItemType> deleteIconInGameSceneEvent{"deleteIconInGameSceneEvent"};
    static void DeleteIconInGameScene(ItemType type) { deleteIconInGameSceneEvent.Raise(type); }
    inline static Event<> setItemCantClickEvent{"setItemCantClickEvent"};
    static void SetItemCantClick() { setItemCantClickEvent.Raise(); }
    inline static Event<PetType> createPetEvent{"createPetEvent"};
    static void CreatePet(PetType petType) { createPetEvent.Raise(petType); }
    inline static Event<PetType> removePetEvent{"removePetEvent"};
    static void RemovePet(PetType petType) { removePetEvent.Raise(petType); }
    inline static Event<bool> bubbleShieldEvent{"bubbleShieldEvent"};
    static void BubbleShield(bool value) { bubbleShieldEvent.Raise(value); }
    inline static Event<> deactiveBubbleShieldEvent{"deactiveBubbleShieldEvent"};
    static void DeactiveBubbleShield() { deactiveBubbleShieldEvent.Raise(); }
    inline static Event<ItemType> selectCardEvent{"selectCardEvent"};
    static void SelectCard(ItemType type) { selectCardEvent.Raise(type); }
    inline static Event<> bonusTimeUseWeaponEvent{"bonusTimeUseWeaponEvent"};
    static void BonusTimeUseWeapon() { bonusTimeUseWeaponEvent.Raise(); }
    inline static Event<> buyShopItemEvent{"buyShopItemEvent"};
    static void BuyShopItem() { buyShopItemEvent.Raise(); }
    inline static Event<> closePopupGetMoreItemEvent{"closePopupGetMoreItemEvent"};
    static void ClosePopupGetMoreItem() { closePopupGetMoreItemEvent.Raise(); }
    inline static Event<bool> activePropelSkillEvent{"activePropelSkillEvent"};
    static void ActivePropelSkill(bool value) { activePropelSkillEvent.Raise(value); }
    inline static Event<bool> activeRollingSkillEvent{"activeRollingSkillEvent"};
    static void ActiveRollingSkill(bool value) { activeRollingSkillEvent.Raise(value); }
    inline static Event<int> disableLockIconEvent{"disableLockIconEvent"};
    static void DisableLockIcon(int index) { disableLockIconEvent.Raise(index); }
    inline static Event<ItemType, Vec3> animationGetSkillEvent{"animationGetSkillEvent"};
    static void AnimationGetItem(ItemType type, Vec3 iconPos) { animationGetSkillEvent.Raise(type, iconPos); }
    inline static Event<ItemType, float> displayCooldownEvent{"displayCooldownEvent"};
    static void DisplayCooldown(ItemType type, float time) { displayCooldownEvent.Raise(type, time); }
    inline static Event<std::any> activeBoostItemEvent{"activeBoostItemEvent"};
    static void ActiveBoostItem(const std::any& item) { activeBoostItemEvent.Raise(item); }
    inline static Event<std::any> useBoostItemEvent{"useBoostItemEvent"};
    static void UseBoostItem(const std::any& item) { useBoostItemEvent.Raise(item); }
    inline static Event<> boostItemEvent{"boostItemEvent"};
    static void BoostItem() { boostItemEvent.Raise(); }

    // Bosses. Input is off from `BossAppear` to `BossReady`.
    static void BossAppear();
    static void BossReady();
    inline static Event<> bossAppearEvent{"bossAppearEvent"};
    inline static Event<> bossReadyEvent{"bossReadyEvent"};
    inline static Event<int, int> updateBossHpEvent{"updateBossHpEvent"};
    static void UpdateBossHp(int max, int current) { updateBossHpEvent.Raise(max, current); }
    inline static Event<> bossDeadEvent{"bossDeadEvent"};
    static void BossDead() { bossDeadEvent.Raise(); }
    inline static Event<CutsceneBossType> displayCutsceneBossEvent{"displayCutsceneBossEvent"};
    static void DisplayCutsceneBoss(CutsceneBossType type) { displayCutsceneBossEvent.Raise(type); }

    // Missions, worlds and chests.
    inline static Event<int, std::string> killMonsterEvent{"killMonsterEvent"};
    static void KillMonster(int world, const std::string& monsterName) { killMonsterEvent.Raise(world, monsterName); }
    inline static Event<int, std::string> killBossEvent{"killBossEvent"};
    static void KillBoss(int world, const std::string& bossName) { killBossEvent.Raise(world, bossName); }
    inline static Event<int, int> collectStarEvent{"collectStarEvent"};
    static void CollectStar(int world, int value) { collectStarEvent.Raise(world, value); }
    inline static Event<int, int> completeLevelEvent{"completeLevelEvent"};
    static void CompleteLevel(int world, int level) { completeLevelEvent.Raise(world, level); }
    inline static Event<int> resetWorldMissionEvent{"resetWorldMissionEvent"};
    static void ResetWorldMission(int world) { resetWorldMissionEvent.Raise(world); }
    inline static Event<> updateMissionInfoInGameSceneEvent{"updateMissionInfoInGameSceneEvent"};
    static void UpdateMissionInfoInGameScene() { updateMissionInfoInGameSceneEvent.Raise(); }
    inline static Event<int> checkNotiRewardEvent{"checkNotiRewardEvent"};
    static void CheckNotiReward(int world) { checkNotiRewardEvent.Raise(world); }
    inline static Event<int> closeChestFrameEvent{"closeChestFrameEvent"};
    static void CloseChestFrame(int id) { closeChestFrameEvent.Raise(id); }
    inline static Event<> closeAllChestFrameEvent{"closeAllChestFrameEvent"};
    static void CloseAllChestFrame() { closeAllChestFrameEvent.Raise(); }
    inline static Event<> displayX2RewarsdEvent{"displayX2RewarsdEvent"};
    static void DisplayX2Rewards() { displayX2RewarsdEvent.Raise(); }
    inline static Event<int> selectWorldEvent{"selectWorldEvent"};
    static void SelectWorld(int world) { selectWorldEvent.Raise(world); }
    /// World, the claimed missions' positions, and what to run once their rewards have flown.
    inline static Event<int, std::vector<int>, std::function<void()>> OnCollectMissionReward{"OnCollectMissionReward"};
    inline static Event<BossInfo, bool> OnBossCollectionReward{"OnBossCollectionReward"};

    // Evolve tree.
    inline static Event<EvolveType, int, int> unlockEvolveNodeEvent{"unlockEvolveNodeEvent"};
    static void UnlockEvolveNode(EvolveType evolveType, int value, int cost)
    {
        unlockEvolveNodeEvent.Raise(evolveType, value, cost);
    }
    inline static Event<Ref<EvolveNode>> openFrameEvent{"openFrameEvent"};
    inline static Event<float> moveCanvasPosEvent{"moveCanvasPosEvent"};
    static void MoveCanvasPosEvent(float position) { moveCanvasPosEvent.Raise(position); }
    inline static Event<> playPopSoundEvent{"playPopSoundEvent"};
    static void PlayPopSoundEvent() { playPopSoundEvent.Raise(); }
    inline static Event<int> displayNotifyTextEvolveEvent{"displayNotifyTextEvolveEvent"};
    static void DisplayNotifyTextEvolve(int type) { displayNotifyTextEvolveEvent.Raise(type); }
    inline static Event<> resetWatchAdsCountEvent{"resetWatchAdsCountEvent"};
    static void ResetWatchAdsCountEvent() { resetWatchAdsCountEvent.Raise(); }
    inline static Event<EvolveType, int> updateEvolveDisplayEvent{"updateEvolveDisplayEvent"};
    static void UpdateEvolveDisplay(EvolveType type, int value) { updateEvolveDisplayEvent.Raise(type, value); }
    inline static Event<> checkNewNormalNodeEvent{"checkNewNormalNodeEvent"};
    static void CheckNewNormalNode() { checkNewNormalNodeEvent.Raise(); }
    inline static Event<> resetHandTurorialInEvolveEvent{"resetHandTurorialInEvolveEvent"};
    static void ResetHandTurorialInEvolve() { resetHandTurorialInEvolveEvent.Raise(); }
    inline static Event<> clickTutorialOfEvolveInHomeSceneEvent{"clickTutorialOfEvolveInHomeSceneEvent"};
    static void ClickTutorialOfEvolveInHomeSceneEvent() { clickTutorialOfEvolveInHomeSceneEvent.Raise(); }
    inline static Event<> firstClickTurorialInEvolveEvent{"firstClickTurorialInEvolveEvent"};
    static void FirstClickTurorialInEvolveEvent() { firstClickTurorialInEvolveEvent.Raise(); }
    inline static Event<> secondClickTurorialInEvolveEvent{"secondClickTurorialInEvolveEvent"};
    static void SecondClickTurorialInEvolveEvent() { secondClickTurorialInEvolveEvent.Raise(); }

    // Bag.
    inline static Event<FrameBagType> openFrameInBagEvent{"openFrameInBagEvent"};
    static void OpenFrameInBag(FrameBagType type) { openFrameInBagEvent.Raise(type); }
    inline static Event<int> displayNotiTextInBagEvent{"displayNotiTextInBagEvent"};
    static void DisplayNotiTextInBag(int id) { displayNotiTextInBagEvent.Raise(id); }
    inline static Event<std::string> changeSkinInBagEvent{"changeSkinInBagEvent"};
    static void ChangeSkinInBag(const std::string& skinName) { changeSkinInBagEvent.Raise(skinName); }
    inline static Event<std::string> changeWeaponInBagEvent{"changeWeaponInBagEvent"};
    static void ChangeWeaponInBag(const std::string& weaponName) { changeWeaponInBagEvent.Raise(weaponName); }
    inline static Event<std::string> unlockSkinEvent{"unlockSkinEvent"};
    static void UnlockSkin(const std::string& skinName) { unlockSkinEvent.Raise(skinName); }
    inline static Event<WeaponName> unlockWeaponEvent{"unlockWeaponEvent"};
    static void UnlockWeapon(WeaponName weapon) { unlockWeaponEvent.Raise(weapon); }
    inline static Event<UserItemType, int> updateUserItemEvent{"updateUserItemEvent"};
    static void UpdateUserItem(UserItemType type, int quantity) { updateUserItemEvent.Raise(type, quantity); }
    inline static Event<std::string> OnResetSkin{"OnResetSkin"};
    static void ResetSkin(const std::string& skin) { OnResetSkin.Raise(skin); }
    inline static Event<std::string> OnResetWeapon{"OnResetWeapon"};
    static void ResetWeapon(const std::string& skin) { OnResetWeapon.Raise(skin); }

    // Ad requests, raised directly with a placement and a callback, which never runs if nothing listens.
    /// Runs the callback after the ad, or at once when none is shown.
    inline static Event<std::string, std::function<void()>> ShowInterstitial{"ShowInterstitial"};
    inline static Event<std::string, std::function<void()>> ShowInterstitialIgnoreTime{"ShowInterstitialIgnoreTime"};
    /// Runs the callback only when the reward was earned.
    inline static Event<std::string, std::function<void()>> ShowVideoReward{"ShowVideoReward"};
    inline static Event<> LoadInterstitial{"LoadInterstitial"};
    inline static Event<bool> onDisableIngameNativeAd{"onDisableIngameNativeAd"};
    static void DisableInGameNativeAd(bool isDisable) { onDisableIngameNativeAd.Raise(isDisable); }
    /// Set by the goal house; the exit from the level then ignores the interstitials' time gate.
    inline static bool& IsShowInterAtHomeDoor = PerWorld(false);

private:
    static void BarPause(bool leaving);

    /// Kept apart from the run records, which a win replaces while its level is still on screen.
    inline static bool& m_runCompleted = PerWorld(false);
    /// From the goal or a quit until the next root is ready.
    inline static bool& m_leaving = PerWorld(false);
};

} // namespace kivra
