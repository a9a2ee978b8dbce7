/*
 * Plays fingers, keys and typed text into scenes built from scene text, then compares positions,
 * heard words or pixels. A Listener on the canvas records what the controls call, and reading the
 * record empties it, so one check does not see the calls of the check before. The expected numbers
 * rest on a 1280x720 window that shows 1920x1080 canvas units, which makes a pixel 1.5 units wide.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "tests/support/Fingers.h"
#include "tests/support/SceneTest.h"

namespace kivra {
namespace {

/// Remembers the calls that controls make.
class Listener final : public Component {
public:
    // Makes Hear known by name, so that the scene texts below can write calls such as onClick:
    // Hear(low).
    static void Describe(Schema<Listener>& schema) { MESSAGE(Hear); }
    void Hear(const std::string& word) { heard.push_back(word); }

    std::vector<std::string> heard;
};
REGISTER_COMPONENT(Listener);

using testing::ElementsAre;

class InterfaceTest : public SceneTest {
protected:
    // Puts the children inside the canvas and runs one frame. The text must be the inside of a
    // children block, since the braces around it are added here.
    void Show(const std::string& children)
    {
        Load("children: {camera: {at: [40, 7], Camera: {size: 5}}, canvas: {UiRect: {}, Canvas: {}, Listener: {}, "
             "children: {" +
             children + "}}}");
        Step();
    }
    static std::vector<std::string> Heard() { return std::exchange(The<Listener>().heard, {}); }
    static Vec2 PointOf(std::string_view name) { return Canvas::ScreenPoint(Named(name)); }
    /// From the middle of the screen, in canvas units.
    static uint32_t PixelAt(Vec2 point)
    {
        // Rows count from the top, hence the minus: (0, 300) is read at column 640, row 360 - 200
        // = 160. The mask drops the top byte and leaves three bytes of colour.
        return Screen::Capture().At(RoundToInt(640 + point.x / 1.5), RoundToInt(360 - point.y / 1.5)) & 0xffffff;
    }
};

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    return Distance(arg, Vec2(x, y)) < 0.5f;
}

TEST_F(InterfaceTest, AnchorsHoldInAnyWindowAndInCopies)
{
    Show("frame: {UiRect: {anchor: Fill, size: [-60, -60]}, children: {"
         "corner: {active: false, at: [-120, -60], UiRect: {anchor: TopRight}}}}");
    // The frame is 1860x1020, so its top right corner lies (930, 510) from the middle. Less (120,
    // 60) that is (810, 450) units or (540, 300) pixels, which gives 640 + 540 and 360 + 300.
    EXPECT_THAT(PointOf("corner"), IsAt(1180, 660));
    const auto copy = Instantiate(Ref(&Named("corner")), Named("frame"));
    copy->SetActive(true);
    EXPECT_THAT(Canvas::ScreenPoint(*copy), IsAt(1180, 660));

    Screen::Resize(960, 960);
    Step();
    // The scale is now 960 / 1920 = 0.5. The corner stays 150 and 90 units from the window's
    // edges, which gives 960 - 75 and 960 - 45.
    EXPECT_THAT(PointOf("corner"), IsAt(885, 915));
    EXPECT_THAT(The<UiRect>("corner").AnchoredPosition(), IsAt(-120, -60));
    // PixelAt and the positions expected elsewhere assume this size, so it has to be put back.
    Screen::Resize(1280, 720);
}

TEST_F(InterfaceTest, TheTopmostGraphicTakesTapsAndKeys)
{
    // Both buttons lie in the middle and share a key. The later one is on top, and its mirrored
    // scale must not keep it from being hit.
    Show("low: {extends: ui/button, Button: {onClick: Hear(low), key: Return}},"
         "high: {extends: ui/button, scale: [-1, 1], FadeGroup: {}, Button: {onClick: Hear(high), key: Return}}");
    TapOn(Named("low"));
    Press(Key::Return);
    EXPECT_THAT(Heard(), ElementsAre("high", "high"));

    // A button that cannot be used still covers the one below, so this tap reaches neither.
    The<Button>("high").interactable = false;
    TapOn(Named("low"));
    The<FadeGroup>().blocksTouch = false;
    Touches::SetEnabled(false);
    TapOn(Named("low"));
    Press(Key::Return);
    EXPECT_THAT(Heard(), ElementsAre());

    Touches::SetEnabled(true);
    TapOn(Named("low"));
    EXPECT_THAT(Heard(), ElementsAre("low"));
}

TEST_F(InterfaceTest, FingersSlideOnAndOffHeldControls)
{
    Show("a: {extends: ui/image, at: [-300, 0], TouchEvents: {onEnter: Hear(in), onExit: Hear(out), onClick: "
         "Hear(click)}},"
         "b: {extends: ui/button, Button: {onClick: Hear(b)}}");
    // Finger 1 stays down on a while b is tapped, then slides to b and lifts there. That gives a
    // its exit but no click, and b no second click.
    Input::PressFinger(1, PointOf("a"));
    Step(2);
    TapOn(Named("b"));
    Input::MoveFinger(1, PointOf("b"));
    Step();
    Input::ReleaseFinger(1);
    Step(2);
    EXPECT_THAT(Heard(), ElementsAre("in", "b", "out"));
    TapOn(Named("a"));
    EXPECT_THAT(Heard(), ElementsAre("in", "click", "out"));
}

TEST_F(InterfaceTest, TogglesAndInputFieldsTakeTheirInput)
{
    Show("switch: {extends: ui/toggle, Toggle: {onChanged: Hear(changed)}}, field: {extends: ui/input, at: [0, 200]}");
    TapOn(Named("field"));
    Input::Type("4\u00e9");
    Step();
    // The accented letter takes two bytes in UTF-8; one backspace has to remove both and leave the
    // 4.
    Press(Key::Backspace);
    // Tapping another control takes the focus from the field, so the 9 must not arrive in it.
    TapOn(Named("switch"));
    Input::Type("9");
    Step();
    EXPECT_EQ(The<InputField>().Text(), "4");
    EXPECT_TRUE(Named("switch/on").Active());
    EXPECT_THAT(Heard(), ElementsAre("changed"));
}

TEST_F(InterfaceTest, LayoutsFollowTheirActiveChildren)
{
    Show("grid: {extends: ui/grid, vars: {columns: 2, spacing: 20}, Layout: {fitContent: true}, children: {a: ui/box, "
         "b: ui/box, c: ui/box}}");
    // Boxes of 100 with gaps of 20 put the centres of two columns at -60 and 60, and those of two
    // rows likewise.
    EXPECT_THAT(Named("b").LocalPosition().XY(), IsAt(60, 60));
    EXPECT_THAT(Named("c").LocalPosition().XY(), IsAt(-60, -60));
    Named("a").SetActive(false);
    Step();
    // Without a, the other two fill a single row: c moves to the right column, and the fitted size
    // is 2 * 100 + 20 by 100.
    EXPECT_THAT(Named("c").LocalPosition().XY(), IsAt(60, 0));
    EXPECT_THAT(The<UiRect>("grid").Size(), IsAt(220, 100));
}

TEST_F(InterfaceTest, DraggingScrollsWithoutClickingAndStopsAtTheEnd)
{
    Show("list: {extends: ui/scroll-column, vars: {size: [400, 200]}, children: {content: {children: {"
         "a: {extends: ui/button, Button: {onClick: Hear(a)}}, b: ui/button, c: {extends: ui/button, Button: {onClick: "
         "Hear(c)}}}}}}");
    TapOn(Named("c"));
    // Drags are given in pixels: 40 of them move the content by 40 * 1.5 = 60 units.
    DragFrom(Named("a"), {0, 40});
    EXPECT_THAT(The<UiRect>("content").AnchoredPosition(), IsAt(0, 60));
    EXPECT_THAT(Heard(), ElementsAre());

    // 300 pixels would add 450 units, but the content stops at 220, and the sideways 50 has no
    // effect. Only now is c in view, so that a tap can reach it.
    DragFrom(Named("list"), {50, 300});
    EXPECT_THAT(The<UiRect>("content").AnchoredPosition(), IsAt(0, 220));
    TapOn(Named("c"));
    EXPECT_THAT(Heard(), ElementsAre("c"));
}

TEST_F(InterfaceTest, ARecyclingListReusesTheRowsInSight)
{
    Show("row: {extends: ui/box, active: false, RecyclingItem: {}},"
         "list: {extends: ui/scroll-row, vars: {size: [250, 100]}, children: {content: {Layout: null}},"
         "RecyclingList: {item: ../row, count: 50, stride: 100, direction: Row}}");
    The<UiRect>("content").SetAnchoredPosition({-99999, 0});
    Step(2);
    std::map<int, float> rows;
    for (const auto& item : Named("content").GetAllInChildren<RecyclingItem>(true))
        rows[item->Index()] = Named("list").ToLocal(item->Position()).x;
    // The last 250 units touch rows 47, 48 and 49 at a stride of 100. Row 49 ends at the view's
    // right edge, 125, so its centre is at 75.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows.at(49), 75, 0.5);
}

TEST_F(InterfaceTest, DrawsInOrderWithFadesFillsAndClips)
{
    // The black back makes undrawn places read 0. As tip stands before cover, only its nested
    // canvas can bring it to the front.
    Show("back: {extends: ui/fill, Image: {solid: true, color: '#000'}},"
         "tip: {at: [0, 300], UiRect: {size: 100}, Canvas: {mode: Nested}, Image: {solid: true, color: '#00f'}},"
         "cover: {at: [0, 300], UiRect: {size: 100}, Image: {solid: true}},"
         "faded: {at: [-400, 0], FadeGroup: {alpha: 0.5}, children: {sprite: {scale: 50, Sprite: {picture: "
         "art/ui/kit#circle}}}},"
         "clock: {UiRect: {size: 200}, Image: {picture: art/ui/kit#circle, fillMethod: Radial, fillAmount: 0.25}},"
         "window: {at: [400, 0], UiRect: {size: 100}, UiClip: {}, children: {big: {UiRect: {size: 300}, Image: {solid: "
         "true}}}}");
    EXPECT_EQ(PixelAt({0, 300}), 0x0000ffu);
    EXPECT_NEAR(PixelAt({-400, 0}) & 0xff, 128, 2);
    EXPECT_EQ(PixelAt({30, 50}), 0xffffffu);
    EXPECT_EQ(PixelAt({30, -50}), 0u);
    EXPECT_EQ(PixelAt({440, 0}), 0xffffffu);
    // The window ends at 450 while its child would reach 550, so the clip has to cut here.
    EXPECT_EQ(PixelAt({470, 0}), 0u);
    The<Canvas>("tip").SetEnabled(false);
    EXPECT_EQ(PixelAt({0, 300}), 0xffffffu);
}

TEST_F(InterfaceTest, TextWrapsThenShrinksToStayInsideItsRectangle)
{
    Show("label: {extends: ui/label, vars: {size: [300, 120], font: 48}}");
    Label& label = The<Label>();
    // Text that wraps into the rectangle keeps its size. A word wider than 300 must shrink, and so
    // must three lines, as 3 * 48 = 144 exceeds 120. The last entry shows that tags take no room
    // and that broken UTF-8 is survived.
    const std::pair<std::string, bool> shrinks[] = {{"Two short lines here", false},
                                                    {"Unbreakable-and-very-long", true},
                                                    {"one\r\ntwo\nthree", true},
                                                    {"<color=#ff0000ff>Red</color> \xff\xe2", false}};
    for (const auto& [text, expected] : shrinks) {
        label.SetText(text);
        EXPECT_EQ(label.FittedFontSize() < 48, expected) << text;
        // The union equals the area only if the text sticks out on no side.
        EXPECT_EQ(label.Area().Union(label.TextArea()), label.Area()) << text;
    }
}

TEST_F(InterfaceTest, ALabelShowsInTheLevelWithoutACanvas)
{
    Load("children: {camera: {Camera: {size: 5}}, sign: {Label: {text: '<color=#00ff00>I</color>', fontSize: 4}}}");
    Step();
    EXPECT_EQ(PixelAt({-6, 0}), 0x00ff00u);
}

} // namespace
} // namespace kivra
