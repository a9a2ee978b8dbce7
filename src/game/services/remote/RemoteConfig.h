/*
 * Keeps one shared set of tunable values that other code reads without an instance, since each is
 * a public static reference bound to storage from PerWorld. The component's private side brings in
 * new values: three of its handlers each take the Outcome of one step, and five string members
 * hold the raw text of values whose public form is a list or a table. Writing through a reference
 * changes what its readers see from then on, so a value should be read when it is needed and not
 * copied early. The two table types turn an overall level number into a figure through const
 * lookups.
 */
#pragma once

#include "engine/base/PerWorld.h"
#include "engine/scene/Component.h"

namespace kivra {

// A forward declaration is enough because the handlers below take an Outcome by reference; code
// that tests one or reads its error needs the full type.
struct Outcome;

/// The least time between two interstitials on a range of levels.
struct InterstitialConfig {
    int level_start = 0;
    int level_end = 0;
    int time = 0; // seconds
};

/// How often an interstitial may show, by overall level number.
struct InterstitialTimeConfig {
    // Empty until ranges are filled in, which is also how the shared interstitialTimes starts, so
    // a lookup can meet a list without ranges.
    std::vector<InterstitialConfig> data;

    int GetTime(int level) const;
};

/// What each level of a range adds to every monster.
struct UpgradeMonstersConfig {
    int level_start = 0;
    int level_end = 0;
    // Zero in hp or atk leaves the monster's own value as it is, because the results are added to
    // it. A range may therefore raise just one of the two.
    int hp = 0;
    int atk = 0;
};

/// How monsters grow with the overall level number. The results are added to a monster's own values.
struct MonsterConfig {
    // Both lookups draw on this one list, so changing the bounds of a range moves its hp and its
    // atk together.
    std::vector<UpgradeMonstersConfig> data;

    int GetHp(int level) const;
    int GetAtk(int level) const;
};

/// The values that can change without a new build: built-in at first, then the cached ones, then the fetched ones.
class RemoteConfig final : public Component {
public:
    // A reference is bound once, so an assignment to one of these names writes the stored value
    // and never rebinds the name. The argument gives both the starting value and the type: it has
    // to match the field exactly, as a non-const reference cannot bind to a converted temporary.
    inline static int& levelShowInterstitial = PerWorld(1);
    inline static bool& useBannerAdaptive = PerWorld(true);
    inline static bool& forcePlayBegin = PerWorld(true);
    inline static int& levelShowPopupRateUs = PerWorld(-1);
    inline static bool& showAdBanner = PerWorld(true);
    inline static bool& showNoInternet = PerWorld(true);
    inline static bool& showIntersNextLevel = PerWorld(true);
    inline static int& levelBackToMain = PerWorld(2);
    inline static bool& showAppOpen = PerWorld(false);
    inline static bool& positionBounty = PerWorld(false);
    inline static bool& useAddPubscale = PerWorld(false);
    inline static bool& showSelectWorld = PerWorld(false);
    inline static bool& shardShop = PerWorld(false);
    inline static int& timeBuyShard = PerWorld(20);
    inline static int& levelShowButtonPause = PerWorld(3);
    inline static int& buttonCutsceneStyle = PerWorld(0);
    inline static bool& showX4ExtendRight = PerWorld(false);
    inline static int& worldLoopBegin = PerWorld(-1);
    inline static bool& useVMask = PerWorld(false);
    // 86400 seconds are 24 hours.
    inline static int& skinComboLifetime = PerWorld(86400); // seconds
    inline static int& skinComboAdsCondition = PerWorld(3);
    inline static int& defaultHeart = PerWorld(3);
    inline static int& defaultHP = PerWorld(200);
    inline static int& levelShowEvolve = PerWorld(1);
    inline static int& levelShowUpgradeEvolve = PerWorld(5);
    inline static bool& setUpYesNo = PerWorld(false);
    inline static int& setUpCoinsUnlock = PerWorld(1000);
    inline static bool& showMissionRewardInGame = PerWorld(true);
    inline static int& timesToShowBossRevive = PerWorld(0);
    inline static bool& ShowInterTest = PerWorld(false);
    inline static bool& useBamboo = PerWorld(false);

