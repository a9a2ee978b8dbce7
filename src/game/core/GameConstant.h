/*
 * Gathers the fixed texts and amounts that game code refers to by name: defaults, advert
 * placements and object tags. There is no logic here, and the members are compile-time constants,
 * so the header needs no source file and no initialisation at run time. The texts are C strings,
 * so comparing two of them with == compares addresses; turn one into a string or string view
 * first.
 */
#pragma once

namespace kivra {

/// Fixed values that several parts of the game share.
struct GameConstant {
    static constexpr const char* MESSAGE_NO_ADS = "No Video ads are available at the moment";
    static constexpr const char* DEFAULT_SKIN = "1";
    // The two weapon defaults hold different texts, "wp0" here and "Hand" below, so one cannot
    // stand in for the other.
    static constexpr const char* DEFAULT_WEAPON = "wp0";
    static constexpr const char* DEFAULT_EQUIPED_WEAPON = "Hand";
    static constexpr int BONUS_HEART_ADS = 1;
    // An amount, not to be confused with AdsRewardPlacement::BONUS_COIN, which is the name of a
    // placement.
    static constexpr int BONUS_COIN_ADS = 500;
    static constexpr int WEAPPON_STRAIN_READY_ANIMATION_TRACK_INDEX = 1;
    static constexpr const char* AUDIO_CLICK = "click";
    static constexpr const char* URL_POLICY = "https://kivra.example/privacy";
    static constexpr const char* URL_TERM = "https://kivra.example/terms";
    static constexpr const char* URL_SOCIAL = "https://kivra.example/community";
};

/// Where an interstitial is requested.
struct AdsInterstitialPlacement {
    static constexpr const char* RESUME = "resume";
    static constexpr const char* PLAY = "play";
    static constexpr const char* REPLAY = "replay";
    static constexpr const char* POPUP_BACK = "popup_back";
    static constexpr const char* BACK_HOME = "back_home";
    static constexpr const char* WIN_LEVEL = "win_level";
    static constexpr const char* RESTART_LEVEL = "restart_level";
    static constexpr const char* PLAY_BOSSES = "play_bosses";
    static constexpr const char* SHOW_CARD = "show_card";
    static constexpr const char* POPUP_EVOLVE = "popup_evolve";
    static constexpr const char* NEXT_LEVEL = "next_level";
};

/// Where a rewarded video is requested.
struct AdsRewardPlacement {
    static constexpr const char* SKIP_LEVEL = "skip_level";
    // Some offers exist twice, with and without the ingame prefix, such as skip_level and
    // ingame_skip_level or try_skin and ingame_try_skin. They are different texts, so choose by
    // where the request is made.
    static constexpr const char* INGAME_SKIP_LEVEL = "ingame_skip_level";
    static constexpr const char* MENU_LIVE = "menu_live";
    static constexpr const char* X2_REWARD = "x2_reward";
    static constexpr const char* CUTSCENE_BOARD_BUTTON_ADS = "cutscene_board_button_ads";
    static constexpr const char* BOOST_ITEM_DAMAGE = "boost_item_damage";
    static constexpr const char* BOOST_ITEM_HEALTH = "boost_item_health";
    static constexpr const char* REVIVE = "revive";
    // This and the next three are written with hyphens, INGAME_COIN_TELEPORT with underscores. The
    // text is what identifies a placement, so evening out the style would turn it into a different
    // one.
    static constexpr const char* INGAME_LIVE = "ingame-live";
    static constexpr const char* INGAME_COIN = "ingame-coin";
    static constexpr const char* INGAME_MAGNET = "ingame-magnet";
    static constexpr const char* INGAME_X4_SIZE = "ingame-x4-size";
    static constexpr const char* INGAME_COIN_TELEPORT = "ingame_coin_teleport";
    static constexpr const char* INGAME_TRY_COMBO = "ingame_try_combo";
    static constexpr const char* INGAME_TRY_SKIN = "ingame_try_skin";
    static constexpr const char* INGAME_TRY_WEAPON = "ingame_try_weapon";
    static constexpr const char* INGAME_GOLD_POTION = "ingame_gold_potion";
    static constexpr const char* BUY_BOOSTER = "buy_booster";
    static constexpr const char* DAILY_REWARD_X2 = "daily_reward_x2";
    static constexpr const char* KEEP_COMBO = "keep_combo";
    static constexpr const char* BONUS_COIN = "bonus_coin";
    static constexpr const char* SHOP_INGAME = "shop_ingame";
    static constexpr const char* UPGRADE_NORMAL = "upgrade_normal";
    static constexpr const char* UPGRADE_ADVANCED = "upgrade_advanced";
    static constexpr const char* NPC_ROLL = "npc_roll";
    static constexpr const char* X2_MISSION = "x2_mission";
    static constexpr const char* INGAME_PET = "ingame_pet";
    static constexpr const char* UNLOCK_CARD = "unlock_card";
    static constexpr const char* JARS = "jars";
    static constexpr const char* REFRESH = "refresh";
    static constexpr const char* COINS_UNLOCK = "coins_unlock";
    static constexpr const char* TRY_SKIN = "try_skin";
    static constexpr const char* TRY_WEAPON = "try_weapon";
    static constexpr const char* WATCH_AD_WEAPON_SHARD = "ad-weapon-shard";
    static constexpr const char* WATCH_AD_SKIN_SHARD = "ad-skin-shard";
    static constexpr const char* WATCH_AD_REWARD_BOSS = "WATCH_AD_REWARD_BOSS";
};

/// The tags that content gives to scene objects.
struct GameTag {
    // Begins with a capital, unlike the other tags. IsHero looks for this tag on a collider's
    // object, so the hero contact tests depend on it.
    static constexpr const char* PLAYER = "Player";
    static constexpr const char* MONSTER = "monster";
    static constexpr const char* COIN = "coin";
    static constexpr const char* STAR = "star";
    // Tags and physics layers are separate sets, even where the text agrees: "ground" is also a
    // layer in GameLayers.h, while the tag "one-way" has no layer of exactly that name.
    static constexpr const char* GROUND = "ground";
    static constexpr const char* OBJECT_BOX = "object-box";
    static constexpr const char* WALL = "wall";
    static constexpr const char* MONSTER_MOVE_GROUND = "monster-move-ground";
    static constexpr const char* MAGNET = "magnet";
    static constexpr const char* ELEVATOR = "elevator";
    static constexpr const char* WEAPON = "weapon";
    static constexpr const char* ONE_WAY = "one-way";
    static constexpr const char* DECOR = "decor";
};

} // namespace kivra
