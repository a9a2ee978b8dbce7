#include "tests/play/routes/Routes.h"

namespace kivra {

const Routes kSpringRoutes{
    {"spring-01", "take 64.5 9.5; take 93.5 11.5; take 128.5 13.5"},
    {"spring-02", "take 54.5 3.5; take 125.5 15.5; take 216.5 13.5"},
    {"spring-03", "take 85.5 8.5; take 99.5 16.5; take 180.5 18.5"},
};

} // namespace kivra
