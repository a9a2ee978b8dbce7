/*
 * Looks up what a mission pays and shows it in two ways. ChestFrame fills a fixed set of icons
 * with pictures from the item config; RewardFrame makes an icon for each reward, with its own
 * pictures and labels, and destroys them on the next fill or on ClearList. Both read through
 * RewardsOfMission, so an unknown mission id simply gives them nothing to show.
 */
#include "game/home/missions/RewardViews.h"

#include "engine/tween/Tween.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"
#include "game/core/missions/MissionManager.h"

namespace kivra {

REGISTER_COMPONENT(RewardIcon);
REGISTER_COMPONENT(ChestFrame);
REGISTER_COMPONENT(RewardFrame);

namespace {

constexpr float kOpenTime = 0.2f;
/// In the order of UserItemType.
constexpr std::array kLabels{"Dumplins x",           "Nooldes x", "Bamboo Staff Shard x", "Mace Shard x",
                             "Scroll Zanko Shard x", "Coins x",   "Bamboo Shard x",       "Monk Zanko Shard x"};

} // namespace

// Checks the id but not the world. The span looks into the mission's own list, so it must not
// outlive that list.
std::span<const MissionReward> RewardsOfMission(int world, int id)
{
    const std::span<Mission> missions = MissionManager::instance->MissionsOf(world);
    if (id < 0 || id >= std::ssize(missions))
        return {};
    return missions[id].rewards;
}

void RewardIcon::Describe(Schema<RewardIcon>& schema)
{
    REQUIRED(icon);
    REQUIRED(quantityText);
}

void RewardIcon::SetEnabled(bool enabled)
{
    icon->SetEnabled(enabled);
    quantityText->SetEnabled(enabled);
}

void RewardPictures::Describe(Schema<RewardPictures>& schema)
{
    FIELD(coinsIcon);
    FIELD(dumplingsIcon);
    FIELD(noodlesIcon);
    FIELD(bambooStaffShardIcon);
    FIELD(maceShardIcon);
    FIELD(silkRoyalShardIcon);
    FIELD(bambooShardIcon);
    FIELD(skin2Icon);
}

PictureRef RewardPictures::PictureOf(UserItemType type) const
{
    // The order must match UserItemType, as in kLabels. Not all names agree: silkRoyalShardIcon is
    // at index 4, labelled Scroll Zanko Shard, and skin2Icon at 7, labelled Monk Zanko Shard. A
    // type past the end makes at() throw.
    const std::array byType{dumplingsIcon,      noodlesIcon, bambooStaffShardIcon, maceShardIcon,
                            silkRoyalShardIcon, coinsIcon,   bambooShardIcon,      skin2Icon};
    return byType.at(static_cast<size_t>(type));
}

void ChestFrame::Describe(Schema<ChestFrame>& schema)
{
    REQUIRED(rewardIcons);
}

void ChestFrame::ChangeIcon(int world, int id)
{
    const std::span<const MissionReward> rewards = RewardsOfMission(world, id);
    for (size_t slot = 0; slot < rewardIcons.size(); ++slot) {
        RewardIcon& icon = *rewardIcons[slot];
        // With three slots, two rewards leave the third hidden, and of five rewards the last two
        // are not shown.
        icon.Object().SetActive(slot < rewards.size());
        if (slot < rewards.size()) {
            icon.SetImage(ConfigLoader::userItemConfig->GetIcon(rewards[slot].rewardType));
            icon.SetQuantity(std::to_string(rewards[slot].quantityRewards));
        }
    }
}

void RewardFrame::Describe(Schema<RewardFrame>& schema)
{
    schema.Base<RewardPictures>();
    schema.Required("template", &RewardFrame::m_template);
    REQUIRED(content);
}

void RewardFrame::InitIcon(int world, int id)
{
    // Without this, a second call would add its icons to the earlier ones.
    ClearList();
    for (const MissionReward& reward : RewardsOfMission(world, id)) {
        RewardIcon& icon = *m_rewardIcons.emplace_back(Instantiate(m_template, content));
        icon.SetImage(PictureOf(reward.rewardType));
        icon.SetQuantity(kLabels.at(static_cast<size_t>(reward.rewardType)) + std::to_string(reward.quantityRewards));
        icon.Object().SetActive(true);
    }
    PlayAniOpen();
}

void RewardFrame::ClearList()
{
    // The list is emptied as it is taken, so clearing twice, as closing and refilling do, destroys
    // nothing twice.
    for (const Ref<RewardIcon>& icon : std::exchange(m_rewardIcons, {}))
        icon->Object().Destroy();
}

void RewardFrame::PlayAniOpen()
{
    Object().SetActive(true);
    Object().SetLocalScale(0);
    // Unscaled, so that the frame opens even while the game's clock is stopped.
    Tween::Scale(Object(), 1, kOpenTime).Unscaled();
}

} // namespace kivra
