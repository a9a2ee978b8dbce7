#pragma once

#include "engine/base/PerWorld.h"
#include "game/core/model/RunRecords.h"
#include "game/core/saves/PlayerPrefsExtension.h"
#include "game/core/saves/SavedRecords.h"

namespace kivra {

/// The player's state. It is read from the save once, at boot; each change below saves all of it.
/// Whoever writes a saved field directly calls `SaveAllInfo` afterwards.
class MainModel {
public:
    using Names = std::vector<std::string>;

    static void LoadConfig(const std::string& store = {});
    static void LoadUserInfo();
    static void SaveAllInfo();

    /// Replaces both run records.
    static void InitGameInfo(int level, int world, PlayMode playMode);
    /// Refills the level health.
    static void ResetSavePoint();
    /// Makes `worldProgress` and `worldPassed` at least this long.
    static void PadWorldLists(int worldCount);

    // Signed changes, without bounds: callers check prices.
    static void UpdateHeart(int heart);
    static void UpdateTotalCoin(int coin);
    static void UpdateTotalStar(int star);
    static void UpdateTotalDumpling(int dumpling);
    static void UpdateTotalNoodle(int noodle);
    static void UpdateWeaponShard(WeaponShardType type, int quantity);
    static void UpdateSkinShard(SkinShardType type, int quantity);
    static int GetWeaponShard(WeaponShardType type);
    static int GetSkinShard(SkinShardType type);

    /// The one being tried, else the one equipped.
    static std::string CurrentSkin() { return trySkin.empty() ? currentSkin : trySkin; }
    static std::string CurrentWeapon() { return tryWeapon.empty() ? currentWeapon : tryWeapon; }
    static void BuySkin(const std::string& skin);
    static void BuyWeapon(const std::string& weaponSkinName);
    static void SetCurrentSkin(const std::string& skin);
    static void SetCurrentWeapon(const std::string& weaponSkinName);
    static void SaveEquipWeapons(WeaponName weaponName);

    static void SetAvailableSkinToCollect(const std::string& skin);
    static void SetAvailableWeaponToCollect(const std::string& weapon);
    static void SetAdsWatchedToCollectCombo(int value);
    static void ResetAdsWatchedToCollectCombo();
    static void ResetKeepSkinCountdown();
    static void IntroduceButtonKeepSkin();

    static void UpdateBossCollection(const std::string& bossName);
    static void ClearNotiBossUnlock(const std::string& bossName);
    static void UpdateFailLevelBoss(const std::string& levelPath);
    static int GetFailLevelBoss(const std::string& levelPath);

    static void UpgradeByCoins();
    static void UpgradeByStar();
    static void EnterEvolve();

    /// Whether the player has come far enough to be shown interstitials.
    static bool CanShowInterstitial();

    // Currencies and items.
    inline static int& totalCoin = PerWorld(0);
    inline static int& totalHeart = PerWorld(0);
    inline static int& totalStar = PerWorld(0);
    inline static int& totalDumpling = PerWorld(0);
    inline static int& totalNoodle = PerWorld(0);
    inline static auto& weaponShard = PerWorld<SavedDictionary<int>>();
    inline static auto& skinShard = PerWorld<SavedDictionary<int>>();
    inline static auto& listDelayedShardItems = PerWorld<ListDelayedShardItems>();
    inline static auto& shopItemShardData = PerWorld<ShopItemShardData>();
    inline static auto& x2RewardMissionInfos = PerWorld(X2RewardMissionInfos{});

    // Skins and weapons, by skin name. Try-outs are not saved.
    inline static auto& currentSkin = PerWorld<std::string>();
    inline static auto& currentWeapon = PerWorld<std::string>();
    inline static auto& unlockedSkins = PerWorld<Names>();
    inline static auto& unlockedWeapons = PerWorld<Names>();
    inline static auto& equipedWeapons = PerWorld<Names>(); // `WeaponName`s equipped at least once
    inline static auto& trySkin = PerWorld<std::string>();
    inline static auto& tryWeapon = PerWorld<std::string>();
    inline static bool& trySkinFromBag = PerWorld(false);
    inline static bool& tryWeaponFromBag = PerWorld(false);
    inline static float& timeUseWeapon = PerWorld(0.0f);  // length of the weapon try-out, seconds
    inline static float& timerUseWeapon = PerWorld(0.0f); // seconds elapsed

    // Progress, by world. The frontier itself belongs to `ConfigLoader`.
    inline static auto& worldProgress = PerWorld<std::vector<int>>(); // the level after the one last won
    inline static auto& worldPassed = PerWorld<std::vector<int>>();   // 1 once shown as passed
    inline static int& worldHasPassAnimation = PerWorld(-1);
    inline static bool& isInitMission = PerWorld(true);

    // Evolve tree.
    inline static int& evolveAtk = PerWorld(0);
    inline static int& evolveHp = PerWorld(0);
    inline static int& evolveDef = PerWorld(0);
    inline static int& evolveNormalAmount = PerWorld(0);
    inline static int& evolveSpecialAmount = PerWorld(0);
    inline static int& enterEvolveCount = PerWorld(0);
    inline static int& enterEvolve = PerWorld(0); // the overall level of the last prompt
    inline static int& upgradeByCoinsCount = PerWorld(0);
    inline static int& upgradeByStarCount = PerWorld(0);

    // The combo offer and the bosses.
    inline static auto& availableSkinToUnlock = PerWorld<std::string>();
    inline static auto& availableWeaponToUnlock = PerWorld<std::string>();
    inline static int& availableComboAdsWatched = PerWorld(0);
    inline static bool& buttonKeepSkinIntroduced = PerWorld(false);
    inline static auto& bossCollection = PerWorld<Names>();
    inline static auto& newBossUnlock = PerWorld<std::string>();
    inline static auto& numOfFailLevelBoss = PerWorld<SavedDictionary<int>>();

    // The running game; never saved.
    inline static auto& currentSceneType = PerWorld(SceneType::Game);
    inline static bool& paused = PerWorld(false);
    inline static bool& readyToCheckInternet = PerWorld(false);
    inline static bool& ignorePause = PerWorld(false); // written by GameController alone
    inline static bool& inCutscene = PerWorld(false);
    inline static bool& isShardAnimating = PerWorld(false);
    inline static bool& isTablet = PerWorld(false);
    inline static bool& displayEvolve = PerWorld(false);
    inline static bool& skinComboJustShowed = PerWorld(false);
    inline static auto& gameInfo = PerWorld<std::shared_ptr<GameInfo>>();       // empty before the first level
    inline static auto& levelResult = PerWorld<std::shared_ptr<LevelResult>>(); // also empty once a level was left
};

} // namespace kivra
