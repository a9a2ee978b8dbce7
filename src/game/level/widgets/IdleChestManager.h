/*
 * Declares a chest that waits by saved wall-clock times, pays its reward when opened and then
 * gives way to the next in the list. Times and rewards are two parallel lists, and
 * m_currentChestIndex picks from both. The flags at the end carry the state between the click, the
 * payout, the hide clip and the cutscene events.
 */
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/sound/SoundManager.h"

namespace kivra {

class Animator;
class Button;
class Label;
class Skeleton;
class TrackEntry;

enum class IdleRewardType { Coin, Heart, Skin };

/// What one idle chest holds.
struct IdleChestReward {
    static void Describe(Schema<IdleChestReward>& schema);

    IdleRewardType rewardType = {};
    int value = 0;
};

/// The HUD's chest, which fills by the wall clock, also while the game is closed.
class IdleChestManager final : public Component {
public:
    static void Describe(Schema<IdleChestManager>& schema);

    // True from an accepted click until the hide clip's event, which is longer than the payout
    // itself.
    bool Claiming() const { return m_claiming; }
    void OnChestClick();
    /// An event at the end of the hide clips.
    void HideChestComplete();
    void TestOpenChest();
    void MoveChestToCenter();

private:
    /// In seconds; the start counts from 1970.
    struct Countdown {
        double start;
        double length;

        // Falls below zero once the chest is ready: a length of 300 that started 310 seconds ago
        // gives -10.
        double Remaining() const { return length - (Clock::Now() - start); }
    };

    void OnCreate() override;
    void OnStart() override;
    Countdown SavedCountdown() const;
    void StartCountdown();
    Routine ICountDown();
    void OnAnimationComplete(const TrackEntry& entry);
    void Pay(IdleChestReward reward);
    void ShowBadge(int value, const PictureRef& icon);
    Routine IRainCoins(int value);
    void FlyToCounter(Ref<SceneObject> coin);
    Routine IFlyHeart(int value);
    void CompleteChest();
    void HideChest();
    void ShowChest();
    void OnCutScene(bool isFull, float duration, bool finish);
    void OnActivateUI();

    Ref<Skeleton> m_chestSpine;
    std::vector<int> m_chestConditions; // seconds
    std::vector<IdleChestReward> m_chestReward;
    Ease m_moveChestEase = Ease::Linear;
    Ref<Label> m_timerText;
    Ref<Animator> m_animator;
    Ref<SceneObject> m_avatar;
    Ref<Image> m_itemHeart;
    Ref<UiRect> m_coinHeartDisplay;
    std::array<PictureRef, 2> m_rewardIcons; // heart, coin
    Ref<Button> m_button;
    Ref<SceneObject> m_coinLevelStartPos;
    Ref<UiRect> m_coinCompleteHolder;
    Ref<SceneObject> m_coinCompleteFinishPos;
    Sound m_audioCollectCoin;
    Sound m_audioRainCoin;

    int m_currentChestIndex = 0;
    // Kept so that a click can stop a countdown that lags behind the saved times.
    RoutineHandle m_countdown;
    HeldSound m_soundRainCoin;
    bool m_claiming = false;
    // Set when a cutscene starts, cleared by OnActivateUI.
    bool m_inCutscene = false;
    bool m_onRightSide = true;
};

} // namespace kivra
