/*
 * Maps saved progress onto the configured list of worlds and answers questions about levels,
 * bosses and music from it. The static functions share `config`, whose worlds repeat by modulo,
 * and read the saved frontier from the preferences on each call instead of caching it. Until
 * `config` is set, the world list counts as empty. After a win in normal play, `SaveMapLevel`
 * stores the stars through `KeepBest`, then lets `SkipLevel` move the frontier.
 */
#include "game/core/config/ConfigLoader.h"

#include "engine/base/Log.h"
#include "engine/saves/Preferences.h"
#include "game/core/hubs/MainController.h"
#include "game/core/saves/PlayerPrefsExtension.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

constexpr int kMaxWorldLoops = 1000; // worlds beyond these have no level numbers
constexpr std::string_view kLevelKeyPrefix = "level-";

int WorldCount()
{
    return static_cast<int>(ConfigLoader::worlds().size());
}

int LevelCount(const WorldLevelConfig& world)
{
    return static_cast<int>(world.levels.size());
}

// Fails for every world while the list is empty, so code past this check may divide by
// `WorldCount()` and dereference `GetWorldByIndex`. With 12 worlds it accepts 0 to 11999.
bool CanBeNumbered(int world)
{
    return world >= 0 && world < kMaxWorldLoops * WorldCount();
}

// Only the path is lowered, so `mark` must already be in lower case. The unsigned parameter keeps
// `std::tolower` defined for bytes above 127.
std::size_t FindMark(std::string_view levelPath, std::string_view mark)
{
    const auto found = std::ranges::search(levelPath, mark, {}, [](unsigned char c) { return std::tolower(c); });
    return found.empty() ? std::string_view::npos : found.begin() - levelPath.begin();
}

std::string PlayedPath(const std::string& levelPath)
{
    const auto test = RemoteConfig::testLevels.find(levelPath);
    return test != RemoteConfig::testLevels.end() ? test->second : levelPath;
}

// Null for a missing world and for one without an in-game clip. The other two clips are not
// checked and may be null in the result.
const MusicByWorld* FindMusic(int worldIndex)
{
    const WorldLevelConfig* world = ConfigLoader::GetWorldByIndex(worldIndex);
    return world && world->musics.ingameMusic ? &world->musics : nullptr;
}

void SaveIndex(std::string_view key, int index)
{
    Preferences::SetInt(key, index);
    Preferences::Flush();
}

// A negative index would break the lookups by position, so the stored value is repaired as well
// and the next read finds 0.
int LoadIndex(std::string_view key)
{
    const int index = Preferences::GetInt(key);
    if (index >= 0)
        return index;
    Log::Warning("The saved value of \"{}\" is negative; using its default", key);
    SaveIndex(key, 0);
    return 0;
}

// The world number is not reduced by the modulo, so each round keeps its own stars: with 3 worlds,
// world 4 plays `worlds[1]` but saves under "world-point-4".
std::string PointsKey(int world)
{
    return fmt::format("world-point-{}", world);
}

// An existing entry can rise but not fall: a stored 3 and a new 1 leave 3. The level right after
// the stored ones is appended: with two entries, level 2 becomes the third.
void KeepBest(std::string_view key, int level, int point)
{
    auto points = PlayerPrefsExtension::GetListInt(key);
    if (level >= 0 && level < std::ssize(points))
        points[level] = std::max(points[level], point);
    else
        points.push_back(point);
    PlayerPrefsExtension::SetListInt(key, points);
    Preferences::Flush();
}

std::vector<PlayMode> LoadModes(std::string_view key)
{
    std::vector<PlayMode> modes;
    for (const auto& name : PlayerPrefsExtension::GetNames(key)) {
        const auto mode = ParseEnum<PlayMode>(name);
        if (!mode) {
            Log::Warning("The saved value of \"{}\" is malformed (\"{}\" is no mode); using its default", key, name);
            // One unknown name drops the whole list, not just that name. The stored text stays
            // until `SaveMode` next adds a mode and overwrites it.
            return {};
        }
        modes.push_back(*mode);
    }
    return modes;
}

