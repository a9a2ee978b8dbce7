/*
 * Checks what the player sees of a level: where the camera looks, how far it zooms and shakes,
 * which border confines it, and whether the background fills the view. Most tests load a level,
 * move the hero or raise a GameController call, step past the blend or fade, and compare the
 * camera with worked-out numbers. The waits are part of the checks, because they sit just before
 * or after the moment a change is due.
 */
#include "engine/physics/Collider.h"
#include "game/hero/KVPlayerController.h"
#include "game/hero/camera/BackgroundParallax.h"
#include "game/hero/camera/KVCameraMovement.h"
#include "tests/support/LevelTest.h"

namespace kivra {
namespace {

class LevelCameraTest : public LevelTest {
protected:
    static Vec2 Centre() { return Camera::Main()->Position(); }
    static float Size() { return Camera::Main()->size; }
    // A background counts as five parallax layers. The division rounds down, so 10 layers give 2
    // and a set with a layer missing is not counted.
    static size_t Backgrounds() { return World::FindAll<BackgroundParallax>().size() / 5; }
};

TEST_F(LevelCameraTest, HoldsItsHeightOnAHopButFollowsAClimb)
{
    LoadLevel();
    // Without physics and control the hero hangs at the height it is given, instead of falling
    // during the wait.
    Hero().Get<Body>()->SetSimulated(false);
    Hero().Get<KVPlayerController>()->SetEnabled(false);
    // The order matters: 7 leaves the target at 4, 9 draws it up, and 8 is then followed exactly
    // although it is only one unit above the ignored hop.
    for (const auto& [height, aim] : {std::pair{7.0f, 4.0f}, {9.0f, 9.0f}, {8.0f, 8.0f}}) {
        MoveHero(50, height);
        StepSeconds(1.5f);
        EXPECT_LT(Distance(Named("camera-target").Position(), {50, aim}), 0.1f) << height;
    }
}

TEST_F(LevelCameraTest, TheBackgroundCoversTheViewAllAlongTheLevelAndAtAnyZoom)
{
    LoadLevel();
    for (float x = 20; x < 200; x += 1.5f) {
        // The comparison is exact because 1.5 has no rounding error as a float: 60 steps from 20
        // give 110. The zoom then runs while the hero keeps moving.
        if (x == 110)
            GameController::ZoomCamera(1.6f, 0.3f);
        MoveHero(x);
        const Rect view = Camera::Main()->View();
        for (const Ref<BackgroundParallax>& layer : World::FindAll<BackgroundParallax>()) {
            // A layer is drawn by several sprites, so it is their union, not a single one, that
            // has to span the view.
            Rect covered = layer->renderers.front()->Bounds();
            for (const Ref<Sprite>& sprite : layer->renderers)
                covered = covered.Union(sprite->Bounds());
            ASSERT_TRUE(covered.min.x <= view.min.x && covered.max.x >= view.max.x) << layer->Path() << " at " << x;
        }
    }
    // The plain size is 7, and 7 * 1.6 = 11.2. Size is half the view's height, so the sky must be
    // at least 22.4 high.
    EXPECT_FLOAT_EQ(Size(), 11.2f);
    EXPECT_GE(The<Sprite>("sky").Bounds().Height(), 2 * Size());
}

TEST_F(LevelCameraTest, ALayerWrapsByThreeWidthsAndOneWithoutWidthNeverButStillFollows)
{
    Load(R"(
children:
  wide: {BackgroundParallax: {m_parallaxEffect: 0.5, m_pivot: Top}, Sprite: {size: [10, 1]}}
  flat: {BackgroundParallax: {m_parallaxEffect: 0}, Sprite: {size: [0, 1]}}
  bare: {BackgroundParallax: {m_parallaxEffect: 0.25, m_pivot: Bot}}
)");
    for (const Ref<BackgroundParallax>& layer : World::FindAll<BackgroundParallax>()) {
        layer->Init({});
        int wraps = 0;
        // Execute returns true when it has wrapped the layer. The limit of 10 ends the loop should
        // a layer without width keep wrapping.
        while (wraps < 10 && layer->Execute(7, 12, {160, 3, 0}))
            ++wraps;
        EXPECT_EQ(wraps, layer->Object().Name() == "wide" ? 3 : 0);
    }
    // The camera is at (160, 3) with half-height 7. The wide layer starts at 160 * 0.5 = 80 and
    // three wraps of 3 * 10 bring it to 170; its Top pivot gives y = 3 + 7 = 10. The bare layer
    // lies at 160 * 0.25 = 40, and Bot gives 3 - 7 = -4.
    EXPECT_EQ(Named("wide").Position(), Vec3(170, 10, 1));
    EXPECT_EQ(Named("flat").Position(), Vec3(0, 3, 1));
    EXPECT_EQ(Named("bare").Position(), Vec3(40, -4, 1));
}

TEST_F(LevelCameraTest, TheZoneEnteredFirstSetsTheOffset)
{
    LoadLevel(R"(objects:
  - {extends: objects/camera-offset, at: [40, 4], vars: {width: 12}, ObjectChangeCameraOffset: {offset: [1, 1]}}
  - {extends: objects/camera-offset, at: [48, 4], vars: {width: 12}, ObjectChangeCameraOffset: {offset: [5, 5]}})");
    // A reference, so it shows the live value in each round, whereas the last pair in the list
    // copies the offset as it was before the hero moved.
    const Vec2& offset = The<VirtualCamera>("hero-camera").followOffset;
    // The zones span 34 to 46 and 42 to 54. At 44 the hero is in both and the first keeps its
    // offset; at 50 only the second is left; at 60 the original offset must be back.
    for (const auto& [x, expected] : {std::pair{38.0f, Vec2{1, 1}}, {44, {1, 1}}, {50, {5, 5}}, {60, offset}}) {
        MoveHero(x);
        StepSeconds(2.1f);
        EXPECT_EQ(offset, expected) << x;
    }
}

TEST_F(LevelCameraTest, AZoomCutShortByAnotherCameraIsMadeGoodAfterwards)
{
    LoadLevel("objects: [{name: show, active: false, at: [60, 12], VirtualCamera: {size: 10}}]");
    GameController::ZoomCamera(2, 0);
    // This zoom back to 1 would take 10 s, but the other camera takes over straight away. After
    // little more than a second in total the size must be 7 all the same, so the zoom is completed
    // rather than resumed.
    GameController::ZoomCamera(1, 10);
    GameController::UpdateBlendTime(0.2f);
    Named("show").SetActive(true);
    StepSeconds(0.3f);
    EXPECT_EQ(Centre(), Vec2(60, 12));
    Named("show").SetActive(false);
    StepSeconds(1);
    EXPECT_NEAR(Size(), 7, 0.01);
}

TEST_F(LevelCameraTest, ARevivalSwitchesTheBorderAndSendsTheHeartAfterHalfASecond)
{
    LoadLevel(R"(children:
  cave: {at: [150, 30], BoxCollider: {size: [40, 20], enabled: false}}
  camera: {KVCameraMovement: {m_borders: [../cave]}})");
    int hearts = 0;
    GameController::buffHeartEvent.Add([&] { ++hearts; });
    GameController::SavePoint({150, 30});
    // The point lies inside the cave, which spans 130 to 170 by 20 to 40, so the confiner has to
    // change to that collider even though it is disabled.
    GameController::updateRevivalCameraEvent.Raise({150, 30, 0});
    StepSeconds(0.45f);
    EXPECT_EQ(hearts, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(hearts, 1);
    EXPECT_EQ(The<CameraConfiner>().shape, &The<Collider>("cave"));
    GameController::MaskTeleClosed({20, 4, 0});
    Step(5);
    EXPECT_EQ(The<CameraConfiner>().shape, &The<Collider>("border"));
}

TEST_F(LevelCameraTest, EveryShakeMovesTheViewAndARevivalEndsIt)
{
    LoadLevel();
    const std::vector<Callback> shakes{GameController::ShakeCamera,
                                       GameController::ShakeCameraWeak,
                                       GameController::VibrateCameraY,
                                       [] { GameController::VibrateCamera(1); },
                                       [] {
                                           GameController::VibrateCustom({1, 0, 0}, 1);
                                       },
                                       [] { GameController::ShakeCameraLoop(0.05f); }};
    for (const Callback& shake : shakes) {
        shake();
        Step(3);
        EXPECT_NE(Impulses::Offset(), Vec2());
        // The offset must be zero without another step, also for the looping shake. That lets the
        // next round start from a still view.
        GameController::loadSavePointEvent.Raise(std::nullopt);
        EXPECT_EQ(Impulses::Offset(), Vec2());
    }
}

TEST_F(LevelCameraTest, BackgroundsCrossFadeAndNeverPileUp)
{
    LoadLevel();
    GameController::ChangeBackground(Season::Universe, 1);
    EXPECT_EQ(Backgrounds(), 1u);
    // The second request comes 0.3 s into a fade of one second, when two sets are already present,
    // and must not add a third.
    for (int change = 0; change < 2; ++change) {
        GameController::ChangeBackground(Season::Spring, 1);
        StepSeconds(0.3f);
        EXPECT_EQ(Backgrounds(), 2u);
    }
    StepSeconds(0.8f);
    EXPECT_EQ(Backgrounds(), 1u);
    EXPECT_EQ(The<Sprite>("sky").color, kWhite);
    GameController::UpdateWeather(Weather::Rain);
    EXPECT_FLOAT_EQ(The<Sprite>("sky").color.r, 0.62f);
}

} // namespace
} // namespace kivra
