#include "tests/play/routes/Routes.h"

namespace kivra {

const Routes kUndergroundRoutes{};

} // namespace kivra
