/*
 * Computes the evolve tree from formulas: what each row gives and costs, and which nodes can be
 * bought given the player's level and the counts of bought nodes. Rows count from 0, and nothing
 * is stored here.
 */
#include "game/home/evolve/EvolveRules.h"

#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"

namespace kivra {

namespace {

int OpenRows()
{
    // Row 0 is open from the start, and level 12 gives 12 / 5 + 1 = 3 open rows.
    return ConfigLoader::GetCurrentTotalLevel() / EvolveRules::kLevelsPerRow + 1;
}

} // namespace

EvolveRow EvolveRow::At(int row)
{
    constexpr int kLastEarlyLevel = 35;
    constexpr int kLateCost = 4500;
    const int board = (row + 1) * EvolveRules::kLevelsPerRow;
    const int tier = board / 20;
    const bool early = board <= kLastEarlyLevel;
    // Row 1 costs 900, 950 and 1000 coins for atk, hp and def; from board 40 on each costs 4500.
    const auto cost = [&](int discount) { return early ? (row + 1) * 600 - discount : kLateCost; };

    EvolveRow result{.level = row * EvolveRules::kLevelsPerRow,
                     .boardLevel = board,
                     .atk = {tier * 3 + 2, row == 0 ? 0 : cost(300)},
                     .hp = {tier * 10 + 10, cost(250)},
                     .def = {tier * 2 + 2, cost(200)},
                     .stars = 12,
                     .multiplier = early ? 2 : 3};
    // Multiples of 60 are also multiples of 20, so they are tested first. Boards 20, 40 and 60
    // multiply by 5, 9 and 10.
    if (board % 60 == 0) {
        result.stars = 22;
        result.multiplier = 10;
    } else if (board % 20 == 0) {
        result.stars = 20;
        result.multiplier = board % 60 == 40 ? 9 : 5;
    }
    return result;
}

int EvolveRules::NextRowLevel()
{
    return OpenRows() * kLevelsPerRow;
}

bool EvolveRules::CanBuyNormal()
{
    return MainModel::evolveNormalAmount < std::min(OpenRows(), kRows) * kNodesPerRow;
}

bool EvolveRules::CanBuySpecial()
{
    // With 7 normal nodes two rows are complete, so a second special node can be bought but not a
    // third.
    return MainModel::evolveSpecialAmount < MainModel::evolveNormalAmount / kNodesPerRow;
}

int EvolveRules::VideosFor(int multiplier)
{
    return multiplier <= 3 ? 1 : multiplier < 9 ? 2 : 3;
}

} // namespace kivra