void SaveMode(std::string_view key, PlayMode mode, bool toAdd)
{
    auto modes = LoadModes(key);
    // Erasing first shows whether the mode was listed. If that is already the wanted state,
    // nothing is written; if it is to be removed, it is now gone from `modes`.
    const bool wasListed = std::erase(modes, mode) > 0;
    if (wasListed == toAdd)
        return;
    if (toAdd)
        modes.push_back(mode);
    std::vector<std::string> names;
    for (const PlayMode listed : modes)
        names.emplace_back(EnumName(listed));
    PlayerPrefsExtension::SetListString(key, names);
    Preferences::Flush();
}

} // namespace

REGISTER_COMPONENT(ConfigLoader);

void ConfigLoader::Describe(Schema<ConfigLoader>& schema)
{
    FIELD(configAsset);
    FIELD(uniqueSkinConfigAsset);
    FIELD(buttonStyleConfigAsset);
    FIELD(skinConfigAsset);
    FIELD(shopItemConfigAsset);
    FIELD(userItemConfigAsset);
    FIELD(bossRewardConfigAsset);
}

void ConfigLoader::OnCreate()
{
    Object().KeepAcrossScenes();
    if (!instance)
        instance = this;
}

const std::vector<WorldLevelConfig>& ConfigLoader::worlds()
{
    // The static empty list allows returning a reference before the configuration is loaded.
    // References into the real list live only as long as the `config` object that owns it.
    static const std::vector<WorldLevelConfig> kNone;
    return config ? config->worlds : kNone;
}

const WorldLevelConfig& ConfigLoader::currentWorld()
{
    const WorldLevelConfig* world = GetWorldByIndex(worldLevel());
    if (!world)
        throw std::logic_error("the configuration is not loaded");
    return *world;
}

int ConfigLoader::mapLevel()
{
    return LoadIndex("map-level");
}

int ConfigLoader::worldLevel()
{
    return LoadIndex("world-level");
}

void ConfigLoader::SetMapLevel(int level)
{
    SaveIndex("map-level", level);
}

void ConfigLoader::SetWorldLevel(int world)
{
    SaveIndex("world-level", world);
}

// Adds the full rounds, the earlier worlds of this round, and the level. With worlds of 3 and 4
// levels, world 3, level 2 gives 1 * 7 + 3 + 2 = 12. The very first level is also 0, so a 0 alone
// does not prove that a level is missing.
int ConfigLoader::GetFakeLevelIndex(int level, int world)
{
    if (!CanBeNumbered(world) || level < 0 || level >= LevelCount(*GetWorldByIndex(world)))
        return 0;
    const int count = WorldCount();
    return world / count * GetStartLevelOfWorld(count) + GetStartLevelOfWorld(world % count) + level;
}

std::string ConfigLoader::GetLevelString(int world, int level, std::string_view prefix)
{
    const int number = GetFakeLevelIndex(level, world);
    return number == 0 ? "Tutorial" : fmt::format("{}{}", prefix, number);
}

const BossConfig* ConfigLoader::GetBossLevel(int index)
{
    if (!config || index < 0)
        return nullptr;
    // The name is tested first, so `index` goes down only at named records. With records A,
    // unnamed, B, index 1 passes A and returns B.
    for (const BossConfig& boss : config->bossLevels)
        if (!boss.bossName.empty() && index-- == 0)
            return &boss;
    return nullptr;
}

const WorldLevelConfig* ConfigLoader::GetWorldByIndex(int index)
{
    // The empty list is ruled out before the modulo, which would divide by zero. With 3 worlds,
    // index 7 gives `worlds()[1]`.
    return index < 0 || worlds().empty() ? nullptr : &worlds()[index % WorldCount()];
}

