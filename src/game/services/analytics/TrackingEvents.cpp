// The events of TrackingManager that are built from arguments.
#include "game/services/analytics/TrackingManager.h"

#include "device/Device.h"
#include "game/core/boot/SystemController.h"
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "game/services/analytics/PhoneServices.h"

namespace kivra {
namespace {

constexpr const char* kLevel = "game_level";
constexpr const char* kCurrency = "USD";
/// Levels up to this one also have events of their own.
constexpr int kLastNamedLevel = 50;

// Queues one event for both sinks. The parameters come in as text, so Firebase gets numbers as
// strings here: level 12 arrives as "12". A caller that wants a real number there, such as
// BuySpinGold, queues to each sink itself.
void Report(const std::string& name, const TextParameters& parameters)
{
    AnalyticsParameters typed;
    for (const auto& [key, value] : parameters)
        typed.push_back({key, value});
    TrackingManager::FirebaseLogEvent(name, std::move(typed));
    TrackingManager::AppsFlyerLogEvent(name, parameters);
}

// Merges level and world into the same single number that StartLevel reports, so that starts,
// failures and skips of one level can be matched.
std::string Overall(int level, int world)
{
    return std::to_string(ConfigLoader::GetFakeLevelIndex(level, world));
}

// Upper-cases the placement: "shop" gives "INTERSTITIAL_SHOP". An empty placement leaves just the
// prefix.
std::string InterstitialEvent(std::string_view placement)
{
    std::string name = "INTERSTITIAL_";
    // The bytes are read as unsigned because std::toupper is undefined for most negative values,
    // which a plain char can hold beyond ASCII.
    for (const unsigned char c : placement)
        name += static_cast<char>(std::toupper(c));
    return name;
}

// Sends the numbered event straight to the services, past the queues, so callers check first that
// analytics is ready. Level 50 sends LEVEL_START_50 and then queues LEVEL_START with game_level
// "50"; level 51 only queues the latter. Replays pass an empty separator, which gives
// LEVEL_START_REPLAY7.
void ReportStart(const std::string& event, const char* separator, int level)
{
    const std::string named = event + separator + std::to_string(level);
    if (level <= kLastNamedLevel) {
        Device::Get().analytics.LogEvent(named, {});
        Device::Get().attribution.SendEvent(named, {});
    }
    Report(event, {{kLevel, std::to_string(level)}});
    Log::Info("{}", named);
}

// Unlike ReportStart, this queues the numbered event through Impression, where it waits until
// analytics is ready, and also hands the name to FacebookManager. Level 12 gives COMPLETE_LEVEL_12
// and then COMPLETE_LEVEL; above level 50 only the general event is left.
void ReportCompletion(const std::string& event, const char* separator, int level)
{
    const std::string named = event + separator + std::to_string(level);
    if (level <= kLastNamedLevel) {
        TrackingManager::Impression(named);
        FacebookManager::TrackingCompleteLevel(named);
    }
    Report(event, {{kLevel, std::to_string(level)}});
    Log::Info("{}", named);
}

} // namespace

// Reports one ad impression as queued events to both sinks and as a revenue record to attribution,
// which goes out within this call. The unit id passed in is only checked for being empty; the one
// reported comes from adInfo.
void TrackingManager::MaxAdsImpression(const std::string& adUnitId, const std::optional<AdInfo>& adInfo)
{
    if (adUnitId.empty() || !adInfo)
        return;
    const std::string platform = Device::Get().mediation.Name();
    // A negative amount counts as 0, so that it cannot lower a revenue total.
    const double revenue = adInfo->revenue > 0 ? adInfo->revenue : 0;
    const AnalyticsParameters parameters{
        {"ad_platform", platform},
        {"ad_source", adInfo->networkName},
        {"ad_unit_name", adInfo->unitId},
        {"ad_format", adInfo->format},
        {"currency", kCurrency},
        {"value", revenue},
        {"precision", adInfo->revenuePrecision},
    };
    // The attribution queue takes text only, so each typed value is formatted: a revenue of 0.25
    // becomes "0.25", while Firebase keeps the number.
    TextParameters texts;
    for (const AnalyticsParameter& parameter : parameters)
        texts[parameter.name] = std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);

