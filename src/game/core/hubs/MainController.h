#pragma once

#include "engine/scene/Event.h"
#include "game/core/Kinds.h"
#include "game/core/model/RunRecords.h"

namespace kivra {

/// The hub for what outlasts a level: roots, popups, currencies, the hero's outfit and the way into a level.
class MainController {
public:
    // Roots.
    inline static Event<SceneType> openSceneEvent{"openSceneEvent"};
    static void OpenScene(SceneType sceneType) { openSceneEvent.Raise(sceneType); }
    static void SceneReady(SceneType sceneType);
    inline static Event<SceneType> readySceneEvent{"readySceneEvent"};
    /// Opens or closes the transition mask, then runs `onDone`. A closing leaves the root: it closes the pause first,
    /// so that time runs again and the mask, which moves on game time, can close.
    inline static Event<bool, std::function<void()>> sceneTransitionEvent{"sceneTransitionEvent"};
    static void DoSceneTrasition(bool isOpen, const std::function<void()>& onDone);
    /// Child 1 is the scene-loading circle, child 0 the spinner.
    static void ActiveLoading(bool active, int childIndex);
    inline static Event<bool, int> activeLoadingEvent{"activeLoadingEvent"};

    // Entering a level. Boss runs have world -1.
    /// Refuses, with an error in the log, a level that the configuration lacks; false then. A level number past the
    /// last of its world plays the last.
    static bool PlayGame(int world, int level, PlayMode playMode);
    static void ReplayGame(int world, int level, PlayMode playMode);
    static void TransitionSceneGame();
    /// Skips the frontier level, for a rewarded video, and plays the next.
    static void SkipLevel();

    // Popups.
    /// A pause request is dropped while `MainModel::ignorePause` is set.
    static void OpenPopup(PopupType type, bool playAnim);
    inline static Event<PopupType, bool> openPopupEvent{"openPopupEvent"};
    inline static Event<PopupType> closePopupEvent{"closePopupEvent"};
    static void ClosePopup(PopupType type) { closePopupEvent.Raise(type); }
    inline static Event<PopupType> finishPopupEvent{"finishPopupEvent"};
    static void FinishPopup(PopupType type) { finishPopupEvent.Raise(type); }
    inline static Event<std::string> noticeEvent{"noticeEvent"};
    static void ShowNotice(const std::string& message) { noticeEvent.Raise(message); }

    // Currencies. Each takes a signed change and saves; `Update` announces the new total, `Bonus` the change.
    static void UpdateCoin(int coin);
    static void UpdateStar(int star);
    static void UpdateHeart(int heart);
    static void BonusCoin(int coin);
    static void BonusHeart(int heart);
    /// Pays the last level's coins once more.
    static void X2LevelReward();
    inline static Event<int> updateCoinEvent{"updateCoinEvent"};
    static void SimulateUpdateCoin(int value) { updateCoinEvent.Raise(value); }
    inline static Event<int> updateHeartEvent{"updateHeartEvent"};
    static void SimulateUpdateHeart(int value) { updateHeartEvent.Raise(value); }
    inline static Event<int> updateCoinFakeEvent{"updateCoinFakeEvent"};
    static void UpdateFakeCoin(int finalCoin) { updateCoinFakeEvent.Raise(finalCoin); }
    inline static Event<int> updateStarEvent{"updateStarEvent"};
    inline static Event<int> bonusCoinEvent{"bonusCoinEvent"};
    inline static Event<int> bonusHeartEvent{"bonusHeartEvent"};
    inline static Event<> resetUiEvent{"resetUiEvent"};
    inline static Event<> claimX2DailyRewardEvent{"claimX2DailyRewardEvent"};
    static void ClaimX2DailyReward() { claimX2DailyRewardEvent.Raise(); }
    inline static Event<> notifyRewardsEvent{"notifyRewardsEvent"};
    static void NotifyRewards() { notifyRewardsEvent.Raise(); }

    // Skins and weapons. Buying only unlocks: the caller has taken the price.
    static void BuySkinWithCoin(const std::string& skin);
    static void BuySkinWithAds(const std::string& skin);
    static void BuyWeaponWithCoin(const std::string& weaponSkinName);
    static void BuyWeaponWithAds(const std::string& weaponSkinName);
    static void SelectSkin(const std::string& skin);
    static void SelectWeapon(const std::string& weaponSkinName);
    static void TrySkin(const std::string& skin);
    static void TryWeapon(WeaponName weaponName);
    static void EquipWeapon(WeaponName newWeapon);
    inline static Event<> tryWeaponEvent{"tryWeaponEvent"};
    static void TryWeapon() { tryWeaponEvent.Raise(); }
    inline static Event<> updateCharacterEvent{"updateCharacterEvent"};
    /// The weapon's skin name.
    inline static Event<std::string> equipWeaponEvent{"equipWeaponEvent"};

    // The home screen.
    /// Loads the player model from the save.
    static void LoadConfig();
    static void UpdateUI();
    static void IntroduceNewMode(PlayMode mode, bool toShow);
    static void ShowWorldLevels(int worldIndex) { showWorldLevelsEvent.Raise(worldIndex, 0); }
    inline static Event<PlayMode, bool> introduceNewModeEvent{"introduceNewModeEvent"};
    inline static Event<int, int> showWorldLevelsEvent{"showWorldLevelsEvent"};
    /// Empty when no level was played, or the last one was left.
    inline static Event<std::shared_ptr<LevelResult>> updateLevelResultEvent{"updateLevelResultEvent"};
    inline static Event<> updateSpinEvent{"updateSpinEvent"};
    inline static Event<> updateKeyTreasureEvent{"updateKeyTreasureEvent"};
    inline static Event<> updateNotiEvolveEvent{"updateNotiEvolveEvent"};
    inline static Event<> displayEvolveTurorialHandEvent{"displayEvolveTurorialHandEvent"};
    inline static Event<> showEvolveEvent{"showEvolveEvent"};
    inline static Event<> showModeSelectionEvent{"showModeSelectionEvent"};
    inline static Event<bool> activeReadyEvent{"activeReadyEvent"};
    static void ActiveReady(bool ready) { activeReadyEvent.Raise(ready); }
    inline static Event<bool> worldChangeEvent{"worldChangeEvent"};
    static void ChangeWorld(bool init) { worldChangeEvent.Raise(init); }
    inline static Event<std::shared_ptr<LevelResult>> showLevelResultInLevelSelectionEvent{
        "showLevelResultInLevelSelectionEvent"};
    static void ShowResultInLevelSelection(const std::shared_ptr<LevelResult>& result)
    {
        showLevelResultInLevelSelectionEvent.Raise(result);
    }
    inline static Event<PopupType, bool> activeHandOnButtonEvent{"activeHandOnButtonEvent"};
    static void ActiveHandOnButton(PopupType targetButton, bool toActive)
    {
        activeHandOnButtonEvent.Raise(targetButton, toActive);
    }
    inline static Event<PlayMode, bool> activateEventModeView{"activateEventModeView"};
    static void ActivateEventModeView(PlayMode mode, bool toShow) { activateEventModeView.Raise(mode, toShow); }
    inline static Event<> noNodeCanUnlockEvent{"noNodeCanUnlockEvent"};
    static void NoHasNodeCanUnlock() { noNodeCanUnlockEvent.Raise(); }
};

} // namespace kivra
