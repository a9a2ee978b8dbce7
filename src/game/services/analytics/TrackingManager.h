/*
 * Gives the game static calls for its analytics events, so that callers need no instance. The
 * calls lead to FirebaseLogEvent and AppsFlyerLogEvent, often through Impression, which feeds both
 * with a bare name; a private routine later passes the queued events on, oldest first. Numbered
 * level starts and ad revenue skip the queues and go straight to the services. StartLevel and
 * StartLevelReplay therefore drop calls made before analytics is ready, whereas queued events wait
 * for it.
 */
#pragma once

#include "device/Analytics.h"
#include "engine/scene/Component.h"

#include <deque>

namespace kivra {

// A forward declaration is enough because MaxAdsImpression names the optional only by reference; a
// caller that builds one needs the full type.
struct AdInfo;

/// The one entry for analytics. Events wait in two queues, one per sink, which each let one out per frame.
/// Event names, misspellings included, are what the dashboards are built on.
class TrackingManager final : public Component {
public:
    // Takes the parameters by value so that a caller can move them into the queue. Values keep
    // their types: a number queued here stays a number.
    static void FirebaseLogEvent(const std::string& eventName, AnalyticsParameters data = {});
    // Turns the number into text before queuing it; the overload above keeps it numeric.
    static void FirebaseLogEvent(const std::string& eventName, const std::string& parameterName, int parameterValue);
    static void FirebaseLogEvent(const std::string& eventName, const std::string& parameterName,
                                 const std::string& parameterValue);
    // Carries text values only, so callers format their numbers first.
    static void AppsFlyerLogEvent(const std::string& eventName, TextParameters data = {});

    /// An event without parameters.
    static void Impression(const std::string& key);

    // Levels. Most report the overall number of the level passed; replays and completions report it as it is.
    static void StartLevel(int level, int world);
    // The world is accepted here and in the two completions below but has no effect.
    static void StartLevelReplay(int level, int world);
    static void CompleteLevel(int level, int world);
    static void CompleteReplayLevel(int level, int world);
    static void CompleteBossLevel(int levelIndex);
    static void FailLevel(int level, int world);
    static void ReviveLevel(int level, int world);
    static void SkipLevelHome(int level, int world);
    static void SkipLevelInGame(int level, int world);
    static void ImpressionIngameCard(int level, int world);
    static void WatchAdsGameBigMike(int level, int world);
    static void CutsceneBoardSave(int level, int world);
    static void PlayBoss(int levelIndex);
    // The two sinks get this index under different parameter names.
    static void LevelStartBoss(int currentBossIndex);
    static void IngameAction(const std::string& key);
    static void ImpressionIdleChestIngame(int chestIndex);

    // Ads.
    static void ShowInterstitial(const std::string& name);
    // Same event name as the overload above, with the overall level number added.
    static void ShowInterstitial(const std::string& name, int level, int world);
    // Does nothing when the unit id is empty or there is no ad info.
    static void MaxAdsImpression(const std::string& adUnitId, const std::optional<AdInfo>& adInfo);
    // The caller chooses the text that is reported as the level, and nothing converts it. The same
    // goes for the two methods below.
    static void WatchAdsDoCutScene(const std::string& level);
    static void PubscaleIngameImpression(const std::string& levelAdTag);
    static void PubscaleIngameClick(const std::string& levelAdTag);

    // Skins, weapons and shops.
    static void UnlockSkin(const std::string& skinId);
    // Item ids go into parameters and not into the event name, so a new skin or weapon needs no
    // new event.
    static void TrySkinAdsInGame(const std::string& skin);
    static void TryWeaponAdsInGame(const std::string& weapon);
    static void TryComboAdsInGame(const std::string& skin, const std::string& weapon);
    static void WatchAdsKeepCombo(const std::string& skin, const std::string& weapon);
    static void BuyCombo(const std::string& skin, const std::string& weapon);
    static void BuyItemShopIngame(int value);
    // The name becomes part of the event, so each booster name makes a separate event. The index
    // of the two card methods below works the same way.
    static void WatchAdsBuyBooster(const std::string& boosterName);
    static void WatchAdsUnlockCard(int index);
    static void ImpressionUnlockCard(int index);

