#pragma once

#include "engine/scene/Component.h"
#include "game/core/missions/MissionConfig.h"

namespace kivra {

/// Counts kills, stars and won levels into the missions of the world being played, and saves their progress.
class MissionManager final : public Component {
public:
    static constexpr std::size_t kHeldSlots = 3;

    static void Describe(Schema<MissionManager>& schema);

    MissionConfig& config() const { return *missionConfig; }
    std::vector<WorldMission>& worldMissions() const { return missionConfig->worldMissions; }
    int GetQuantityWorldHasMission() const { return static_cast<int>(worldMissions().size()); }
    /// Empty for a world without missions.
    std::span<Mission> MissionsOf(int world) const;
    bool HasUnclaimedRewards(int world) const;
    /// The position of the world's last mission of that type, or -1.
    int GetMissionTypeIndex(int world, MissionType type) const;
    /// Records and saves a claim; paying is the caller's part. False if there is no such mission or it was claimed.
    bool MarkRewardReceived(int world, int id);

    void Init();
    void Save();
    void Load();
    void SaveMissions(int world);
    void LoadMissions(int world);
    void ApplyKillSpecificMonster(int world);
    void ApplyKillAllMonster(int world);

    /// The words of an object's name that a kill mission's text must contain.
    static std::string GetMonsterName(std::string_view name);
    static std::string GetBossName(std::string_view name);

    inline static auto& instance = PerWorld<Ref<MissionManager>>();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void OnKillSpecificMonster(int world, const std::string& monsterName);
    void OnKillAllMonster(int world, const std::string& monsterName);
    void OnCollectStar(int world, int value);
    void OnCompleteLevel(int world, int level);
    void OnKillBoss(int world, const std::string& bossName);
    void OnResetWorldMission(int world);

    bool IsCounting() const;
    void Advance(int world, MissionType type, const std::function<void(Mission&)>& step);

    std::shared_ptr<MissionConfig> missionConfig;

    std::array<int, kHeldSlots> tempSpecificMonster = {}; // kills that count once a level is won, by position
    int tempAllMonster = 0;
};

} // namespace kivra
