/*
 * Flies each campaign level on its own from a fresh boot and expects a save point reached and all
 * three stars. One integer counts through the levels and is split into world and level.
 */
#include "game/core/config/ConfigLoader.h"
#include "game/core/model/MainModel.h"
#include "tests/play/PilotTest.h"

namespace kivra {
namespace {

constexpr int kLevelsPerWorld = 8;
constexpr int kSpareHearts = 30;

/// Each level on its own; the parameter counts through the campaign.
class LevelsTest : public PilotTest, public testing::WithParamInterface<int> {};

TEST_P(LevelsTest, CanBeFinishedWithEveryStar)
{
    // Parameter 13 gives world 1, level 5, which NameOf, counting from 1, calls world2_level6.
    const int world = GetParam() / kLevelsPerWorld, level = GetParam() % kLevelsPerWorld;
    ConfigLoader::SetWorldLevel(world);
    ConfigLoader::SetMapLevel(level);
    Boot();
    WaitForInput();
    MainModel::totalHeart = kSpareHearts;
    const auto run = MainModel::gameInfo;
    const auto result = MainModel::levelResult;

    ASSERT_TRUE(FlyLevel());
    EXPECT_TRUE(run->savePoint);
    EXPECT_EQ(result->point, 3);
}

std::string NameOf(const testing::TestParamInfo<int>& info)
{
    return fmt::format("world{}_level{}", info.param / kLevelsPerWorld + 1, info.param % kLevelsPerWorld + 1);
}

INSTANTIATE_TEST_SUITE_P(Spring, LevelsTest, testing::Range(0, kLevelsPerWorld), NameOf);
// Range leaves out its end, so this covers 8 to 15 and no level runs twice.
INSTANTIATE_TEST_SUITE_P(Underground, LevelsTest, testing::Range(kLevelsPerWorld, 2 * kLevelsPerWorld), NameOf);
INSTANTIATE_TEST_SUITE_P(Lava, LevelsTest, testing::Range(2 * kLevelsPerWorld, 3 * kLevelsPerWorld), NameOf);

} // namespace
} // namespace kivra
