#pragma once

#include "engine/scene/Schema.h"
#include "game/core/Kinds.h"

namespace kivra {

class Picture;

/// One of the things that a mission pays.
struct MissionReward {
    static void Describe(Schema<MissionReward>& schema);

    UserItemType rewardType = {};
    int quantityRewards = 0;
};

/// A goal within a world, and the player's standing in it.
struct Mission {
    static void Describe(Schema<Mission>& schema);

    MissionType missionType = {};
    std::string name; // shown to the player; a kill mission's names its monster
    int targetValue = 0;
    std::vector<MissionReward> rewards;

    int currentValue = 0;
    bool isComplete = false;
    bool receivedReward = false;
};

/// A world's card and missions.
struct WorldMission {
    static void Describe(Schema<WorldMission>& schema);

    int world = 0;
    std::string name;
    std::shared_ptr<Picture> frame;
    std::shared_ptr<Picture> card;
    std::vector<Mission> missions;
};

/// The missions, by world number. Their progress lives here too, so that every reader sees the same.
class MissionConfig final : public Asset {
public:
    static void Describe(Schema<MissionConfig>& schema);

    WorldMission* GetWorldMission(int world);

    std::vector<WorldMission> worldMissions;
};

} // namespace kivra
