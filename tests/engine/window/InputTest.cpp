/*
 * Checks that input sent between two frames is spread over the next ones: what the world sees
 * changes with Step, and a press and its release appear in separate frames even if both came
 * before the first.
 */
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

using InputTest = SceneTest;

TEST_F(InputTest, ATapShorterThanAFrameIsStillSeen)
{
    const Key space = *Input::KeyNamed("Space");
    EXPECT_FALSE(Input::KeyNamed("no such key"));
    Hold(space);
    Release(space);
    EXPECT_FALSE(Input::IsHeld(Key::Space));
    Step();
    EXPECT_TRUE(Input::WasPressed(Key::Space) && Input::IsHeld(Key::Space));
    Step();
    EXPECT_TRUE(Input::WasReleased(Key::Space) && !Input::IsHeld(Key::Space));
    Step();
    EXPECT_FALSE(Input::WasReleased(Key::Space));
}

TEST_F(InputTest, AFingerIsPressedWhereItLandedThenMovesThenLeaves)
{
    // One Step shows the landing at (10, 20), the next the move and the release together, and the
    // third an empty list.
    Input::PressFinger(3, {10, 20});
    Input::MoveFinger(3, {15, 20});
    Input::ReleaseFinger(3);
    Step();
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_TRUE(Input::Fingers()[0].pressed && !Input::Fingers()[0].released);
    EXPECT_EQ(Input::Fingers()[0].position, Vec2(10, 20));
    Step();
    EXPECT_TRUE(Input::Fingers()[0].released && !Input::Fingers()[0].pressed);
    EXPECT_EQ(Input::Fingers()[0].delta, Vec2(5, 0));
    Step();
    EXPECT_TRUE(Input::Fingers().empty());
}

} // namespace
} // namespace kivra
