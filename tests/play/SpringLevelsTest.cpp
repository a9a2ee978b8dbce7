/*
 * Plays three levels of the first world with the simple player of PlayTest, and passes only if the
 * run is finished before that player's two minutes are over.
 */
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "tests/play/PlayTest.h"

namespace kivra {
namespace {

/// The parameter is the level's place in the first world.
class SpringLevelsTest : public PlayTest, public testing::WithParamInterface<int> {};

TEST_P(SpringLevelsTest, CanBeFinishedByRunningJumpingAndStriking)
{
    Play(0, GetParam());
    EXPECT_EQ(MainModel::levelResult->maxPoint, 3);
    // Keeps this run's record, so the last two checks read it even if the model has since been
    // given another.
    const std::shared_ptr<GameInfo> run = MainModel::gameInfo;
    bool finished = false;
    GameController::finishEvent.Add([&] { finished = true; });

    EXPECT_TRUE(AdvanceUntil([&] { return finished; }))
        << "stuck at " << Hero().Position().x << ", " << Hero().Position().y;
    EXPECT_TRUE(run->savePoint);
    EXPECT_GT(run->levelCoin, 5);
}

INSTANTIATE_TEST_SUITE_P(FirstThree, SpringLevelsTest, testing::Values(0, 1, 3));

} // namespace
} // namespace kivra
