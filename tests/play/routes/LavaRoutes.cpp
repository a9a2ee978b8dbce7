/*
 * Orders for the pilot in the lava levels, which RouteOf looks up with the whole level path as the
 * key.
 */
#include "tests/play/routes/Routes.h"

namespace kivra {

// Routes.h has to stay included: its extern declaration gives this const table external linkage,
// without which RouteOf would not link. Line breaks and the notes after # are part of the raw
// strings, so whatever reads a route gets them too.
const Routes kLavaRoutes{
    {"lava-01", R"(
        take 93.5 10.5; go 102.5 4; take 135.5 7.5
        go 157.5 4; board 161 4; ride 167 4; leap 167.5 10; board 172 4; ride 176 4; leap 181 4  # the raft)"},
    {"lava-02", R"(
        take 45.5 9.5; go 96.5 4; leap 102.5 7; leap 109.5 7; leap 116.5 7; leap 123.5 7; leap 131.5 4  # the cogs
        go 158.5 5
        go 181 4; ride 181 14; leap 186.5 14; go 200.5 14  # the hoist
        go 219 4; leap 237 4  # the orb)"},
    {"lava-03", R"(
        hit 22.5 4; wait 1.5; take 75.5 13.5; go 126.5 4; take 151.5 10.5
        go 185.5 4; board 188 4.4; ride 188 14; leap 191.5 15; hit 197.5 15; take 197.5 20.5; wait 1  # the tower)"},
    {"lava-04", R"(
        take 52.5 10.7; go 59.5 6; board 64 8; leap 74 7; leap 80 7
        go 96.5 7; leap 97.5 10; leap 95 13; take 94.5 16.7; go 115.5 7
        board 120 10; board 127 10; board 134 10; leap 140 7
        go 171.5 7; board 175 12; leap 179.5 16; take 181.5 16.7)"},
    {"lava-05", R"(
        take 56.5 12.7; hit 116.5 7; wait 1; take 140.5 12.7
        go 169 13; board 174 14; leap 176.5 16; leap 180 19; leap 182.5 22; leap 180.5 25; take 179.5 27.7
        go 200 22)"},
};

} // namespace kivra
