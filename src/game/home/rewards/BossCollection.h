#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/config/BossInfo.h"

namespace kivra {

class NativeAdHolder;

/// A button that is greyed while it counts minutes and seconds down.
class CountDownButton final : public Component {
public:
    static void Describe(Schema<CountDownButton>& schema);

    void AllowClick(bool allow);
    void StartCountDown(float time);
    /// Leaves the last text.
    void StopCountDown() { m_countDown.Stop(); }

private:
    Routine StartCountDownAsync(int seconds);

    Ref<Button> _btn;
    Ref<Label> _txtButtonAction;

    RoutineHandle m_countDown;
};

/// One boss of the collection: locked, ready, or cooling down after its reward.
class Item final : public Component {
public:
    static constexpr const char* KEY_BOSS_COLLECTION_REWARDED = "KEY_BOSS_COLLECTION_REWARDED_";
    static constexpr int REWARD_DURATION = 600; // seconds

    static void Describe(Schema<Item>& schema);
    /// Starts the boss's cooldown.
    static void SaveRewardTime(const std::string& bossName);

    void SetupUI(const BossInfo& info, int fakeLevelIndex);
    const BossInfo& Info() const { return _info; }
    Button& PlayButton() const { return *_btnPlay; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowReward();
    int GetRemainTime() const;
    void UpdateCountDownStatus();
    void MarkRewarded();

    Ref<Image> _iconBoss;
    Ref<SceneObject> _iconLock;
    Ref<SceneObject> _mask;
    Ref<Label> _txtInfo;
    Ref<Button> _btnPlay;
    Ref<SceneObject> _uiRewarded;
    Ref<Label> _txtRewarded;
    Ref<Image> _iconRewarded;
    Ref<CountDownButton> _countDownButton;

    BossInfo _info;
};

/// Lists the bosses of the level road, and starts a trial against one that has been passed.
class PopupBossCollection final : public Component {
public:
    static void Describe(Schema<PopupBossCollection>& schema);

private:
    void OnStart() override;
    Routine IFill();
    void ItemOnclick(const Ref<SceneObject>& go);
    void PlayBoss(const std::string& bossName);
    void TrackingEachBoss(const std::string& currentBoss) const;
    void CloseOnclick();

    Ref<SceneObject> m_content;
    Ref<Item> m_itemSample;
    Ref<SceneObject> m_frameWithAd;
    Ref<NativeAdHolder> m_nativeAdHolder;

    std::vector<BossInfo> m_bosses;
    /// Empty until a trial has been started.
    std::string currentBossName;
};

/// Pays for a won trial, once: plainly, or multiplied along with a video.
class PopupReward final : public Component {
public:
    static void Describe(Schema<PopupReward>& schema);

private:
    void OnEnable() override;
    void Setup(const BossInfo& info);
    void GetReward(const BossInfo& info, bool hasMultiplier);
    void PopupReward_OnCloseClicked();
    void PopupReward_OnCollectClicked();
    void Leave(bool isWatchAds);

    Ref<Image> _iconReward;
    Ref<Label> _txtAmount;
    Ref<Label> _txtCollectMultiplier;
    Ref<Button> _btnCollect;
    Ref<Button> _btnClose;

    BossInfo _info;
    bool m_paid = false;
    bool m_leaving = false;
};

} // namespace kivra
