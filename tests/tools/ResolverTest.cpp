/*
 * Resolves small YAML documents against a fixed set of bases and compares the results, or the
 * problems reported, with what is written in the test. Resolve puts the text under test beside the
 * bases as "it" and runs the Resolver on that key. ExpectResolves adds a comparison that ignores
 * the order of members but not that of list items.
 */
#include "tools/pack/Content.h"
#include "tools/pack/Yaml.h"

#include <gmock/gmock.h>

namespace kivra {
namespace {

// In sign, with width 3, the expression gives -(3 + 1) / 2 * 3 = -6. The price stays "$4", because
// a digit after the dollar sign does not begin a variable.
constexpr const char* kBases = R"(
define: walker
tag: monster
Legs: {speed: 2, gait: {stride: 1, lift: 3}, sounds: [a, b]}
Shadow: {}
children: {bar: {at: [0, 2], children: {fill: {Tint: {color: red}}}}, eye: {}}
---
define: armoured
extends: walker
Legs: {speed: 1}
children: {bar/fill: {Tint: {color: grey}}}
---
define: spiky
extends: walker
Spikes: {}
---
define: sign
vars: {text: Hello, width: 3}
Board: {text: $text, size: [$width, $(-(width + 1) / 2 * 3)], picture: signs#$(text)-$(width), price: $4}
---
define: level
children: {ground: {}, hero: {at: [0, 0, 5]}}
legend: {"#": {tile: ground}, H: {move: hero}, o: {name: coin, at: [0, 0.5]}}
---
{define: settings, asset: Settings, limits: {low: 1, high: 2}, map: kept}
)";

struct Resolved {
    Value document;
    std::vector<std::string> problems;
};

Resolved Resolve(std::string_view yaml)
{
    Problems problems;
    std::map<std::string, Value, std::less<>> sources;
    for (const Value& source : ParseYaml(kBases, "bases", problems))
        sources[Content::KeyOf(source, "")] = source;
    sources["it"] = ParseYaml(yaml, "it", problems).at(0);
    // Returns a pointer into the map, which stays valid because nothing is added once resolving
    // has begun; null stands for an unknown key.
    const auto find = [&](std::string_view key) {
        return sources.contains(key) ? &sources.find(key)->second : nullptr;
    };
    // The order inside the braces matters: they are evaluated from left to right, so the messages
    // are collected after resolving has added its own.
    return {Resolver(find, problems).Resolve("it"), problems.Messages()};
}

Value Sorted(Value value)
{
    // Sorts members by key at every depth. Lists keep their order, since that carries meaning.
    std::ranges::sort(value.Members(), {}, &Value::Member::key);
    for (Value::Member& member : value.Members())
        member.value = Sorted(member.value);
    for (Value& item : value.Items())
        item = Sorted(item);
    return value;
}

void ExpectResolves(std::string_view yaml, std::string_view expected)
{
    Problems problems;
    const Resolved resolved = Resolve(yaml);
    EXPECT_THAT(resolved.problems, testing::IsEmpty()) << yaml;
    // The expected text is parsed but not resolved, so it must be written in resolved form, with
    // components and named children spelled out.
    EXPECT_EQ(ToJson(Sorted(resolved.document)), ToJson(Sorted(ParseYaml(expected, "", problems).at(0)))) << yaml;
}

TEST(ResolverTest, ExtendingMergesMappingsReplacesListsAndRemovesWithNull)
{
    // Hooves takes over the values of Legs, so speed 2 survives although only gait and sounds are
    // given. The path bar/fill reaches a grandchild, whose Tint stays.
    ExpectResolves(
        "{extends: walker, Hooves: {replaces: Legs, gait: {stride: 4, lift: null}, sounds: [c]}, Shadow: null,"
        " children: {eye: null, bar/fill: {active: false}, tail: {}}}",
        "{name: it, tag: monster, components: {Hooves: {speed: 2, gait: {stride: 4}, sounds: [c]}}, children: ["
        " {name: bar, at: [0, 2], children: [{name: fill, active: false, components: {Tint: {color: red}}}]},"
        " {name: tail}]}");
    ExpectResolves("{extends: settings, limits: {high: 9}}", "{asset: Settings, limits: {low: 1, high: 9}, map: kept}");
}

TEST(ResolverTest, ASecondBaseDoesNotUndoWhatTheFirstChangedInTheirCommonBase)
{
    const Value document = Resolve("extends: [armoured, spiky]").document;
    // Spiky also brings a speed of 2, but unchanged from walker, so the 1 set by armoured stands.
    // The children they share are not doubled either.
    EXPECT_EQ(document["components"]["Legs"]["speed"], Value(1));
    EXPECT_TRUE(document["components"].Find("Spikes"));
    EXPECT_EQ(document["children"].Items().size(), 2u);
}

TEST(ResolverTest, AChildWithANewBaseKeepsOnlyItsPlaceAndPose)
{
    const Value bar = Resolve("{extends: walker, children: {bar: sign}}").document["children"].Items().at(0);
    EXPECT_EQ(bar["name"], Value("bar"));
    EXPECT_EQ(ToJson(bar["at"]), "[0,2]");
    // The fill that walker's bar contained is gone along with the old base.
    EXPECT_TRUE(bar["children"].IsNull());
}

TEST(ResolverTest, AChildIsNamedByTheNameItIsGivenElseByItsKey)
{
    const auto names = [](std::string_view yaml) {
        std::vector<std::string> found;
        const Value document = Resolve(yaml).document;
        for (const Value& child : document["children"].Items())
            found.push_back(child["name"].AsText());
        return found;
    };
    EXPECT_THAT(names("children: {b1: {extends: sign, name: boss-a}, b2: sign, b3: {extends: sign}}"),
                testing::ElementsAre("boss-a", "b2", "b3"));
    // The key iris finds the child just renamed from eye and changes that one, so no third child
    // appears.
    EXPECT_THAT(names("{extends: walker, children: {eye: {name: iris}, iris: {at: [1, 1]}}}"),
                testing::ElementsAre("bar", "iris"));
}

TEST(ResolverTest, VariablesReachTheSubtreeAndTheNearestWins)
{
    // The child's own text takes its value from the parent, giving Exit. For width, sign's own 3
    // is nearer than the parent's 9, so the size is still [3, -6].
    ExpectResolves("{vars: {text: Exit, width: 9}, children: [{extends: sign, vars: {text: $text}}]}",
                   "{name: it, children: [{name: sign, components: {Board:"
                   " {text: Exit, size: [3, -6], picture: signs#Exit-3, price: $4}}}]}");
}

TEST(ResolverTest, AMapPaintsTilesMovesChildrenAndPlacesThingsAndRuns)
{
    // Rows count from the bottom and x is the middle of a cell. The coin in column 1 of row 2
    // lands on [1.5, 2], plus its own 0.5 in y. The hero keeps its third coordinate, 5. The pools
    // join into a 2 by 2 block centred on x 4, and the one cell left over becomes a second pool at
    // 5.5. Short rows are padded to the widest, 6.
    ExpectResolves(R"(
extends: level
Fence: {size: [$mapWidth, $mapHeight]}
map: |
  .o.~~
  H..~~~
  ##%
legend:
  "~": {name: pool, run: xy, Pool: {size: [$width, $height]}}
  "%": [{tile: ground, as: "#"}, {name: worm, parent: ground}]
objects: [{name: door, at: [4, 1]}])",
                   R"(
name: it
components: {Fence: {size: [6, 3]}}
children:
  - {name: ground, components: {TileMap: {rows: ["      ", "      ", "###   "]}}, children: [{name: worm, at: [2.5, 0]}]}
  - {name: hero, at: [0.5, 1, 5]}
  - {name: door, at: [4, 1]}
  - {name: coin, at: [1.5, 2.5]}
  - {name: pool, at: [4, 1], components: {Pool: {size: [2, 2]}}}
  - {name: pool, at: [5.5, 1], components: {Pool: {size: [1, 1]}}})");
}

TEST(ResolverTest, MistakesNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"tag: a\nextends: nobody", "it:2: cannot extend unknown document 'nobody'"},
        {"children: {inner: it}", "it:1: 'it' extends or contains itself"},
        {"tag: a\ntag: b", "it:2: 'tag' is given twice"},
        {"Legs:", "it:1: there is no Legs to remove; to add one write 'Legs: {}'"},
        {"Hooves: {replaces: Legs}", "it:1: there is no Legs to replace"},
        {"extends: walker\nchildren: {bat/fill: {}}", "it:2: there is no child 'bat'"},
        {"tag: $nothing", "it:1: unknown variable 'nothing'"},
        {"vars: {a: $b, b: $a}\ntag: $a", "it:1: unknown variable 'a'"},
        {"tag: $(1 / 0)", "it:1: a division by zero"},
        {"extends: level\nmap: |\n  ..\n  .?", "it:4: '?' is not in the legend"},
    };
    // ElementsAre wants exactly one problem, so a mistake may not set off further messages. The
    // two variables that refer to each other also end in one message instead of an endless loop.
    for (const auto& [yaml, problem] : cases)
        EXPECT_THAT(Resolve(yaml).problems, testing::ElementsAre(problem));
}

} // namespace
} // namespace kivra
