#pragma once

#include "engine/scene/Component.h"
#include "game/core/config/BossInfo.h"
#include "game/core/config/GameConfigObject.h"

namespace kivra {

class CutsceneButtonStyleConfig;
class RewardConfig;
class ShopItemConfig;
class UserItemConfig;

/// A level by its place in the world list.
struct MapInfo {
    bool operator==(const MapInfo&) const = default;

    int world = 0;
    int level = 0;
};

/// Holds the loaded configuration and owns the progress through the levels. The frontier, (`worldLevel`, `mapLevel`),
/// is the first level not yet won. World numbers grow without end: number w plays `worlds[w mod count]`.
/// Mind the order of arguments: some functions take (level, world), others (world, level).
class ConfigLoader final : public Component {
public:
    using Clip = std::shared_ptr<SoundClip>;

    static void Describe(Schema<ConfigLoader>& schema);

    static const std::vector<WorldLevelConfig>& worlds();
    static const WorldLevelConfig& currentWorld();
    static int mapLevel();
    static int worldLevel();
    static bool IsAtFirstLevel() { return mapLevel() == 0 && worldLevel() == 0; }
    static void SetMapLevel(int level);
    static void SetWorldLevel(int world);
    /// The frontier's overall number, which is the count of levels won.
    static int fakeMapLevel() { return GetFakeLevelIndex(mapLevel(), worldLevel()); }

    // Levels and worlds. Pointers are null, and optionals empty, for what the configuration lacks.
    /// The overall number of a level; 0 if there is no such level.
    static int GetFakeLevelIndex(int level, int world);
    static int GetCurrentTotalLevel() { return fakeMapLevel(); }
    static int GetTotalLevel(int world, int level) { return GetFakeLevelIndex(level, world); }
    static std::string GetLevelString(int world, int level, std::string_view prefix);
    static const WorldLevelConfig* GetWorldByIndex(int index);
    /// The number of levels in the world; 0 for one the configuration lacks. Past the configured worlds, they repeat.
    static int LevelsInWorld(int world);
    /// The level that a number plays in its world, and counts as: a number past the last level plays the last.
    static int PlayedLevel(int world, int level);
    /// In normal play, the level that PlayedLevel names; none for a negative number. In boss play, the boss level.
    static std::optional<LevelConfig> GetLevel(int worldIndex, int levelIndex, PlayMode playMode);
    /// The frontier's level path, or the test level that stands in for it.
    static std::string GetCurrentLevel();
    static int GetLevelFormWorld(int world);
    static int GetStartLevelOfWorld(int world);
    static bool IsReplay(int world, int level);
    static const WorldLevelConfig* GetWorldByLevelName(std::string_view levelKey);
    static int GetWorldIndex(const WorldLevelConfig& world);
    static int GetLevelIndexByName(int worldIndex, std::string_view levelKey);
    static std::optional<LevelConfig> GetLevelConfig(int level);

    // A level's path tells its kind, in any letter case.
    static bool IsBossLevel(std::string_view levelName);
    static bool IsBossLevel(int level, int world);
    static bool IsBonusLevel(std::string_view levelName);
    static bool IsSkinLevel(std::string_view levelName);
    /// From "boss" up to the next "_".
    static std::string GetBossName(std::string_view levelPath);

    // Bosses and the progress bar.
    static std::vector<BossInfo> GetAllBoss();
    /// The boss level that the boss collection numbers so: records without a boss name are not counted.
    static const BossConfig* GetBossLevel(int index);
    static std::shared_ptr<Picture> FindBossAvatar(std::string_view bossName);
    /// The first boss level at or after the position.
    static std::optional<MapInfo> GetNextBossLevel(int worldIndex, int levelIndex);
    /// The level after the last boss before the position, or the very first one.
    static MapInfo GetBeginLevelProgress(int worldIndex, int levelIndex);

    // Music. A world has music of its own when its in-game clip is set.
    static Clip GetBackgroundMusic(int worldIndex, const Clip& defaultClip);
    static Clip GetHomeMusicByWorld(int worldIndex, const Clip& defaultClip);
    static Clip GetBossMusicByMode(int worldIndex, int levelIndex, const Clip& defaultClip, PlayMode playMode);

    // Progress; every write is flushed. Points are the best star counts, by level.
    static std::vector<int> LoadPoints(int world);
    static void SavePoint(int world, int level, int point);
    /// Records the stars and, if this was the frontier level, moves the frontier on.
    static void SaveMapLevel(int level, int world, int point, PlayMode playMode);
    static void SkipLevel(int level, int world);
    /// Makes this level the frontier and plays it.
    static void CheatLevel(int level, int world);
    static std::vector<PlayMode> LoadPlayedModes();
    static std::vector<PlayMode> LoadIntroducedModes();
    static void SavePlayedModes(PlayMode mode, bool toAdd);
    static void SaveIntroducedModes(PlayMode mode);
    static std::vector<int> LoadRamadanPoints();
    static void SaveRamadanPoint(int level, int point);
    static std::vector<int> LoadRedBluePoints();
    static void SaveRedBluePoint(int level, int point);
    static std::vector<int> LoadKivraPoint();
    static void SaveKivraPoint(int level, int point);

    inline static auto& instance = PerWorld<Ref<ConfigLoader>>();

    // Asset keys, and what the asset manager loads from them at start-up.
    AssetKey configAsset;
    AssetKey uniqueSkinConfigAsset;
    AssetKey buttonStyleConfigAsset;
    AssetKey skinConfigAsset;
    AssetKey shopItemConfigAsset;
    AssetKey userItemConfigAsset;
    AssetKey bossRewardConfigAsset;
    inline static auto& config = PerWorld<std::shared_ptr<GameConfigObject>>();
    inline static auto& buttonStyleConfig = PerWorld<std::shared_ptr<CutsceneButtonStyleConfig>>();
    inline static auto& shopItemConfig = PerWorld<std::shared_ptr<ShopItemConfig>>();
    inline static auto& userItemConfig = PerWorld<std::shared_ptr<UserItemConfig>>();
    inline static auto& bossRewardConfig = PerWorld<std::shared_ptr<RewardConfig>>();

private:
    void OnCreate() override;
};

} // namespace kivra
