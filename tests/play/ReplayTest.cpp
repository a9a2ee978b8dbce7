#include "engine/physics/Body.h"
#include "game/core/hubs/KVGameController.h"
#include "game/core/model/MainModel.h"
#include "tests/support/GameTest.h"

namespace kivra {
namespace {

class ReplayTest : public GameTest {
protected:
    /// From an empty save into the first level, a fixed score of keys, then where every body of the world stands.
    std::vector<std::string> PlayAndLook()
    {
        Preferences::DeleteAll();
        Random::Seed(7);
        Boot();
        WaitForInput();
        for (int round = 0; round < 16; ++round) {
            Press(round % 5 == 4 ? Key::Left : Key::Right, 30);
            Press(Key::Space);
            Press(Key::S);
            Step(25);
        }
        std::vector<std::string> state;
        for (const Ref<Body>& body : World::FindAll<Body>())
            state.push_back(fmt::format("{} {} {}", body->Path(), body->Position().x, body->Position().y));
        state.push_back(
            fmt::format("hp {} coins {} time {}", KVGameModel::hp(), MainModel::gameInfo->levelCoin, Clock::Time()));
        Quit();
        return state;
    }
};

TEST_F(ReplayTest, TwoRunsWithOneSeedAndOneInputEndAlike)
{
    const std::vector<std::string> first = PlayAndLook();
    ASSERT_GT(first.size(), 5u);
    EXPECT_EQ(first, PlayAndLook());
}

} // namespace
} // namespace kivra
