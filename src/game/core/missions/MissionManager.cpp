/*
 * Turns game events into mission progress and keeps that progress in two saved integer lists for
 * each world. The first manager created loads the lists and then listens. Handlers such as
 * `OnCollectStar` pass a small step to `Advance`, which runs it on the unfinished missions of one
 * type and refreshes the game scene. Kills of a specific monster take another path: they wait in
 * `tempSpecificMonster` until the level is won. Progress is written into the shared
 * `MissionConfig` itself.
 */
#include "game/core/missions/MissionManager.h"

#include "engine/saves/Preferences.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "game/core/saves/PlayerPrefsExtension.h"

namespace kivra {

namespace {

std::string ProgressKey(int world)
{
    return fmt::format("mission_progress{}", world);
}

std::string RewardKey(int world)
{
    return fmt::format("reward_data{}", world);
}

bool Names(const Mission& mission, const std::string& key)
{
    std::string text = mission.name;
    // `std::tolower` is undefined for negative values, which a plain char may hold, hence the
    // unsigned parameter.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(key) != std::string::npos;
}

/// The last one or two words of a hyphenated name, with a space between.
std::string LastWords(std::string_view name, bool two)
{
    const auto last = name.rfind('-');
    if (last == std::string_view::npos)
        return std::string(name);
    if (!two)
        return std::string(name.substr(last + 1));
    // With a single hyphen `rfind` gives npos, and npos + 1 wraps to 0, so "a-b" yields "a b",
    // while "a-b-c" yields "b c".
    const std::string_view head = name.substr(0, last);
    return fmt::format("{} {}", head.substr(head.rfind('-') + 1), name.substr(last + 1));
}

// Completion latches: a later, lower value leaves `isComplete` set, and only `OnResetWorldMission`
// clears it.
void SetProgress(Mission& mission, int value)
{
    mission.currentValue = value;
    mission.isComplete |= value >= mission.targetValue;
}

// At 8 of 10, adding 5 stores 10 rather than 13, and the mission completes.
void AddUpToTarget(Mission& mission, int value)
{
    SetProgress(mission, std::min(mission.currentValue + value, mission.targetValue));
}

} // namespace

REGISTER_COMPONENT(MissionManager);

void MissionManager::Describe(Schema<MissionManager>& schema)
{
    REQUIRED(missionConfig);
}

void MissionManager::OnCreate()
{
    // A further manager neither loads nor listens; otherwise each event would count twice in the
    // shared config.
    if (instance)
        return;
    instance = this;
    // Loading comes before listening, so that events add to the saved values instead of being
    // overwritten by them.
    Load();
    Listen(GameController::killMonsterEvent, &MissionManager::OnKillSpecificMonster);
    Listen(GameController::killMonsterEvent, &MissionManager::OnKillAllMonster);
    Listen(GameController::collectStarEvent, &MissionManager::OnCollectStar);
    Listen(GameController::completeLevelEvent, &MissionManager::OnCompleteLevel);
    Listen(GameController::killBossEvent, &MissionManager::OnKillBoss);
    Listen(GameController::resetWorldMissionEvent, &MissionManager::OnResetWorldMission);
}

void MissionManager::OnStart()
{
    // Kills still held here are dropped, since they count only through a won level.
    tempSpecificMonster = {};
    if (instance == this && MainModel::isInitMission)
        Init();
}

// Star, boss and general kill progress is not saved as it happens, so going into the background
// has to write it.
void MissionManager::OnApplicationPause(bool paused)
{
    if (paused && instance == this)
        Save();
}

void MissionManager::OnApplicationQuit()
{
    if (instance == this)
        Save();
}

// The span points into the config's own vector: writes through it change the shared missions, and
// resizing that vector invalidates it.
std::span<Mission> MissionManager::MissionsOf(int world) const
{
    if (world < 0 || world >= GetQuantityWorldHasMission())
        return {};
    return worldMissions()[world].missions;
}

bool MissionManager::HasUnclaimedRewards(int world) const
{
    return std::ranges::any_of(MissionsOf(world),
                               [](const Mission& mission) { return mission.isComplete && !mission.receivedReward; });
}

int MissionManager::GetMissionTypeIndex(int world, MissionType type) const
{
    const auto missions = MissionsOf(world);
    // Scans from the end; an empty world starts at -1 and skips the loop.
    int index = static_cast<int>(missions.size()) - 1;
    while (index >= 0 && missions[index].missionType != type)
        --index;
    return index;
}

bool MissionManager::MarkRewardReceived(int world, int id)
{
    const auto missions = MissionsOf(world);
    // The exchange runs only for a valid id. It sets the flag and yields the old one, so a second
    // claim returns false without saving.
    if (id < 0 || id >= std::ssize(missions) || std::exchange(missions[id].receivedReward, true))
        return false;
    SaveMissions(world);
    return true;
}

void MissionManager::Init()
{
    for (int world = 0; world < GetQuantityWorldHasMission(); ++world)
        OnResetWorldMission(world);
    // Clearing and saving the flag keeps the next start from wiping progress again.
    MainModel::isInitMission = false;
    MainModel::SaveAllInfo();
}

void MissionManager::Save()
{
    for (int world = 0; world < GetQuantityWorldHasMission(); ++world)
        SaveMissions(world);
}

void MissionManager::Load()
{
    for (int world = 0; world < GetQuantityWorldHasMission(); ++world)
        LoadMissions(world);
}

// `isComplete` is not stored: `LoadMissions` derives it again from the value and the target.
// Entries are matched by position, so reordering a world's missions in the asset would shift saved
// progress.
void MissionManager::SaveMissions(int world)
{
    std::vector<int> progress;
    std::vector<int> claimed;
    for (const Mission& mission : MissionsOf(world)) {
        progress.push_back(mission.currentValue);
        claimed.push_back(mission.receivedReward);
    }
    PlayerPrefsExtension::SetListInt(ProgressKey(world), progress);
    PlayerPrefsExtension::SetListInt(RewardKey(world), claimed);
    Preferences::Flush();
}

void MissionManager::LoadMissions(int world)
{
    const auto missions = MissionsOf(world);
    const auto progress = PlayerPrefsExtension::GetListInt(ProgressKey(world));
    const auto claimed = PlayerPrefsExtension::GetListInt(RewardKey(world));
    // Stops at the shortest list, so missions without a saved entry keep the asset's values.
    for (std::size_t i = 0; i < std::min({missions.size(), progress.size(), claimed.size()}); ++i) {
        SetProgress(missions[i], progress[i]);
        missions[i].receivedReward = claimed[i] == 1;
    }
}

void MissionManager::ApplyKillSpecificMonster(int world)
{
    const auto missions = MissionsOf(world);
    for (std::size_t slot = 0; slot < kHeldSlots; ++slot) {
        // Taking the count empties the slot even when the world has no such mission, so no kill is
        // applied twice.
        const int kills = std::exchange(tempSpecificMonster[slot], 0);
        if (kills != 0 && slot < missions.size())
            SetProgress(missions[slot], missions[slot].currentValue + kills);
    }
}

void MissionManager::ApplyKillAllMonster(int world)
{
    const int kills = std::exchange(tempAllMonster, 0);
    Advance(world, MissionType::KillAllMonster, [kills](Mission& mission) { AddUpToTarget(mission, kills); });
}

// Cuts the name at its first space, then keeps two words if it has two hyphens or more: "x-red-bat
// 1" gives "red bat", "x-bat" gives "bat".
std::string MissionManager::GetMonsterName(std::string_view name)
{
    name = name.substr(0, name.find(' '));
    return LastWords(name, std::ranges::count(name, '-') >= 2);
}

// Exactly three hyphens keep one word, as "a-b-c-d" gives "d"; otherwise up to two are kept, as
// "a-b-c" gives "b c".
std::string MissionManager::GetBossName(std::string_view name)
{
    return LastWords(name, std::ranges::count(name, '-') != 3);
}

void MissionManager::OnKillSpecificMonster(int world, const std::string& monsterName)
{
    if (!IsCounting())
        return;
    const auto missions = MissionsOf(world);
    const std::string key = GetMonsterName(monsterName);
    // Only the first `kHeldSlots` missions have a slot, so a specific-kill mission placed later in
    // the list never gains progress here.
    for (std::size_t slot = 0; slot < std::min(kHeldSlots, missions.size()); ++slot) {
        const Mission& mission = missions[slot];
        if (mission.missionType == MissionType::KillSpecificMonster && !mission.isComplete && Names(mission, key))
            ++tempSpecificMonster[slot];
    }
}

// Objects whose names contain "box" or "boom" are not counted as monsters.
void MissionManager::OnKillAllMonster(int world, const std::string& monsterName)
{
    if (monsterName.find("box") == std::string::npos && monsterName.find("boom") == std::string::npos)
        Advance(world, MissionType::KillAllMonster, [](Mission& mission) { AddUpToTarget(mission, 1); });
}

void MissionManager::OnCollectStar(int world, int value)
{
    Advance(world, MissionType::CollectStar, [value](Mission& mission) { AddUpToTarget(mission, value); });
}

void MissionManager::OnCompleteLevel(int world, int level)
{
    if (!IsCounting())
        return;
    // Held kills go in before `Advance`, so its scene refresh comes after them. `Save` stands
    // apart because `Advance` returns early in a world without a level mission.
    ApplyKillSpecificMonster(world);
    Advance(world, MissionType::CompleteLevel, [level](Mission& mission) { SetProgress(mission, level); });
    Save();
}

void MissionManager::OnKillBoss(int world, const std::string& bossName)
{
    Advance(world, MissionType::KillBoss, [key = GetBossName(bossName)](Mission& mission) {
        if (Names(mission, key))
            AddUpToTarget(mission, 1);
    });
}

// Changes memory only; the next save writes the zeros.
void MissionManager::OnResetWorldMission(int world)
{
    for (Mission& mission : MissionsOf(world)) {
        mission.currentValue = 0;
        mission.isComplete = false;
        mission.receivedReward = false;
    }
}

// Tests the world of the running game, not the one an event names; `MissionsOf` checks that one
// separately.
bool MissionManager::IsCounting() const
{
    const auto& game = MainModel::gameInfo;
    return game && game->world >= 0 && game->world < GetQuantityWorldHasMission();
}

void MissionManager::Advance(int world, MissionType type, const std::function<void(Mission&)>& step)
{
    // Without a mission of this type the scene refresh is skipped too.
    if (!IsCounting() || GetMissionTypeIndex(world, type) < 0)
        return;
    for (Mission& mission : MissionsOf(world))
        if (mission.missionType == type && !mission.isComplete)
            step(mission);
    GameController::UpdateMissionInfoInGameScene();
}

} // namespace kivra