    AppsFlyerLogEvent("ad_impression", texts);
    FirebaseLogEvent("ad_impression", parameters);
    // The same parameters under a second name. Each is a queue entry of its own, so the two leave
    // on different frames.
    FirebaseLogEvent("ad_impression_teyl", parameters);
    const TextParameters extra{
        {"ad_unit", adInfo->unitId}, {"ad_type", adInfo->networkName}, {"placement", adInfo->placement}};
    Device::Get().attribution.LogAdRevenue({platform, platform, kCurrency, revenue, extra});
}

// A start before analytics is ready is dropped, not queued, because ReportStart also sends
// directly. The limit of 50 is applied to the converted number, not to the level passed in.
void TrackingManager::StartLevel(int level, int world)
{
    if (SystemVariable::analyticsReady)
        ReportStart("LEVEL_START", "_", ConfigLoader::GetFakeLevelIndex(level, world));
}

// Reports the level as passed and ignores the world, so its numbers match those of StartLevel only
// where GetFakeLevelIndex leaves the level unchanged.
void TrackingManager::StartLevelReplay(int level, int /*world*/)
{
    if (SystemVariable::analyticsReady)
        ReportStart("LEVEL_START_REPLAY", "", level);
}

void TrackingManager::CompleteLevel(int level, int /*world*/)
{
    ReportCompletion("COMPLETE_LEVEL", "_", level);
}

void TrackingManager::CompleteReplayLevel(int level, int /*world*/)
{
    ReportCompletion("COMPLETE_LEVEL_REPLAY", "", level);
}

void TrackingManager::CompleteBossLevel(int levelIndex)
{
    Report("COMPLETE_BOSS_LEVEL", {{kLevel, std::to_string(levelIndex)}});
}

void TrackingManager::FailLevel(int level, int world)
{
    Report("FAIL_LEVEL", {{kLevel, Overall(level, world)}});
}

void TrackingManager::ReviveLevel(int level, int world)
{
    Report("WATCH_AD_REVIVE", {{kLevel, Overall(level, world)}});
}

void TrackingManager::SkipLevelHome(int level, int world)
{
    Report("WATCH_AD_SKIP_LEVEL", {{kLevel, Overall(level, world)}});
}

void TrackingManager::SkipLevelInGame(int level, int world)
{
    Report("WATCH_AD_INGAME_SKIP_LEVEL", {{kLevel, Overall(level, world)}});
}

void TrackingManager::ImpressionIngameCard(int level, int world)
{
    Report("IMPRESSION_INGAME_CARD", {{kLevel, Overall(level, world)}});
}

void TrackingManager::WatchAdsGameBigMike(int level, int world)
{
    Report("WATCH_AD_INGAME_X4_SIZE", {{kLevel, Overall(level, world)}});
}

void TrackingManager::CutsceneBoardSave(int level, int world)
{
    Report("IMPRESSION_INGAME_CUTSCENE_BOARD_SAVE", {{kLevel, Overall(level, world)}});
}

void TrackingManager::ShowInterstitialShopIngame(int level, int world)
{
    Report("INTERSTITIAL_CHECK_POINT_SHOP", {{kLevel, Overall(level, world)}});
}

void TrackingManager::PlayBoss(int levelIndex)
{
    Report("INTERSTITIAL_PLAY_BOSSES", {{kLevel, std::to_string(levelIndex)}});
}

// Queues to each sink separately because the parameter names differ: "level-start-boss" for
// Firebase, game_level for attribution. The int overload makes the Firebase value text as well.
void TrackingManager::LevelStartBoss(int currentBossIndex)
{
    FirebaseLogEvent("LEVEL_START_BOSS", "level-start-boss", currentBossIndex);
    AppsFlyerLogEvent("LEVEL_START_BOSS", {{kLevel, std::to_string(currentBossIndex)}});
}

void TrackingManager::ImpressionIdleChestIngame(int chestIndex)
{
    Report("IMPRESSION_IDLE_CHEST_INGAME", {{"idle_chest", std::to_string(chestIndex)}});
}

