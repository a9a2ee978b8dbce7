#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/audio/SoundClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/model/RunRecords.h"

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

    // Life cycle and the return from a level: MainScene.cpp.
    void OnCreate() override;
    void OnStart() override;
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
    Ref<SceneObject> m_coinCompleteFinishPos;
    Sound m_music;
    Sound m_audioVictory;
    Sound m_audioGameOver;

    /// The mask has opened.
    bool m_ready = false;
    /// The result that is still to be shown.
    Result m_levelResult;
    /// The result waits for a popup to finish.
    bool m_hasPopup = false;
    Ref<SceneObject> m_soundBGObject;
};

} // namespace kivra
