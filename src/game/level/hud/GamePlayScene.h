#pragma once

#include "engine/tween/Tween.h"
#include "game/core/Kinds.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

class buffIconManager;
class CutsceneBoss;
class FadeGroup;
class Image;
class KVObjectInteractive;
class Label;
class Picture;
class QuestListUI;
class Skeleton;
class Slider;
class UiRect;

/// The in-level screen: starts the run, shows the HUD, plays the level's music and leads the way out.
/// GamePlayScene.cpp has its life cycle, GamePlaySceneHud.cpp the counters, the boss bar and the music, and
/// GamePlaySceneFlights.cpp what flies between the level and the HUD.
class GamePlayScene final : public Component {
public:
    static void Describe(Schema<GamePlayScene>& schema);

    void ShowPanelPauseOnclick();
    /// The button that a tap, or Escape, presses for a pause; it is hidden where the level offers none.
    const SceneObject& PauseButton() const { return *m_buttonPause; }
    /// As a heart pickup, with three hearts a second apart.
    Routine CreateHeart(int value, Vec3 itemPos);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void ShowPopupShopItem();
    Routine IDelayShowPopupShop(PopupType type);
    Routine IDisplayArrow();
    void OnReady();
    void OnSceneReady(SceneType sceneType);
    void RemoteSetWeapon();
    void OnCutScene(bool isFull, float duration, bool finish);
    void ActivateUI(bool toActive);
    void OnShowHome(QuitGameReason reason, bool force);
    void SceneOut(QuitGameReason reason);

    void SetUpDisplay();
    void InitUI(int maxPoint);
    void UpdateDefaultStarSprites();
    Ref<Image> StarSlot(int remainPoint) const;
    void UpdatePointProgres(int remainPoint);
    void OnUpdateHealth(int point);
    void OnUpdateLevelCoin();
    void OnChangeSkin(const std::string& skin);
    void ActiveKey();
    void OnBossAppear();
    void OnUpdateBossHealth();
    void OnBossDead();
    void SlideBossBarAway();
    void PlayLevelMusic();
    Routine DelayPlayNormalMusic();
    void OnRolling(bool value);
    void OnDisplayCutsceneBoss(CutsceneBossType type);
    Routine ICutsceneBoss();

    Vec3 ToDisplay(Vec3 levelPosition) const;
    Routine OnUpdatePoint(int remainPoint, std::optional<Vec3> startPos, int direction);
    Routine OnUpdateTreasureKey(int value, std::optional<Vec3> startPos, int direction);
    Routine OnUpdateHeart(int value, std::optional<Vec3> itemPos);
    Routine OnBuffHeart(Vec2 savePoint);
    Routine IFlyToAvatar(Ref<SceneObject> item, Vec3 levelPosition, Ease ease);
    void OnUpdateCoin(int value, std::optional<Vec3> objAdsPos);
    Routine CreateCoins(int value, Vec3 levelPosition);
    Routine CoinMoveFinish();
    Routine ILandCoin(Ref<SceneObject> coin);
    void OnCollectedShardItem(int quantity, std::optional<Vec3> itemPos, ObjectAdsType type);
    Routine CreateShard(int quantity, Vec3 itemPos, ObjectAdsType type);

    Ref<SceneObject> m_buttonPause;
    Ref<SceneObject> m_arrowInPauseMenu;
    std::vector<Ref<SceneObject>> m_hiddenCutSceneUI;
    Ref<SceneObject> m_liveNormalPanel; // the three-point health, which stays hidden
    Ref<SceneObject> m_liveKivraPanel;
    Ref<buffIconManager> m_buffIconManager; // its parent is hidden during a boss fight
    Ref<QuestListUI> m_questListUI;
    Ref<Label> m_levelCoinText;
    Ref<UiRect> m_coinCompleteHolder; // its size bounds a coin burst
    Ref<FadeGroup> m_objectTreasureKeys;
    std::array<std::shared_ptr<Picture>, 2> m_spriteKeys;  // collected, empty
    std::array<std::shared_ptr<Picture>, 2> m_spriteStars; // lit, unlit
    Ref<SceneObject> m_progresHp;
    Ref<SceneObject> m_keyTarget;
    Ref<Skeleton> m_effectKey;
    Ref<Label> m_textKey;
    Ref<Slider> m_bossPoint;
    Ref<Image> m_bossTarget;
    Ref<CutsceneBoss> m_cutsceneBoss;
    Sound m_musicNormal;
    Sound m_musicBoss;
    Sound m_musicWinBoss;
    Sound m_rollingSound;
    Sound m_audioCollectCoin;
    Sound m_audioRainCoin;

    struct Boss {
        Ref<KVObjectInteractive> hittable;
        int maxHp = 0; // remembered for when it is gone
    };

    Ref<Image> m_avatar;
    Ref<SceneObject> m_pointObject;
    Ref<Label> m_textHeart;
    bool m_stop = false;
    int m_keyQuantity = 0;
    int m_maxPoint = 0;
    bool m_isBossLevel = false;
    std::vector<Boss> m_bosses;
    int m_currentCoinDisplay = 0;
    Tween m_coinTextTween;
    std::vector<Ref<SceneObject>> m_coins;
    HeldSound m_soundRainCoin;
    Ref<SceneObject> m_musicBossObj;
    Ref<SceneObject> backgroundSound;
    RoutineHandle m_createCoinRoutine;
    RoutineHandle m_createShardRoutine;
};

} // namespace kivra