// The placement ends up in the event name, so each placement is an event of its own.
void TrackingManager::ShowInterstitial(const std::string& name)
{
    Impression(InterstitialEvent(name));
}

// Shares its event name with the overload above, so one event can arrive with or without
// game_level.
void TrackingManager::ShowInterstitial(const std::string& name, int level, int world)
{
    Report(InterstitialEvent(name), {{kLevel, Overall(level, world)}});
}

void TrackingManager::IngameAction(const std::string& key)
{
    Report("INGAME_ACTION", {{"ingame_action", key}});
}

// The level is text already and goes out unchanged, without the conversion that Overall does.
void TrackingManager::WatchAdsDoCutScene(const std::string& level)
{
    Report("WATCH_AD_CUTSCENE_BOARD_BUTTON_ADS", {{kLevel, level}});
}

void TrackingManager::PubscaleIngameImpression(const std::string& levelAdTag)
{
    Report("IMPRESSION_PUBSCALE_INGAME", {{kLevel, levelAdTag}});
}

void TrackingManager::PubscaleIngameClick(const std::string& levelAdTag)
{
    Report("CLICK_PUBSCALE_INGAME", {{kLevel, levelAdTag}});
}

void TrackingManager::UnlockSkin(const std::string& skinId)
{
    Report("UNLOCK_SKIN", {{"skin", skinId}});
}

void TrackingManager::TrySkinAdsInGame(const std::string& skin)
{
    Report("WATCH_AD_INGAME_TRY_SKIN", {{"skin", skin}});
}

void TrackingManager::TryWeaponAdsInGame(const std::string& weapon)
{
    Report("WATCH_AD_INGAME_TRY_WEAPON", {{"weapon", weapon}});
}

void TrackingManager::TryComboAdsInGame(const std::string& skin, const std::string& weapon)
{
    Report("WATCH_AD_INGAME_TRY_COMBO", {{"skin", skin}, {"weapon", weapon}});
}

void TrackingManager::WatchAdsKeepCombo(const std::string& skin, const std::string& weapon)
{
    Report("WATCH_AD_KEEP_COMBO", {{"skin", skin}, {"weapon", weapon}});
}

void TrackingManager::BuyCombo(const std::string& skin, const std::string& weapon)
{
    Report("BUY_KEEP_COMBO", {{"skin", skin}, {"weapon", weapon}});
}

void TrackingManager::UnlockWeapon(const std::string& skinId)
{
    Report("UNLOCK_WEAPON", {{"skin", skinId}});
}

// Sends the same event name as the overload without arguments, here with the skin added.
void TrackingManager::WatchAdsTrySkin(const std::string& skinId)
{
    Report("WATCH_AD_TRY_SKIN", {{"skin", skinId}});
}

void TrackingManager::WatchAdsUnlockSkin(const std::string& skinId)
{
    Report("WATCH_AD_UNLOCK_SKIN", {{"skin", skinId}});
}

void TrackingManager::WatchAdsGetUniqueSkin(const std::string& skinId)
{
    Report("WATCH_AD_GET_UNIQUE_SKIN", {{"skin", skinId}});
}

void TrackingManager::BuyUniqueSkin(const std::string& skinId)
{
    Report("BUY_UNIQUE_SKIN", {{"skin", skinId}});
}

void TrackingManager::WatchAdsWeaponShopInGame(const std::string& weapon)
{
    Report("WATCH_AD_BUY_SHOP_INGAME_WEAPON", {{"weapon", weapon}});
}

void TrackingManager::BuyCoinSkinRandom(const std::string& skin)
{
    Report("BUY_COIN_SKIN_RANDOM", {{"skin", skin}});
}

void TrackingManager::BuyTheme(const std::string& decoName, const std::string& decoData)
{
    Report("BUY_THEME", {{"deco_name", decoName}, {"deco_id", decoData}});
}

void TrackingManager::GetAdsTheme(const std::string& decoName, const std::string& decoData)
{
    Report("WATCH_AD_GET_THEME", {{"deco_name", decoName}, {"deco_id", decoData}});
}

// The event name is fixed and event_name tells the cases apart; ShowInterstitial does the reverse
// and builds the name itself.
void TrackingManager::ShowInterstitialEvent(const std::string& eventName)
{
    Report("INTERSTITIAL_PLAY_EVENT", {{"event_name", eventName}});
}

