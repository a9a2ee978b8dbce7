#pragma once

#include "engine/base/Standard.h"

namespace kivra {

// The enumerations that the whole game shares. Saves and content hold their names and numbers: never change either.

enum class SceneType { Home, Game };
enum class PlayMode { Normal, Boss };
enum class QuitGameReason { Back, Fail, Win, Restart, Skip, NextLevel };

enum class PopupType {
    Skin,
    DailyReward,
    LuckySpin,
    UnlockSkin = 5,
    Treasure,
    WatchAds,
    LeaderBoard,
    Chest,
    Shop,
    BoostItems,
    Pause,
    Revive,
    ReviveRedBlue,
    ReviveKivra,
    Update,
    BoosterStore,
    UniqueSkinStore,
    InfoUser,
    LuckyChest,
    ModeSelection,
    HeartStore,
    ShopIngame,
    BossCollection,
    SkinSelection,
    Evolve,
    Bag,
    WorldLevel,
    NpcShopSaler,
    GetMoreItem,
    ResetItem,
    None,
    ConfirmResetItem,
    BossCollectionReward
};

/// The theme of a level.
enum class Season {
    Spring,
    Summer,
    Autumn,
    Winter,
    Ramadan,
    Castle,
    Universe,
    Library,
    Mushroom,
    Lava,
    Underground,
    Mountain,
    Sky,
    RedBlue,
    KivraFight,
    Gold,
    Stone,
    Forest,
    Inhouse,
    Outdoor,
    MountainNew
};
enum class Weather { None, Rain, Sunny, Storm };
enum class CutsceneBossType {
    Lord,
    GiantGolem,
    Goldhorn,
    JungleGuardian,
    Kratos,
    Scarecrow,
    SoulKeeper,
    Kivra,
    StormQueen,
    Yak,
    Kingkong
};
enum class InputTutorialType { Hold, Click };
enum class InputTutorialTarget { Fight, Jump, Left, Right, Dash };

enum class WeaponName { Sword, WindySword, BattleAxe, Bow, DanteSword, KratosAxe, BambooStaff, Mace, Hand, Bamboo };
enum class PetType { KivraScout, FlameDragon };

/// The kinds of boost card.
enum class ItemType {
    FulltimeMagnet,
    FulltimeStartEffect,
    Increase20CriticlaRate,
    Magnet20s,
    X5Coins,
    X1_5CoinsAnd1Heart,
    SurvivalWith1Hp,
    X2Star,
    StarEffectIn20s,
    PetKivraScout,
    PetFlameDragon,
    Add250Coins,
    Add400Coins,
    HealX1,
    HealX3,
    HeartX1,
    HeartX3,
    Weapon,
    KickSkill,
    RollSkill,
    Attack3rd100Critical,
    Increase60sUseWeapon,
    Increase20PercentDamage,
    Increase100PercentCritDamage,
    Increase100PercentPetDamage,
    Increase50Health,
    BubbleShield,
    Increase15PercentPetAttackSpeed,
    ReduceCooldown20Percent,
    PropelSkill
};

/// What a level's video object pays.
enum class ObjectAdsType {
    Heart,
    Coin,
    Magnet,
    BigMike,
    ScrollZankoPiece,
    MonkZankoPiece,
    BamBooPiece,
    LegendaryBamBooPiece,
    LegendaryMacePiece
};

enum class SkinShardType { Classic = -1, ScrollZanko, MonkZanko };
enum class WeaponShardType { None = -1, Bamboo, BambooStaff, Mace };
/// What the shard shop offers: the kind of shard, and which one.
enum class ShopShardType { None = -1, Weapon, Skin };
enum class ShopShardItemType { None = -1, Bamboo, BambooStaff, Mace, ScrollZanko, MonkZanko };
enum class UserItemType {
    Dumplings,
    Noodles,
    BambooStaffShard,
    MaceShard,
    ScrollZankoShard,
    Coins,
    BambooShard,
    MonkZankoShard
};
enum class MissionType { KillSpecificMonster, CollectStar, CompleteLevel, KillBoss, KillAllMonster };
enum class RewardType { Coin, Heart };
enum class EvolveType { HP, ATK, DEF, SPECIAL };
enum class FrameBagType { None, Weapon, SKin, UserItem };

/// The name of a booster. The game has none at present, so there is no fixed set.
using BoosterType = std::string;

} // namespace kivra
