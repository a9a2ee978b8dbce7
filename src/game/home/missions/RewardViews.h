#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/missions/MissionConfig.h"

namespace kivra {

/// Empty for a mission that does not exist.
std::span<const MissionReward> RewardsOfMission(int world, int id);

/// A reward's picture and its text.
class RewardIcon final : public Component {
public:
    static void Describe(Schema<RewardIcon>& schema);

    void SetImage(PictureRef picture) { icon->picture = std::move(picture); }
    void SetQuantity(std::string text) { quantityText->SetText(std::move(text)); }
    void SetEnabled(bool enabled);

private:
    Ref<Image> icon;
    Ref<Label> quantityText;
};

/// The base of a view that has its own picture for each kind of reward.
class RewardPictures : public Component {
public:
    static void Describe(Schema<RewardPictures>& schema);

protected:
    PictureRef PictureOf(UserItemType type) const;

private:
    PictureRef coinsIcon;
    PictureRef dumplingsIcon;
    PictureRef noodlesIcon;
    PictureRef bambooStaffShardIcon;
    PictureRef maceShardIcon;
    PictureRef silkRoyalShardIcon;
    PictureRef bambooShardIcon;
    PictureRef skin2Icon;
};

/// The preview of what a chest holds.
class ChestFrame final : public Component {
public:
    static void Describe(Schema<ChestFrame>& schema);

    void ChangeIcon(int world, int id);

private:
    std::vector<Ref<RewardIcon>> rewardIcons;
};

/// The list of rewards in the reward window.
class RewardFrame final : public RewardPictures {
public:
    static void Describe(Schema<RewardFrame>& schema);

    void InitIcon(int world, int id);
    void ClearList();

private:
    void PlayAniOpen();

    Ref<RewardIcon> m_template;
    Ref<SceneObject> content;

    std::vector<Ref<RewardIcon>> m_rewardIcons;
};

} // namespace kivra
