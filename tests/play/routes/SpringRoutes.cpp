/*
 * Orders for the pilot in five spring levels, in the table that RouteOf searches first, so a key
 * here hides the same key in the other two.
 */
#include "tests/play/routes/Routes.h"

namespace kivra {

// The views point at string literals, which last as long as the program; text built at run time
// could leave them dangling. The map is filled during static initialisation, so RouteOf must not
// be called from another file's static initialiser, which may run earlier.
const Routes kSpringRoutes{
    {"spring-01", "take 72.5 9.5; go 107.5 12.2; go 131.5 6; take 163.5 15.5"},
    {"spring-02", R"(
        go 57.5 4; leap 59.5 4; leap 64 11; take 80.5 19.5
        hit 112.5 10; go 141.5 7; go 127.5 10  # the cellar
        go 180.5 7; leap 182.5 7; leap 187.5 15; take 194.5 18.5)"},
    {"spring-03", R"(
        go 83.5 6; leap 89.5 6.2; leap 95.5 7
        go 116.5 7; board 120 7; ride 125 7; leap 128.5 10; take 128.5 11.5; board 133 7; ride 136 7; leap 140 6
        go 149.5 6; run 156; wait 1; take 175.5 6.5  # the vault
        go 204.5 6; leap 211.5 6.2; leap 218.5 6
        go 232.5 6; board 234.5 8; ride 234.5 15; leap 230 15; take 222.5 15.5)"},
    {"spring-04", R"(
        take 55.5 8.5; go 83.5 14
        take 125 8.5; go 93.5 5; leap 90.5 5; leap 96 14; go 100.5 14; wait 2  # the key and its door
        go 124.5 13; fight; go 145.5 14; take 178.5 19.5; go 209.5 18.2)"},
    {"spring-05", R"(
        go 46.5 5; run 49.5; wait 3; leap 53 12
        go 69.5 12; leap 74.5 12; leap 77.5 16; leap 83.5 19; leap 88.5 13; leap 95 13
        go 134.5 20; board 138.5 20; ride 149 20; leap 152.5 23; take 152.5 25.5; board 156 20; ride 164 20; leap 170 20
        go 187.5 20; run 190.5; wait 3; leap 194 28
        go 200.5 28; leap 203.5 31; leap 197.5 34; leap 191.5 36; take 191.5 37.5)"},
};

} // namespace kivra