int ConfigLoader::LevelsInWorld(int world)
{
    const WorldLevelConfig* config = GetWorldByIndex(world);
    return config ? LevelCount(*config) : 0;
}

int ConfigLoader::PlayedLevel(int world, int level)
{
    // `std::clamp` needs an upper bound no lower than the lower one, hence the inner max for a
    // world without levels. With 5 levels, level 8 becomes 4.
    return std::clamp(level, 0, std::max(LevelsInWorld(world) - 1, 0));
}

std::optional<LevelConfig> ConfigLoader::GetLevel(int worldIndex, int levelIndex, PlayMode playMode)
{
    // Boss play ignores the world and takes `levelIndex` as a position among the named boss
    // records.
    if (playMode == PlayMode::Boss) {
        const BossConfig* boss = GetBossLevel(levelIndex);
        return boss ? std::optional(LevelConfig{boss->bossName, boss->levelPath}) : std::nullopt;
    }
    const WorldLevelConfig* world = GetWorldByIndex(worldIndex);
    if (!world || world->levels.empty() || levelIndex < 0)
        return std::nullopt;
    return world->levels[PlayedLevel(worldIndex, levelIndex)];
}

std::string ConfigLoader::GetCurrentLevel()
{
    const auto level = GetLevelConfig(mapLevel());
    return level ? PlayedPath(level->levelPath) : "";
}

int ConfigLoader::GetLevelFormWorld(int world)
{
    return LevelCount(worlds().at(world));
}

// The world count itself is a valid argument and gives the length of a full round, which
// `GetFakeLevelIndex` relies on. A larger number makes `at` throw, as worlds do not repeat here.
int ConfigLoader::GetStartLevelOfWorld(int world)
{
    int levels = 0;
    for (int earlier = 0; earlier < world; ++earlier)
        levels += GetLevelFormWorld(earlier);
    return levels;
}

bool ConfigLoader::IsReplay(int world, int level)
{
    return world != worldLevel() || level != mapLevel();
}

// An unknown key falls back to the first world, so the result is null only when there are no
// worlds.
const WorldLevelConfig* ConfigLoader::GetWorldByLevelName(std::string_view levelKey)
{
    for (const auto& world : worlds())
        for (const auto& level : world.levels)
            if (std::string(kLevelKeyPrefix) + level.levelPath == levelKey)
                return &world;
    return GetWorldByIndex(0);
}

// Compares addresses, not contents, so `world` must refer into `worlds()`; a copy yields 0.
int ConfigLoader::GetWorldIndex(const WorldLevelConfig& world)
{
    for (int index = 0; index < WorldCount(); ++index)
        if (&worlds()[index] == &world)
            return index;
    return 0;
}

// Accepts an asset key or a bare path. A result of 0 means the first level or no match; a world
// index outside the list throws.
int ConfigLoader::GetLevelIndexByName(int worldIndex, std::string_view levelKey)
{
    if (levelKey.starts_with(kLevelKeyPrefix))
        levelKey.remove_prefix(kLevelKeyPrefix.size());
    const auto& levels = worlds().at(worldIndex).levels;
    const auto level = std::ranges::find(levels, levelKey, &LevelConfig::levelPath);
    return level != levels.end() ? static_cast<int>(level - levels.begin()) : 0;
}

std::optional<LevelConfig> ConfigLoader::GetLevelConfig(int level)
{
    return GetLevel(worldLevel(), level, PlayMode::Normal);
}

bool ConfigLoader::IsBossLevel(std::string_view levelName)
{
    return FindMark(levelName, "boss") != std::string_view::npos;
}

bool ConfigLoader::IsBossLevel(int level, int world)
{
    const auto found = GetLevel(world, level, PlayMode::Normal);
    return found && IsBossLevel(found->levelPath);
}

bool ConfigLoader::IsBonusLevel(std::string_view levelName)
{
    return FindMark(levelName, "bonus") != std::string_view::npos;
}

