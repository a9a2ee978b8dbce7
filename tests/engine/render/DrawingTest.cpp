/*
 * Renders small scenes and compares the colours that reach the screen with the ones expected. The
 * fixture sets up a camera with a black background and a reusable square; a test then loads YAML,
 * and Seen captures a frame and samples it at world points through the main camera. Visibility,
 * trails and particles need time to pass, so those tests step the world between their checks.
 */
#include "engine/camera/Camera.h"
#include "engine/render/Particles.h"
#include "engine/render/Sprite.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

// kNothing equals the black background of the fixture's camera, so it stands for a point where
// nothing was drawn.
constexpr uint32_t kRed = 0xff0000, kGreen = 0x00ff00, kBlue = 0x0000ff, kNothing = 0;

/// Counts what it hears about its object's visibility.
class Onlooker final : public Component {
public:
    void OnBecameVisible() override { heard += "+"; }
    void OnBecameInvisible() override { heard += "-"; }

    // Grows by one sign per report, so it shows the order of the reports and would also show one
    // too many.
    std::string heard;
};
REGISTER_COMPONENT(Onlooker);

class DrawingTest : public SceneTest {
protected:
    DrawingTest()
    {
        Load("{name: camera, Camera: {isMain: true, size: 5, background: '#000'}}");
        Define("{define: test/square, Sprite: {picture: 'art/test/swatches#white', size: [2, 2]}}");
    }

    /// The colour on screen at each of these world points.
    static std::vector<uint32_t> Seen(const std::vector<Vec2>& points)
    {
        // One capture serves the whole list, so the points are all read from the same frame.
        const Texture frame = Screen::Capture();
        std::vector<uint32_t> colours;
        for (const Vec2 point : points) {
            const Vec2 pixel = Camera::Main()->WorldToScreen(point);
            // Screen y counts from the opposite edge to the texture's rows, so pixel y 0 reads row
            // Height() - 1. The mask drops the byte above the three colour channels, which the
            // expected values leave out.
            colours.push_back(frame.At(FloorToInt(pixel.x), frame.Height() - 1 - FloorToInt(pixel.y)) & 0xffffff);
        }
        return colours;
    }
};

using testing::ElementsAre;

TEST_F(DrawingTest, OrdersByLayerThenOrderThenDepthAndKeepsGroupsTogether)
{
    // Red comes first in each pair, so drawing in plain list order would leave green on top. At -6
    // the layer outweighs the orders -9 and 9, at -2 order 1 outweighs the greater depth, and at 2
    // the depth -1 decides between equal orders. At 6 the group's order -1 puts all of it below,
    // and the Hero layer inside has no say outside the group.
    Load(R"(
children:
  - {extends: test/square, at: [-6, 0], Sprite: {color: '#f00', sortingLayer: Hero, sortingOrder: -9}}
  - {extends: test/square, at: [-6, 0], Sprite: {color: '#0f0', sortingOrder: 9}}
  - {extends: test/square, at: [-2, 0, 5], Sprite: {color: '#f00', sortingOrder: 1}}
  - {extends: test/square, at: [-2, 0], Sprite: {color: '#0f0'}}
  - {extends: test/square, at: [2, 0, -1], Sprite: {color: '#f00'}}
  - {extends: test/square, at: [2, 0], Sprite: {color: '#0f0'}}
  - {extends: test/square, at: [6, 0], Sprite: {color: '#f00'}}
  - {SortingGroup: {sortingOrder: -1}, children: [{extends: test/square, at: [6, 0], Sprite: {color: '#0f0', sortingLayer: Hero}}]}
)");
    EXPECT_THAT(Seen({{-6, 0}, {-2, 0}, {2, 0}, {6, 0}}), testing::Each(kRed));
}

