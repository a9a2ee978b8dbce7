/*
 * Supplies settings that can be changed remotely: first those saved by an earlier session, then
 * fresh ones. OnStart loads the saved values and waits for the analytics event; from there each
 * callback starts the next step, from dependency check to fetch, activation and ParseData. A
 * failed step ends the chain and leaves the values in place as they are. Scalars() is the one
 * table that loading, defaults and parsing share, while the longer texts are kept raw in members
 * and turned into lists and tables by ApplyTexts. LoadConfigSuccess is called here only after a
 * full parse.
 */
#include "game/services/remote/RemoteConfig.h"

#include "device/Device.h"
#include "engine/saves/Preferences.h"
#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/config/ItemConfigs.h"

#include <charconv>
#include <fmt/format.h>

namespace kivra {
namespace {

constexpr int kDefaultInterstitialSeconds = 60;
constexpr int kDefaultHpPerLevel = 3;
constexpr std::string_view kTestLevelPrefix = "LEVEL_TEST_";
constexpr const char* kTestLevelsKey = "LEVEL_TEST_LIST";
constexpr const char* kBoosterLevelsKey = "LEVELS_SHOW_SHOP_BOOSTER";
constexpr const char* kBossRewardKey = "SET_UP_REWARD_BOSS";
constexpr const char* kCommunityLinkKey = "LINK_DISCORD";
constexpr const char* kDoorLevelsKey = "FORCE_SHOW_INTER_DOOR";
/// The bounds of a remote whole number unless a key says otherwise: -1 often stands for "never", and sums of a few
/// such numbers must not overflow.
constexpr int kLeast = -1;
// Well below the int limit of about 2.1 billion, so even twenty such numbers can be added up.
constexpr int kMost = 100'000'000;

/// An integer or boolean key. A cached one is stored under its own name, a boolean as 1 or 0.
struct Scalar {
    int Get() const
    {
        return std::visit([](auto* value) -> int { return *value; }, field);
    }
    // Takes booleans as numbers too, so that preferences and remote values go through one call;
    // only 1 means true.
    void Set(int value) const
    {
        if (IsBool())
            *std::get<bool*>(field) = value == 1;
        else
            *std::get<int*>(field) = value;
    }
    bool IsBool() const { return std::holds_alternative<bool*>(field); }