bool ConfigLoader::IsSkinLevel(std::string_view levelName)
{
    return FindMark(levelName, "skin") != std::string_view::npos;
}

// The mark is found in any case, but the name keeps the path's own letters: "map3-BossGolem_hard"
// gives "BossGolem". Without a "_", the rest of the path is taken.
std::string ConfigLoader::GetBossName(std::string_view levelPath)
{
    const auto start = FindMark(levelPath, "boss");
    if (start == std::string_view::npos)
        return {};
    levelPath.remove_prefix(start);
    return std::string(levelPath.substr(0, levelPath.find('_')));
}

std::vector<BossInfo> ConfigLoader::GetAllBoss()
{
    std::vector<BossInfo> bosses;
    int number = 0;
    for (const auto& world : worlds()) {
        for (const auto& level : world.levels) {
            const std::string name = GetBossName(PlayedPath(level.levelPath));
            // A boss met again is not listed twice, so its unlock level is its earliest one.
            // `number` starts at 0 and counts ordinary levels too.
            if (!name.empty() && std::ranges::count(bosses, name, &BossInfo::bossName) == 0)
                bosses.push_back({name, number, FindBossAvatar(name)});
            ++number;
        }
    }
    return bosses;
}

std::shared_ptr<Picture> ConfigLoader::FindBossAvatar(std::string_view bossName)
{
    return config->GetBossAvatar(bossName);
}

std::optional<MapInfo> ConfigLoader::GetNextBossLevel(int worldIndex, int levelIndex)
{
    if (!GetWorldByIndex(worldIndex))
        return std::nullopt;
    // One step more than a full round, for the levels of the first world that lie before the position.
    for (int step = 0; step <= WorldCount(); ++step) {
        // The position may lie in a later round, but the result names a configured world. With 2
        // worlds, world 5 searches world 1 from the position, then world 0, then world 1 from its
        // start.
        const int world = (worldIndex % WorldCount() + step) % WorldCount();
        for (int level = step == 0 ? levelIndex : 0; level < GetLevelFormWorld(world); ++level)
            if (IsBossLevel(level, world))
                return MapInfo{world, level};
    }
    return std::nullopt;
}

MapInfo ConfigLoader::GetBeginLevelProgress(int worldIndex, int levelIndex)
{
    // Reaching 2 also proves that the position exists, so the world lookups below cannot give
    // null.
    if (GetFakeLevelIndex(levelIndex, worldIndex) < 2)
        return {};
    for (int world = worldIndex; world >= 0; --world) {
        // The end is exclusive, so a boss at the position itself does not count. From level 3 of
        // world 0 with a boss at level 1, levels 2 and 1 are tried and level 2 is returned.
        const int end = world == worldIndex ? levelIndex : LevelCount(*GetWorldByIndex(world));
        for (int level = end - 1; level >= 0; --level)
            if (IsBossLevel(level, world))
                return {world % WorldCount(), level + 1};
    }
    return {};
}

ConfigLoader::Clip ConfigLoader::GetBackgroundMusic(int worldIndex, const Clip& defaultClip)
{
    const MusicByWorld* music = FindMusic(worldIndex);
    return music ? music->ingameMusic : defaultClip;
}

ConfigLoader::Clip ConfigLoader::GetHomeMusicByWorld(int worldIndex, const Clip& defaultClip)
{
    const MusicByWorld* music = FindMusic(worldIndex);
    return music ? music->homeMusic : defaultClip;
}

ConfigLoader::Clip ConfigLoader::GetBossMusicByMode(int worldIndex, int levelIndex, const Clip& defaultClip,
                                                    PlayMode playMode)
{
    // Boss play does not consult the world, and the other modes do not consult the level. The
    // default replaces a missing boss record, not a missing clip inside one.
    if (playMode == PlayMode::Boss) {
        const BossConfig* boss = GetBossLevel(levelIndex);
        return boss ? boss->bossMusic : defaultClip;
    }
    const MusicByWorld* music = FindMusic(worldIndex);
    return music ? music->bossFightMusic : defaultClip;
}

