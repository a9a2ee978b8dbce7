#include "tests/play/routes/Routes.h"

namespace kivra {

const Routes kLavaRoutes{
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
