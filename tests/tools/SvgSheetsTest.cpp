/*
 * Feeds small inline SVG sheets to the cutter and checks the fitted box of each picture, the frame
 * and colours that copies end up with, and the messages for broken input. The tests go through
 * Cut, which adds all the sheets before it splits them, because a sheet may refer to another.
 * Pictures are then looked up by sheet key and element id joined with '#', such as "a#red".
 */
#include "engine/render/Picture.h"
#include "engine/scene/Schema.h"

#include "tools/pack/SvgSheets.h"

#include <gmock/gmock.h>

namespace kivra {
namespace {

using testing::ElementsAre;

std::map<std::string, SheetPicture> Cut(const std::map<std::string, std::string>& sheets, Problems& problems)
{
    SvgSheets cutter(problems);
    for (const auto& [key, text] : sheets)
        cutter.Add(key, key + ".svg", text);
    std::map<std::string, SheetPicture> pictures;
    for (SheetPicture& picture : cutter.Split())
        pictures[picture.key] = picture;
    return pictures;
}

TEST(SvgSheetsTest, APictureIsFittedAroundItsShapesWithAPixelToSpare)
{
    // The expected numbers are x, y, width and height. Half of the first rectangle's stroke of 4
    // sticks out on each side, so it spans -2 to 12 across; a pixel more at both ends gives x = -3
    // and a width of 16.
    const std::pair<const char*, std::array<float, 4>> cases[] = {
        {R"svg(<rect width="10" height="20" stroke="#000" stroke-width="4"/>)svg", {-3, -3, 16, 26}},
        {R"svg(<path d="M0 0Q10-39 20 0z"/>)svg", {-1, -21, 22, 22}},
        {R"svg(<path d="m5 5 5 0v5h-20"/>)svg", {-11, 4, 22, 7}},
        {R"svg(<path d="M-9.5 .5a9.5 9.5 0 0119 0"/>)svg", {-11, -10, 22, 12}},
        {R"svg(<path d="M0 .5A10 10 0 1 0 12 .5"/>)svg", {-5, -1, 22, 21}},
        {R"svg(<g transform="translate(100.5 .5) rotate(90) scale(2)"><polygon points="0,0 10,0 10,1"/></g>)svg",
         {97, -1, 5, 23}},
    };
    for (const auto& [shape, expected] : cases) {
        Problems problems;
        const SvgBox box =
            Cut({{"s", fmt::format(R"(<svg stroke="none"><g id="p">{}</g></svg>)", shape)}}, problems).at("s#p").box;
        EXPECT_THAT((std::array{box.x, box.y, box.width, box.height}),
                    testing::Pointwise(testing::FloatNear(1), expected))
            << shape;
    }
}

TEST(SvgSheetsTest, CopiesInheritTheirFrameAndAreRecolouredAcrossSheets)
{
    Problems problems;
    // The gradient is red at both ends, so the fill is flat and one pixel tells whether
    // recolouring reached its stops. b#green stays green: its own swap has already turned the red
    // into green, which leaves nothing for the sheet's swap of red to blue.
    auto pictures =
        Cut({{"a", R"svg(<svg><defs><linearGradient id="g" x2="0" y2="1"><stop offset="0" stop-color="#f00"/>
                                     <stop offset="1" stop-color="#f00"/></linearGradient></defs>
                                     <rect id="red" box="40 20" pivot="10 20" slice="1 2 3 4" width="40" height="20" fill="url(#g)"/>
                                     <use id="green" href="#red" recolor="#f00:#0f0"/></svg>)svg"},
             {"b", R"(<svg from="a" recolor="#f00:#00f"><use id="own" href="a#green"/></svg>)"}},
            problems);
    EXPECT_THAT(problems.Messages(), testing::IsEmpty());
    const std::pair<const char*, uint32_t> colors[] = {
        {"a#red", 0xff0000}, {"a#green", 0x00ff00}, {"b#red", 0x0000ff}, {"b#green", 0x00ff00}, {"b#own", 0x00ff00}};
    for (const auto& [key, color] : colors) {
        const SheetPicture& cut = pictures.at(key);
        // A pivot of 10 20 in a box of 40 by 20 becomes 10 / 40 = 0.25 across and 0 at the bottom
        // edge.
        EXPECT_THAT(cut.pivot, ElementsAre(0.25f, 0)) << key;
        EXPECT_THAT(cut.slice, ElementsAre(1, 2, 3, 4)) << key;
        const auto picture = FromValue<Picture>(Value::Map{{"bytes", cut.svg}, {"pixelSize", Value::List{40, 20}}});
        const uint32_t centre = picture.value().Pixels(1)->At(20, 10);
        // The mask drops the low four bits of each channel, so slight rounding in the drawing does
        // not matter.
        EXPECT_EQ(centre & 0xf0f0f0, color & 0xf0f0f0) << key;
    }
}

TEST(SvgSheetsTest, MistakesNameTheirLine)
{
    Problems problems;
    Cut({{"a", "<svg>\n<use id='a' href='#nothing'/>\n<g id='b'><use href='#b'/></g>\n<text id='c'/>\n<g id='d' "
               "box='1'/></svg>"},
         {"b", "<svg>\n<g></svg>"}},
        problems);
    // The order counts too: the malformed b.svg is reported first, although a.svg was added before
    // it.
    EXPECT_THAT(problems.Messages(), ElementsAre("b.svg:2: mismatched tag", "a.svg:2: unknown element '#nothing'",
                                                 "a.svg:3: this element uses itself", "a.svg:4: <text> cannot be drawn",
                                                 "a.svg:5: 'box' cannot have 1 numbers"));
}

} // namespace
} // namespace kivra