    // Spelled std::string() and not "", because the type of the argument decides the type of the
    // storage.
    inline static std::string& LinkDiscord = PerWorld(std::string());
    inline static std::vector<std::string>& levelsShowRateUs = PerWorld(std::vector<std::string>());
    inline static std::vector<std::string>& levelsShowInterForce = PerWorld(std::vector<std::string>());
    inline static std::vector<std::string>& typesRewardIngame = PerWorld(std::vector<std::string>());
    inline static std::vector<std::string>& levelsShowBoosterStore = PerWorld(std::vector<std::string>());
    // Holds numbers, while the four lists above hold strings, so a level number can be compared
    // with these entries without conversion.
    inline static std::vector<int>& forceShowInterAtDoor = PerWorld(std::vector<int>());
    /// Level path to the path that is played in its place.
    inline static std::map<std::string, std::string>& testLevels = PerWorld(std::map<std::string, std::string>());
    inline static InterstitialTimeConfig& interstitialTimes = PerWorld(InterstitialTimeConfig());
    inline static MonsterConfig& monsterConfig = PerWorld(MonsterConfig());

    // Fetched like the others, but no rule reads them.
    inline static int& timeDelayNothanks = PerWorld(2000); // milliseconds
    inline static int& levelShowLuckySpin = PerWorld(5);
    inline static int& levelShowX2Reward = PerWorld(5);
    inline static int& levelShowInterstitialResume = PerWorld(5);
    inline static int& levelShowDailyReward = PerWorld(4);
    inline static bool& ramadan = PerWorld(true);
    inline static int& chestReward = PerWorld(1000);
    inline static int& levelShowButtonSurvival = PerWorld(11);
    inline static bool& showIdleChestIngame = PerWorld(true);
    inline static int& levelShowLeaderBoard = PerWorld(9999);
    inline static bool& showWorldTarget = PerWorld(false);
    inline static bool& showReplayLeaderBoardCompleted = PerWorld(false);
    inline static int& levelShowPopupChangeName = PerWorld(99999);
    inline static int& startBestPrize9Chest = PerWorld(3);
    inline static bool& useGoldSpin = PerWorld(false);
    inline static int& levelModX2Button = PerWorld(1);
    inline static int& coinSkinRandom = PerWorld(0);
    inline static bool& showRatingInPause = PerWorld(false);
    inline static int& levelUnlockRedBlue = PerWorld(998);
    inline static int& levelUnlockKivraFight = PerWorld(999);
    inline static int& levelShowButtonBossCollection = PerWorld(9);
    inline static int& startCoinsUpgrade = PerWorld(300);
    inline static bool& useIronSourceOrMaxMediation = PerWorld(true);

private:
    void OnStart() override;
    void LoadCache();
    void OnDependenciesChecked(const Outcome& outcome);
    void OnFetched(const Outcome& outcome);
    void OnActivated(const Outcome& outcome);
    void ParseData();
    void ApplyTexts();

    // Raw text of the public values with the same names, three lists and two tables. Changing one
    // of these strings does not change the public value until the text is parsed again.
    std::string m_levelsShowRateUs;
    std::string m_levelsShowInterForce;
    std::string m_typesRewardIngame;
    std::string m_interstitialTimes;
    std::string m_monsterConfig;

    // Ties a key to one of the string members above. The pointer to member lets one loop reach
    // each text through this->*field, with no separate branch for each name.
    struct CachedText {
        // Not owned, so it must point to text that outlives the table, such as a string literal.
        const char* key;
        std::string RemoteConfig::*field;
        bool isList;
    };
    // The size is part of the type: a sixth text needs a new member, a new row and a 6 here. With
    // fewer rows than the size says, the rest would be filled with null keys and null member
    // pointers.
    static const std::array<CachedText, 5> kCachedTexts;
};

} // namespace kivra