TEST_F(DrawingTest, DrawsEachKindOfThing)
{
    struct Case {
        std::string yaml;
        std::vector<Vec2> points;
        std::vector<uint32_t> colours;
    };
    // "quarters" is red at its top left, green at its top right and blue below.
    const std::string quarters = "Sprite: {picture: 'art/test/swatches#quarters'";
    // Left open in the middle of maskMode; the cases that use it add the mode and the closing
    // brackets.
    const std::string masked =
        "{children: [{SpriteMask: {offset: [0.5, 0.5]}}, {extends: test/square, Sprite: {color: '#f00', maskMode: ";
    // The tiled strip runs from -2 to 2: the point -1.8 lies 0.2 into it, the scroll makes that
    // 0.7 of a picture, and the right half is green. Half-transparent blue over black gives 0x7f.
    // The line is 0.2 * 5 = 1 wide, so (2, 2.5), about 0.35 from its middle, is red, and (2, 3),
    // about 0.71 away, is not.
    const std::vector<Case> cases{
        {quarters + "}", {{-0.3f, 0.3f}, {0.3f, 0.3f}, {0, -0.3f}, {0.6f, 0}}, {kRed, kGreen, kBlue, kNothing}},
        {quarters + "}\nscale: [-4, 4]", {{-1, 1}, {1, 1}}, {kGreen, kRed}},
        {quarters + "}\nscale: 4\nrotation: 90", {{-1, -1}, {-1, 1}, {1, 0}}, {kRed, kGreen, kBlue}},
        {quarters + "}\nscale: 0", {{0, 0}}, {kNothing}},
        {quarters + ", mode: Tiled, width: 4, scroll: [0.5, 0]}",
         {{-1.8f, 0.3f}, {-1.3f, 0.3f}, {1.8f, 0.3f}, {2.1f, 0.3f}},
         {kGreen, kRed, kRed, kNothing}},
        {"Sprite: {picture: 'art/test/swatches#frame', mode: Sliced, size: [8, 4]}",
         {{-3.9f, 0}, {-3.6f, 0}, {0, 1.9f}, {0, 1.6f}},
         {kRed, kBlue, kRed, kBlue}},
        {quarters + ", grey: true}", {{0.3f, 0.3f}}, {0x959595}},
        {quarters + ", fill: '#fff'}", {{0.3f, 0.3f}, {0.6f, 0}}, {0xffffff, kNothing}},
        {quarters + ", color: [1, 1, 1, 0.5]}", {{0, -0.3f}}, {0x00007f}},
        {quarters + "}\nchildren: [{extends: test/square, Sprite: {color: '#f00', additive: true}}]",
         {{-0.3f, 0.3f}, {0.3f, 0.3f}},
         {kRed, kRed | kGreen}},
        {masked + "VisibleInside}}]}", {{0.5f, 0.5f}, {-0.5f, 0.5f}}, {kRed, kNothing}},
        {masked + "VisibleOutside}}]}", {{0.5f, 0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}}, {kNothing, kRed, kRed}},
        {"Line: {points: [[0, 0], [3, 3]], width: 0.2, widthMultiplier: 5, color: '#f00'}",
         {{2, 2.5f}, {2, 3}},
         {kRed, kNothing}},
        {"SplineShape: {points: [[0, 4], [2, 1], [4, 4], [4, 0], [0, 0]], fillColor: '#00f', edgeColor: '#f00', "
         "edgeWidth: 0.2}",
         {{0.5f, 2}, {3.5f, 2}, {2, 2}, {2, 0}},
         {kBlue, kBlue, kNothing, kRed}},
        {"Glow: {color: '#f00', intensity: 1, innerRadius: 1, innerAngle: 90, outerAngle: 100}",
         {{0, 0.7f}, {0, -0.7f}, {0, 2.1f}},
         {kRed, kNothing, kNothing}},
        // Red edges, a blue inside and green inner corners; the ground goes on beyond the map's left side.
        {"TileMap: {rows: ['## ', '## ', '###', '###.'], tiles: {block: 'art/test/swatches#frame', hollow: "
         "'art/test/swatches#green'}}",
         {{0.1f, 2.5f}, {1.9f, 2.5f}, {1.8f, 1.8f}, {1.2f, 1.2f}, {2.5f, 1.9f}, {2.5f, 2.5f}},
         {kBlue, kRed, kGreen, kBlue, kRed, kNothing}},
    };
    for (const Case& test : cases) {
        const Ref<SceneObject> scene = Load(test.yaml);
        EXPECT_EQ(Seen(test.points), test.colours) << test.yaml;
        // No step runs between the cases, so the object has to go at once or the next capture
        // would still show it.
        scene->DestroyNow();
    }
}