std::vector<int> ConfigLoader::LoadPoints(int world)
{
    return PlayerPrefsExtension::GetListInt(PointsKey(world));
}

void ConfigLoader::SavePoint(int world, int level, int point)
{
    KeepBest(PointsKey(world), level, point);
}

void ConfigLoader::SaveMapLevel(int level, int world, int point, PlayMode playMode)
{
    if (playMode != PlayMode::Normal)
        return;
    // The stars go to the level played, but whether it was the frontier is asked of the number itself, which a save
    // from a longer world may hold.
    SavePoint(world, PlayedLevel(world, level), point);
    if (!IsReplay(world, level))
        SkipLevel(level, world);
}

void ConfigLoader::SkipLevel(int level, int world)
{
    // Pairs compare the world first, so with the frontier at (1, 0) a call for (0, 9) changes
    // nothing.
    if (std::pair(world, level) < std::pair(worldLevel(), mapLevel()))
        return;
    // In a frontier world of 5 levels, level 3 moves the frontier one step; level 4 or higher
    // opens the next world at level 0.
    if (level < LevelCount(currentWorld()) - 1) {
        SetMapLevel(mapLevel() + 1);
    } else {
        SetMapLevel(0);
        SetWorldLevel(worldLevel() + 1);
    }
}

void ConfigLoader::CheatLevel(int level, int world)
{
    if (!CanBeNumbered(world) || level < 0) {
        Log::Warning("There is no level {} in world {}", level, world);
        return;
    }
    SetWorldLevel(world);
    SetMapLevel(PlayedLevel(world, level));
    // `KeepBest` appends, so going up from the stored count puts each 0 at its own level's index.
    // A world of 5 levels with 2 entries gets levels 2, 3 and 4, and existing stars stay.
    for (int passed = 0; passed <= world; ++passed)
        for (int missing = static_cast<int>(LoadPoints(passed).size()); missing < LevelCount(*GetWorldByIndex(passed));
             ++missing)
            SavePoint(passed, missing, 0);
    MainController::ActiveReady(false);
    MainController::PlayGame(worldLevel(), mapLevel(), PlayMode::Normal);
}

std::vector<PlayMode> ConfigLoader::LoadPlayedModes()
{
    return LoadModes("mode-played");
}

std::vector<PlayMode> ConfigLoader::LoadIntroducedModes()
{
    return LoadModes("mode-introduced");
}

void ConfigLoader::SavePlayedModes(PlayMode mode, bool toAdd)
{
    SaveMode("mode-played", mode, toAdd);
}

void ConfigLoader::SaveIntroducedModes(PlayMode mode)
{
    SaveMode("mode-introduced", mode, true);
}

std::vector<int> ConfigLoader::LoadRamadanPoints()
{
    return PlayerPrefsExtension::GetListInt("ramadan-point-");
}

// The closing dash is part of the saved key. Loading and saving must spell it alike, or stars
// already stored are no longer found.
void ConfigLoader::SaveRamadanPoint(int level, int point)
{
    KeepBest("ramadan-point-", level, point);
}

std::vector<int> ConfigLoader::LoadRedBluePoints()
{
    return PlayerPrefsExtension::GetListInt("red-blue-point");
}

void ConfigLoader::SaveRedBluePoint(int level, int point)
{
    KeepBest("red-blue-point", level, point);
}

std::vector<int> ConfigLoader::LoadKivraPoint()
{
    return PlayerPrefsExtension::GetListInt("kivra-point");
}

// No world enters this key, so `level` alone picks the entry.
void ConfigLoader::SaveKivraPoint(int level, int point)
{
    KeepBest("kivra-point", level, point);
}

} // namespace kivra
