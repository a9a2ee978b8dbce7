#include "tests/play/routes/Routes.h"

namespace kivra {

const Routes kLavaRoutes{
    {"lava-04", R"(
        take 52.5 10.7; go 59.5 6; board 64 8; leap 74 7; leap 80 7
        go 96.5 7; leap 97.5 10; leap 95 13; take 94.5 16.7; go 115.5 7
        board 120 10; board 127 10; board 134 10; leap 140 7
        go 171.5 7; board 175 12; leap 179.5 16; take 181.5 16.7)"},
};

} // namespace kivra
