/*
 * Orders for the pilot in five underground levels. RouteOf comes to this table after the spring
 * one and before the lava one, and gives back an empty view when no table has the path.
 */
#include "tests/play/routes/Routes.h"

namespace kivra {

// Keys are compared whole, so a level whose path changes loses its route without an error:
// underground-1 would not find underground-01. Of two entries with the same key the map keeps one
// and silently drops the other, so further orders belong in the existing entry.
const Routes kUndergroundRoutes{
    {"underground-01", R"(
        take 120.5 28.5; take 88.5 8.5; go 128.5 8; go 195.5 20; take 180.5 28.5; go 209.5 22)"},
    {"underground-02", R"(
        go 34.5 6; leap 37.2 5.9; run 62.5; leap 65.5 6; go 88.5 6; board 91.5 6.4; ride 91.5 20; leap 86.5 22
        take 74.5 22.5; go 98.5 20; go 163.5 20; run 170.3; wait 1; take 178.5 29.5
        go 174.5 20; run 179; leap 179 20; go 192.5 8; go 199.5 8; leap 201.2 7.9; run 217; leap 217.5 13; take 217.5 14.5
        go 245.5 8; board 250 8.4; hit 251 8.4; ride 250 22; leap 254.5 22)"},
    {"underground-03", R"(
        go 53.5 10; take 70.5 20.5; go 104.5 10
        go 111.5 10; go 113.5 10; board 116.2 10; ride 131 10; leap 133.5 13; ride 147.8 10; leap 152.5 10
        go 166.5 10; run 170; wait 1; go 161.5 24; leap 168 25.2; leap 174 24; hit 202.5 24; wait 1; go 240.5 8
        go 229.5 8; run 226; wait 1; go 193.5 6; leap 199.5 7.2; leap 199.5 10.5; leap 205 6; go 210.5 6; run 214; wait 1)"},
    {"underground-04", R"(
        go 79.5 27; go 97.5 30; take 98.5 30.5; hit 87.5 24; wait 1; go 92.5 6; take 59.5 6.5
        go 103.5 6; wait 1; go 107.5 9; wait 1; go 99.5 11; wait 1; go 131.5 6; go 145.5 6; go 154.5 6
        take 139.5 26.5; take 209 26.2; go 222.5 20; wait 2)"},
    {"underground-05", R"(
        go 63.5 8; take 79.5 16.5; go 95.5 8
        take 142.5 8.5; go 124.5 8; leap 120.5 8.3; leap 124.5 15; go 128.5 18; go 112.5 24; go 47.5 24
        go 45.5 24; board 43 24.4; ride 43 38; leap 47.5 38; go 55.5 38
        go 76.5 39; leap 76.5 43; take 76.5 45.5; go 145.5 20; go 163.5 20)"},
};

} // namespace kivra
