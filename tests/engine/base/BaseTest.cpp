/*
 * Checks the base helpers on their own, without a scene: JSON text there and back, calendar days
 * and random ranges.
 */
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"

#include <gtest/gtest.h>

namespace kivra {
namespace {

TEST(Json, KeepsOrderAndShortNumbersAndRefusesNonsense)
{
    const std::string text = R"({"z":1,"a":[true,null,0.1,"é"],"m":{}})";
    EXPECT_EQ(ToJson(ParseJson(text).value()), text);
    EXPECT_EQ(ToJson(0.1f), "0.1");
    EXPECT_FALSE(ParseJson("{\"cut\": "));
    // These brackets all match, so it is the depth of 5000 that has to be refused.
    EXPECT_FALSE(ParseJson(std::string(5000, '[') + std::string(5000, ']')));
}

TEST(Calendar, KnowsLeapYears)
{
    EXPECT_EQ((CalendarTime{2024, 12, 31, 23}.DayOfYear()), 366);
    EXPECT_TRUE((CalendarTime{2024, 2, 29}.IsValid()));
    EXPECT_FALSE((CalendarTime{2023, 2, 29}.IsValid()));
}

TEST(RandomRange, LeavesOutItsUpperEnd)
{
    RandomStream stream;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(stream.Range(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(stream.Range(4, 4), 4);
}

} // namespace
} // namespace kivra
