#pragma once

#include "engine/base/Math.h"
#include "game/core/Kinds.h"

namespace kivra {

/// The level being played and the hero's standing in it. Never saved.
struct GameInfo {
    static constexpr int kMaxHealth = 3;
    static constexpr int kCoinValue = 5; // what one level coin pays

    GameInfo(int treasureKey, int level, int world, PlayMode playMode);

    /// True for half a second after each change of `health`.
    bool immortal() const;
    bool HasKey(std::string_view key) const;
    void AddKey(const std::string& key);
    void RemoveKey(std::string_view key);

    int level;
    PlayMode playMode;
    int world; // -1 in a boss run; may lie past the configured worlds, which then repeat
    int health = kMaxHealth;
    int levelCoin = 0;
    std::vector<std::string> keys;
    std::optional<Vec2> savePoint;
    int treasureKeys;
    float startImmortalTime = 0;
    std::string levelPath; // written by the level loader
};

/// The outcome of a level run, as the home screen shows it. Never saved.
struct LevelResult {
    int remainPoint() const { return maxPoint - point; }

    PlayMode playMode = PlayMode::Normal;
    bool isReplay = false;
    bool isComplete = false;
    int mapLevel = 0;
    int worldLevel = 0;
    int fakeLevelIndex = 0; // the overall level number
    int oldCoin = 0;        // the player's coins before the payout
    int coin = 0;
    int maxPoint = 0; // stars in the level
    int point = 0;
    int heart = 0;
    int bonusHeart = 0; // while above 0, revivals are free
    std::string skin;   // with `weapon`, the combo tried in the level
    std::string weapon;
};

} // namespace kivra