TEST_F(DrawingTest, TilesLeaveNoSeamsAtAnyZoom)
{
    // Half-transparent tiles make both errors visible: a gap would read darker than 0x7f, an
    // overlap brighter.
    Load("{at: [-3, -3], TileMap: {rows: ['######', '######', '######', '######'], color: [1, 1, 1, 0.5], tiles: "
         "{block: 'art/test/swatches#green'}}}");
    Camera::Main()->size = 4.37f;
    std::vector<Vec2> points;
    // A slanted line crosses the borders of columns and rows alike. Its y runs from about -2.74 to
    // 0.74, inside the map's -3 to 1.
    for (float x = -2.9f; x < 2.9f; x += 0.005f)
        points.emplace_back(x, x * 0.6f - 1);
    EXPECT_THAT(Seen(points), testing::Each(0x007f00));
}

TEST_F(DrawingTest, ReportsVisibilityWithoutBeingDrawn)
{
    const Ref<SceneObject> thing = Load("{extends: test/square, at: [30, 0], Onlooker: {}}");
    Step(2);
    EXPECT_EQ(The<Onlooker>().heard, "");
    // Moving only the camera must count too: the square's near edge is now 8 units away instead of
    // 29.
    Named("camera").SetPosition(Vec2{21, 0});
    Step(2);
    EXPECT_EQ(The<Onlooker>().heard, "+");
    thing->SetActive(false);
    Step();
    thing->SetActive(true);
    Step(2);
    EXPECT_EQ(The<Onlooker>().heard, "+-+");
}

TEST_F(DrawingTest, ATrailFollowsAndFades)
{
    const Ref<SceneObject> comet = Load("Trail: {picture: 'art/test/swatches#green', time: 0.5, width: 1}");
    for (int frame = 0; frame < 10; ++frame) {
        comet->Translate({0.4f, 0, 0});
        Step();
    }
    // Ten moves of 0.4 bring the comet to x = 4, so x = 3 lies on its trail, while y = 0.8 is
    // beyond the half width of 0.5. The trail may already be fading there, so any colour but black
    // will do.
    EXPECT_THAT(Seen({{3, 0}, {3, 0.8f}}), ElementsAre(testing::Ne(kNothing), kNothing));
    StepSeconds(0.6f);
    EXPECT_THAT(Seen({{3, 0}}), ElementsAre(kNothing));
}

TEST_F(DrawingTest, EffectsCleanUpAndLeaveTheGamesDiceAlone)
{
    Random::Seed(5);
    const float expected = Random::Fraction();
    // Seeding again rewinds the sequence. An effect that drew from Random would use up the
    // expected number, and the comparison after the loop would fail.
    Random::Seed(5);
    for (const char* name : {"hit", "dust", "poof", "shockwave", "explosion", "sparkle", "splash", "debris", "heal"}) {
        const Ref<SceneObject> effect = Place(std::string("effects/") + name);
        Step(5);
        EXPECT_GT(effect->Get<Particles>()->Count(), 0) << name;
        EXPECT_TRUE(StepUntil([&] { return !effect; }, 2)) << name;
    }
    EXPECT_EQ(Random::Fraction(), expected);

    Particles& fire = *Place("effects/fire")->Get<Particles>();
    StepSeconds(2);
    // Stopping ends the supply only: particles already out live on, so some are left right after
    // it and none a second later.
    fire.Stop();
    EXPECT_GT(fire.Count(), 0);
    StepSeconds(1);
    EXPECT_EQ(fire.Count(), 0);
}

} // namespace
} // namespace kivra
