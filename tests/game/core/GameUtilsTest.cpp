/*
 * Checks the helpers that turn values into display text and those that look up objects in a scene.
 * The coin format reads the language from the shared desktop, so the text test sets it before each
 * group of expectations.
 */
#include "game/core/GameUtils.h"

#include "device/desktop/Desktop.h"
#include "engine/animation/Timeline.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using GameUtilsTest = SceneTest;

TEST_F(GameUtilsTest, Texts)
{
    Desktop::Get().platform.language = "de";
    for (const auto& [coins, text] : std::map<int64_t, std::string>{{0, "0"},
                                                                    {999, "999"},
                                                                    {1000, "1,000"},
                                                                    {-100, "-100"},
                                                                    {-123456, "-123,456"},
                                                                    {5001234567, "5,001,234,567"}})
        EXPECT_EQ(GameUtils::CoinToString(coins), text);
    Desktop::Get().platform.language = "vi";
    EXPECT_EQ(GameUtils::CoinToString(1234567), "1.234.567");

    EXPECT_EQ(GameExtension::ToColor("x", {1, 0, 0, 1}), "<color=#FF0000FF>x</color>");
    // 3727 seconds are 1 h 2 min 7 s. A short format drops the larger units instead of carrying
    // them over: minutes read 02, not 62.
    EXPECT_EQ(TimeExtension::FormatTime(FormatTimeType::Sec, 3727), "07");
    EXPECT_EQ(TimeExtension::FormatTime(FormatTimeType::MinSec, 3727), "02:07");
    EXPECT_EQ(TimeExtension::FormatTime(FormatTimeType::HouMinSec, 3727), "01:02:07");
}

TEST_F(GameUtilsTest, FindingObjects)
{
    const Ref<SceneObject> root = Load(R"(
Timeline: {tracks: [{keys: {./gem x: {0: 1}}}, {}]}
children: {box: {children: {gem: {}}}, gem: {}}
)");
    // The branch of box comes first, so its nested gem wins over the gem directly below the root.
    EXPECT_EQ(GameUtils::RecursiveFindChild(*root, "gem"), root->Find("box/gem")) << "depth first";
    EXPECT_FALSE(GameUtils::RecursiveFindChild(*root, "scene"));
    EXPECT_EQ(GameExtension::GetTransformBinding(root->Get<Timeline>(), 0), root->Find("gem"));
    // The second track has no keys, so there is no path to resolve.
    EXPECT_FALSE(GameExtension::GetTransformBinding(root->Get<Timeline>(), 1));
}

} // namespace
} // namespace kivra
