/*
 * Holds the player's state in memory and mirrors it to the preferences. One list,
 * `VisitSavedFields`, names each key, field and default, and is walked by a loader at boot and by
 * a saver after changes, so reading and writing cannot drift apart. Most setters change one field
 * through a small helper and then save the whole list. Boss failures are kept outside that list
 * with their own read and write, and the run records made by `InitGameInfo` are not saved.
 */
#include "game/core/model/MainModel.h"

#include "engine/base/Log.h"
#include "engine/saves/Preferences.h"
#include "game/core/GameConstant.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/hubs/MainController.h"
#include "game/services/remote/RemoteConfig.h"

namespace kivra {

namespace {

// The length given to a per-world list that has no saved entries; `PadWorldLists` can lengthen it
// later.
constexpr int kDefaultWorldCount = 22;
constexpr std::string_view kBossFailuresKey = "num_of_fail_level_boss";

/// Marks a saved list whose entries are indexes, so that none may be negative.
struct Indexes {};

/// The empty text stands for every world at 0.
std::vector<int> ByWorld(std::vector<int> saved)
{
    if (saved.empty())
        saved.resize(kDefaultWorldCount);
    return saved;
}

/// Reads each field that `VisitSavedFields` shows it.
struct FieldLoader {
    void operator()(const char* key, int& field, int fallback = 0) { field = Preferences::GetInt(key, fallback); }
    // Flags are stored as integers, and a value other than 1 reads as false.
    void operator()(const char* key, bool& field, bool fallback) { field = Preferences::GetInt(key, fallback) == 1; }
    void operator()(const char* key, std::string& field, const char* fallback = "")
    {
        field = Preferences::GetString(key, fallback);
    }
    void operator()(const char* key, MainModel::Names& field) { field = PlayerPrefsExtension::GetNames(key); }
    void operator()(const char* key, MainModel::Names& field, const char* fallback)
    {
        field = PlayerPrefsExtension::GetListString(key, fallback);
    }
    // Without the `Indexes` tag entries are read as plain integers; the tag picks the overload
    // below, which reads through `GetIndexList`.
    void operator()(const char* key, std::vector<int>& perWorld)
    {
        perWorld = ByWorld(PlayerPrefsExtension::GetListInt(key));
    }
    void operator()(const char* key, std::vector<int>& perWorld, Indexes)
    {
        perWorld = ByWorld(PlayerPrefsExtension::GetIndexList(key));
    }
    void operator()(const char* key, SavedDictionary<int>& field) { field = PlayerPrefsExtension::GetDictionary(key); }
    // Records such as `listDelayedShardItems` come without a key and load themselves.
    void operator()(auto& record) { record.Load(); }
};

/// Writes each field that `VisitSavedFields` shows it.
struct FieldSaver {
    // Bool fields arrive here too, converted to 1 or 0. The unnamed last parameter takes the
    // default that only the loader needs, so that one list of calls fits both visitors.
    void operator()(const char* key, int field, int = 0) { Preferences::SetInt(key, field); }
    void operator()(const char* key, const std::string& field, const char* = "") { Preferences::SetString(key, field); }
    void operator()(const char* key, const MainModel::Names& field, const char* = "")
    {
        PlayerPrefsExtension::SetListString(key, field);
    }
    void operator()(const char* key, const std::vector<int>& field, Indexes = {})
    {
        PlayerPrefsExtension::SetListInt(key, field);
    }
    void operator()(const char* key, const SavedDictionary<int>& field)
    {
        PlayerPrefsExtension::SetDictionary(key, field);
    }
    void operator()(const auto& record) { record.Save(); }
};

/// The save format: key, field and default. Existing saves depend on these spellings.
void VisitSavedFields(auto visit)
{
    using M = MainModel;
    visit("current-skin", M::currentSkin, GameConstant::DEFAULT_SKIN);
    visit("unlock-skins", M::unlockedSkins, GameConstant::DEFAULT_SKIN);
    visit("current-weapon", M::currentWeapon, GameConstant::DEFAULT_WEAPON);
    visit("unlock-weapons", M::unlockedWeapons, GameConstant::DEFAULT_WEAPON);
    visit("equiqed-weapons", M::equipedWeapons, GameConstant::DEFAULT_EQUIPED_WEAPON);
    visit("available-skin-to-collect", M::availableSkinToUnlock);
    visit("available-weapon-to-collect", M::availableWeaponToUnlock);
    visit("available-combo-ads-watched", M::availableComboAdsWatched);
    visit("boss-collection", M::bossCollection);
    visit("new-boss-unlock", M::newBossUnlock);
    visit("user-heart", M::totalHeart, 3);
    visit("user-coin", M::totalCoin);
    visit("user-star", M::totalStar);
    visit("user-dumpling", M::totalDumpling);
    visit("user-noodle", M::totalNoodle);
    visit("introduced-button-keep-combo", M::buttonKeepSkinIntroduced, false);
    visit("evolve-atk", M::evolveAtk);
    visit("evolve-def", M::evolveDef);
    visit("evolve-hp", M::evolveHp);
    visit("evolve-normal-amount", M::evolveNormalAmount);
    visit("evolve-special-amount", M::evolveSpecialAmount);
    visit("enter-evolve-count", M::enterEvolveCount);
    visit("upgrade_by_coins_count", M::upgradeByCoinsCount);
    visit("upgrade_by_star_count", M::upgradeByStarCount);
    visit("enter_evolve", M::enterEvolve);
    // The tag matters only when loading; the saver accepts it and writes the list like any other.
    visit("world_progress", M::worldProgress, Indexes{}); // a level index by world
    visit("world_passed", M::worldPassed);
    visit("weapon_shard", M::weaponShard);
    visit("skin_shard", M::skinShard);
    // True by default, so a new save has its missions reset once by `MissionManager::Init`, which
    // then turns this off.
    visit("is_init_mission", M::isInitMission, true);
    visit(M::listDelayedShardItems);
    visit(M::x2RewardMissionInfos);
    visit(M::shopItemShardData);
}

// The field must be one that `VisitSavedFields` lists, or the save that follows will not include
// it.
template <class T>
void SetAndSave(T& field, const T& value)
{
    field = value;
    MainModel::SaveAllInfo();
}

// A negative change spends: 100 with -30 stores 70. Nothing stops the count from going below zero.
void AddAndSave(int& count, int change)
{
    SetAndSave(count, count + change);
}

bool Contains(const MainModel::Names& names, const std::string& name)
{
    return std::ranges::find(names, name) != names.end();
}

// A name already present leaves both the list and the save untouched.
void AppendOnceAndSave(MainModel::Names& names, const std::string& name)
{
    if (Contains(names, name))
        return;
    names.push_back(name);
    MainModel::SaveAllInfo();
}

} // namespace

// Loading must come first, since saving would otherwise replace the player's data with the
// defaults in memory. Saving at once also writes the fallbacks of a new save.
void MainModel::LoadConfig(const std::string& /*store*/)
{
    LoadUserInfo();
    SaveAllInfo();
}

void MainModel::LoadUserInfo()
{
    VisitSavedFields(FieldLoader{});
    // Not part of `VisitSavedFields`, so `SaveAllInfo` does not write this dictionary;
    // `UpdateFailLevelBoss` does.
    numOfFailLevelBoss = PlayerPrefsExtension::GetDictionary(kBossFailuresKey);
    Log::Info("Load user info Done!");
}

// Writes every listed field, however small the change, and flushes once at the end.
void MainModel::SaveAllInfo()
{
    VisitSavedFields(FieldSaver{});
    Preferences::Flush();
}

// Makes new records instead of clearing the old ones, so a holder of an earlier pointer keeps the
// earlier run.
void MainModel::InitGameInfo(int level, int world, PlayMode playMode)
{
    gameInfo = std::make_shared<GameInfo>(0, level, world, playMode);
    levelResult = std::make_shared<LevelResult>();
    levelResult->playMode = playMode;
    // Asked at the start of the run, before winning it can change the player's progress.
    levelResult->isReplay = ConfigLoader::IsReplay(world, level);
}

// Needs an earlier `InitGameInfo`, as `gameInfo` is empty until then.
void MainModel::ResetSavePoint()
{
    gameInfo->health = GameInfo::kMaxHealth;
}

// Only grows: for 25 worlds, a list of 22 gains three zeros and a list of 30 stays as it is. The
// new entries reach the save with the next `SaveAllInfo`.
void MainModel::PadWorldLists(int worldCount)
{
    // Pointers are listed so that the loop resizes the lists themselves and not copies.
    for (auto* list : {&worldProgress, &worldPassed})
        if (std::ssize(*list) < worldCount)
            list->resize(worldCount);
}

void MainModel::UpdateHeart(int heart)
{
    AddAndSave(totalHeart, heart);
}

void MainModel::UpdateTotalCoin(int coin)
{
    AddAndSave(totalCoin, coin);
}

void MainModel::UpdateTotalStar(int star)
{
    AddAndSave(totalStar, star);
}

void MainModel::UpdateTotalDumpling(int dumpling)
{
    AddAndSave(totalDumpling, dumpling);
}

void MainModel::UpdateTotalNoodle(int noodle)
{
    AddAndSave(totalNoodle, noodle);
}

// Shards are keyed by the text from `EnumName`, so saved counts are found again only while that
// text stays the same.
void MainModel::UpdateWeaponShard(WeaponShardType type, int quantity)
{
    AddAndSave(weaponShard[EnumName(type)], quantity);
}

void MainModel::UpdateSkinShard(SkinShardType type, int quantity)
{
    AddAndSave(skinShard[EnumName(type)], quantity);
}

int MainModel::GetWeaponShard(WeaponShardType type)
{
    return weaponShard[EnumName(type)];
}

int MainModel::GetSkinShard(SkinShardType type)
{
    return skinShard[EnumName(type)];
}

// Only records ownership: it neither takes a price nor equips the skin.
void MainModel::BuySkin(const std::string& skin)
{
    AppendOnceAndSave(unlockedSkins, skin);
}

void MainModel::BuyWeapon(const std::string& weaponSkinName)
{
    AppendOnceAndSave(unlockedWeapons, weaponSkinName);
}

// Equipping ends a try-out. The event comes last because `CurrentSkin` prefers `trySkin`, and
// listeners would otherwise still get the tried skin.
void MainModel::SetCurrentSkin(const std::string& skin)
{
    SetAndSave(currentSkin, skin);
    trySkin.clear();
    MainController::updateCharacterEvent.Raise();
}

// Ends the weapon try-out in the same way, but raises no event.
void MainModel::SetCurrentWeapon(const std::string& weaponSkinName)
{
    SetAndSave(currentWeapon, weaponSkinName);
    tryWeapon.clear();
}

void MainModel::SaveEquipWeapons(WeaponName weaponName)
{
    AppendOnceAndSave(equipedWeapons, EnumName(weaponName));
}

void MainModel::SetAvailableSkinToCollect(const std::string& skin)
{
    SetAndSave(availableSkinToUnlock, skin);
}

void MainModel::SetAvailableWeaponToCollect(const std::string& weapon)
{
    SetAndSave(availableWeaponToUnlock, weapon);
}

void MainModel::SetAdsWatchedToCollectCombo(int value)
{
    SetAndSave(availableComboAdsWatched, value);
}

void MainModel::ResetAdsWatchedToCollectCombo()
{
    availableComboAdsWatched = 0;
    ResetKeepSkinCountdown();
}

// These keys are not among the saved fields, so `SaveAllInfo` cannot bring them back; the flush
// makes the removal last.
void MainModel::ResetKeepSkinCountdown()
{
    Preferences::DeleteKey("keep-skin-countdown-time");
    Preferences::DeleteKey("keep-skin-start-time");
    Preferences::Flush();
}

void MainModel::IntroduceButtonKeepSkin()
{
    SetAndSave(buttonKeepSkinIntroduced, true);
}

// A boss already collected does not become the new unlock again.
void MainModel::UpdateBossCollection(const std::string& bossName)
{
    if (Contains(bossCollection, bossName))
        return;
    // Added before `SetAndSave`, whose single save then covers both the collection and the new
    // unlock.
    bossCollection.push_back(bossName);
    SetAndSave(newBossUnlock, bossName);
}

void MainModel::ClearNotiBossUnlock(const std::string& bossName)
{
    // Only the latest unlock is remembered, so naming another boss leaves it standing.
    if (bossName == newBossUnlock)
        SetAndSave(newBossUnlock, std::string());
}

void MainModel::UpdateFailLevelBoss(const std::string& levelPath)
{
    ++numOfFailLevelBoss[levelPath];
    // Writes the whole dictionary under its own key, since the shared list leaves it out.
    PlayerPrefsExtension::SetDictionary(kBossFailuresKey, numOfFailLevelBoss);
}

int MainModel::GetFailLevelBoss(const std::string& levelPath)
{
    // A level never failed has no entry, and `Find` then gives null, which counts as 0.
    const int* failures = numOfFailLevelBoss.Find(levelPath);
    return failures ? *failures : 0;
}

void MainModel::UpgradeByCoins()
{
    AddAndSave(upgradeByCoinsCount, 1);
}

void MainModel::UpgradeByStar()
{
    AddAndSave(upgradeByStarCount, 1);
}

// Counts visits in `enterEvolveCount`; the similarly named `enterEvolve` is a separate saved field
// that this leaves alone.
void MainModel::EnterEvolve()
{
    AddAndSave(enterEvolveCount, 1);
}

bool MainModel::CanShowInterstitial()
{
    const int level = ConfigLoader::fakeMapLevel();
    // The threshold is exclusive: at 5, level 6 qualifies and level 5 does not, unless the forced
    // list contains "5". That list holds text, hence the conversion.
    return level > RemoteConfig::levelShowInterstitial ||
           Contains(RemoteConfig::levelsShowInterForce, std::to_string(level));
}

} // namespace kivra