    // These three also advance the saved counter that they report.
    static void ImpressionsUpgradeCoins();
    static void ImpressionsUpgradeStar();
    // Counts before it reports, like the two above, so a call made just for the event would change
    // the counter as well.
    static void ImpresstionsEvolve();

    // From here to VideoRewardComplete, each method queues one fixed name for both sinks, without
    // parameters. The method name is no sure guide to the string sent, so look an event up by its
    // string.
    static void ImpressionsUpgradeIngame() { Impression("IMPRESSIONS_UPGRADE_INGAME"); }
    static void BuyUpgradeStar() { Impression("BUY_UPGRADE_STAR"); }
    static void WatchAdsUpgradeNormal() { Impression("WATCH_AD_UPGRADE_NORMAL"); }
    static void WatchAdsUpgradeAdvanced() { Impression("WATCH_AD_UPGRADE_ADVANCED"); }
    static void ImpressionsUnlockItem() { Impression("IMPRESSIONS_UNLOCK_ITEM"); }
    static void ImpressionsItemsBag() { Impression("IMPRESSIONS_ITEMS_BAG"); }
    // Shares its event name with the overload that takes a skin id; sent from here, the event
    // carries no skin.
    static void WatchAdsTrySkin() { Impression("WATCH_AD_TRY_SKIN"); }
    static void WatchAdsTryWeapon() { Impression("WATCH_AD_TRY_WEAPON"); }
    static void ImpressionsBag() { Impression("IMPRESSIONS_BAG"); }
    static void ImpressionsPlay() { Impression("IMPRESSIONS_PLAY"); }
    // Sends the singular IMPRESSION_, where its neighbour ImpressionsPlay sends the plural.
    static void ImpressionsWorldMap() { Impression("IMPRESSION_WORLD_MAP"); }
    static void WatchAdsMenuLive() { Impression("WATCH_AD_MENU_LIVE"); }
    static void WatchAdsX2Reward() { Impression("WATCH_AD_X2REWARD"); }
    // Not to be confused with IMPRESSION_BUTTON_SHOP_BOOSTER, which ImpressionClickShopBooster
    // sends.
    static void ImpressionShowPopupBoosterStore() { Impression("IMPRESSION_SHOW_SHOP_BOOSTER"); }
    static void ImpressionsHard() { Impression("IMPRESSIONS_HARD"); }
    static void ImpressionsReset() { Impression("IMPRESSIONS_RESET"); }
    static void ImpressionsConfirm() { Impression("IMPRESSIONS_CONFIRM"); }
    static void ImpressionReplayLevel() { Impression("IMPRESSION_REPLAY_LEVEL"); }
    static void ImpressionsMission() { Impression("IMPRESSIONS_MISSION"); }
    static void ImpressionsCompleteMission() { Impression("IMPRESSIONS_COMPLETE_MISSION"); }
    static void WatchAdX2Mission() { Impression("WATCH_AD_X2_MISSION"); }
    // The string begins with WATCH_AD_, as do those of LuckySpin and ChestReward, so a search for
    // methods named WatchAd misses it.
    static void DailyRewardX2() { Impression("WATCH_AD_DAILY_REWARD_X2"); }
    // Both shard purchases go out as IMPRESSION_ events, told apart only by the end of the name.
    static void BuyShardWithCoin() { Impression("IMPRESSION_BUY_COINSHARD"); }
    static void BuyShardWithAd() { Impression("IMPRESSION_BUY_ADSHARD"); }
    static void ImpressionsInfo() { Impression("IMPRESSIONS_INFO"); }
    static void ImpressionsPopupUpgradeIngame() { Impression("IMPRESSIONS_POPUP_UPGRADE_INGAME"); }
    static void ImpressionRatingInPause() { Impression("IMPRESSION_RATING_IN_PAUSE"); }
    static void WatchAdNpcRoll() { Impression("WATCH_AD_NPC_ROLL"); }
    // The overload with an index appends it and so sends a different event from this one.
    static void WatchAdsUnlockCard() { Impression("WATCH_AD_UNLOCK_CARD"); }
    static void WatchAdsCoinsUnlock() { Impression("WATCH_AD_COINS_UNLOCK"); }
    static void WatchAdsRefresh() { Impression("WATCH_AD_REFRESH"); }
    static void ImpressionReloadCard() { Impression("IMPRESSION_RELOAD_CARD"); }
    static void ImpressionReloadCardInGame() { Impression("IMPRESSION_RELOAD_CARD_INGAME"); }
    // Singular in the method, plural in the event, as in the two below.
    static void ImpressionCardPurple() { Impression("IMPRESSIONS_CARD_PURPLE"); }
    static void ImpressionCardYellow() { Impression("IMPRESSIONS_CARD_YELLOW"); }
    static void ImpressionCardSkill() { Impression("IMPRESSIONS_CARD_SKILL"); }
    static void WatchAdsGameLive() { Impression("WATCH_AD_INGAME_LIVE"); }
    static void WatchAdsGameCoin() { Impression("WATCH_AD_INGAME_COIN"); }
    static void WatchAdsGameMagnet() { Impression("WATCH_AD_INGAME_MAGNET"); }
    static void WatchAdSkinShard() { Impression("WATCH_AD_SKIN_SHARD"); }
    static void WatchAdWeaponShard() { Impression("WATCH_AD_WEAPON_SHARD"); }
    static void WatchAdsIngamePet() { Impression("WATCH_AD_INGAME_PET"); }
    static void WatchAdsIngameTeleport() { Impression("WATCH_AD_INGAME_COIN_TELEPORT"); }
    static void WatchAdsGoldPotion() { Impression("WATCH_AD_INGAME_GOLD_POTION"); }
    static void WatchAdsJars() { Impression("WATCH_AD_JARS"); }
    static void WatchAdsJarsWeaponBamboo() { Impression("WATCH_AD_JARS_WEAPON_BAMBOO"); }
    static void WatchAdsJarsWeaponBambooStaff() { Impression("WATCH_AD_JARS_WEAPON_BAMBOO_STAFF"); }
    static void WatchAdsJarsWeaponMace() { Impression("WATCH_AD_JARS_WEAPON_MACE"); }
    static void ImpressionsJarsAds() { Impression("IMPRESSIONS_JARS_ADS"); }
    // Can be called before analytics is ready. The event then waits in the queues, so the time of
    // its arrival is not the moment when loading began.
    static void LoadingStart() { Impression("LOADING_START"); }
    static void LoadingEnd() { Impression("LOADING_FINISH"); }
    // These four ad events are in lower case and separate from the INTERSTITIAL_ events that
    // ShowInterstitial builds from a placement.
    static void InterstitialShow() { Impression("interstial_show"); }
    static void InterstitialComplete() { Impression("interstial_show_completed"); }
    static void VideoRewardShow() { Impression("rewarded_show"); }
    static void VideoRewardComplete() { Impression("rewarded_show_complete"); }