void TrackingManager::BuyItemShopIngame(int value)
{
    Report("BUY_SHOP_INGAME", {{"value", std::to_string(value)}});
}

void TrackingManager::WatchAdsShopIngame(int value)
{
    Report("WATCH_AD_BUY_SHOP_INGAME", {{"value", std::to_string(value)}});
}

// Goes around Report to keep the 64-bit amount a number for Firebase; attribution still gets it as
// text.
void TrackingManager::BuySpinGold(std::int64_t value)
{
    FirebaseLogEvent("BUY_SPIN_GOLD", {{"value", value}});
    AppsFlyerLogEvent("BUY_SPIN_GOLD", {{"value", std::to_string(value)}});
}

// The booster name is appended as it is, with no upper-casing, so its spelling decides which event
// is counted.
void TrackingManager::WatchAdsBuyBooster(const std::string& boosterName)
{
    Impression("WATCH_AD_BUY_BOOSTER_" + boosterName);
}

void TrackingManager::InterstitialPopupEvolve()
{
    Impression("INTERSTITIAL_POPUP_EVOLVE");
    Log::Info("INTERSTITIAL_POPUP_EVOLVE");
}

void TrackingManager::ImpressionsUpgradeCoins()
{
    // The counter moves before it is read, so the reported number includes this step. The two
    // functions below keep the same order.
    MainModel::UpgradeByCoins();
    Report("IMPRESSIONS_UPGRADE_COINS", {{"upgrade_by_coins", std::to_string(MainModel::upgradeByCoinsCount)}});
}

void TrackingManager::ImpressionsUpgradeStar()
{
    MainModel::UpgradeByStar();
    Report("IMPRESSIONS_UPGRADE_STAR", {{"upgrade_by_star", std::to_string(MainModel::upgradeByStarCount)}});
}

void TrackingManager::ImpresstionsEvolve()
{
    MainModel::EnterEvolve();
    Report("IMPRESSIONS_EVOLVE", {{"evolve", std::to_string(MainModel::enterEvolveCount)}});
}

// Index 3 gives WATCH_AD_UNLOCK_CARD_3, an event apart from the unnumbered one of the overload
// without arguments.
void TrackingManager::WatchAdsUnlockCard(int index)
{
    Impression("WATCH_AD_UNLOCK_CARD_" + std::to_string(index));
}

void TrackingManager::ImpressionUnlockCard(int index)
{
    Impression("IMPRESSION_UNLOCK_CARD_" + std::to_string(index));
}

// The functions from here on put the level into the event name with no limit like kLastNamedLevel:
// level 60 still gives SURVIVAL_COMPLETE_60.
void TrackingManager::CompleteSurvivalLevel(int level)
{
    Impression("SURVIVAL_COMPLETE_" + std::to_string(level));
}

void TrackingManager::StartSurvivalLevel(int levelIndex)
{
    Impression("SURVIVAL_START_" + std::to_string(levelIndex));
}

void TrackingManager::StartLevelRamadan(int levelIndex)
{
    Impression("RAMADAN_LEVEL_START_" + std::to_string(levelIndex));
}

void TrackingManager::CompleteLevelRamadan(int levelIndex)
{
    Impression("RAMADAN_LEVEL_COMPLETE_" + std::to_string(levelIndex));
}

void TrackingManager::StartLevelRedBlue(int levelIndex)
{
    Impression("LEVEL_START_RB_" + std::to_string(levelIndex));
}

void TrackingManager::CompleteLevelRedBlue(int levelIndex)
{
    Impression("COMPLETE_LEVEL_RB_" + std::to_string(levelIndex));
}

// Index 2 gives LEVEL_START_KV_2. No general event with a game_level parameter goes with it,
// unlike in StartLevel.
void TrackingManager::StartLevelKivra(int levelIndex)
{
    Impression("LEVEL_START_KV_" + std::to_string(levelIndex));
}

void TrackingManager::CompleteLevelKivra(int levelIndex)
{
    Impression("COMPLETE_LEVEL_KV_" + std::to_string(levelIndex));
}

} // namespace kivra
