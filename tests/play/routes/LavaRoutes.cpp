#include "tests/play/routes/Routes.h"

namespace kivra {

const Routes kLavaRoutes{
    {"lava-01", R"(
        take 93.5 10.5; go 102.5 4; take 135.5 7.5
        go 157.5 4; board 161 4; ride 167 4; leap 167.5 10; board 172 4; ride 176 4; leap 181 4)"},
};

} // namespace kivra
