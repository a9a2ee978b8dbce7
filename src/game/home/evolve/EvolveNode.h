#pragma once

#include "engine/animation/Skeleton.h"
#include "game/home/evolve/EvolveRules.h"
#include "game/home/evolve/EvolveWidgets.h"

namespace kivra {

/// A node of the evolve tree: locked, then offered, then bought. It is locked again when its row leaves the list.
class EvolveNode : public Component {
public:
    static void Describe(Schema<EvolveNode>& schema);

    virtual void SetCanUnlock() = 0;
    virtual void SetIsUnlock(bool fillBarEffect);
    void SetLevelUnlock(int level) { levelUnlock = level; }
    void PlayAnimation() { Get<Animator>()->SetTrigger("play"); }
    bool IsUnlock() const { return isUnlock; }
    bool CanUnlock() const { return canUnlock; }

protected:
    void OnCreate() override;
    void OnDisable() override;
    /// A node's frame was opened or closed by a tap.
    virtual void OnOpenFrame(Ref<EvolveNode> node) = 0;
    void SetCost(int amount);
    void DisplayFrame(bool value);
    /// `funds` is what the player has of the node's currency.
    void Offer(int funds);
    /// Tells the player why not, when the node is not on offer.
    bool CheckOffered() const;
    static void TrackInGame();

    Ref<Frame> frame;
    EvolveType type = EvolveType::ATK;
    /// Coins, or stars for a special node.
    int gold = 0;
    bool displayFrame = false;

private:
    void DisplayFrameOnClick();
    void ShowArrow(bool shown);

    Ref<Image> buttonImage, iconImage, arrowImage;
    Ref<Animator> arrowAnimator;
    PictureRef iconUnlock, backgroundUnlock, iconArrowUpgrade, iconArrowCantUpgrade;

    PictureRef backgroundLock, iconLock;
    int levelUnlock = 0;
    bool isUnlock = false;
    bool canUnlock = false;
};

/// An upgrade of one stat, bought with coins or a video.
class EvolveNodeNormal final : public EvolveNode {
public:
    static void Describe(Schema<EvolveNodeNormal>& schema);

    void SetUpgrade(EvolveRow::Upgrade upgrade);
    void SetCanUnlock() override;
    void SetIsUnlock(bool fillBarEffect) override;
    /// Grants the upgrade again, for free, until it has counted that many times.
    void UnlockXTimes(int times);

    bool isUseForHandTurorial = false;

private:
    void OnDisable() override;
    void OnOpenFrame(Ref<EvolveNode> node) override;
    void UnlockOnClick();
    void WatchAdsToUnlockOnCLick();
    void UnlockNode();

    Ref<Label> displayText;
    Ref<ConnectBar> connectBar;

    int value = 0;
};

/// Multiplies the three upgrades of its row; bought with stars or several videos.
class EvolveNodeSpecial final : public EvolveNode {
public:
    static void Describe(Schema<EvolveNodeSpecial>& schema);

    void SetTimes(int multiplier, int stars);
    void SetCanUnlock() override;
    void SetIsUnlock(bool fillBarEffect) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnOpenFrame(Ref<EvolveNode> node) override;
    void UnlockOnClick();
    void WatchAdsToUnlockOnCLick();
    void OnVideoWatched();
    void UnlockNode();
    bool CheckUnlock() const;
    void ShowWatchCount();

    std::vector<Ref<EvolveNodeNormal>> nodes;
    Ref<Skeleton> connect;
    Ref<XBoard> xBoard;

    int times = 2;
};

} // namespace kivra
