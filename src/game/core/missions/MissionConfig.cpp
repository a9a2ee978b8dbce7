/*
 * Registers the mission asset and lists, from world down to reward, the fields its schema holds,
 * the player's progress among them.
 */
#include "game/core/missions/MissionConfig.h"

#include "engine/render/Picture.h"
#include "game/core/config/FindFirst.h"

namespace kivra {

REGISTER_ASSET(MissionConfig);

void MissionReward::Describe(Schema<MissionReward>& schema)
{
    FIELD(rewardType);
    FIELD(quantityRewards);
}

void Mission::Describe(Schema<Mission>& schema)
{
    FIELD(missionType);
    FIELD(name);
    FIELD(targetValue);
    FIELD(rewards);
    FIELD(currentValue);
    FIELD(isComplete);
    FIELD(receivedReward);
}

void WorldMission::Describe(Schema<WorldMission>& schema)
{
    FIELD(world);
    FIELD(name);
    FIELD(frame);
    FIELD(card);
    FIELD(missions);
}

void MissionConfig::Describe(Schema<MissionConfig>& schema)
{
    FIELD(worldMissions);
}

// Matches the `world` field, whereas `MissionManager::MissionsOf` takes a world's number as its
// position in the vector.
WorldMission* MissionConfig::GetWorldMission(int world)
{
    return FindFirst(worldMissions, &WorldMission::world, world);
}

} // namespace kivra