    const char* key;
    // Points at the static setting itself, so a copied Scalar still reads and writes the same
    // value.
    std::variant<int*, bool*> field;
    // When false, the value is neither saved nor loaded, and each session starts from the built-in
    // one.
    bool cached = true;
    int least = kLeast;
};

// Builds the table anew on each call, which loses nothing because the entries hold only pointers
// to the settings. A new key added here is loaded, given a default and parsed without further
// code. Rows with a lower bound of 0 refuse -1, and NUM_DEFAULT_HP must be at least 1.
std::vector<Scalar> Scalars()
{
    using R = RemoteConfig;
    return {
        {"SHOW_INTER_AT_LEVEL", &R::levelShowInterstitial},
        {"USE_BANNER_ADAPTIVE", &R::useBannerAdaptive},
        {"TIME_DELAY_NOTHANKS", &R::timeDelayNothanks, true, 0},
        {"FORCE_PLAY_BEGIN", &R::forcePlayBegin},
        {"LEVEL_SHOW_POPUP_RATE_US", &R::levelShowPopupRateUs},
        {"LEVEL_SHOW_LUCKY_SPIN", &R::levelShowLuckySpin},
        {"LEVEL_SHOW_X2_LEVEL_REWARD", &R::levelShowX2Reward},
        {"SHOW_INTER_ON_RESUME_AT_LEVEL", &R::levelShowInterstitialResume},
        {"SHOW_ADS_BANNER", &R::showAdBanner},
        {"SHOW_NO_INTERNET", &R::showNoInternet},
        {"SHOW_DAILY_REWARD", &R::levelShowDailyReward},
        {"SHOW_AD_INTERS_FACEBOOK", &R::showIntersNextLevel},
        {"RAMADAN_EVENT", &R::ramadan},
        {"CHEST_REWARD", &R::chestReward, true, 0},
        {"NOT_BACK_TO_MAIN", &R::levelBackToMain},
        {"SHOW_APP_OPEN", &R::showAppOpen},
        {"POSITION_BOUNTY", &R::positionBounty},
        {"USE_AD_PUBSCALE", &R::useAddPubscale},
        {"SHOW_SELECT_WORLD", &R::showSelectWorld},
        {"SHARD_SHOP", &R::shardShop},
        {"TIME_BUY_SHARD", &R::timeBuyShard, true, 0},
        {"LEVEL_SHOW_BUTTON_SURVIVAL", &R::levelShowButtonSurvival},
        {"SHOW_IDLE_CHEST_INGAME", &R::showIdleChestIngame},
        {"LEVEL_SHOW_LEADERBOARD", &R::levelShowLeaderBoard},
        {"SHOW_BUTTON_PAUSE_AT_LEVEL", &R::levelShowButtonPause},
        {"SHOW_WORLD_TARGET", &R::showWorldTarget},
        {"SHOW_REPLAY_LEADERBOARD_COMPLETE", &R::showReplayLeaderBoardCompleted},
        {"SHOW_POP_UP_CHANGE_NAME_AT_LEVEL", &R::levelShowPopupChangeName},
        {"START_9CHEST_BEST_PRIZE_AT", &R::startBestPrize9Chest},
        {"USE_GOLD_SPIN", &R::useGoldSpin},
        {"BUTTON_AD_CUT_SCENE_STYLE", &R::buttonCutsceneStyle, true, 0},
        {"SHOW_X4_EXTEND_RIGHT", &R::showX4ExtendRight},
        {"LEVEL_MOD_SHOW_BTN_WATCH_AD_X2", &R::levelModX2Button},
        {"COIN_SKIN_RANDOM", &R::coinSkinRandom, true, 0},
        {"WORLD_LOOP_BEGIN", &R::worldLoopBegin},
        {"USE_NEW_MASK", &R::useVMask},
        {"SHOW_RATING_IN_PAUSE", &R::showRatingInPause},
        {"LEVEL_UNLOCK_RED_BLUE", &R::levelUnlockRedBlue},
        {"LEVEL_UNLOCK_KIVRA_FIGHT", &R::levelUnlockKivraFight},
        {"LEVEL_SHOW_BTN_BOSSES", &R::levelShowButtonBossCollection},
        {"TIME_COUNTDOWN_SKIN_COMBO", &R::skinComboLifetime, true, 0},
        {"N_ADS_SKIN_COMBO", &R::skinComboAdsCondition, true, 0},
        {"NUM_DEFAULT_HEART", &R::defaultHeart, true, 0},
        {"NUM_DEFAULT_HP", &R::defaultHP, true, 1},
        {"LEVEL_SHOW_EVOLVE", &R::levelShowEvolve},
        {"START_COINS_UPGRADE", &R::startCoinsUpgrade, true, 0},
        {"LEVEL_SHOW_UPGRADE_EVOLVE", &R::levelShowUpgradeEvolve},
        {"SET_UP_YES_NO", &R::setUpYesNo},
        {"SET_UP_COINS_UNLOCK", &R::setUpCoinsUnlock, true, 0},
        {"BOUNTY_INGAME", &R::showMissionRewardInGame},
        {"USE_MAX_OR_IRONSOURCE", &R::useIronSourceOrMaxMediation, false},
        {"BOSS_REVIVE", &R::timesToShowBossRevive, true, 0},
        {"SHOW_INTER_TEST", &R::ShowInterTest, false},
        {"USE_BAMBOO", &R::useBamboo, false},
    };
}

std::string Trimmed(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // For " 6,9 " the first non-blank is at 1 and the last at 3, so 3 - 1 + 1 = 3 characters
    // remain: "6,9".
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// The pieces keep their blanks; a blank text has none.
std::vector<std::string> CommaList(const std::string& text)
{
    // Without this test an empty text would give one empty piece instead of no pieces.
    if (Trimmed(text).empty())
        return {};
    // Starts with one piece so that back() is valid from the first character on. "6,,9" gives "6",
    // "" and "9".
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == ',')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

/// Outside its bounds a number leaves the current value as it is, and the log says so.
int BoundedNumber(const RemoteValues& remote, const char* key, int current, int least = kLeast)
{
    const std::int64_t number = remote.GetNumber(key);
    // Compared while still 64 bits wide: 3,000,000,000 is refused here, where casting it to int
    // first would change its value.
    if (number >= least && number <= kMost)
        return static_cast<int>(number);
    Log::Warning("The remote value {} cannot be {}: it must lie between {} and {}; it stays {}", key, number, least,
                 kMost, current);
    return current;
}

void LogParseError(std::string_view message)
{
    Log::Warning("Remote Config ParseData error: {}", message);
}

/// Leaves `rows` as they are when the text is empty or no table.
template <class Row, class ReadRow>
void ParseTable(const std::string& text, std::vector<Row>& rows, ReadRow readRow)
{
    if (text.empty())
        return;
    std::string error = "expected a JSON object";
    const std::optional<Value> table = ParseJson(text, &error);
    if (!table || !table->IsMap())
        return LogParseError(error);
    // Cleared only once the text has proved to be a JSON object, so a broken text cannot wipe a
    // working table.
    rows.clear();
    for (const Value& row : (*table)["data"].Items())
        rows.push_back(readRow(row));
}

void ReadTestLevels(const RemoteValues& remote)
{
    RemoteConfig::testLevels.clear();
    // The list holds names of further remote keys, and the value under each is the path of a
    // level. The name is a copy because the prefix is cut from it below, after the lookup that
    // needs it whole.
    for (std::string name : CommaList(remote.GetText(kTestLevelsKey))) {
        const std::string path = remote.GetText(name);
        if (Trimmed(path).empty())
            continue;
        // A level's path becomes a key of a saved dictionary, whose separators these are.
        if (path.find_first_of(":;") != std::string::npos) {
            Log::Warning("The test level \"{}\" is ignored: a level path cannot contain ':' or ';'", path);
            continue;
        }
        // `at` stays put after an erase, so a prefix that slides into the gap is found too.
        // LEVEL_TEST_7 becomes 7.
        for (size_t at = 0; (at = name.find(kTestLevelPrefix, at)) != std::string::npos;)
            name.erase(at, kTestLevelPrefix.size());
        RemoteConfig::testLevels.emplace(name, path);
    }
}

void ReadDoorLevels(const RemoteValues& remote)
{
    std::vector<int>& levels = RemoteConfig::forceShowInterAtDoor;
    levels.clear();
    for (const std::string& piece : CommaList(remote.GetText(kDoorLevelsKey))) {
        // from_chars does not skip leading blanks, so " 12" has to be trimmed before it can be
        // read.
        const std::string digits = Trimmed(piece);
        const char* last = digits.data() + digits.size();
        int level = 0;
        const auto [end, error] = std::from_chars(digits.data(), last, level);
        // The second test refuses trailing characters, as in "12a". A bad piece ends the reading,
        // and the levels before it stay: "5,x,9" leaves just 5.
        if (error != std::errc() || end != last)
            return LogParseError(fmt::format("\"{}\" is not an integer", piece));
        levels.push_back(level);
    }
    if (!levels.empty())
        Log::Info("Force Show Inter At Door Remote: {}", fmt::format("{}", fmt::join(levels, ",")));
}

RemoteValues::Texts Defaults()
{
    RemoteValues::Texts defaults{
        {kTestLevelsKey, ""},
        {"MAP_SORT_ORDER", ""},
        {kBoosterLevelsKey, "6,9"},
        {"SHOW_DECOR", "false"},
        {kCommunityLinkKey, RemoteConfig::LinkDiscord},
        {kDoorLevelsKey, fmt::format("{}", fmt::join(RemoteConfig::forceShowInterAtDoor, ","))},
    };
    // LoadCache has already run, so the default of a cached key is the value saved by an earlier
    // session, if there is one, and not the built-in one.
    for (const Scalar& scalar : Scalars())
        defaults[scalar.key] = std::to_string(scalar.Get());
    // The boss reward config may be absent; the key then gets no default, and ParseData skips it
    // too.
    if (ConfigLoader::bossRewardConfig)
        defaults[kBossRewardKey] = std::to_string(ConfigLoader::bossRewardConfig->collectMultiplier);
    return defaults;
}

/// The sum of `gain` over every level up to and including this one.
int Accumulated(const std::vector<UpgradeMonstersConfig>& rows, int UpgradeMonstersConfig::*gain, int level)
{
    // A double, so large remote gains over many levels cannot overflow an int while being added
    // up.
    double total = 0;
    for (const UpgradeMonstersConfig& row : rows) {
        // Both ends of a row count, hence the + 1. With rows 1-10 at 3 and 11-20 at 5, level 12
        // gives 3 * 10 + 5 * 2 = 40. Rows that start and end above the level add nothing.
        if (row.level_end <= level || row.level_start <= level)
            total += row.*gain * (std::min(level, row.level_end) + 1.0 - row.level_start);
    }
    return TruncateToInt(total);
}

} // namespace

int InterstitialTimeConfig::GetTime(int level) const
{
    // The first row that contains the level wins, so the order matters where rows overlap. Both
    // ends are inclusive.
    for (const InterstitialConfig& row : data) {
        if (row.level_start <= level && level <= row.level_end)
            return row.time;
    }
    return kDefaultInterstitialSeconds;
}

int MonsterConfig::GetHp(int level) const
{
    const int total = Accumulated(data, &UpgradeMonstersConfig::hp, level);
    // A sum of 0, as from an empty table, falls back to 3 per level: level 5 gives 15.
    return total != 0 ? total : kDefaultHpPerLevel * level;
}

int MonsterConfig::GetAtk(int level) const
{
    const int total = Accumulated(data, &UpgradeMonstersConfig::atk, level);
    // Without a usable sum the attack equals the level itself.
    return total != 0 ? total : level;
}

REGISTER_COMPONENT(RemoteConfig);

// The last field marks comma lists, which are trimmed before being stored; the two JSON tables are
// stored as received.
const std::array<RemoteConfig::CachedText, 5> RemoteConfig::kCachedTexts{{
    {"LEVELS_SHOW_RATE_US", &RemoteConfig::m_levelsShowRateUs, true},
    {"FORCE_SHOW_INTER_LEVEL", &RemoteConfig::m_levelsShowInterForce, true},
    {"SHOW_REWARD_INGAME", &RemoteConfig::m_typesRewardIngame, true},
    {"TIME_DELAY_SHOW_INTER", &RemoteConfig::m_interstitialTimes, false},
    {"SET_UP_MONSTER_POWER", &RemoteConfig::m_monsterConfig, false},
}};

void RemoteConfig::OnStart()
{
    Object().KeepAcrossScenes();
    // Loaded before the listener is set, so the saved values are in place whatever becomes of the
    // fetch.
    LoadCache();
    Listen(SystemController::initAnalyticsEvent,
           [this] { Device::Get().analytics.CheckDependencies(Guard(&RemoteConfig::OnDependenciesChecked)); });
}

void RemoteConfig::LoadCache()
{
    for (const Scalar& scalar : Scalars()) {
        // The current value serves as the fallback, so a key that was never saved keeps its
        // built-in setting.
        if (scalar.cached)
            scalar.Set(Preferences::GetInt(scalar.key, scalar.Get()));
    }
    // Only the raw texts are restored here; they take effect when OnDependenciesChecked calls
    // ApplyTexts.
    for (const CachedText& text : kCachedTexts)
        this->*text.field = Preferences::GetString(text.key);
}

void RemoteConfig::OnDependenciesChecked(const Outcome& outcome)
{
    // This flag also opens the queues of TrackingManager, which hold their events until it is
    // true.
    SystemVariable::analyticsReady = bool(outcome);
    if (!outcome)
        return;
    // Puts the saved lists and tables in force before the fetch, so they hold even if it fails.
    ApplyTexts();
    RemoteValues& remote = Device::Get().remoteValues;
    remote.SetDefaults(Defaults());
    remote.Fetch(Guard(&RemoteConfig::OnFetched));
}

void RemoteConfig::OnFetched(const Outcome& outcome)
{
    // Tested apart from failure so that a canceled fetch is not logged as a warning. Either way
    // nothing is activated.
    if (outcome.Canceled())
        return Log::Info("Fetch canceled.");
    if (!outcome)
        return Log::Warning("Fetch encountered an error.");
    Log::Info("Fetch completed successfully!");
    // Fetched values are not read yet: ParseData runs only after activation has succeeded.
    Device::Get().remoteValues.Activate(Guard(&RemoteConfig::OnActivated));
}

void RemoteConfig::OnActivated(const Outcome& outcome)
{
    if (outcome)
        ParseData();
    else if (!outcome.Canceled())
        Log::Error("Active encountered an error.");
}

void RemoteConfig::ParseData()
{
    const RemoteValues& remote = Device::Get().remoteValues;
    for (const Scalar& scalar : Scalars()) {
        // The current value is passed along as the fallback, so a refused number leaves the
        // setting alone and the old value is what gets saved below.
        scalar.Set(scalar.IsBool() ? remote.GetBool(scalar.key)
                                   : BoundedNumber(remote, scalar.key, scalar.Get(), scalar.least));
        if (scalar.cached)
            Preferences::SetInt(scalar.key, scalar.Get());
    }
    for (const CachedText& text : kCachedTexts) {
        this->*text.field = text.isList ? Trimmed(remote.GetText(text.key)) : remote.GetText(text.key);
        // Saves the raw text and not the parsed lists, so the next session can run it through the
        // same ApplyTexts.
        Preferences::SetString(text.key, this->*text.field);
    }
    // Has to follow the loop above, since it reads the member texts that the loop has just
    // replaced.
    ApplyTexts();

    ReadTestLevels(remote);
    ReadDoorLevels(remote);
    levelsShowBoosterStore = CommaList(remote.GetText(kBoosterLevelsKey));
    LinkDiscord = remote.GetText(kCommunityLinkKey);
    // The lower bound of 0 replaces the usual -1 for this multiplier; outside the bounds, the
    // present multiplier is applied again.
    if (ConfigLoader::bossRewardConfig)
        ConfigLoader::bossRewardConfig->ApplyRemote(
            BoundedNumber(remote, kBossRewardKey, ConfigLoader::bossRewardConfig->collectMultiplier, 0));

    // Written out before the announcement below, so the new values are saved before other code
    // reacts to them.
    Preferences::Flush();
    SystemController::LoadConfigSuccess();
}

// Runs up to twice a session: on the saved texts and again on the activated ones. Lists are
// replaced even by an empty text, whereas the two tables keep their rows when their text is empty
// or unusable.
void RemoteConfig::ApplyTexts()
{
    levelsShowRateUs = CommaList(m_levelsShowRateUs);
    levelsShowInterForce = CommaList(m_levelsShowInterForce);
    typesRewardIngame = CommaList(m_typesRewardIngame);
    ParseTable(m_interstitialTimes, interstitialTimes.data, [](const Value& row) -> InterstitialConfig {
        return {row["level_start"].AsInt(), row["level_end"].AsInt(), row["time"].AsInt()};
    });
    ParseTable(m_monsterConfig, monsterConfig.data, [](const Value& row) -> UpgradeMonstersConfig {
        return {row["level_start"].AsInt(), row["level_end"].AsInt(), row["hp"].AsInt(), row["atk"].AsInt()};
    });
}

} // namespace kivra
