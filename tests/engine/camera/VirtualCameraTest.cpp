/*
 * Reads the main camera after the virtual cameras, the confiner and the brain have had their say
 * in a Step. The fixture's scene starts with the follower in charge; the tests then move its
 * target, switch on a newer camera or shake the picture. Expected centres follow from the target,
 * its offset and half the size of the view.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Impulse.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

class VirtualCameraTest : public SceneTest {
protected:
    VirtualCameraTest()
    {
        Load(R"(
children:
  camera: {Camera: {isMain: true}, CameraBrain: {blendTime: 1, blendStyle: Linear}, ImpulseSource: {}}
  target: {at: [20, 20]}
  border: {BoxCollider: {size: [100, 100], offset: [50, 50], enabled: false}}
  follower: {VirtualCamera: {size: 4.5, follow: ../target, followOffset: [0, 1]}, CameraConfiner: {shape: ../border}}
  lesser: {at: [-50, 0], VirtualCamera: {priority: 5}}
  show: {active: false, at: [40, 21], VirtualCamera: {size: 8.5}}
)");
        // Lets the brain settle on the follower, so that no test starts in a blend.
        Step();
    }

    static Vec2 Centre() { return Camera::Main()->Position(); }
};

TEST_F(VirtualCameraTest, FollowsWithinTheConfinerAndCentresOnOneTooSmall)
{
    EXPECT_EQ(Centre(), Vec2(20, 21));
    Named("target").SetPosition(Vec2{-5, 200});
    Step();
    // The view is 4.5 high and 8 wide from its centre, so it stops at 0 + 8 on the left and at 100
    // - 4.5 on top.
    EXPECT_LT(Distance(Centre(), {8, 95.5f}), 0.05f);
    The<VirtualCamera>("follower").size = 40;
    Step();
    // A half width of about 71 does not fit into 100, so x is centred on 50. A half height of 40
    // fits and stops at 100 - 40.
    EXPECT_LT(Distance(Centre(), {50, 60}), 0.05f);
}

TEST_F(VirtualCameraTest, BlendsToTheNewestAndTurnsBackWithoutAJump)
{
    std::vector<std::string> activated;
    The<CameraBrain>().cameraActivated.Add(
        [&](Ref<VirtualCamera> to, Ref<VirtualCamera>) { activated.push_back(to->Object().Name()); });
    Named("show").SetActive(true);
    Step(30);
    // Half of the linear blend of one second: x from 20 to 40, size from 4.5 to 8.5.
    EXPECT_NEAR(Centre().x, 30, 0.1);
    EXPECT_NEAR(Camera::Main()->size, 6.5, 0.1);
    Named("show").DestroyNow();
    Step();
    // The way back starts from the half blended picture, not from the place of the camera that has
    // just gone.
    EXPECT_NEAR(Centre().x, 30, 0.3);
    StepSeconds(1);
    EXPECT_EQ(Centre(), Vec2(20, 21));
    EXPECT_THAT(activated, testing::ElementsAre("show", "follower"));
}

TEST_F(VirtualCameraTest, AShakeRunsThroughAFreezeAndLeavesNoOffset)
{
    // Without this a time scale of 0 would hold the shake still.
    Impulses::SetIgnoreTimeScale(true);
    Clock::SetTimeScale(0);
    The<ImpulseSource>().Shake();
    Step(2);
    EXPECT_GT(Distance(Centre(), {20, 21}), 0.05f);
    StepSeconds(0.2f);
    EXPECT_EQ(Centre(), Vec2(20, 21));
}

} // namespace
} // namespace kivra