    // Events that the dashboards know and no screen sends at present.
    static void WatchAdCardPet() { Impression("WATCH_AD_CARD_PET"); }
    static void BuyUpgradeCoins() { Impression("BUY_UPGRADE_COINS"); }
    static void WatchAdNpcCard() { Impression("WATCH_AD_NPC_CARD"); }
    static void ImpresionsNpcNew() { Impression("IMPRESIONS_NPC_NEW"); }
    static void WatchAdsMenuCoin() { Impression("WATCH_AD_MENU_COIN"); }
    static void WatchAdsContinueSurvival() { Impression("WATCH_AD_CONTINUE_SURVIVAL"); }
    // The pause, shop, revive and boss collection placements each have a pair of bare events,
    // whereas the in-game pair also carries a level tag.
    static void PubscalePauseImpression() { Impression("IMPRESSION_PUBSCALE_PAUSE"); }
    static void PubscalePauseClick() { Impression("CLICK_PUBSCALE_PAUSE"); }
    static void PubscaleShopImpression() { Impression("IMPRESSION_PUBSCALE_SHOP"); }
    static void PubscaleShopClick() { Impression("CLICK_PUBSCALE_SHOP"); }
    static void PubscaleReviveImpression() { Impression("IMPRESSION_PUBSCALE_REVIVE"); }
    static void PubscaleReviveClick() { Impression("CLICK_PUBSCALE_REVIVE"); }
    static void PubscaleBossCollectionClick() { Impression("CLICK_PUBSCALE_BOS_COLLECTION"); }
    static void PubscaleBossCollectionImpression() { Impression("IMPRESSION_PUBSCALE_BOS_COLLECTION"); }
    static void ImpressionClickShopBooster() { Impression("IMPRESSION_BUTTON_SHOP_BOOSTER"); }
    static void ImpressionUniqueSkin() { Impression("IMPRESSION_UNIQUE_SKIN"); }
    static void LuckySpin() { Impression("WATCH_AD_LUCKY_SPIN"); }
    static void LuckySpinX2() { Impression("WATCH_AD_LUCKY_SPIN_X2"); }
    static void KeyTreasure() { Impression("WATCH_AD_TREASURE_KEY"); }
    static void TreasureOpen() { Impression("TREASURE_OPEN"); }
    static void WatchAdsGetAllLuckyChest() { Impression("WATCH_AD_INGAME_LUCKY_CHEST_GET_ALL"); }
    static void ChestReward() { Impression("WATCH_AD_CHEST"); }
    static void ImpressionSurvival() { Impression("IMPRESSION_SURVIVAL"); }
    static void ImpressionRestartSurvival() { Impression("IMPRESSION_RESTART_SURVIVAL"); }
    static void ImpressionRamadan() { Impression("IMPRESSION_BUTTON_RAMADAN"); }
    static void ImpressionsJar() { Impression("IMPRESSIONS_JAR"); }
    static void WatchAdsIngameX4Extend() { Impression("WATCH_AD_EXTEND_X4_SIZE"); }
    static void ClaimLeaderBoadCompleted() { Impression("LEADERBOARD_COMPLETE"); }
    // Not inline like its neighbours, because it also writes the event name to the log.
    static void InterstitialPopupEvolve();
    static void UnlockWeapon(const std::string& skinId);
    static void WatchAdsTrySkin(const std::string& skinId);
    static void WatchAdsUnlockSkin(const std::string& skinId);
    static void WatchAdsGetUniqueSkin(const std::string& skinId);
    static void BuyUniqueSkin(const std::string& skinId);
    static void WatchAdsWeaponShopInGame(const std::string& weapon);
    static void BuyCoinSkinRandom(const std::string& skin);
    // The value goes out as text to both sinks, unlike that of BuySpinGold.
    static void WatchAdsShopIngame(int value);
    // The first argument is sent as deco_name and the second as deco_id. Both are strings, so
    // swapped arguments would still compile.
    static void BuyTheme(const std::string& decoName, const std::string& decoData);
    static void GetAdsTheme(const std::string& decoName, const std::string& decoData);
    static void ShowInterstitialShopIngame(int level, int world);
    static void ShowInterstitialEvent(const std::string& eventName);
    // From here to CompleteLevelKivra the number becomes part of the event name, and the events
    // have no parameters.
    static void CompleteSurvivalLevel(int level);
    static void StartSurvivalLevel(int levelIndex);
    static void StartLevelRamadan(int levelIndex);
    static void CompleteLevelRamadan(int levelIndex);
    static void StartLevelRedBlue(int levelIndex);
    static void CompleteLevelRedBlue(int levelIndex);
    static void StartLevelKivra(int levelIndex);
    static void CompleteLevelKivra(int levelIndex);
    static void BuySpinGold(std::int64_t value);

private:
    // Creates the object on first use and returns the same one afterwards, so no scene has to
    // contain a manager.
    static TrackingManager& Instance();

    // Starts the draining routine, without which the queues would only fill.
    void OnStart() override;
    Routine IDrain();

    // A reference to the slot that PerWorld hands out, so the assignment in Instance() fills that
    // slot. It is empty until the first event is queued.
    inline static auto& m_instance = PerWorld<Ref<TrackingManager>>();
    // Filled at the back and emptied at the front. It grows while analytics is not ready and then
    // loses at most one entry a frame, so 30 waiting events need 30 frames.
    std::deque<std::pair<std::string, AnalyticsParameters>> m_firebaseQueue;
    // Served in the same pass as the Firebase queue but independently: when one is empty, the
    // other still sends.
    std::deque<std::pair<std::string, TextParameters>> m_appsflyerQueue;
};

} // namespace kivra
