#pragma once

#include "game/core/Kinds.h"

namespace kivra {

/// What one row of the evolve tree gives and costs.
struct EvolveRow {
    struct Upgrade {
        int value = 0;
        int cost = 0; // coins
    };

    static EvolveRow At(int row);

    /// The overall level that opens it.
    int level = 0;
    /// The number on its board.
    int boardLevel = 0;
    Upgrade atk, hp, def;
    int stars = 0;
    int multiplier = 0;
};

/// Which nodes of the evolve tree the player may buy. They are bought strictly in order.
class EvolveRules {
public:
    static constexpr int kRows = 38;
    static constexpr int kNodesPerRow = 3;
    static constexpr int kLevelsPerRow = 5;

    /// The overall level that opens the next closed row.
    static int NextRowLevel();
    /// There is a next normal node, and its row is open.
    static bool CanBuyNormal();
    /// The row of the next special node has all its normal nodes.
    static bool CanBuySpecial();
    static bool HasNodeCanUnlock() { return CanBuyNormal() || CanBuySpecial(); }
    /// The videos that stand in for a special node's stars.
    static int VideosFor(int multiplier);
};

} // namespace kivra
