#include "game/combat/KVObjectInteractive.h"
#include "game/core/hubs/GameController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

/// The parameter is the level's place in the first world.
class SpringLevelsTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    static bool MonsterAhead()
    {
        return std::ranges::any_of(World::FindAll<KVObjectInteractive>(), [](const Ref<KVObjectInteractive>& monster) {
            return Rect{{0, -1}, {2.5f, 1}}.Contains(monster->Position() - Hero().Position());
        });
    }
};

TEST_P(SpringLevelsTest, CanBeFinishedByRunningJumpingAndStriking)
{
    Play(0, GetParam());
    EXPECT_EQ(MainModel::levelResult->maxPoint, 3);
    const std::shared_ptr<GameInfo> run = MainModel::gameInfo;
    bool finished = false;
    GameController::finishEvent.Add([&] { finished = true; });

    for (const float deadline = Clock::RealTime() + 120; !finished && Clock::RealTime() < deadline;) {
        const float before = Hero().Position().x;
        Hold(Key::Right);
        Step(4);
        if (MonsterAhead()) {
            Press(Key::S, 4);
        } else if (Hero().Position().x < before + 0.05f) {
            Press(Key::Space, 18);
            Press(Key::Space, 4);
        }
    }
    EXPECT_TRUE(finished) << "stuck at " << Hero().Position().x << ", " << Hero().Position().y;
    EXPECT_TRUE(run->savePoint);
    EXPECT_GT(run->levelCoin, 5);
}

INSTANTIATE_TEST_SUITE_P(FirstThree, SpringLevelsTest, testing::Values(0, 1, 3));

} // namespace
} // namespace kivra
