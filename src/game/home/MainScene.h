#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/BossInfo.h"
#include "game/core/model/RunRecords.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

/// The home screen. It shows the result of the last level and decides which popups greet the player, in what order.
class MainScene final : public Component {
public:
    static void Describe(Schema<MainScene>& schema);

    /// Where flying hearts and coins land.
    inline static auto& m_avatarObject = PerWorld<Ref<SceneObject>>();
    inline static auto& m_coinObject = PerWorld<Ref<SceneObject>>();

private:
    using Result = std::shared_ptr<LevelResult>;
    using Icons = std::vector<Ref<SceneObject>>;

    // Life cycle and the return from a level: MainScene.cpp.
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { BlockTouches(false); }
    Routine InitChracterSpine();
    void ShowOutfit(const std::string& skin, const std::string& weapon);
    void OnUpdateCharacter();
    void OnUpdateLevelResult(const Result& result);
    void OnResetUi();
    void ShowPlayButtons(bool shown);
    Routine SceneIn();
    void ShowLevelComplete(const Result& result);
    void ShowEffectWin(Result result);
    void ShowLevelFail();
    Routine IShowWinEffect();
    Routine ScheduleShowHeartStore();
    Routine SchedulePlaySoundBG(float seconds);
    void PlayHomeMusic();
    void OnClosePopup(PopupType type);
    void OnFinishPopup(PopupType type);
    void ContinueAfterPopup();
    void OnShowEvolve();
    Routine IDelayShowEvolve();
    Routine IShowEvolveWaitingForShard();
    Routine IDelayActiveMask();
    Routine IDelayShowBossCollect();
    Routine IDelayShowBossCollectRewarded();

    // Buttons: MainSceneCommands.cpp.
    static void DescribeCommands(Schema<MainScene>& schema);
    void PlayOnclick();
    void PlayFastOnClick();
    void RetryOnclick();
    void WorldLevelOnClick();
    void ModeSelectionOnClick();
    void DailyRewardOnclick();
    void HeartStoreOnClick();
    void KeepSkinOnClick();
    void SkinSelectionOnClick();
    void UpdateInfoUserOnclick();
    void HeartAdsOnclick();
    void SkipLevelOnclick();
    void X2LevelRewardOnclick();
    void X2FreeLevelRewardOnclick();
    void EvolveOnClick();
    void BagOnClick();

    // Rewards in flight, which have all been paid before: MainSceneRewards.cpp.
    static void DescribeRewards(Schema<MainScene>& schema);
    Routine IBurst(Ref<SceneObject> icon, Vec3 from, int count, float seconds, std::shared_ptr<Icons> copies);
    Routine CreateCompleteCoin(int count);
    Routine CoinMoveFinish(int coin, Icons coins);
    Routine ILandCoin(Ref<SceneObject> coin, Callback landed);
    void MainScene_OnBossCollectionReward(const BossInfo& boss, bool isWatchAds);
    Routine IDelayCreateCompleteResource(int count, bool isHeart);
    Routine MoveResourceFinish(bool isHeart, Icons icons);
    Routine ILandResource(Ref<SceneObject> icon, bool isHeart);
    void BlockTouches(bool blocked);
    Routine IShowShardItemCollected();
    Routine IRevealShard(ObjectAdsType type);

    // Badges, hands, the combo offer, the hero and the background: MainSceneIndicators.cpp.
    static void DescribeIndicators(Schema<MainScene>& schema);
    void ListenForIndicators();
    void OnUpdateNotiReward();
    void OnUpdateNotiEvolve();
    void OnNoNodeCanUnlock();
    void OnDisplayEvolveHandTurorial();
    void OnHideHandTutorial();
    void OnHandActivate(PopupType type, bool toActive);
    void PointHandAt(const Ref<SceneObject>& button, Vec2 position);
    static bool HasComboOffer();
    void IntroduceButtonKeepCombo();
    Routine ScheduleShowButtonKeepCombo();
    Routine ICountdownKeepCombo();
    void OnChangeSkin(const std::string& skinName);
    void OnChangeWeapon(const std::string& weaponName);
    void OnResetSkin(const std::string& skinName);
    void OnResetWeapon(const std::string& weaponName);
    void ShowOff();
    void OnAnimComplete(const TrackEntry& entry);
    void OnWorldChange(bool init);

    Ref<Label> m_textHeart;
    Ref<Label> m_textLevel;
    Ref<Label> m_textLevelButtonPlay;
    Ref<Image> m_avatar;
    Ref<Image> m_background;
    Ref<SceneObject> m_objComplete;
    Ref<SceneObject> m_objFail;
    Ref<SceneObject> m_buttonPlay;
    Ref<SceneObject> m_buttonWorld;
    Ref<SceneObject> m_buttonKeepCombo;
    Ref<SceneObject> m_effectWin;
    Ref<SceneObject> m_playHand;
    /// Blocks touches while the evolve popup is on its way.
    Ref<SceneObject> mask;
    Ref<Skeleton> m_characterSpine;
    Sound m_music;
    Sound m_audioVictory;
    Sound m_audioGameOver;

    /// Its size bounds the scatter of all bursts.
    Ref<UiRect> m_coinCompleteHolder;
    Ref<SceneObject> m_coinLevelStartPos;
    Ref<SceneObject> m_coinCompleteFinishPos;
    Ref<SceneObject> _centerTransform;
    Ref<SceneObject> m_shardItem;
    Ref<SceneObject> shardItemCollectedStarting;
    Ref<SceneObject> shardItemCollectedDestination;
    Sound m_audioRainCoin;
    Sound m_audioCollectCoin;
    Sound m_audioCollectHeart;

    Ref<SceneObject> m_buttonEvolve;
    Ref<SceneObject> m_buttonModeSelection;
    std::vector<Ref<SceneObject>> m_playButtons;
    Ref<Skeleton> m_hand;
    /// Points at the evolve button, from inside `m_evolveHand`.
    Ref<Skeleton> hand;
    Ref<SceneObject> m_evolveHand;
    Ref<SceneObject> evolve_mask;
    Ref<Label> m_textKeepComboCountdown;

    /// The daily reward opens by itself only once in a run.
    inline static bool& m_showDaily = PerWorld(false);

    /// The mask has opened.
    bool m_ready = false;
    /// The result that is still to be shown.
    Result m_levelResult;
    /// The result waits for a popup to finish.
    bool m_hasPopup = false;
    Ref<SceneObject> m_soundBGObject;
    HeldSound m_soundRainCoin;
    bool m_blocksTouches = false;
    /// What the hero is shown in.
    std::string currentSkin;
    std::string currentWeapon;
    bool isFirstTime = false;
};

} // namespace kivra
